/*
 * Takes the interpreter's moves back into the drawing, then judges or paints them against the
 * part. Setting::Current reads the main form and Conv once; Check and Plot then work from their
 * arguments, and both go through InDrawing, so the picture shows the same geometry that was
 * measured. Depths grow downward from the work surface, so a height above it is negative.
 */
#include "support/WrittenMilling.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Zentova1.h"
#include "model/Conv.h"

namespace written {

Setting Setting::Current() {
  Setting s;
  s.frame = MillFrame::Current();
  // Half the diameter in centimetres, turned into machine units: a 0.3175 cm tool gives 900.
  s.toolradius = Form_Zentova->drilldiameter * 0.5 * Conv->machineunitspercm;
  s.clearancedepth = -Form_Zentova->clearance * Conv->machineunitspercm;
  return s;
}

std::vector<DrawnMove> InDrawing(const std::vector<CanonMove>& moves, const MillFrame& fr) {
  std::vector<DrawnMove> out;
  bool known = false;
  double px = 0, py = 0, pz = 0, PX = 0, PY = 0;
  for (const CanonMove& m : moves) {
    double x, y;
    fr.ToDrawing(m.x, m.y, x, y);
    // A move needs the position before it, so the first one only sets that position and n moves
    // give n - 1 pieces.
    if (known) {
      DrawnMove d{m.kind, sweep::Segment({px, py}, {x, y}), fr.Depth(pz), fr.Depth(m.z)};
      if (m.kind == CanonMove::Arc) {
        double cx, cy;
        fr.ToDrawing(m.c1, m.c2, cx, cy);
        const sweep::Pt c{cx, cy};
        const double t0 = std::atan2(py - cy, px - cx);
        double t1 = std::atan2(y - cy, x - cx);
        const bool ccw = fr.CounterClockwise(m.rotation);
        // The interpreter turns from the start to the end; where they coincide (as it
        // printed them), or more than once, a whole turn.
        const bool whole = (m.x == PX && m.y == PY) || std::abs(m.rotation) > 1;
        // Both angles come from atan2, so the difference can be negative or zero and is brought
        // into (0, 2 pi]. From 170 to -170 degrees counter-clockwise it is -340, which becomes 20;
        // clockwise it is 340 at once.
        double turn = ccw ? t1 - t0 : t0 - t1;
        while (turn <= 0) turn += 2 * sweep::kPi;
        while (turn > 2 * sweep::kPi) turn -= 2 * sweep::kPi;
        if (whole) turn = 2 * sweep::kPi;
        t1 = t0 + (ccw ? turn : -turn);
        d.piece = sweep::ArcPiece(c, sweep::Dist(c, {px, py}), t0, t1);
        // The radius comes from the start point alone, so the ends are set to the move's own
        // points rather than left to the angles.
        d.piece.a = {px, py};
        d.piece.b = whole ? sweep::Pt{px, py} : sweep::Pt{x, y};
      }
      out.push_back(d);
    }
    // PX and PY keep the program's own coordinates, so the whole-turn test compares the printed
    // numbers and not converted ones.
    px = x, py = y, pz = m.z, PX = m.x, PY = m.y;
    known = true;
  }
  return out;
}

Verdict Check(const std::vector<CanonMove>& moves, const Setting& s, const sweep::Region& part, bool outsideprotected) {
  Verdict v;
  constexpr double kDepthTol = 0.5;  // the interpreter prints four decimals
  for (const DrawnMove& d : InDrawing(moves, s.frame)) {
    if (d.kind == CanonMove::Traverse) {
      if (!v.rapid.empty()) continue;
      std::ostringstream why;
      const bool across = d.piece.Length() > kDepthTol;
      // The larger depth is the lower end. With the clearance at -1000, a rapid across from -1000
      // to -800 has -800 here and is a fault.
      const double lowest = std::max(d.depth0, d.depth1);
      if (across && lowest > s.clearancedepth + kDepthTol)
        why << "a rapid across at " << -lowest << " units above the surface, below the clearance";
      else if (!across && d.depth1 > kDepthTol)
        why << "a rapid down to " << d.depth1 << " units into the stock";
      if (!why.str().empty())
        v.rapid = why.str() + " at (" + std::to_string(d.piece.b.x) + ", " + std::to_string(d.piece.b.y) + ")";
      continue;
    }
    if (std::max(d.depth0, d.depth1) <= kDepthTol) continue;  // above the stock
    sweep::Pt at;
    // A move with just one end below the surface is measured along its whole length.
    double reach = sweep::DeepestReach(part, d.piece, s.toolradius, outsideprotected, kLimit, &at);
    if (reach <= kLimit) continue;
    ++v.gouges;
    // How deep this move reaches: the tool's reach at points a unit apart along it (at
    // most 4096 of them).
    const int n = std::clamp(int(d.piece.Length()), 16, 4096);
    for (int k = 0; k <= n; ++k) {
      const sweep::Pt p = d.piece.At(double(k) / n);
      const double r = part.Reach(p, s.toolradius, outsideprotected);
      if (r > reach) reach = r, at = p;
    }
    // Only moves past kLimit get here, so deepest stays 0 when the tool reaches in by no more than
    // the limit.
    if (reach > v.deepest) v.deepest = reach, v.at = at;
  }
  return v;
}

bool Plot(const std::vector<CanonMove>& moves, const Setting& s, const sweep::Region& part, const std::string& path) {
  const std::vector<DrawnMove> drawn = InDrawing(moves, s.frame);
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  auto extend = [&](sweep::Pt p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); };
  for (const sweep::Piece& q : part.border)
    for (int k = 0; k <= 16; ++k) extend(q.At(k / 16.0));
  // An offset cut runs one radius outside the border and its band reaches one more; for radius 900
  // that is 1800 of the 2300 units left here.
  const double margin = 2 * s.toolradius + 500;
  x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
  const int size = 1600;
  const double scale = size / std::max(x1 - x0, y1 - y0);
  QImage image(int((x1 - x0) * scale) + 1, int((y1 - y0) * scale) + 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  auto pathOf = [&](const sweep::Piece& q) {
    QPainterPath path;
    // Forty chords per radian, so a full circle gets 251; a line needs one.
    const int n = q.arc ? std::max(2, int(std::fabs(q.t1 - q.t0) * 40)) : 1;
    for (int k = 0; k <= n; ++k) {
      const sweep::Pt a = q.At(double(k) / n);
      // Image rows count downward, so y is measured from the top edge.
      const QPointF pt((a.x - x0) * scale, (y1 - a.y) * scale);
      if (k == 0) path.moveTo(pt);
      else path.lineTo(pt);
    }
    return path;
  };
  // The tool's swept band of every cut below the surface, then the cuts' centre lines.
  for (const DrawnMove& d : drawn) {
    if (d.kind == CanonMove::Traverse || std::max(d.depth0, d.depth1) <= 0.5) continue;
    p.setPen(QPen(QColor(255, 200, 200), 2 * s.toolradius * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pathOf(d.piece));
  }
  // A second pass, so that no later band covers an earlier centre line.
  for (const DrawnMove& d : drawn) {
    if (d.kind == CanonMove::Traverse) p.setPen(QPen(QColor(0, 160, 0), 1, Qt::DashLine));
    else p.setPen(QPen(Qt::red, 1));
    p.drawPath(pathOf(d.piece));
  }
  p.setPen(QPen(Qt::black, 2));
  for (const sweep::Piece& q : part.border) p.drawPath(pathOf(q));
  // The painter must let go of the image before it is saved.
  p.end();
  return image.save(QString::fromStdString(path));
}

}  // namespace written
