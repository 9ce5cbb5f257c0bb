// The tool swept along generated moves against the material a contour protects: the
// contour as lines and arcs, which side of it a point lies on, how far from it, and the
// deepest a tool of a given radius reaches past it along a line or an arc.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/ObjectRecord.h"

namespace sweep {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x = 0, y = 0;
};

inline double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A line from a to b, or an arc about c of radius r from angle t0 to t1 (radians, either
// order: the arc runs from t0 to t1).
struct Piece {
  bool arc = false;
  Pt a, b, c;
  double r = 0, t0 = 0, t1 = 0;

  Pt At(double s) const {
    if (!arc) return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
    const double t = t0 + s * (t1 - t0);
    return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
  }
  double Length() const { return arc ? std::fabs(t1 - t0) * r : Dist(a, b); }
  // True when the direction t from the centre lies within the arc's sweep.
  bool Covers(double t) const {
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    double u = t;
    while (u < lo) u += 2 * kPi;
    while (u - 2 * kPi >= lo) u -= 2 * kPi;
    return u <= hi;
  }
};

inline Piece Segment(Pt a, Pt b) {
  Piece p;
  p.a = a, p.b = b;
  return p;
}

inline Piece ArcPiece(Pt c, double r, double t0, double t1) {
  Piece p;
  p.arc = true;
  p.c = c, p.r = r, p.t0 = t0, p.t1 = t1;
  p.a = p.At(0), p.b = p.At(1);
  return p;
}

// A line or arc record (or rout element: an arc element runs from ti to tf). An arc's ends
// are the stored ones, which may lie a unit off its circle.
inline Piece FromRecord(const ObjectRecord& o) {
  const Pt a{double(o.x1), double(o.y1)}, b{double(o.x2), double(o.y2)};
  if (o.type != otArc) return Segment(a, b);
  const double k = kPi / 180.0 / 3600.0;
  Piece p = ArcPiece({double(o.xc), double(o.yc)}, double(o.r), o.ti * k, o.tf * k);
  p.a = a, p.b = b;
  return p;
}

inline double PieceDistance(const Piece& q, Pt p) {
  if (q.arc) {
    if (q.Covers(std::atan2(p.y - q.c.y, p.x - q.c.x))) return std::fabs(Dist(p, q.c) - q.r);
    return std::min(Dist(p, q.a), Dist(p, q.b));
  }
  const double dx = q.b.x - q.a.x, dy = q.b.y - q.a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - q.a.x) * dx + (p.y - q.a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return Dist(p, {q.a.x + t * dx, q.a.y + t * dy});
}

// The material a contour bounds: a point is inside when a ray from it towards larger y
// crosses the contour an odd number of times (for a lathe profile, the part between the
// axis and the profile; for a closed contour, its inside).
class Region {
 public:
  std::vector<Piece> border;

  bool Inside(Pt p) const {
    // The ray is moved off the contour's corners by a tiny amount; each piece counts where
    // the ray's x lies in its x range taken half open, with the ends as stored, so that a
    // ray through a corner counts the two pieces meeting there once between them.
    const double x = p.x + 3.1e-6;
    bool in = false;
    auto cross = [&](double xa, double xb, auto yat) {
      if (x >= std::min(xa, xb) && x < std::max(xa, xb) && yat() > p.y) in = !in;
    };
    for (const Piece& q : border) {
      if (!q.arc) {
        cross(q.a.x, q.b.x, [&] { return q.a.y + (x - q.a.x) * (q.b.y - q.a.y) / (q.b.x - q.a.x); });
        continue;
      }
      // Neither the arc's box nor its ends reach the ray's x: no crossing.
      if (x < q.c.x - q.r - 2 && x < std::min(q.a.x, q.b.x)) continue;
      if (x > q.c.x + q.r + 2 && x >= std::max(q.a.x, q.b.x)) continue;
      // The arc in runs between its upright tangents, each on one side of its centre.
      const double lo = std::min(q.t0, q.t1), hi = std::max(q.t0, q.t1);
      auto endx = [&](double t) {
        if (t == q.t0) return q.a.x;
        if (t == q.t1) return q.b.x;
        return q.c.x + q.r * std::cos(t);
      };
      double from = lo;
      for (double t = std::ceil(lo / kPi) * kPi;; t += kPi) {
        const double to = t < hi && t > lo ? t : hi;
        if (t <= lo) continue;
        const double below = std::sin((from + to) / 2) < 0 ? -1 : 1;
        cross(endx(from), endx(to), [&] {
          return q.c.y + below * std::sqrt(std::max(0.0, q.r * q.r - (x - q.c.x) * (x - q.c.x)));
        });
        if (to == hi) break;
        from = to;
      }
    }
    return in;
  }
  double Distance(Pt p) const {
    double d = INFINITY;
    for (const Piece& q : border) d = std::min(d, PieceDistance(q, p));
    return d;
  }
  // How far a disc of radius r at p reaches into the protected side; the protected side
  // is the inside unless outsideprotected.
  double Reach(Pt p, double r, bool outsideprotected = false) const {
    const bool protectedside = Inside(p) != outsideprotected;
    return protectedside ? r + Distance(p) : r - Distance(p);
  }
};

inline double SegmentsDistance(const Piece& u, const Piece& v) {
  const double dx = u.b.x - u.a.x, dy = u.b.y - u.a.y, ex = v.b.x - v.a.x, ey = v.b.y - v.a.y;
  const double den = dx * ey - dy * ex;
  if (std::fabs(den) > 1e-12) {
    const double wx = v.a.x - u.a.x, wy = v.a.y - u.a.y;
    const double t = (wx * ey - wy * ex) / den, w = (wx * dy - wy * dx) / den;
    if (t >= 0 && t <= 1 && w >= 0 && w <= 1) return 0;
  }
  return std::min({PieceDistance(v, u.a), PieceDistance(v, u.b), PieceDistance(u, v.a), PieceDistance(u, v.b)});
}

// The arc without its stored ends: its ends on its circle.
inline Piece OnCircle(const Piece& q) { return q.arc ? ArcPiece(q.c, q.r, q.t0, q.t1) : q; }

// The least distance between a line u and an arc v whose ends lie on its circle: where
// they cross, none; else at an end of either, or where the line's nearest point to the
// centre faces the arc.
inline double LineArcDistance(const Piece& u, const Piece& v) {
  double best = std::min({PieceDistance(v, u.a), PieceDistance(v, u.b), PieceDistance(u, v.a), PieceDistance(u, v.b)});
  const double dx = u.b.x - u.a.x, dy = u.b.y - u.a.y, fx = u.a.x - v.c.x, fy = u.a.y - v.c.y;
  const double A = dx * dx + dy * dy;
  if (A <= 0) return best;
  const double s = -(fx * dx + fy * dy) / A;
  if (s > 0 && s < 1) {
    const Pt foot{u.a.x + s * dx, u.a.y + s * dy};
    const double d = Dist(foot, v.c);
    if (d > v.r && v.Covers(std::atan2(foot.y - v.c.y, foot.x - v.c.x))) best = std::min(best, d - v.r);
  }
  const double B = 2 * (fx * dx + fy * dy), K = fx * fx + fy * fy - v.r * v.r, disc = B * B - 4 * A * K;
  if (disc >= 0) {
    for (const double t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)}) {
      if (t < 0 || t > 1) continue;
      if (v.Covers(std::atan2(u.a.y + t * dy - v.c.y, u.a.x + t * dx - v.c.x))) return 0;
    }
  }
  return best;
}

