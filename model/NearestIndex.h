// A uniform grid over the drawing's objects for the nearest-object searches of a large
// drawing. A search walks the cells outward from the cursor and stops where no cell can
// hold a nearer object, instead of testing every object.
//
// The grid keeps a copy of the fields every record's place follows (its coordinates and
// type). Before each search those copies are compared with the records: a record that
// changed, or came after the grid was made, is searched besides the cells; when too many
// changed, the plain scan serves until the drawing holds still, and the grid is made
// again. A grid that no longer describes the records is never used.
// Internal to the model's geometry files, but for FollowNewDrawing.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Pages.h"

namespace nearest {

// Drawings of at least this many objects are searched through the grid; smaller ones by
// the plain scan, which is then as fast. The tests and the benchmark move it.
extern int32_t gridfrom;

// Makes the grid again for the drawing now in the stores, where it is large enough to be
// searched through the grid. The commands that put a whole new drawing in place (an
// import, an open) call it, so that the first search after them, the first mouse move,
// finds the grid made.
void FollowNewDrawing();

// A box in drawing units: x0 <= x1, y0 <= y1.
struct Box {
  double x0, y0, x1, y1;
};

// Gives the box that holds every point the search may measure on object i, or false when
// the object is of no kind the search measures.
using BoxOfObject = bool (*)(int32_t i, const ObjectRecord& o, Box& box);

class Grid {
 public:
  ~Grid();

  // Follows the records 0 .. n-1 (made the first time). False when the grid cannot serve
  // the search now, so that the plain scan must.
  bool Follow(const ObjectRecord* records, int32_t n, BoxOfObject boxof);
  // Drops everything kept; the next Follow makes the grid again.
  void Forget();
  // Takes the records 0 .. n-1 as they are now and makes the cells for them.
  void Remake(const ObjectRecord* records, int32_t n, BoxOfObject boxof);

  // The objects to consider whatever the cursor: those changed or added since the grid was
  // made, then those too wide for the cells.
  const std::vector<int32_t>& Loose() const { return loose_; }
  const std::vector<int32_t>& Wide() const { return wide_; }

  // Calls visit(i) for every object in the cells nearer to (px, py) than limit(), cell
  // by cell outward from the cursor. limit() is asked again before each ring of cells,
  // and it may only shrink. An object may be met more than once.
  template <class Limit, class Visit>
  void WalkCells(double px, double py, Limit&& limit, Visit&& visit) const;

  // A fresh mark for the objects one search has met (see Met).
  void NewSearch();
  // True when i was met before in this search; marks it met.
  bool Met(int32_t i) {
    if (seen_[i] == epoch_) return true;
    seen_[i] = epoch_;
    return false;
  }

 private:
  struct Key {
    uint64_t w[5];
  };
  void Build(const ObjectRecord* records, int32_t n, BoxOfObject boxof);
  void AddLoose(int32_t i);

  // MaxObjects zeroed slots, whose untouched pages cost no memory (on huge pages where
  // there are); each has one owner, so a grid is never copied (a copy would free them
  // twice).
  template <class T>
  struct Free {
    void operator()(T* p) const;
  };
  template <class T>
  using Slots = std::unique_ptr<T[], Free<T>>;
  template <class T>
  static Slots<T> ZeroedSlots();
  // Containers that grow to a store's size keep their room on huge pages.
  template <class T>
  using Large = std::vector<T, LargeBufferAllocator<T>>;

