#include "model/PolygonMeasures.h"

#include <algorithm>
#include <cmath>

namespace {

// The shoelace sums: twice the signed area, and the centroid numerators.
struct PolygonSums {
  double twicearea = 0;
  double cx = 0;
  double cy = 0;
};

PolygonSums Sums(int32_t n, const double xs[], const double ys[]) {
  PolygonSums s;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t k1 = k + 1 < n ? k + 1 : 0;
    const double cross = xs[k] * ys[k1] - xs[k1] * ys[k];
    s.twicearea += cross;
    s.cx += (xs[k] + xs[k1]) * cross;
    s.cy += (ys[k] + ys[k1]) * cross;
  }
  return s;
}

// True when the polygon has an area to divide by: at least three vertices and an area
// that is not lost in the rounding of its coordinates (relative to its extent).
bool HasArea(int32_t n, const double xs[], const double ys[], double area) {
  if (n < 3) return false;
  double minx = xs[0], maxx = xs[0], miny = ys[0], maxy = ys[0];
  for (int32_t k = 1; k < n; ++k) {
    minx = std::min(minx, xs[k]);
    maxx = std::max(maxx, xs[k]);
    miny = std::min(miny, ys[k]);
    maxy = std::max(maxy, ys[k]);
  }
  const double extent = std::max(maxx - minx, maxy - miny);
  return std::fabs(area) > 1e-9 * extent * extent && std::isfinite(area);
}

double Mean(int32_t n, const double v[]) {
  if (n <= 0) return 0;
  double sum = 0;
  for (int32_t k = 0; k < n; ++k) sum += v[k];
  return sum / n;
}

}  // namespace

double PolygonSignedArea(int32_t n, const double xs[], const double ys[]) {
  if (n <= 0) return 0;
  return 0.5 * Sums(n, xs, ys).twicearea;
}

PolygonCentroid PolygonCentroidOf(int32_t n, const double xs[], const double ys[]) {
  PolygonCentroid c;
  if (n <= 0) return c;
  const PolygonSums s = Sums(n, xs, ys);
  const double area = 0.5 * s.twicearea;
  c.valid = HasArea(n, xs, ys, area);
  c.x = c.valid ? s.cx / (6 * area) : Mean(n, xs);
  c.y = c.valid ? s.cy / (6 * area) : Mean(n, ys);
  return c;
}

bool PolygonAreaAndCentroid(int32_t n, const double xs[], const double ys[], double& area, double& cx, double& cy) {
  area = cx = cy = 0;
  if (n < 3) return false;
  area = PolygonSignedArea(n, xs, ys);
  if (!(std::fabs(area) > 1e-12)) {
    area = 0;
    return false;
  }
  const PolygonCentroid c = PolygonCentroidOf(n, xs, ys);
  cx = c.x;
  cy = c.y;
  area = std::fabs(area);
  return true;
}
