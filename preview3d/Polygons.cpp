// Area, centroid and point test of a polygon given by its vertices.
#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "model/ConstructionFlags.h"
#include "preview3d/Rendering3d.h"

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

int32_t TForm_3DRendering::pointwithinpolygone(int32_t n, int32_t s, const double xs[], const double ys[],
                                                double px, double py) {
  TRACE("TForm_3DRendering::pointwithinpolygone");
  if (n <= 0 || s < 0) return 0;
  int32_t inside = 0;
  int32_t j = s + n - 1;
  for (int32_t i = s; i < s + n; ++i) {
    if ((ys[i] > py) != (ys[j] > py) && px < xs[i] + (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]))
      inside = !inside;
    j = i;
  }
  return inside;
}

double TForm_3DRendering::areaofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::areaofpolygone");
  if (n <= 0) return 0;
  return 0.5 * Sums(n, xs, ys).twicearea;
}

double TForm_3DRendering::cxofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::cxofpolygone");
  if (n <= 0) {
    invalidcentroid = true;
    return 0;
  }
  const PolygonSums s = Sums(n, xs, ys);
  const double area = 0.5 * s.twicearea;
  invalidcentroid = !HasArea(n, xs, ys, area);
  return invalidcentroid ? Mean(n, xs) : s.cx / (6 * area);
}

double TForm_3DRendering::cyofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::cyofpolygone");
  if (n <= 0) {
    invalidcentroid = true;
    return 0;
  }
  const PolygonSums s = Sums(n, xs, ys);
  const double area = 0.5 * s.twicearea;
  invalidcentroid = !HasArea(n, xs, ys, area);
  return invalidcentroid ? Mean(n, ys) : s.cy / (6 * area);
}
