// The elements of one pass of the contour of revolution (roughing or finishing),
// collected before anything is appended, so that a pass that does not fit in the stores
// is left out whole and the passes already made stay.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/ObjectRecord.h"

class TForm_Zentova;
struct ZentovaMainState;

namespace toolpath {

// A point of the contour of revolution in machine units.
struct RevPt {
  int32_t x = 0, y = 0;
  bool operator==(const RevPt& o) const { return x == o.x && y == o.y; }
};

// A position worked out in 64 bits, held at the ends of the int32 range.
inline int32_t SaturateInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

class RevolutionPass {
 public:
  // A pass appended to the drawing of the main window f.
  explicit RevolutionPass(TForm_Zentova& f);
  // Adds an element; reversed gives it the rout element of the object cut from its
  // second end.
  void Add(const ObjectRecord& r, bool reversed = false);
  // The element added last, or the drawing's last object before the pass.
  const ObjectRecord& Last() const;
  // More elements than the stores could take: the pass cannot be appended.
  bool Overflow() const { return overflow_; }
  size_t Size() const { return elements_.size(); }
  // The element added k-th (from 0), to be shortened in place.
  ObjectRecord& At(size_t k) { return elements_[k].r; }
  // Keeps the first n elements.
  void Truncate(size_t n) {
    if (n < elements_.size()) elements_.resize(n);
  }
  // Appends the elements as objects and rout elements, drawn at once, and leaves
  // (x, y) as the start of the next element in the pending record. False, with the
  // capacity message and nothing appended, when they do not fit.
  bool Commit(int32_t x, int32_t y);

 private:
  struct Element {
    ObjectRecord r;
    bool reversed;
  };
  TForm_Zentova& f_;
  std::vector<Element> elements_;
  size_t limit_ = 0;
  bool overflow_ = false;
};

// A rapid point (0.05 cm wide, the current depth) at (x, y).
ObjectRecord RevolutionPoint(const ZentovaMainState& s, int32_t x, int32_t y);
// The depth of the generated elements: keep-out while keep-out mode is on.
double RevolutionDepth(const ZentovaMainState& s);
// Writes (x, y) as the start of the next element into the pending record.
void SetPendingStart(const ZentovaMainState& s, int32_t x, int32_t y);

}  // namespace toolpath
