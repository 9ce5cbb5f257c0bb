// The side each closed contour of a window offset takes. The user's click chooses the
// side of the outermost contours; a closed contour lying inside another takes the other
// side of the one around it, so that a hole in a part is cut inside and a part inside
// that hole outside again. The nesting is the one the routing order finds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Types.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/ToolFit.h"

struct ZentovaMainState;

namespace toolpath {

class WindowSides {
 public:
  // The contours of the objects below n for which take(i) holds; the click at
  // (fx, fy) beside the object focus (-1 for none) chooses the sides. When the focus
  // object lies on a closed contour, the click's side of that contour fixes the side of
  // every closed contour, by how many contours lie between them; else each outermost
  // contour takes the side of the click (inside when the click lies inside it). tol is
  // the end tolerance the chains are walked with (toolpath::EndTolerance).
  void Build(int32_t n, const std::function<bool(int32_t)>& take, int32_t focus, double fx, double fy, int64_t tol);
  // Object i lies on a closed contour, and the side that contour takes.
  bool OnClosed(int32_t i) const { return nesting_.Closed(nesting_.Group(i)); }
  bool WantsInside(int32_t i) const;
  // Object i lies on a closed contour inside another one: a hole (or a part in a hole).
  bool Nested(int32_t i) const;
  // The members of the contour of object i.
  const std::vector<int32_t>& Members(int32_t i) const { return nesting_.Members(nesting_.Group(i)); }
  // The closed contour of object i in order round it, when it holds lines and arcs only;
  // else empty.
  std::vector<LoopMember> Loop(int32_t i) const;
  // A point beside the line or arc o, a member of the contour of object i, that the
  // offset of a single object takes its side from: the side the contour takes.
  void FocusBeside(const ZentovaMainState& s, int32_t i, const ObjectRecord& o, double& x, double& y) const;

 private:
  ContourNesting nesting_;
  std::vector<int8_t> inside_;  // per group: 1 inside, 0 outside, -1 open
};

// How a message names a contour: "the hole" or "the outline" (open chains "the chain"),
// its width across where narrowest of its bounds and its middle in the user's axes and
// unit, e.g. "the hole 0.250cm across at X 3.000 Y 2.000".
String ContourLabel(ZentovaMainState& s, const std::vector<int32_t>& members, const char* kind);

}  // namespace toolpath
