// Indexes of object end points for the chain walks: exact end points, and a grid for
// ends that lie within a tolerance. Both give objects in index order, so that a walk
// finds the same object a scan in index order would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace toolpath {

inline uint64_t PointKey(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// Objects listed by a 64-bit key (a point or a cell), each key's objects in the order
// they were added. Open addressing over flat arrays: a drawing of 100,000 objects is
// indexed without an allocation per point.
class KeyedLists {
 public:
  // Room for the entries, and a table for as many keys (fewer where ends are shared).
  void Reserve(size_t entries) {
    entries_.reserve(entries);
    if (entries * 2 > keys_.size()) Rehash(entries);
  }
  // Lists the object under the key; gives the first object listed there before, or -1.
  int32_t Add(uint64_t key, int32_t object) {
    if ((used_ + 1) * 2 > keys_.size()) Rehash(std::max<size_t>(16, keys_.size() * 2));
    size_t s = Slot(key);
    const int32_t e = static_cast<int32_t>(entries_.size());
    entries_.push_back({object, -1});
    int32_t first = -1;
    if (head_[s] < 0) {
      keys_[s] = key;
      head_[s] = e;
      ++used_;
    } else {
      first = entries_[size_t(head_[s])].object;
      entries_[size_t(tail_[s])].next = e;
    }
    tail_[s] = e;
    return first;
  }
  // Calls visit(key, first object, number of objects) for every key listed.
  template <class Visit>
  void ForEachKey(Visit visit) const {
    for (size_t s = 0; s < keys_.size(); ++s) {
      if (head_[s] < 0) continue;
      int32_t n = 0;
      for (int32_t e = head_[s]; e >= 0; e = entries_[size_t(e)].next) ++n;
      visit(keys_[s], entries_[size_t(head_[s])].object, n);
    }
  }
  // Calls visit(object) for the key's objects in order until it returns true.
  template <class Visit>
  void ForEach(uint64_t key, Visit visit) const {
    if (keys_.empty()) return;
    const size_t s = Slot(key);
    for (int32_t e = head_[s]; e >= 0; e = entries_[size_t(e)].next)
      if (visit(entries_[size_t(e)].object)) return;
  }

 private:
  struct Entry {
    int32_t object, next;
  };
  // The slot of the key, or the empty slot where it would go.
  size_t Slot(uint64_t key) const {
    const size_t mask = keys_.size() - 1;
    uint64_t h = (key ^ (key >> 31)) * 0xBF58476D1CE4E5B9ull;  // every bit of x and y moves the slot
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    size_t s = static_cast<size_t>(h ^ (h >> 32)) & mask;
    while (head_[s] >= 0 && keys_[s] != key) s = (s + 1) & mask;
    return s;
  }
  void Rehash(size_t want) {
    size_t n = 16;
    while (n < want) n *= 2;
    std::vector<uint64_t> keys(std::move(keys_));
    std::vector<int32_t> head(std::move(head_)), tail(std::move(tail_));
    keys_.assign(n, 0);
    head_.assign(n, -1);
    tail_.assign(n, -1);
    for (size_t k = 0; k < keys.size(); ++k) {
      if (head[k] < 0) continue;
      const size_t s = Slot(keys[k]);
      keys_[s] = keys[k];
      head_[s] = head[k];
      tail_[s] = tail[k];
    }
  }
  std::vector<uint64_t> keys_;
  std::vector<int32_t> head_, tail_;  // per slot: the first and last entry, -1 when empty
  std::vector<Entry> entries_;
  size_t used_ = 0;
};

class EndPointIndex {
 public:
  void Reserve(size_t n) { lists_.Reserve(n); }
  // Adds object i (added in increasing i) with its two ends.
  void Add(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    lists_.Add(PointKey(x1, y1), i);
    if (x2 != x1 || y2 != y1) lists_.Add(PointKey(x2, y2), i);
  }
  // The first object at or above `from` with an end at (x, y) for which ok(i) holds;
  // -1 when there is none.
  template <class Ok>
  int32_t FirstAt(int32_t x, int32_t y, int32_t from, Ok ok) const {
    int32_t found = -1;
    lists_.ForEach(PointKey(x, y), [&](int32_t i) {
      if (i < from || !ok(i)) return false;
      found = i;
      return true;
    });
    return found;
  }

 private:
  KeyedLists lists_;
};

// End points by square cells of the tolerance's size: every end within the tolerance
// of a point lies in the point's cell or one of its eight neighbours.
class EndPointGrid {
 public:
  explicit EndPointGrid(int32_t cell) : cell_(std::max<int32_t>(cell, 1)) {}
  void Reserve(size_t n) { cells_.Reserve(n); }
  void Add(int32_t i, int32_t x, int32_t y) { cells_.Add(Key(Cell(x), Cell(y)), i); }
  // Calls visit(i) for every object with an end in the nine cells around (x, y); an
  // object may be visited more than once.
  template <class Visit>
  void Around(int32_t x, int32_t y, Visit visit) const {
    const int64_t cx = Cell(x), cy = Cell(y);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        cells_.ForEach(Key(cx + dx, cy + dy), [&](int32_t i) {
          visit(i);
          return false;
        });
  }

 private:
  int64_t Cell(int64_t v) const { return v >= 0 ? v / cell_ : -((-v + cell_ - 1) / cell_); }
  static uint64_t Key(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
  }
  int32_t cell_;
  KeyedLists cells_;
};

}  // namespace toolpath
