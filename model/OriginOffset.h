// The origin offset of the whole drawing, typed after a G-code import to bring an
// imported part into the drawing area.
#pragma once

#include <cstdint>

#include "model/MainState.h"

// Moves every object below objnum and every rout element below tracecnt by (-sx, -sy)
// machine units, each whole: lines, arcs and points by their coordinates, a parabola by
// its three points (its coefficients follow them), a rotated parabola by its frame
// origin. Coordinates stop at the limits of the record instead of wrapping. No undo
// level is pushed.
void OffsetDrawingOrigin(ZentovaMainState& s, int64_t sx, int64_t sy);