  Slots<Key> keys_;       // per slot: the record's first fields when last compared
  Slots<uint32_t> seen_;  // per slot: the search that last met it
  uint32_t epoch_ = 0;
  int32_t followed_ = 0;  // the slots compared last time
  bool built_ = false;
  bool stale_ = false;  // too many changes: the cells no longer serve
  std::vector<int32_t> loose_, wide_;
  std::vector<uint8_t> inloose_;
  // The cells: nx by ny squares of side size from (x0, y0); the objects of cell c are
  // entries_[start_[c] .. start_[c + 1]), in slot order.
  double x0_ = 0, y0_ = 0, size_ = 1;
  int32_t nx_ = 0, ny_ = 0;
  Large<uint32_t> start_;
  Large<int32_t> entries_;
  // The building's working room, kept from one building to the next.
  Large<Box> boxes_;
  std::vector<uint8_t> kind_;
  Large<uint32_t> fill_;
};

template <class Limit, class Visit>
void Grid::WalkCells(double px, double py, Limit&& limit, Visit&& visit) const {
  if (nx_ <= 0 || ny_ <= 0) return;
  const double fx = std::floor((px - x0_) / size_), fy = std::floor((py - y0_) / size_);
  const int32_t cx = fx < 0 ? 0 : fx >= nx_ ? nx_ - 1 : static_cast<int32_t>(fx);
  const int32_t cy = fy < 0 ? 0 : fy >= ny_ ? ny_ - 1 : static_cast<int32_t>(fy);
  // Every cell of ring k lies outside the square of the rings before it. Its edges bound
  // how near such a cell is to q, the grid's point nearest the cursor; and since the grid
  // is convex, a cell is at least as far from the cursor as from q, and farther by the
  // cursor's distance from the grid.
  const double qx = std::fmin(std::fmax(px, x0_), x0_ + nx_ * size_);
  const double qy = std::fmin(std::fmax(py, y0_), y0_ + ny_ * size_);
  const double outside2 = (px - qx) * (px - qx) + (py - qy) * (py - qy);
  int32_t rings = cx;
  if (nx_ - 1 - cx > rings) rings = nx_ - 1 - cx;
  if (cy > rings) rings = cy;
  if (ny_ - 1 - cy > rings) rings = ny_ - 1 - cy;
  auto cell = [&](int32_t i, int32_t j, double lim) {
    const double cx0 = x0_ + i * size_, cy0 = y0_ + j * size_;
    const double dx = px < cx0 ? cx0 - px : px > cx0 + size_ ? px - cx0 - size_ : 0.0;
    const double dy = py < cy0 ? cy0 - py : py > cy0 + size_ ? py - cy0 - size_ : 0.0;
    if (dx * dx + dy * dy >= lim * lim) return;
    const uint32_t c = static_cast<uint32_t>(j) * static_cast<uint32_t>(nx_) + static_cast<uint32_t>(i);
    for (uint32_t e = start_[c]; e < start_[c + 1]; ++e) visit(entries_[e]);
  };
  for (int32_t k = 0; k <= rings; ++k) {
    const double lim = limit();
    if (!(lim >= 0)) return;
    if (k > 0) {
      const double left = qx - (x0_ + (cx - k + 1) * size_), right = x0_ + (cx + k) * size_ - qx;
      const double below = qy - (y0_ + (cy - k + 1) * size_), above = y0_ + (cy + k) * size_ - qy;
      const double nearest = std::fmax(0.0, std::fmin(std::fmin(left, right), std::fmin(below, above)));
      if (outside2 + nearest * nearest >= lim * lim) return;
    }
    const int32_t i0 = cx - k, i1 = cx + k, j0 = cy - k, j1 = cy + k;
    const int32_t ci0 = i0 < 0 ? 0 : i0, ci1 = i1 >= nx_ ? nx_ - 1 : i1;
    if (k == 0) {
      cell(cx, cy, lim);
      continue;
    }
    if (j0 >= 0)
      for (int32_t i = ci0; i <= ci1; ++i) cell(i, j0, lim);
    if (j1 < ny_)
      for (int32_t i = ci0; i <= ci1; ++i) cell(i, j1, lim);
    const int32_t sj0 = j0 + 1 < 0 ? 0 : j0 + 1, sj1 = j1 - 1 >= ny_ ? ny_ - 1 : j1 - 1;
    if (i0 >= 0)
      for (int32_t j = sj0; j <= sj1; ++j) cell(i0, j, lim);
    if (i1 < nx_)
      for (int32_t j = sj0; j <= sj1; ++j) cell(i1, j, lim);
  }
}

}  // namespace nearest
