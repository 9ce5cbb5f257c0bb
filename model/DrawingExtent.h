// The extent of the drawing: the smallest box holding every line, arc, point and
// parabola of the drawing, in machine units of the internal axes (origin top left, y
// down).
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

struct DrawingBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1
};

// The box of objects 0 .. n-1; false when none of them is drawn (free slots and
// parabolas under construction are not).
bool DrawingExtent(const ObjectRecord* records, int32_t n, DrawingBox& box);
