// Helpers of the toolpath walks shared by the G-code exporters and the cost estimate:
// where a rout element starts and ends (rotated parabolas included), how far it moves
// the tool, how two consecutive elements link into a chain, and the depth steps in
// machine units.
#pragma once

#include <cstdint>

#include "model/Angles.h"
#include "model/ObjectRecord.h"

namespace routsteps {

// 1/2.54 as the depth conversions hold it, in extended precision.
constexpr long double InchPerCm = 0.39370078740157479763L;
// pi as the exporters take it for degrees to radians.

struct RoutPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const RoutPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const RoutPoint& o) const { return !(*this == o); }
};

// A point (x, y) of a rotated parabola's own frame placed in the drawing: rotated by
// r / 3600 degrees about the origin, shifted by (ti, tf), each coordinate rounded half
// away from zero.
RoutPoint RotatedPoint(const ObjectRecord& e, int32_t x, int32_t y);

// The start and end point of a rout element in the drawing.
RoutPoint StartPoint(const ObjectRecord& e);
RoutPoint EndPoint(const ObjectRecord& e);

// How far the element moves the tool: end minus start; a point does not move it.
RoutPoint Displacement(const ObjectRecord& e);

// Where a script arc ends, relative to its centre: the point of its circle of radius r
// at the end angle tf (1/3600 degree), rounded half away from zero to whole machine
// units. The script writer tracks the tool by it and the translators write the arc to
// end there, so every position along a chain stays on whole units and the next arc's
// centre offset is exact.
RoutPoint ArcEndFromCentre(int32_t r, int32_t tf);

// How an element joins the one before it.
enum class Link {
  Continue,   // it starts exactly where the previous one ended
  Connector,  // a gap no longer than the hold distance, bridged with the tool down
  NewChain,   // a larger gap: the tool lifts and moves
};
Link LinkBetween(RoutPoint previousEnd, RoutPoint start, double holdMachineUnits);

// A hold distance in cm as machine units (not rounded); negative stays negative.
double HoldToMachine(double cm);
// A depth in cm as machine units, rounded half away from zero.
int32_t DepthToMachine(double cm);
// A depth per pass in cm as machine units: the integer part plus one.
int32_t StepToMachine(double cm);

}  // namespace routsteps