// The least distance between two arcs whose ends lie on their circles: where they cross,
// none; else at an end of either, or at points on the line through both centres.
inline double ArcArcDistance(const Piece& u, const Piece& v) {
  double best = std::min({PieceDistance(v, u.a), PieceDistance(v, u.b), PieceDistance(u, v.a), PieceDistance(u, v.b)});
  const double dx = v.c.x - u.c.x, dy = v.c.y - u.c.y, d = std::hypot(dx, dy);
  if (d < 1e-9) {
    // Concentric: the radii's difference wherever their sweeps share a direction.
    if (u.Covers(v.t0) || u.Covers(v.t1) || v.Covers(u.t0) || v.Covers(u.t1)) best = std::min(best, std::fabs(u.r - v.r));
    return best;
  }
  const double phi = std::atan2(dy, dx);
  for (const double tu : {phi, phi + kPi})
    for (const double tv : {phi, phi + kPi})
      if (u.Covers(tu) && v.Covers(tv))
        best = std::min(best, Dist({u.c.x + u.r * std::cos(tu), u.c.y + u.r * std::sin(tu)},
                                   {v.c.x + v.r * std::cos(tv), v.c.y + v.r * std::sin(tv)}));
  if (d <= u.r + v.r && d >= std::fabs(u.r - v.r)) {
    const double a = (u.r * u.r - v.r * v.r + d * d) / (2 * d), h = std::sqrt(std::max(0.0, u.r * u.r - a * a));
    const double mx = u.c.x + a * dx / d, my = u.c.y + a * dy / d;
    for (const double k : {-1.0, 1.0}) {
      const Pt x{mx - k * h * dy / d, my + k * h * dx / d};
      if (u.Covers(std::atan2(x.y - u.c.y, x.x - u.c.x)) && v.Covers(std::atan2(x.y - v.c.y, x.x - v.c.x))) return 0;
    }
  }
  return best;
}

