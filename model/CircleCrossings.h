// Where lines and circles cross, solved exactly (the marched intersections of the model
// sample one curve and can pass a crossing by). Lines are taken whole, arcs as their
// whole circles; the caller tells which crossings lie on its pieces. Every kind counts a
// touch as one crossing, so that two callers never disagree about a tangent.
#pragma once

#include <cmath>

namespace geom {

struct Crossing {
  double x = 0, y = 0;
};

// The crossing of the line through (ax, ay) and (bx, by) with the line through (cx, cy)
// and (dx, dy); false where they run parallel (within the rounding of the products) or
// either has no length. Where along is given, it receives how far along the first line
// the crossing lies, as a fraction of a to b.
inline bool LineCrossing(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                         Crossing& out, double* along = nullptr) {
  const double ux = bx - ax, uy = by - ay, vx = dx - cx, vy = dy - cy;
  const double den = ux * vy - uy * vx;
  if (!(den * den >= 1e-18 * (ux * ux + uy * uy) * (vx * vx + vy * vy)) || den == 0) return false;
  const double s = ((cx - ax) * vy - (cy - ay) * vx) / den;
  out = {ax + s * ux, ay + s * uy};
  if (along) *along = s;
  return true;
}

// The crossings of the line through (ax, ay) and (bx, by) with the circle about (cx, cy)
// of radius r, in their order along the line from a toward b: 0 where they miss (or a
// and b are one point), 1 where the line touches, else 2. Where along is given, it
// receives how far from a along the line each crossing lies (negative behind a).
inline int LineCircleCrossings(double ax, double ay, double bx, double by, double cx, double cy, double r,
                               Crossing out[2], double along[2] = nullptr) {
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  if (!(len > 0) || !std::isfinite(len)) return 0;
  const double ux = dx / len, uy = dy / len;
  // The foot of the centre on the line, and half the chord.
  const double foot = (cx - ax) * ux + (cy - ay) * uy, off = (cx - ax) * uy - (cy - ay) * ux;
  const double h2 = r * r - off * off;
  if (!(h2 >= 0)) return 0;
  const double h = std::sqrt(h2);
  const int n = h > 0 ? 2 : 1;
  const double s[2] = {foot - h, foot + h};
  for (int k = 0; k < n; ++k) {
    out[k] = {ax + s[k] * ux, ay + s[k] * uy};
    if (along) along[k] = s[k];
  }
  return n;
}

// The crossings of the circle about (x0, y0) of radius r0 with the one about (x1, y1) of
// radius r1: 0 when they do not meet (or share their centre), 1 where they touch, else 2.
inline int CircleCrossings(double x0, double y0, double r0, double x1, double y1, double r1, Crossing out[2]) {
  const double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
  if (!(d > 0) || !std::isfinite(d)) return 0;
  // Circles whose centres lie exactly the sum or the difference of their radii apart
  // touch, whatever the rounding of the chord below makes of it.
  if (d == std::fabs(r0 + r1) || d == std::fabs(r0 - r1)) {
    const double s = d == std::fabs(r0 + r1) || r0 > r1 ? r0 : -r0;
    out[0] = {x0 + s * dx / d, y0 + s * dy / d};
    return 1;
  }
  // The foot of the common chord on the line of centres, and half the chord.
  const double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d), h2 = r0 * r0 - a * a;
  if (!(h2 >= 0)) return 0;
  const double h = std::sqrt(h2), fx = x0 + a * dx / d, fy = y0 + a * dy / d;
  out[0] = {fx + h * dy / d, fy - h * dx / d};
  out[1] = {fx - h * dy / d, fy + h * dx / d};
  return h > 0 ? 2 : 1;
}

}  // namespace geom
