// Which cuts lie inside a closed contour, so that the routers cut them before it: once
// the contour around a part is cut, the part drops or moves (a plasma table, a router
// cutting through), and a hole cut after it is cut in the wrong place or not at all.
//
// Objects whose ends meet (geom::EndsMeet: they coincide, or two free ends lie within the
// end tolerance, as the offsets chain them) form a group. A group is a closed contour
// when every end of its objects meets exactly one other end (no free end, no branch) and
// it holds no point.
// A group lies inside a closed contour when its ends lie strictly inside it; the contour
// nearest around it (the smallest that holds it) is its parent. A closed contour is held
// back while any object of the groups directly inside it is still to cut; as those are
// cut in turn from the innermost out, a part inside a hole inside a part comes out in
// the right order. Open chains and points never hold anything back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace toolpath {

class ContourNesting {
 public:
  // Groups the objects below n for which take(i) holds, at their placed ends; tol is the
  // end tolerance (toolpath::EndTolerance).
  void Build(int32_t n, const std::function<bool(int32_t)>& take, int64_t tol);
  // Object i belongs to a closed contour with something still to cut inside it.
  bool Held(int32_t i) const {
    const int32_t g = Group(i);
    return g >= 0 && pending_[g] > 0;
  }
  // Object i has been cut. Returns the group whose last held-back cut this was (its
  // contour may be cut now), -1 otherwise.
  int32_t Cut(int32_t i);
  // The objects of group g.
  const std::vector<int32_t>& Members(int32_t g) const { return members_[g]; }
  // The groups now held back.
  std::vector<int32_t> HeldGroups() const;
  // Nothing is held back any longer.
  void ReleaseAll() { pending_.assign(pending_.size(), 0); }
  // The group of object i; -1 for an object not taken.
  int32_t Group(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(group_.size()) ? group_[i] : -1; }
  // The closed contour directly around group g; -1 when none.
  int32_t Parent(int32_t g) const { return parent_[g]; }
  // Group g is a closed contour.
  bool Closed(int32_t g) const { return g >= 0 && g < static_cast<int32_t>(closed_.size()) && closed_[g]; }
  // How many closed contours lie around group g: 0 for an outermost one.
  int32_t Depth(int32_t g) const;
  // (x, y) lies inside the closed contour g, traced as the nesting traces it.
  bool Inside(int32_t g, double x, double y) const;

 private:
  std::vector<int32_t> group_;    // per object
  std::vector<int32_t> parent_;   // per group
  std::vector<int32_t> pending_;  // per group: objects still to cut in the groups directly inside
  std::vector<uint8_t> cut_;      // per object
  std::vector<std::vector<int32_t>> members_;  // per group, in index order
  std::vector<uint8_t> closed_;   // per group
  // The closed contours' outlines as chords: group g's are traced_[first_[g], first_[g] + count_[g]).
  struct Chord {
    double ax, ay, bx, by;
  };
  std::vector<Chord> traced_;
  std::vector<size_t> first_, count_;
};

}  // namespace toolpath
