// The fillet tool's shared pieces: the values of one fillet step and the construction
// steps that the line, arc and parabola pairs have in common.
#pragma once

#include <cstdint>

#include "clickengine/ClickSteps.h"

namespace fillet {

struct IPoint {
  int32_t x = 0, y = 0;
  bool operator==(const IPoint& o) const { return x == o.x && y == o.y; }
};

// The values of one fillet step; nothing is kept after the click.
struct FilletStepState {
  double kx = 0, ky = 0;  // the click, machine units (whole numbers)
  int32_t start = 0;      // objnum when the step began: every temporary object is at or above it
  int32_t a = -1, b = -1; // the picked (snap) object and the connected object
  bool acornerp1 = true;  // A's corner end is its P1
  bool bcornerp1 = true;  // B's corner end is its P1
  double achord = 0;      // distance between A's ends
  ObjectRecord acopy{}, bcopy{};
  IPoint c;               // the fillet centre
  double R = 0;           // the radius in machine units
  int32_t Rint = 0;
  IPoint t1, t2;          // the touching points on A and B
  bool failed = false;
};

// The end points of an object as drawn (a rotated parabola's placed).
void Ends(const ObjectRecord& o, IPoint& p1, IPoint& p2);
// Direction angle from a to b, degrees in (-180, 180].
double DirectionAngle(double ax, double ay, double bx, double by);
// The refusal box with its beep: "The fillet could not be created!\n" and the rest.
void Refuse(TForm_Zentova& f, const char* rest);
// The offset of object i towards the click with the fillet radius as offset distance;
// false when the offset routine appended nothing.
bool OffsetTowardsClick(TForm_Zentova& f, FilletStepState& s, int32_t i);
// The centre: the end the two offsets share (A' at start, B' at start + 1).
bool Centre(TForm_Zentova& f, FilletStepState& s);
// Appends the construction line through C in direction alpha (degrees); its index.
int32_t ConstructionLine(TForm_Zentova& f, const FilletStepState& s, double alpha);
// Tangent point, check and trim of a line object; false when it failed (box shown).
bool TrimLine(TForm_Zentova& f, FilletStepState& s, int32_t obj, int32_t construction, bool cornerp1, bool isA, IPoint& t);
// The "too close" test of a touching point against a corner end.
bool TooClose(const IPoint& corner, const IPoint& t);
// The fillet arc and the clean-up (success or refusal) and the end of every step.
void FinishFillet(TForm_Zentova& f, FilletStepState& s);

// The pairs line-parabola and line-rotated parabola.
void LineParabolaConstruction(TForm_Zentova& f, FilletStepState& s);

extern const char* const InsideLineArc;
extern const char* const NoTangentA;
extern const char* const NoTangentB;
extern const char* const TooCloseA;
extern const char* const TooCloseB;

}  // namespace fillet
