// The nearest-object search of the automatic rout, over a grid of the objects' bounds:
// the object and distance the full search of the drawing gives (strictly nearest, the
// lowest index on a tie, a point preferred within the point margin, nothing at a
// million units or more), measuring only the objects near the point.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace toolpath {

class RoutingNearest {
 public:
  // Indexes the objects below n for which ok(i) holds.
  void Build(int32_t n, const std::function<bool(int32_t)>& ok);
  // The nearest indexed object to (px, py) for which ok(i) still holds, into found (-1
  // when none); returns its distance, 1000000 when none.
  double Find(int32_t px, int32_t py, double pointmargin, const std::function<bool(int32_t)>& ok, int32_t& found);

 private:
  struct Box {
    double x0, y0, x1, y1;
  };
  int64_t CellX(double x) const;
  int64_t CellY(double y) const;

  std::vector<Box> boxes_;
  std::vector<int32_t> cellstart_;  // cell k holds items_[cellstart_[k], cellstart_[k + 1])
  std::vector<int32_t> items_;
  std::vector<int32_t> big_;  // objects over too many cells, always measured
  std::vector<uint32_t> stamp_;
  uint32_t query_ = 0;
  double ox_ = 0, oy_ = 0, cell_ = 1;
  int64_t nx_ = 0, ny_ = 0;
};

}  // namespace toolpath
