// The nearest-object searches' grid: following the records, and making the cells.
#include "model/NearestIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace nearest {

int32_t gridfrom = 8192;

namespace {

// Changed or added records searched besides the cells; past this many the grid is made again.
constexpr std::size_t kLooseMost = 512;
// An object whose box covers more cells than this is searched besides the cells.
constexpr int64_t kCellsMost = 256;
// The grid never has more cells than this along a side.
constexpr int32_t kSideMost = 2048;

// Slots of at least a huge page's worth are on huge pages; smaller ones (written a few
// here and there) from calloc, on small pages, so that a few touched cost a few pages.
template <class T>
constexpr bool OnHugePages() {
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer all on its heap, where it sees their bounds.
  return false;
#else
  return sizeof(T) * MaxObjects >= (std::size_t{2} << 20);
#endif
}

}  // namespace

template <class T>
Grid::Slots<T> Grid::ZeroedSlots() {
  void* p = OnHugePages<T>() ? NewLargeBuffer(sizeof(T) * MaxObjects) : std::calloc(MaxObjects, sizeof(T));
  if (!p) throw std::bad_alloc();
  return Slots<T>(static_cast<T*>(p));
}

template <class T>
void Grid::Free<T>::operator()(T* p) const {
  if (OnHugePages<T>())
    FreeLargeBuffer(p, sizeof(T) * MaxObjects);
  else
    std::free(p);
}

Grid::~Grid() { Forget(); }

void Grid::Forget() {
  keys_.reset();
  seen_.reset();
  epoch_ = 0;
  followed_ = 0;
  built_ = stale_ = false;
  loose_.clear();
  wide_.clear();
  inloose_.clear();
  start_.clear();
  entries_.clear();
  nx_ = ny_ = 0;
}

void Grid::NewSearch() {
  if (++epoch_ == 0) {
    std::memset(seen_.get(), 0, sizeof(uint32_t) * MaxObjects);
    epoch_ = 1;
  }
}

void Grid::AddLoose(int32_t i) {
  if (inloose_[i]) return;
  inloose_[i] = 1;
  loose_.push_back(i);
}

bool Grid::Follow(const ObjectRecord* records, int32_t n, BoxOfObject boxof) {
  static_assert(sizeof(Key) == offsetof(ObjectRecord, type) + sizeof(int32_t), "a key is the record's first fields");
  n = std::clamp<int32_t>(n, 0, MaxObjects);
  if (!built_) {
    Remake(records, n, boxof);
    return true;
  }
  // Compared a block at a time: a drawing that did not change costs one pass of loads.
  int64_t changes = 0;
  const int32_t kept = std::min(n, followed_);
  constexpr int32_t kBlock = 64;
  for (int32_t b = 0; b < kept; b += kBlock) {
    const int32_t e = std::min(kept, b + kBlock);
    uint64_t differ = 0;
    for (int32_t i = b; i < e; ++i) {
      uint64_t w[5];
      std::memcpy(w, &records[i], sizeof(w));
      const uint64_t* k = keys_[i].w;
      differ |= (w[0] ^ k[0]) | (w[1] ^ k[1]) | (w[2] ^ k[2]) | (w[3] ^ k[3]) | (w[4] ^ k[4]);
    }
    if (!differ) continue;
    for (int32_t i = b; i < e; ++i) {
      if (std::memcmp(&keys_[i], &records[i], sizeof(Key)) == 0) continue;
      std::memcpy(&keys_[i], &records[i], sizeof(Key));
      ++changes;
      if (!stale_) AddLoose(i);
    }
  }
  // Slots past those compared last time are new to the grid, even if they were in it once.
  for (int32_t i = kept; i < n; ++i) {
    std::memcpy(&keys_[i], &records[i], sizeof(Key));
    ++changes;
    if (!stale_) AddLoose(i);
  }
  followed_ = n;
  if (loose_.size() > kLooseMost) stale_ = true;
  if (!stale_) return true;
  // Made again only once the drawing holds still: while a command changes many objects
  // on every move, making it each time would cost more than the plain scan.
  if (changes != 0) return false;
  Build(records, n, boxof);
  return true;
}

