// The origin offset of the whole drawing, typed after a G-code import to bring an
// imported part into the drawing area, and the drawing kept on the user's origin when
// the work area changes size.
#pragma once

#include <cstdint>

#include "model/MainState.h"

// Moves every object below objnum and every rout element below tracecnt by (-sx, -sy)
// machine units, each whole: lines, arcs and points by their coordinates, a parabola by
// its three points (its coefficients follow them), a rotated parabola by its frame
// origin. Coordinates stop at the limits of the record instead of wrapping. No undo
// level is pushed.
void OffsetDrawingOrigin(ZentovaMainState& s, int64_t sx, int64_t sy);

// A change of the work area's size moves the user's origin on it, unless the origin is
// its top-left corner: this moves the drawing, the toolpath and every undo level with
// the origin from where it was (`before`), so that they keep their coordinates in the
// user's axes, and the program they make cuts the same part at the same place.
void FollowUsersOrigin(ZentovaMainState& s, const ZentovaMainState::UserOrigin& before);
