// The least distance between two lines or arcs. Where the pieces do not meet, the
// nearest pair of points lies at an end of one of them, or in the inside of both; there
// the segment between them stands square to a line and passes through an arc's centre,
// so it lies on the line of the two centres (two arcs) or on the normal of the line
// through the arc's centre (a line and an arc).
#include "model/PieceDistance.h"

#include <algorithm>
#include <cmath>

#include "model/Angles.h"
#include "model/CircleCrossings.h"

namespace geom {
namespace {

constexpr double kTwoPi = 2 * MathPi;

// True when the direction t (radians) from the arc's centre lies within its sweep.
bool Covers(const Piece& p, double t) {
  double u = p.lo + std::fmod(t - p.lo, kTwoPi);
  if (u < p.lo) u += kTwoPi;
  return u <= p.hi;
}

bool CoversPoint(const Piece& p, double x, double y) { return Covers(p, std::atan2(y - p.cy, x - p.cx)); }

double SegmentPointDistance(const Piece& l, double x, double y) {
  const double dx = l.bx - l.ax, dy = l.by - l.ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - l.ax) * dx + (y - l.ay) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (l.ax + t * dx), y - (l.ay + t * dy));
}

// The side of the line o-a on which b lies: positive to the left.
double Turn(double ox, double oy, double ax, double ay, double bx, double by) {
  return (ax - ox) * (by - oy) - (ay - oy) * (bx - ox);
}

bool SegmentsMeet(const Piece& p, const Piece& q) {
  const double d1 = Turn(q.ax, q.ay, q.bx, q.by, p.ax, p.ay), d2 = Turn(q.ax, q.ay, q.bx, q.by, p.bx, p.by);
  const double d3 = Turn(p.ax, p.ay, p.bx, p.by, q.ax, q.ay), d4 = Turn(p.ax, p.ay, p.bx, p.by, q.bx, q.by);
  return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0)) &&
         !(d1 == 0 && d2 == 0);  // collinear pieces are measured by their ends
}

double LineArcDistance(const Piece& l, const Piece& a, double d) {
  const double dx = l.bx - l.ax, dy = l.by - l.ay, len = std::hypot(dx, dy);
  if (!(len > 0)) return d;
  const double ux = dx / len, uy = dy / len;
  // Where the line crosses the circle.
  Crossing x[2];
  double along[2];
  const int n = LineCircleCrossings(l.ax, l.ay, l.bx, l.by, a.cx, a.cy, a.r, x, along);
  for (int k = 0; k < n; ++k)
    if (along[k] >= 0 && along[k] <= len && CoversPoint(a, x[k].x, x[k].y)) return 0;
  // The arc's points on the normal of the line through the centre.
  for (const double side : {-1.0, 1.0}) {
    const double px = a.cx + side * a.r * uy, py = a.cy - side * a.r * ux;
    if (CoversPoint(a, px, py)) d = std::min(d, SegmentPointDistance(l, px, py));
  }
  return d;
}

double ArcArcDistance(const Piece& p, const Piece& q, double d) {
  Crossing x[2];
  const int n = CircleCrossings(p.cx, p.cy, p.r, q.cx, q.cy, q.r, x);
  for (int k = 0; k < n; ++k)
    if (CoversPoint(p, x[k].x, x[k].y) && CoversPoint(q, x[k].x, x[k].y)) return 0;
  const double dx = q.cx - p.cx, dy = q.cy - p.cy, len = std::hypot(dx, dy);
  if (!(len > 0)) return d;  // about one centre: an end of one lies within the other's sweep
  const double ux = dx / len, uy = dy / len;
  for (const double sp : {-1.0, 1.0}) {
    const double px = p.cx + sp * p.r * ux, py = p.cy + sp * p.r * uy;
    if (!CoversPoint(p, px, py)) continue;
    for (const double sq : {-1.0, 1.0}) {
      const double qx = q.cx + sq * q.r * ux, qy = q.cy + sq * q.r * uy;
      if (CoversPoint(q, qx, qy)) d = std::min(d, std::hypot(px - qx, py - qy));
    }
  }
  return d;
}

}  // namespace

Piece PieceOf(const ObjectRecord& o, bool storedends) {
  Piece p;
  if (o.type != otArc) {
    p.ax = o.x1, p.ay = o.y1, p.bx = o.x2, p.by = o.y2;
    return p;
  }
  const double k = ProgramRadPerUnit;
  p.arc = true;
  p.cx = o.xc, p.cy = o.yc, p.r = o.r;
  p.lo = std::min(o.ti, o.tf) * k;
  p.hi = std::max(o.ti, o.tf) * k;
  p.ax = p.cx + p.r * std::cos(p.lo), p.ay = p.cy + p.r * std::sin(p.lo);
  p.bx = p.cx + p.r * std::cos(p.hi), p.by = p.cy + p.r * std::sin(p.hi);
  if (storedends) {
    const bool up = o.ti <= o.tf;
    p.ax = up ? o.x1 : o.x2, p.ay = up ? o.y1 : o.y2;
    p.bx = up ? o.x2 : o.x1, p.by = up ? o.y2 : o.y1;
  }
  return p;
}

double PointDistance(const Piece& p, double x, double y) {
  if (!p.arc) return SegmentPointDistance(p, x, y);
  if (CoversPoint(p, x, y)) return std::fabs(std::hypot(x - p.cx, y - p.cy) - p.r);
  return std::min(std::hypot(x - p.ax, y - p.ay), std::hypot(x - p.bx, y - p.by));
}

double PieceDistance(const Piece& p, const Piece& q) {
  const double d = std::min({PointDistance(q, p.ax, p.ay), PointDistance(q, p.bx, p.by), PointDistance(p, q.ax, q.ay),
                             PointDistance(p, q.bx, q.by)});
  if (!p.arc && !q.arc) return SegmentsMeet(p, q) ? 0 : d;
  if (p.arc && q.arc) return ArcArcDistance(p, q, d);
  return p.arc ? LineArcDistance(q, p, d) : LineArcDistance(p, q, d);
}

}  // namespace geom
