// Pieces shared by the routing, offset and pocket steps of the click machine.
#pragma once

#include <cstdint>

#include "clickengine/ClickSteps.h"
#include "toolpath/LeftOut.h"

namespace rout {

// The TIP saved in savedtip and "Please Wait ..." shown while a long command runs.
void ShowPleaseWait(TForm_Zentova& f);

// An end of a record as placed in the drawing (a rotated parabola's ends turned and
// moved), rounded.
struct End {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const End& o) const { return x == o.x && y == o.y; }
};
End FirstEnd(const ObjectRecord& o);
End SecondEnd(const ObjectRecord& o);
double Distance(double px, double py, End e);

// Writes the element of object i at routs[tracecnt], links it and draws the object
// with the tool's width; tracecnt is not counted. False when the rout store is full.
bool WriteElement(TForm_Zentova& f, int32_t i, bool reversed);

// A line's direction in degrees: exactly +-90 and 0 / 180 for vertical and horizontal
// differences, else the arctangent placed in its quadrant.
double LineDirection(double x1, double y1, double x2, double y2);
// The offset vector of direction theta (degrees) and length r: the direction turned by
// -90 degrees.
void OffsetVector(double theta, double r, double& ox, double& oy);

// Removes the temporary segments first..last (highest first) with their link entries;
// the offset chain's kept indices follow.
void RemoveSegments(TForm_Zentova& f, int32_t first, int32_t last);
// Chords for a parabola or rotated parabola, appended after the drawing as selected
// lines at steps of parabolaexportdeltax in its own frame, the last to its second end.
// Returns the number made (0 when the curve is not longer than one step); first is the
// index of the first. Nothing is made when they do not all fit.
int32_t ApproximateParabola(TForm_Zentova& f, int32_t p, int32_t& first);
// How many chords ApproximateParabola makes of parabola p.
int64_t ChordCount(TForm_Zentova& f, const ObjectRecord& p);

// The passes of a pocket of width w (cm) with tool diameter d: passes 0 to n, the last
// with the diameter `last`.
void PocketWidthPasses(double w, double d, int32_t& n, double& last);

// Says how many pieces the clearance guard left out of what the click made, and why, when
// any; true when it said so.
bool SayLeftOut(TForm_Zentova& f, const toolpath::LeftOut& left);

// The click in whole machine units, as doubles.
void ClickMachineWhole(TForm_Zentova& f, int X, int Y, double& x, double& y);

}  // namespace rout
