// Intersections of a line with a line, an arc or a parabola, solved in closed form.
#include <cmath>
#include <utility>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "platform/Numbers.h"

namespace {

constexpr double kDropped = 1000000.0;  // reference distance of a dropped candidate

// A segment with its ends ordered by x.
struct Segment {
  double x1, y1, x2, y2;
  bool vertical, horizontal;
  double m = 0, k = 0;  // slope and intercept of a general segment

  Segment(double ax, double ay, double bx, double by) {
    if (bx < ax) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    vertical = x1 == x2;
    horizontal = y1 == y2;
    if (!vertical && !horizontal) {
      m = (y2 - y1) / (x2 - x1);
      k = y1 - m * x1;
    }
  }
  bool InX(double x) const { return x >= x1 && x <= x2; }
  bool InY(double y) const { return y >= std::fmin(y1, y2) && y <= std::fmax(y1, y2); }
  // The rounded point lies within the segment's x range and, unless it is horizontal,
  // its y range.
  bool HoldsRounded(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (!InX(RoundHalfAway(x))) return false;
    return horizontal || InY(RoundHalfAway(y));
  }
};

void PresetMarkers() {
  GeometryResults& g = *Geo;
  g.intersectx1 = g.intersecty1 = g.intersectx2 = g.intersecty2 = geom::kNoPoint;
}

// A candidate crossing; frame coordinates for a rotated parabola, else the drawing's.
struct Candidate {
  bool kept = false;
  double x = 0, y = 0;
};

// The crossings of a segment with y = a x^2 + b x + c over [px1, px2]; false when the
// equation has no root.
bool LineParabolaCandidates(const Segment& s, const ObjectRecord& p, Candidate c[2]) {
  const ZentovaMainState* f = MainState;
  const double margin = f->intersectmargin;
  const double a = p.a, b = p.b, cc = p.c;
  c[0].kept = c[1].kept = false;
  if (s.vertical) {
    c[0].x = c[1].x = s.x1;
    c[0].y = c[1].y = a * s.x1 * s.x1 + b * s.x1 + cc;
    c[0].kept = c[1].kept = true;
  } else if (s.horizontal) {
    const double d = b * b - 4 * a * (cc - s.y1);
    if (!(d >= 0)) return false;
    c[0].x = (std::sqrt(d) - b) / (2 * a);
    c[1].x = (-b - std::sqrt(d)) / (2 * a);
    c[0].y = c[1].y = s.y1;
    c[0].kept = c[1].kept = true;
  } else {
    const double bb = b - s.m;
    const double d = bb * bb - 4 * a * (cc - s.k);
    if (!(d + f->splinedisctolerance >= 0)) return false;
    const double sq = std::sqrt(std::fabs(d));
    c[0].x = (sq - bb) / (2 * a);
    c[1].x = (-bb - sq) / (2 * a);
    for (int i = 0; i < 2; ++i) {
      c[i].y = s.m * c[i].x + s.k;
      c[i].kept = !(c[i].x + margin < s.x1 || c[i].x - margin > s.x2);
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (!c[i].kept) continue;
    c[i].kept = c[i].x + margin >= p.x1 && c[i].x - margin <= p.x2 && s.HoldsRounded(c[i].x, c[i].y);
  }
  return true;
}

// A parabola record whose coefficients give no usable curve: a flat one (the closed forms
// divide by a) or one with values beyond the doubles.
bool UnusableParabola(const ObjectRecord& p) {
  return p.a == 0 || !std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.c);
}

}  // namespace

