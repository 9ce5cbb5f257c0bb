// The closed contours of a drawing's lines and arcs, for the preview of the drawing: each
// is a polygon of its own, its arcs followed by short chords, so that a part's outline,
// its holes and its slots each bound what the preview removes.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ObjectRecord.h"

namespace preview3d {

// A closed contour: its members in order round it, and its vertices in that order (a
// line's far end; an arc's points along it, then its far end), in machine units.
struct DrawingContour {
  std::vector<int32_t> members;
  std::vector<double> xs, ys;
  bool circle = false;  // a whole circle alone
};

// The closed contours of objects[0, count): chains of lines and arcs whose ends meet
// (the same point, or within a unit), every meeting point shared by exactly two member
// ends, in the order of their lowest member, each walked from that member's first end;
// then every whole circle, as a contour of its own. Other kinds, open chains and chains
// that fork are left out.
std::vector<DrawingContour> ClosedDrawingContours(const ObjectRecord* objects, int32_t count);

}  // namespace preview3d
