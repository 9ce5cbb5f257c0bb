// The square footprint of a column of the stock: its corners and the crossing points
// that the cut edge leaves on its sides.
#pragma once

#include <cstdint>

#include "preview3d/Rendering3d.h"

namespace footprint {

constexpr int32_t kHalf = 1000;  // half the edge of a footprint

enum Corner { SW, SE, NE, NW };

inline double CornerX(const Cube& c, int corner) {
  return corner == SW || corner == NW ? c.centrex - kHalf : c.centrex + kHalf;
}
inline double CornerY(const Cube& c, int corner) {
  return corner == SW || corner == SE ? c.centrey - kHalf : c.centrey + kHalf;
}

// The crossing point held for side 1 (south), 2 (east), 3 (north) or 4 (west).
inline void SidePoint(const Cube& c, int side, int32_t& x, int32_t& y) {
  switch (side) {
    case 1: x = c.side1x, y = c.side1y; break;
    case 2: x = c.side2x, y = c.side2y; break;
    case 3: x = c.side3x, y = c.side3y; break;
    default: x = c.side4x, y = c.side4y; break;
  }
}
inline void SetSidePoint(Cube& c, int side, int32_t x, int32_t y) {
  switch (side) {
    case 1: c.side1x = x, c.side1y = y; break;
    case 2: c.side2x = x, c.side2y = y; break;
    case 3: c.side3x = x, c.side3y = y; break;
    default: c.side4x = x, c.side4y = y; break;
  }
}

// The sides of the crossing of the boundary cases 1 to 12: first end, second end.
constexpr int kCrossingSides[13][2] = {{0, 0}, {3, 4}, {4, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 1},
                                       {4, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 2}, {4, 3}};

}  // namespace footprint
