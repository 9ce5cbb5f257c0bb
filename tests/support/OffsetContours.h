// Closed contours for the offset tests: a rectangle with rounded corners, and a contour
// whose inside offset joins one arc at a crossing outside the angles the join allows for.
#pragma once

#include <cstdint>
#include <vector>

#include "model/GeometryRecords.h"
#include "model/ObjectRecord.h"

namespace offsetcontours {

// The rectangle (x0, y0)-(x1, y1) with corners of radius q, counter-clockwise from the
// bottom side: side, corner, side, corner and so on.
inline std::vector<ObjectRecord> RoundedRectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t q) {
  using georec::Arc;
  using georec::Line;
  return {Line(x0 + q, y0, x1 - q, y0), Arc(x1 - q, y0 + q, q, -324000, 0),
          Line(x1, y0 + q, x1, y1 - q), Arc(x1 - q, y1 - q, q, 0, 324000),
          Line(x1 - q, y1, x0 + q, y1), Arc(x0 + q, y1 - q, q, 324000, 648000),
          Line(x0, y1 - q, x0, y0 + q), Arc(x0 + q, y0 + q, q, 648000, 972000)};
}

// Five arcs and a line, corners shared exactly (the random contour 2495 of the sweep
// tests). Offset inside, the first arc's end joins the second arc at 260.2 degrees,
// a degree past the window the join widens the first arc's angles to.
inline std::vector<ObjectRecord> CrossingPastTheWindow() {
  auto arc = [](int32_t xc, int32_t yc, int32_t r, int32_t ti, int32_t tf, int32_t x1, int32_t y1, int32_t x2,
                int32_t y2) {
    ObjectRecord o = georec::Arc(xc, yc, r, ti, tf);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    return o;
  };
  return {arc(151063, -272704, 6744, 435559, 869180, 147591, -266923, 147839, -278627),
          arc(154572, -289087, 12439, 441970, 911702, 147839, -278627, 150987, -300998),
          arc(161123, -293605, 12546, -518014, -14136, 150987, -300998, 173639, -294464),
          arc(152657, -274444, 29001, -157165, 5723, 173639, -294464, 181647, -273639),
          arc(162910, -272094, 18800, -16969, 325013, 181647, -273639, 162818, -253294),
          georec::Line(162818, -253294, 147591, -266923)};
}

}  // namespace offsetcontours
