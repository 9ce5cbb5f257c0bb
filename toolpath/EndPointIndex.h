// Indexes of object end points for the chain walks: exact end points, and a grid for
// ends that lie within a tolerance. Both give objects in index order, so that a walk
// finds the same object a scan in index order would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace toolpath {

inline uint64_t PointKey(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

class EndPointIndex {
 public:
  void Reserve(size_t n) { ends_.reserve(n); }
  // Adds object i (added in increasing i) with its two ends.
  void Add(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ends_[PointKey(x1, y1)].push_back(i);
    if (x2 != x1 || y2 != y1) ends_[PointKey(x2, y2)].push_back(i);
  }
  // The first object at or above `from` with an end at (x, y) for which ok(i) holds;
  // -1 when there is none.
  template <class Ok>
  int32_t FirstAt(int32_t x, int32_t y, int32_t from, Ok ok) const {
    const auto it = ends_.find(PointKey(x, y));
    if (it == ends_.end()) return -1;
    const std::vector<int32_t>& v = it->second;
    for (auto p = std::lower_bound(v.begin(), v.end(), from); p != v.end(); ++p)
      if (ok(*p)) return *p;
    return -1;
  }

 private:
  std::unordered_map<uint64_t, std::vector<int32_t>> ends_;
};

// End points by square cells of the tolerance's size: every end within the tolerance
// of a point lies in the point's cell or one of its eight neighbours.
class EndPointGrid {
 public:
  explicit EndPointGrid(int32_t cell) : cell_(std::max<int32_t>(cell, 1)) {}
  void Add(int32_t i, int32_t x, int32_t y) { cells_[Key(Cell(x), Cell(y))].push_back(i); }
  // Calls visit(i) for every object with an end in the nine cells around (x, y); an
  // object may be visited more than once.
  template <class Visit>
  void Around(int32_t x, int32_t y, Visit visit) const {
    const int64_t cx = Cell(x), cy = Cell(y);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto it = cells_.find(Key(cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (int32_t i : it->second) visit(i);
      }
  }

 private:
  int64_t Cell(int64_t v) const { return v >= 0 ? v / cell_ : -((-v + cell_ - 1) / cell_); }
  static uint64_t Key(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
  }
  int32_t cell_;
  std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
};

}  // namespace toolpath