// The least distance from the points of a move's piece (ends on its circle) to what
// PieceDistance measures of a contour piece: its line, or its arc and stored ends.
inline double DistanceToPiece(const Piece& move, const Piece& q) {
  if (!q.arc) return move.arc ? LineArcDistance(q, move) : SegmentsDistance(move, q);
  const Piece clean = OnCircle(q);
  const double ends = std::min(PieceDistance(move, q.a), PieceDistance(move, q.b));
  return std::min(ends, move.arc ? ArcArcDistance(move, clean) : LineArcDistance(move, clean));
}

// The span [s0, s1] of a move as a piece of its own.
inline Piece Span(const Piece& move, double s0, double s1) {
  if (!move.arc) return Segment(move.At(s0), move.At(s1));
  return ArcPiece(move.c, move.r, move.t0 + s0 * (move.t1 - move.t0), move.t0 + s1 * (move.t1 - move.t0));
}

// The least and the largest distance from the points of the span [s0, s1] of a move to a
// contour piece, the largest bounded from the distances d0 and d1 at the span's ends: a
// line's distance to a line is convex along the move, an arc keeps its distance to an
// arc about the same centre where that one covers it; else the distance changes by at
// most the length moved. The least is exact.
inline void SpanBounds(const Piece& move, double s0, double s1, const Piece& q, double d0, double d1, double& lo,
                       double& hi) {
  const double h = (s1 - s0) * move.Length();
  hi = (d0 + d1 + h) / 2;
  if (!move.arc && !q.arc) hi = std::max(d0, d1);
  else if (move.arc && q.arc && Dist(move.c, q.c) < 0.5 && std::fabs(move.r - q.r) < 0.5) {
    const double ta = move.t0 + s0 * (move.t1 - move.t0), tb = move.t0 + s1 * (move.t1 - move.t0);
    if (q.Covers(ta) && q.Covers(tb) && q.Covers((ta + tb) / 2) && std::fabs(tb - ta) <= std::fabs(q.t1 - q.t0))
      hi = std::min(hi, std::max(d0, d1) + 0.5);
  }
  lo = DistanceToPiece(Span(move, s0, s1), q);
}