void Grid::Remake(const ObjectRecord* records, int32_t n, BoxOfObject boxof) {
  n = std::clamp<int32_t>(n, 0, MaxObjects);
  if (!keys_) {
    keys_ = ZeroedSlots<Key>();
    seen_ = ZeroedSlots<uint32_t>();
    inloose_.assign(MaxObjects, 0);
  }
  for (int32_t i = 0; i < n; ++i) std::memcpy(&keys_[i], &records[i], sizeof(Key));
  followed_ = n;
  Build(records, n, boxof);
}

void Grid::Build(const ObjectRecord* records, int32_t n, BoxOfObject boxof) {
  for (const int32_t i : loose_) inloose_[i] = 0;
  loose_.clear();
  wide_.clear();
  start_.clear();
  entries_.clear();
  nx_ = ny_ = 0;
  built_ = true;
  stale_ = false;

  // The boxes.
  Large<Box>& boxes = boxes_;
  std::vector<uint8_t>& kind = kind_;  // 0 not searched, 1 in cells, 2 wide
  boxes.resize(static_cast<std::size_t>(n));
  kind.assign(static_cast<std::size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    Box& b = boxes[i];
    if (!boxof(i, records[i], b)) continue;
    // Boxes beyond any drawing (or not finite) are searched besides the cells.
    constexpr double kFar = 4e9;
    kind[i] = b.x0 > -kFar && b.y0 > -kFar && b.x1 < kFar && b.y1 < kFar ? 1 : 2;
  }
  const auto column = [&](double x) { return std::clamp<int32_t>(static_cast<int32_t>((x - x0_) / size_), 0, nx_ - 1); };
  const auto row = [&](double y) { return std::clamp<int32_t>(static_cast<int32_t>((y - y0_) / size_), 0, ny_ - 1); };
  // The cells follow the extent and mean size of the boxes in them: laid out twice, so
  // that a few boxes far wider than the rest, searched besides the cells, do not make
  // every cell coarse.
  for (int round = 0; round < 2; ++round) {
    double ex0 = HUGE_VAL, ey0 = HUGE_VAL, ex1 = -HUGE_VAL, ey1 = -HUGE_VAL, extent = 0;
    int32_t counted = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (kind[i] != 1) continue;
      const Box& b = boxes[i];
      ex0 = std::min(ex0, b.x0);
      ey0 = std::min(ey0, b.y0);
      ex1 = std::max(ex1, b.x1);
      ey1 = std::max(ey1, b.y1);
      extent += std::max(b.x1 - b.x0, b.y1 - b.y0);
      ++counted;
    }
    if (counted == 0) break;
    // Cells of about half an object's size, but no more than four cells an object.
    const double w = ex1 - ex0, h = ey1 - ey0;
    double size = std::max({extent / counted / 2.0, std::sqrt(w * h / (4.0 * counted)), 16.0});
    size = std::max({size, w / (kSideMost - 1), h / (kSideMost - 1)});
    x0_ = ex0;
    y0_ = ey0;
    size_ = size;
    nx_ = static_cast<int32_t>(w / size) + 1;
    ny_ = static_cast<int32_t>(h / size) + 1;
    for (int32_t i = 0; i < n; ++i) {
      if (kind[i] != 1) continue;
      const Box& b = boxes[i];
      if (static_cast<int64_t>(column(b.x1) - column(b.x0) + 1) * (row(b.y1) - row(b.y0) + 1) > kCellsMost)
        kind[i] = 2;
    }
  }
  // Counted, then filled in slot order.
  start_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    if (kind[i] != 1) continue;
    const Box& b = boxes[i];
    const int32_t i0 = column(b.x0), i1 = column(b.x1), j0 = row(b.y0), j1 = row(b.y1);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t c = i0; c <= i1; ++c) ++start_[static_cast<std::size_t>(j) * nx_ + c + 1];
  }
  for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
  entries_.resize(start_.back());
  Large<uint32_t>& fill = fill_;
  fill.assign(start_.begin(), start_.end() - 1);
  for (int32_t i = 0; i < n; ++i) {
    if (kind[i] == 2) wide_.push_back(i);
    if (kind[i] != 1) continue;
    const Box& b = boxes[i];
    const int32_t i0 = column(b.x0), i1 = column(b.x1), j0 = row(b.y0), j1 = row(b.y1);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t c = i0; c <= i1; ++c) entries_[fill[static_cast<std::size_t>(j) * nx_ + c]++] = i;
  }
}

}  // namespace nearest
