// Where two circles cross, solved exactly (the marched arc/arc intersection samples one
// of them and can pass a crossing by).
#pragma once

#include <cmath>

namespace geom {

struct Crossing {
  double x = 0, y = 0;
};

// The crossings of the circle about (x0, y0) of radius r0 with the one about (x1, y1) of
// radius r1: 0 when they do not meet (or share their centre), 1 where they touch, else 2.
inline int CircleCrossings(double x0, double y0, double r0, double x1, double y1, double r1, Crossing out[2]) {
  const double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
  if (!(d > 0) || !std::isfinite(d)) return 0;
  // The foot of the common chord on the line of centres, and half the chord.
  const double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d), h2 = r0 * r0 - a * a;
  if (!(h2 >= 0)) return 0;
  const double h = std::sqrt(h2), fx = x0 + a * dx / d, fy = y0 + a * dy / d;
  out[0] = {fx + h * dy / d, fy - h * dx / d};
  out[1] = {fx - h * dy / d, fy + h * dx / d};
  return h > 0 ? 2 : 1;
}

}  // namespace geom