// The deepest a disc of radius r reaches into the protected side along the move, found
// by halving the move where the bounds above leave it possible that the reach exceeds
// the limit. Returns a reach above the limit (and where) as soon as one is found, else
// at most the limit. Contour pieces whose box lies farther than the radius from a span's
// are left out of its bounds: they can neither bring the disc nearer nor be crossed.
inline double DeepestReach(const Region& g, const Piece& move, double r, bool outsideprotected, double limit,
                           Pt* where = nullptr) {
  struct Box {
    double x0, y0, x1, y1;
    double Gap(const Box& o) const {
      return std::hypot(std::max({0.0, o.x0 - x1, x0 - o.x1}), std::max({0.0, o.y0 - y1, y0 - o.y1}));
    }
  };
  auto boxOf = [](const Piece& q) {
    Box b{std::min(q.a.x, q.b.x), std::min(q.a.y, q.b.y), std::max(q.a.x, q.b.x), std::max(q.a.y, q.b.y)};
    if (q.arc) {
      b.x0 = std::min(b.x0, q.c.x - q.r), b.y0 = std::min(b.y0, q.c.y - q.r);
      b.x1 = std::max(b.x1, q.c.x + q.r), b.y1 = std::max(b.y1, q.c.y + q.r);
    }
    return b;
  };
  std::vector<Box> boxes;
  boxes.reserve(g.border.size());
  for (const Piece& q : g.border) boxes.push_back(boxOf(q));
  const size_t n = g.border.size();
  // The distances of every sample to every piece, n to a sample.
  std::vector<double> dist;
  struct Sample {
    double s;
    size_t d;  // where its distances start
    double reach;
  };
  auto sample = [&](double s) {
    Sample m{s, dist.size(), 0};
    const Pt p = move.At(s);
    double D = INFINITY;
    for (const Piece& q : g.border) dist.push_back(PieceDistance(q, p)), D = std::min(D, dist.back());
    m.reach = g.Inside(p) != outsideprotected ? r + D : r - D;
    if (m.reach > limit && where) *where = p;
    return m;
  };
  const double len = move.Length();
  std::vector<std::pair<Sample, Sample>> todo;
  todo.push_back({sample(0.0), sample(1.0)});
  double deepest = std::max(todo[0].first.reach, todo[0].second.reach);
  if (deepest > limit) return deepest;
  while (!todo.empty()) {
    const auto [a, b] = todo.back();
    todo.pop_back();
    const double h = (b.s - a.s) * len;
    double bound = (a.reach + b.reach + h) / 2, nearest = INFINITY, farthest = INFINITY;
    const Box span = boxOf(Span(move, a.s, b.s));
    for (size_t i = 0; i < n; ++i) {
      if (span.Gap(boxes[i]) > r) continue;
      double lo, hi;
      SpanBounds(move, a.s, b.s, g.border[i], dist[a.d + i], dist[b.d + i], lo, hi);
      nearest = std::min(nearest, lo);
      farthest = std::min(farthest, hi);
    }
    bound = std::min(bound, r + farthest);
    // A disc wider than the limit cannot reach the protected side unawares: it would
    // have to touch the contour first.
    if (r > limit) bound = std::min(bound, r - nearest);
    if (bound <= limit || h < 0.05) continue;
    const Sample m = sample((a.s + b.s) / 2);
    deepest = std::max(deepest, m.reach);
    if (m.reach > limit) return m.reach;
    todo.push_back({a, m});
    todo.push_back({m, b});
  }
  return deepest;
}

// The same for the tool's point along a line.
inline double DeepestPointReach(const Region& g, Pt a, Pt b, double limit, Pt* where = nullptr) {
  return DeepestReach(g, Segment(a, b), 0.0, false, limit, where);
}

// Lines and arcs listed for a failure message, one a line.
inline std::string Describe(const std::vector<ObjectRecord>& records) {
  std::ostringstream s;
  for (const ObjectRecord& o : records) {
    if (o.type == otArc)
      s << "  arc c(" << o.xc << "," << o.yc << ") r " << o.r << " " << o.ti << ".." << o.tf << " (" << o.x1 << ","
        << o.y1 << ")-(" << o.x2 << "," << o.y2 << ")\n";
    else
      s << "  line (" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ")\n";
  }
  return s.str();
}

}  // namespace sweep
