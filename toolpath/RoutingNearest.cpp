/*
 * Answers nearest-object queries against the global objects array by cutting the drawing into
 * square cells and measuring only objects in cells near the query point. Build must run first: it
 * boxes each accepted object, sizes the grid from the boxes and stores the object indices cell by
 * cell. Find then walks square rings of cells outward from the point and stops once a farther ring
 * cannot change the answer. The boxes are a snapshot, so objects that move, or whose indices
 * shift, need a new Build. Find writes to the stamps, so one instance cannot serve two searches at
 * once.
 */
#include "toolpath/RoutingNearest.h"

#include <algorithm>
#include <cmath>

#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "model/Stores.h"
#include "platform/Trace.h"

namespace toolpath {

namespace {

constexpr double kNothing = 1000000.0;
// Allowance for the rounding of the distance routines against the bounds.
constexpr double kSlack = 16.0;
// An object over more cells than this is measured on every search.
constexpr int64_t kMaxCells = 64;

// Bounds every distance the search may give for object o: the ends of a line, the whole
// circle of an arc (its centre included), the curve's extent of a parabola with the
// allowance of its rounding.
void Bounds(const ObjectRecord& o, double& x0, double& y0, double& x1, double& y1) {
  switch (o.type) {
    case otLine:
    case otPoint:
      x0 = std::min(o.x1, o.x2), x1 = std::max(o.x1, o.x2);
      y0 = std::min(o.y1, o.y2), y1 = std::max(o.y1, o.y2);
      if (o.type == otPoint) x0 = x1 = o.x1, y0 = y1 = o.y1;
      return;
    case otArc: {
      // The absolute value keeps x0 <= x1 and y0 <= y1 for a negative radius too.
      const double r = std::fabs(static_cast<double>(o.r));
      x0 = o.xc - r, x1 = o.xc + r, y0 = o.yc - r, y1 = o.yc + r;
      return;
    }
    default: {
      const geom::Quadratic q = geom::ThroughStoredPointsForBounds(o);
      const double lo = std::min(o.x1, o.x2), hi = std::max(o.x1, o.x2);
      double ymin, ymax, err;
      geom::QuadraticRange(q, lo, hi, ymin, ymax, err);
      ymin = std::min({ymin, static_cast<double>(o.y1), static_cast<double>(o.y2)}) - err;
      ymax = std::max({ymax, static_cast<double>(o.y1), static_cast<double>(o.y2)}) + err;
      // The margin is at least 2 units and grows with the size of the coordinates: where the two
      // magnitudes sum to 1e9 it is 3.
      const double grow = 2.0 + 1e-9 * (std::fabs(ymin) + std::fabs(ymax));
      if (o.type != otRotatedParabola) {
        x0 = lo - grow, x1 = hi + grow, y0 = ymin - grow, y1 = ymax + grow;
        return;
      }
      // The range above is in the parabola's own axes. Its four corners are turned into drawing
      // axes, and the box around them encloses the whole turned rectangle.
      const geom::Frame frame(o);
      x0 = y0 = 1e300;
      x1 = y1 = -1e300;
      const double fx[2] = {lo, hi}, fy[2] = {ymin, ymax};
      for (double u : fx)
        for (double v : fy) {
          const double wx = frame.ox + u * frame.c - v * frame.s, wy = frame.oy + u * frame.s + v * frame.c;
          x0 = std::min(x0, wx), x1 = std::max(x1, wx), y0 = std::min(y0, wy), y1 = std::max(y1, wy);
        }
      x0 -= grow, y0 -= grow, x1 += grow, y1 += grow;
      return;
    }
  }
}

double Measure(const ObjectRecord& o, int32_t px, int32_t py) {
  switch (o.type) {
    case otPoint: return Compute->MinimumDistanceToPoint(o, px, py, true);
    case otLine: return Compute->MinimumDistanceToLine(o, px, py, true);
    case otArc:
      // The circle routine leaves its distance in the shared Geo->arcresult, so it is read at
      // once, before another call can replace it.
      Compute->MinimumDistanceToCircle(o, px, py, true);
      return Geo->arcresult.distance;
    default: return Compute->MinimumDistanceToSpline(o, px, py, true);
  }
}

}  // namespace

// Floor, not a plain cast, keeps points left of the grid out of column 0: an offset of -0.5 cells
// gives -1, where a cast would give 0.
int64_t RoutingNearest::CellX(double x) const { return static_cast<int64_t>(std::floor((x - ox_) / cell_)); }
int64_t RoutingNearest::CellY(double y) const { return static_cast<int64_t>(std::floor((y - oy_) / cell_)); }

// ok is asked again in each pass and must answer the same throughout, or the counted room and the
// filled entries disagree.
void RoutingNearest::Build(int32_t n, const std::function<bool(int32_t)>& ok) {
  TRACE("toolpath::RoutingNearest::Build");
  boxes_.assign(n, Box{0, 0, 0, 0});
  stamp_.assign(n, 0);
  double gx0 = 1e300, gy0 = 1e300, gx1 = -1e300, gy1 = -1e300;
  int32_t count = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!ok(i)) continue;
    Box& b = boxes_[i];
    Bounds(objects[i], b.x0, b.y0, b.x1, b.y1);
    gx0 = std::min(gx0, b.x0), gy0 = std::min(gy0, b.y0), gx1 = std::max(gx1, b.x1), gy1 = std::max(gy1, b.y1);
    ++count;
  }
  cellstart_.assign(1, 0);
  items_.clear();
  big_.clear();
  nx_ = ny_ = 0;
  if (count == 0) return;
  // About one cell per object, at most 2048 on a side.
  const double w = std::max(gx1 - gx0, 1.0), h = std::max(gy1 - gy0, 1.0);
  // With w = 1000, h = 10 and 100 objects the cell is sqrt(100) = 10, giving 101 columns and 2
  // rows. The extra one holds the far edge, which falls exactly on index 100.
  cell_ = std::max({std::sqrt(w * h / count), w / 2048, h / 2048, 1.0});
  ox_ = gx0, oy_ = gy0;
  nx_ = CellX(gx1) + 1, ny_ = CellY(gy1) + 1;
  std::vector<int32_t> counts(static_cast<size_t>(nx_ * ny_) + 1, 0);
  auto span = [&](const Box& b, int64_t& cx0, int64_t& cy0, int64_t& cx1, int64_t& cy1) {
    cx0 = CellX(b.x0), cy0 = CellY(b.y0), cx1 = CellX(b.x1), cy1 = CellY(b.y1);
    return (cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kMaxCells;
  };
  // The first pass counts the entries of each cell, the second writes them.
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t i = 0; i < n; ++i) {
      if (!ok(i)) continue;
      int64_t cx0, cy0, cx1, cy1;
      if (!span(boxes_[i], cx0, cy0, cx1, cy1)) {
        if (pass == 0) big_.push_back(i);
        continue;
      }
      for (int64_t cy = cy0; cy <= cy1; ++cy)
        for (int64_t cx = cx0; cx <= cx1; ++cx) {
          const int64_t k = cy * nx_ + cx;
          if (pass == 0)
            ++counts[k + 1];
          else
            items_[counts[k]++] = i;
        }
    }
    if (pass == 0) {
      // Running sums turn counts into starts: cells holding 2, 0 and 3 entries give 0, 2, 2, 5.
      // cellstart_ is copied here because the second pass advances counts as its write positions.
      for (size_t k = 1; k < counts.size(); ++k) counts[k] += counts[k - 1];
      cellstart_ = counts;
      items_.assign(counts.back(), 0);
    }
  }
}

