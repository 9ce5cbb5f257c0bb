// Whether a point lies inside a closed outline, by the even-odd rule: a ray from the
// point toward larger x crosses the outline's edges an odd number of times. Every inside
// test of the program counts its crossings with RayCrosses, so that two of them never
// disagree about a point level with a corner or on an edge.
#pragma once

#include <cstddef>

namespace geom {

// Whether the ray from (x, y) toward larger x crosses the edge from (ax, ay) to
// (bx, by). An edge holds its lower end and not its upper one, so that a ray through a
// corner two edges share crosses once where the outline passes the corner and not at
// all where it turns back; a level edge is never crossed. A point on an edge counts as
// left of it.
inline bool RayCrosses(double ax, double ay, double bx, double by, double x, double y) {
  return (ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay);
}

// Whether (x, y) lies inside the polygon of the n vertices (xs[k], ys[k]), taken as
// closed from the last vertex back to the first.
inline bool InsidePolygon(size_t n, const double xs[], const double ys[], double x, double y) {
  bool inside = false;
  for (size_t k = 0, j = n - 1; k < n; j = k++)
    if (RayCrosses(xs[k], ys[k], xs[j], ys[j], x, y)) inside = !inside;
  return inside;
}

}  // namespace geom
