// The arc through three points: from the first point through the second to the third,
// stored counter-clockwise.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

struct ThreePointArc {
  bool valid = false;          // false: the points give no arc (on one line, or two equal)
  double sx = 0, sy = 0;       // start point: the arc runs counter-clockwise from here
  double ex = 0, ey = 0;       // end point
  double xc = 0, yc = 0, r = 0;
  double start = 0, end = 0;   // angles of the start and end points in degrees, start < end
};

// The circle through the points and the counter-clockwise arc on it that holds the
// middle point; the angles lie in (-180, 180], or one end is moved by 360 degrees.
ThreePointArc ArcThroughThreePoints(double ax, double ay, double bx, double by, double cx, double cy);

// Writes the arc into the geometry of rec as an arc (type 4): in machine units the
// values are rounded, otherwise they are taken as the user's unit and degrees and
// converted. False when the stored end points stray from the ones the centre, radius
// and angles give by more than tolerance machine units in x or y.
bool StoreThreePointArc(const ThreePointArc& arc, bool machineunits, int32_t tolerance, ObjectRecord& rec);