double ComputeClass::FindIntersectionLineLine(ObjectRecord l1, ObjectRecord l2) {
  TRACE("ComputeClass::FindIntersectionLineLine");
  GeometryResults& g = *Geo;
  const Segment s1(l1.x1, l1.y1, l1.x2, l1.y2);
  const Segment s2(l2.x1, l2.y1, l2.x2, l2.y2);
  // Parallel carriers have no crossing point at all.
  if ((s1.vertical && s2.vertical) || (s1.horizontal && s2.horizontal)) {
    g.intersectx1 = g.intersecty1 = geom::kNoPoint;
    return geom::kNone;
  }
  double x, y;
  if ((s1.vertical && s2.horizontal) || (s1.horizontal && s2.vertical)) {
    const Segment& v = s1.vertical ? s1 : s2;
    const Segment& h = s1.vertical ? s2 : s1;
    g.intersectx1 = RoundHalfAway(v.x1);
    g.intersecty1 = RoundHalfAway(h.y1);
    const bool counts = v.InY(h.y1) && h.InX(v.x1);
    return counts ? geom::kFound : geom::kNone;
  }
  if (s1.vertical || s2.vertical) {
    const Segment& v = s1.vertical ? s1 : s2;
    const Segment& o = s1.vertical ? s2 : s1;
    x = v.x1;
    y = o.horizontal ? o.y1 : o.m * x + o.k;
  } else if (s1.horizontal || s2.horizontal) {
    const Segment& h = s1.horizontal ? s1 : s2;
    const Segment& o = s1.horizontal ? s2 : s1;
    y = h.y1;
    x = (y - o.k) / o.m;
  } else {
    if (std::fabs(s1.m - s2.m) <= 1e-6) {
      g.intersectx1 = g.intersecty1 = geom::kNoPoint;
      return geom::kNone;
    }
    x = (s2.k - s1.k) / (s1.m - s2.m);
    y = s1.k + s1.m * x;
  }
  const int32_t rx = RoundHalfAway(x);
  const int32_t ry = RoundHalfAway(y);
  // The crossing of the carriers is left even when the segments do not meet.
  g.intersectx1 = rx;
  g.intersecty1 = ry;
  // The y test is made on every segment: a horizontal one holds the crossing's y
  // exactly, and a segment whose ends coincide must hold it too.
  const bool counts = s1.InX(rx) && s2.InX(rx) && s1.InY(ry) && s2.InY(ry);
  return counts ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionLineArc(ObjectRecord line, ObjectRecord arc, double rx, double ry) {
  TRACE("ComputeClass::FindIntersectionLineArc");
  const ZentovaMainState* f = MainState;
  GeometryResults& g = *Geo;
  PresetMarkers();
  g.intersectrealx1 = g.intersectrealy1 = g.intersectrealx2 = g.intersectrealy2 = geom::kNoPointReal;

  const Segment s(line.x1, line.y1, line.x2, line.y2);
  const double xc = arc.xc, yc = arc.yc, r = arc.r;
  const double margin = f->intersectmargin;
  Candidate c[2];
  if (s.vertical) {
    const double d = r * r - (s.x1 - xc) * (s.x1 - xc);
    if (!(d >= 0)) return geom::kNone;
    c[0] = {true, s.x1, yc + std::sqrt(d)};
    c[1] = {true, s.x1, yc - std::sqrt(d)};
  } else if (s.horizontal) {
    const double d = r * r - (s.y1 - yc) * (s.y1 - yc);
    if (!(d >= 0)) return geom::kNone;
    c[0] = {true, xc + std::sqrt(d), s.y1};
    c[1] = {true, xc - std::sqrt(d), s.y1};
  } else {
    const double A = s.m * s.m + 1;
    const double B = 2 * s.m * (s.k - yc) - 2 * xc;
    const double C = (s.k - yc) * (s.k - yc) + xc * xc - r * r;
    const double d = B * B - 4 * A * C;
    // A line that misses the circle by a hair still meets it.
    if (!(d + f->arcdisctolerance >= 0)) return geom::kNone;
    const double sq = std::sqrt(std::fabs(d));
    c[0].x = (sq - B) / (2 * A);
    c[1].x = (-B - sq) / (2 * A);
    for (Candidate& k : c) {
      k.y = s.m * k.x + s.k;
      k.kept = !(k.x + margin < s.x1 || k.x - margin > s.x2);
    }
  }
  double dist[2];
  for (int i = 0; i < 2; ++i) {
    Candidate& k = c[i];
    if (k.kept) k.kept = PointWithinArcAngularRange(arc, k.x, k.y) && s.HoldsRounded(k.x, k.y);
    dist[i] = k.kept ? geom::Dist(k.x, k.y, rx, ry) : kDropped;
  }
  if (c[0].kept) {
    g.intersectx1 = RoundHalfAway(c[0].x);
    g.intersecty1 = RoundHalfAway(c[0].y);
    g.intersectrealx1 = c[0].x;
    g.intersectrealy1 = c[0].y;
  }
  if (c[1].kept) {
    g.intersectx2 = RoundHalfAway(c[1].x);
    g.intersecty2 = RoundHalfAway(c[1].y);
    g.intersectrealx2 = c[1].x;
    g.intersectrealy2 = c[1].y;
  }
  // The nearer crossing first; a lone crossing is always first.
  if (c[1].kept && (!c[0].kept || dist[1] < dist[0])) {
    std::swap(g.intersectx1, g.intersectx2);
    std::swap(g.intersecty1, g.intersecty2);
    std::swap(g.intersectrealx1, g.intersectrealx2);
    std::swap(g.intersectrealy1, g.intersectrealy2);
  }
  return c[0].kept || c[1].kept ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionLineSpline(ObjectRecord line, ObjectRecord parabola, double rx, double ry) {
  TRACE("ComputeClass::FindIntersectionLineSpline");
  GeometryResults& g = *Geo;
  PresetMarkers();
  if (UnusableParabola(parabola)) return geom::kNone;
  const Segment s(line.x1, line.y1, line.x2, line.y2);
  Candidate c[2];
  if (!LineParabolaCandidates(s, parabola, c)) return geom::kNone;
  double dist[2];
  for (int i = 0; i < 2; ++i) dist[i] = c[i].kept ? geom::Dist(c[i].x, c[i].y, rx, ry) : kDropped;
  if (c[0].kept) {
    g.intersectx1 = RoundHalfAway(c[0].x);
    g.intersecty1 = RoundHalfAway(c[0].y);
  }
  if (c[1].kept) {
    g.intersectx2 = RoundHalfAway(c[1].x);
    g.intersecty2 = RoundHalfAway(c[1].y);
  }
  if (c[1].kept && (!c[0].kept || dist[1] < dist[0])) {
    std::swap(g.intersectx1, g.intersectx2);
    std::swap(g.intersecty1, g.intersecty2);
  }
  return c[0].kept || c[1].kept ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionLineRotatedSpline(ObjectRecord line, ObjectRecord rparabola, double rx,
                                                       double ry) {
  TRACE("ComputeClass::FindIntersectionLineRotatedSpline");
  GeometryResults& g = *Geo;
  PresetMarkers();
  g.intersectframex1 = g.intersectframey1 = g.intersectframex2 = g.intersectframey2 = geom::kNoPoint;
  if (UnusableParabola(rparabola)) return geom::kNone;
  const geom::Frame frame(rparabola);
  double ax, ay, bx, by;
  frame.ToFrame(line.x1, line.y1, ax, ay);
  frame.ToFrame(line.x2, line.y2, bx, by);
  if (bx < ax) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const Segment s(RoundHalfAway(ax), RoundHalfAway(ay), RoundHalfAway(bx), RoundHalfAway(by));
  Candidate c[2];
  if (!LineParabolaCandidates(s, rparabola, c)) return geom::kNone;
  double wx[2], wy[2], dist[2];
  for (int i = 0; i < 2; ++i) {
    frame.ToWorld(c[i].x, c[i].y, wx[i], wy[i]);
    dist[i] = c[i].kept ? geom::Dist(wx[i], wy[i], rx, ry) : kDropped;
  }
  if (c[0].kept) {
    g.intersectframex1 = RoundHalfAway(c[0].x);
    g.intersectframey1 = RoundHalfAway(c[0].y);
    g.intersectx1 = RoundHalfAway(wx[0]);
    g.intersecty1 = RoundHalfAway(wy[0]);
  }
  if (c[1].kept) {
    g.intersectframex2 = RoundHalfAway(c[1].x);
    g.intersectframey2 = RoundHalfAway(c[1].y);
    g.intersectx2 = RoundHalfAway(wx[1]);
    g.intersecty2 = RoundHalfAway(wy[1]);
  }
  if (c[1].kept && (!c[0].kept || dist[1] < dist[0])) {
    std::swap(g.intersectx1, g.intersectx2);
    std::swap(g.intersecty1, g.intersecty2);
    std::swap(g.intersectframex1, g.intersectframex2);
    std::swap(g.intersectframey1, g.intersectframey2);
  }
  return c[0].kept || c[1].kept ? geom::kFound : geom::kNone;
}
