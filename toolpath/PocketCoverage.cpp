#include "toolpath/PocketCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/ClearanceGuard.h"
#include "platform/Trace.h"

namespace toolpath {
namespace {

// The most cells the inside is sampled with.
constexpr double kMostCells = 100000;

// The least distance from (x, y) to the pieces of src whose band may reach the point;
// infinity when none may.
double Nearest(const geom::ClearanceSources& src, double x, double y, std::vector<int32_t>& near) {
  near.clear();
  src.Near(x, y, x, y, near);
  double d = std::numeric_limits<double>::infinity();
  for (int32_t k : near) d = std::min(d, geom::PointDistance(src.Pieces()[static_cast<size_t>(k)], x, y));
  return d;
}

}  // namespace

StockLeft ReachableStockLeft(const std::vector<geom::Piece>& contour, const std::function<bool(double, double)>& inside,
                             const std::vector<geom::Piece>& passes, double radius) {
  TRACE("toolpath::ReachableStockLeft");
  StockLeft out;
  if (contour.empty() || !(radius > 0)) return out;
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  auto add = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (const geom::Piece& p : contour) {
    add(p.ax, p.ay);
    add(p.bx, p.by);
    if (p.arc) add(p.cx - p.r, p.cy - p.r), add(p.cx + p.r, p.cy + p.r);
  }
  if (!(x1 > x0 && y1 > y0)) return out;
  const double s = std::max({radius / 6, std::sqrt((x1 - x0) * (y1 - y0) / kMostCells), 1.0});
  // A point this near a pass is cut; a free centre this near a point reaches it.
  const double cut = radius + 0.75 * s, reach = radius - s;
  if (reach <= 0) return out;
  const int64_t nx = static_cast<int64_t>(std::ceil((x1 - x0) / s)), ny = static_cast<int64_t>(std::ceil((y1 - y0) / s));
  const geom::ClearanceSources walls(contour, radius);
  const geom::ClearanceSources cuts(passes, cut + geom::ClearanceTolerance);
  std::vector<int32_t> near;
  auto cx = [&](int64_t i) { return x0 + (static_cast<double>(i) + 0.5) * s; };
  auto cy = [&](int64_t j) { return y0 + (static_cast<double>(j) + 0.5) * s; };
  // Per cell: -1 not yet known, 0 not a free centre, 1 a centre inside that keeps the
  // tool radius from every member.
  std::vector<int8_t> free(static_cast<size_t>(nx * ny), -1);
  auto isfree = [&](int64_t i, int64_t j) {
    int8_t& c = free[static_cast<size_t>(j * nx + i)];
    if (c < 0) c = inside(cx(i), cy(j)) && Nearest(walls, cx(i), cy(j), near) >= radius ? 1 : 0;
    return c == 1;
  };
  const int64_t span = static_cast<int64_t>(std::floor(reach / s));
  int64_t left = 0;
  double lx0 = x1, ly0 = y1, lx1 = x0, ly1 = y0;
  for (int64_t j = 0; j < ny; ++j)
    for (int64_t i = 0; i < nx; ++i) {
      const double x = cx(i), y = cy(j);
      if (Nearest(cuts, x, y, near) <= cut || !inside(x, y)) continue;
      bool reached = false;
      for (int64_t dj = -span; dj <= span && !reached; ++dj)
        for (int64_t di = -span; di <= span && !reached; ++di) {
          const int64_t a = i + di, b = j + dj;
          if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
          if (std::hypot(double(di), double(dj)) * s > reach) continue;
          reached = isfree(a, b);
        }
      if (!reached) continue;
      ++left;
      lx0 = std::min(lx0, x), ly0 = std::min(ly0, y), lx1 = std::max(lx1, x), ly1 = std::max(ly1, y);
    }
  if (left == 0) return out;
  out.area = static_cast<double>(left) * s * s;
  out.x0 = lx0 - s / 2, out.y0 = ly0 - s / 2, out.x1 = lx1 + s / 2, out.y1 = ly1 + s / 2;
  return out;
}

}  // namespace toolpath