double RoutingNearest::Find(int32_t px, int32_t py, double pointmargin, const std::function<bool(int32_t)>& ok,
                            int32_t& found) {
  TRACE("toolpath::RoutingNearest::Find");
  ++query_;
  int32_t best = -1, point = -1;
  double bestd = kNothing, pointd = kNothing;
  auto measure = [&](int32_t i) {
    // An object lies in every cell its box touches; the stamp lets it be measured once per search.
    if (stamp_[i] == query_ || !ok(i)) return;
    stamp_[i] = query_;
    const ObjectRecord& o = objects[i];
    const double d = Measure(o, px, py);
    // Rings do not visit objects in index order, so the lowest index on a tie has to be chosen
    // explicitly.
    if (d < bestd || (d == bestd && best >= 0 && i < best)) bestd = d, best = i;
    if (o.type == otPoint && (d < pointd || (d == pointd && point >= 0 && i < point))) pointd = d, point = i;
  };
  // These objects are in no cell. Measuring them first also gives an early distance that can end
  // the ring walk sooner.
  for (int32_t i : big_) measure(i);
  if (nx_ > 0) {
    const int64_t cx = CellX(px), cy = CellY(py);
    // The rings of cells around the point's cell, out to where no cell can hold an
    // object near enough to count.
    const int64_t reach = std::max({cx, nx_ - 1 - cx, cy, ny_ - 1 - cy, int64_t{0}});
    // Rings nearer than this hold no cell of the grid.
    const int64_t first = std::max({int64_t{0}, -cx, cx - (nx_ - 1), -cy, cy - (ny_ - 1)});
    auto visit = [&](int64_t x, int64_t y) {
      const int64_t k = y * nx_ + x;
      for (int32_t j = cellstart_[k]; j < cellstart_[k + 1]; ++j) measure(items_[j]);
    };
    for (int64_t r = first; r <= reach; ++r) {
      // Cells of ring r are at least r - 1 cells away. The point margin is added because a point
      // object slightly farther than the best may still win. With cell 10, best 5 and margin 20
      // the limit is 41, so ring 5 (40) is searched and ring 6 (50) is not.
      if (r >= 1 && (r - 1) * cell_ > std::min(bestd, kNothing) + pointmargin + kSlack) break;
      const int64_t xlo = std::max<int64_t>(cx - r, 0), xhi = std::min<int64_t>(cx + r, nx_ - 1);
      const int64_t ylo = std::max<int64_t>(cy - r, 0), yhi = std::min<int64_t>(cy + r, ny_ - 1);
      for (int64_t y = ylo; y <= yhi; ++y) {
        if (y == cy - r || y == cy + r) {
          for (int64_t x = xlo; x <= xhi; ++x) visit(x, y);
        } else {
          // Side columns outside the grid are skipped, not clamped, as a clamped one would belong
          // to an inner ring.
          if (cx - r >= 0 && cx - r < nx_) visit(cx - r, y);
          if (r > 0 && cx + r >= 0 && cx + r < nx_) visit(cx + r, y);
        }
      }
    }
  }
  found = best;
  double dist = bestd;
  // With a line at 3.0, a point at 3.5 and margin 1, the point is found and 3.5 returned, so the
  // result can exceed the smallest distance measured.
  if (point >= 0 && std::fabs(dist - pointd) < pointmargin) {
    dist = pointd;
    found = point;
  }
  return found >= 0 ? dist : kNothing;
}

}  // namespace toolpath
