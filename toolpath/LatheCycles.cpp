// The lathe cycles placed at a contact point: drilling with pecks, tapping and
// threading. Every object of a cycle is at once a drawing object and a rout element,
// appended in cutting order, so the cycle is ready for export without routing.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "toolpath/Pocket.h"
#include "toolpath/ToolpathElements.h"

namespace {

constexpr double kMoveWidth = 0.05;  // tool diameter of a move that does not cut
constexpr int64_t kCodeBase = 1000000000;
constexpr int64_t kCoordLimit = 2000000000;

// The objects of one cycle, collected before anything is appended, so that a cycle
// that does not fit is refused whole.
class CycleBuilder {
 public:
  CycleBuilder(const TForm_Zentova& f, int32_t sign) : f_(f), s_(sign) {}
  std::vector<ObjectRecord> objects;

  ObjectRecord Base(int32_t type, double tool) const {
    ObjectRecord r = blankrecord;
    r.type = type;
    r.tooldiameter = tool;
    r.depth = f_.depthofcut;
    return r;
  }
  // A position the coordinates cannot hold marks the cycle as outside the drawing.
  int32_t Fit(int64_t v) {
    if (v < -kCoordLimit || v > kCoordLimit) outside = true;
    return static_cast<int32_t>(std::clamp<int64_t>(v, -kCoordLimit, kCoordLimit));
  }
  bool outside = false;
  void Point(int64_t x, int64_t y, int32_t tap = 0) {
    ObjectRecord r = Base(otPoint, kMoveWidth);
    r.x1 = r.x2 = Fit(x);
    r.y1 = r.y2 = Fit(y);
    r.tap = tap;
    objects.push_back(r);
  }
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool cuts, int32_t tap = 0) {
    ObjectRecord r = Base(otLine, cuts ? f_.drilldiameter : kMoveWidth);
    r.x1 = Fit(x1), r.y1 = Fit(y1), r.x2 = Fit(x2), r.y2 = Fit(y2);
    r.tap = tap;
    objects.push_back(r);
  }
  int32_t s() const { return s_; }

 private:
  const TForm_Zentova& f_;
  int32_t s_;
};

int32_t Units(double cm) { return RoundHalfAway(cm * Conv->machineunitspercm); }

// Spindle rotation over a length at a pitch, in sixtieths of a degree.
double SpindleRotation(double lengthcm, double pitchmm) { return lengthcm / (0.1 * pitchmm) * 360.0 * 60.0; }

// The tap code of a rotation: the base added with the rotation's sign (0 counts as
// negative).
int32_t RotationCode(int32_t rotation) {
  return static_cast<int32_t>(rotation > 0 ? kCodeBase + rotation : -kCodeBase + rotation);
}

const char* const kRefusal[3] = {
    "Before making a drilling cycle,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu |Option|->|Keep "
    "out of Routing|\nthen click to un-select.",
    "Before making a tapping operation,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu "
    "|Option|->|Keep out of Routing|\nthen click to un-select.",
    "Before making a threading operation,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu "
    "|Option|->|Keep out of Routing|\nthen click to un-select."};
const char* const kCaption[3] = {"Select the Drilling Cycle Direction !", "Select the Tapping Cycle Direction !",
                                 "Select the Threading Cycle Direction !"};
const char* const kQuestion[3] = {
    "Yes : Drilling Cycle will be from Right to Left <<---\nNo  : Drilling Cycle will be from Left to Right --->>",
    "Yes : Tapping Operation will be from Right to Left <<---\nNo  : Tapping Operation will be from Left to Right "
    "--->>",
    "Yes : Threading Operation will be from Right to Left <<---\nNo  : Threading Operation will be from Left to "
    "Right --->>"};

// Refusals of a cycle that cannot be made, shown before anything is appended.
const char* const kStepTooSmall =
    "The cycle cannot be made: one of its steps is smaller than the machine's resolution.\n"
    "Please enter larger values in the wizard.";
const char* const kRotationTooLarge =
    "The cycle cannot be made: the spindle rotation over this length is too large.\n"
    "Please enter a shorter length or a larger pitch.";

// A drill or a tap on the lathe turns on the spindle's axis (the drawing's x axis, where
// y is 0): a contact point off it would be a hole the lathe cannot make there.
const char* const kOffAxis[2] = {
    "The drilling cycle cannot be made: a drill on the lathe works on the axis\n"
    "(the drawing's x axis), and the contact point clicked is off it.\n"
    "Click the contact point on the axis (snap to a point on it), then try again.",
    "The tapping operation cannot be made: a tap on the lathe works on the axis\n"
    "(the drawing's x axis), and the contact point clicked is off it.\n"
    "Click the contact point on the axis (snap to a point on it), then try again."};
// How far off the axis a contact point may lie and still be taken on it: the rounding of
// a point worked out from the drawing (an intersection, a snapped end).
constexpr int32_t kAxisSlack = 2;

// Puts a contact point within the slack on the axis; false, after the message, for one
// off it.
bool OnAxis(int kind, int32_t& sy) {
  if (std::abs(int64_t(sy)) > kAxisSlack) {
    ShowMessage(kOffAxis[kind]);
    return false;
  }
  sy = 0;
  return true;
}

const char* const kOutside =
    "The cycle cannot be made: it would reach beyond the limits of the drawing.\n"
    "Please enter smaller values in the wizard.";

// Keep-out refusal and direction question; 0 when the cycle is refused, else the
// direction sign along the axis (-1 right to left, +1 left to right).
int32_t Direction(const TForm_Zentova& f, int kind) {
  if (f.keepout) {
    for (int i = 0; i < 3; ++i) Beep();
    ShowMessage(kRefusal[kind]);
    return 0;
  }
  return MessageBox(kQuestion[kind], kCaption[kind], MB_YESNO) == IDNO ? 1 : -1;
}

// Appends the cycle as drawing objects and rout elements, drawn in red, and pushes one
// undo level; refused whole with the capacity message when it would not fit.
bool Commit(TForm_Zentova& f, const CycleBuilder& c) {
  if (c.outside) {
    ShowMessage(kOutside);
    return false;
  }
  const int32_t n = static_cast<int32_t>(c.objects.size());
  if (!toolpath::RoomFor(n, n)) return false;
  toolpath::SetPenColour(f, clRed, false);
  for (const ObjectRecord& r : c.objects) toolpath::AppendCut(f, r);
  DrawObject->Undo();
  return true;
}

}  // namespace

namespace toolpath {
bool drillingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy) {
  TRACE("toolpath::drillingcyclefunc");
  if (!OnAxis(0, sy)) return false;
  const TForm_Pocket* p = Form_Pocket;
  const int32_t A = Units(p->DrillDepth), B = Units(p->DrillAboveContact), C = Units(p->PeckDepth1),
                D = Units(p->PeckDepth2), E = Units(p->PeckDepth3), F = Units(p->PeckDepthN),
                G = Units(p->DrillRapidClearance), H = Units(p->DrillRetract);
  const double dwellus = std::round(p->PeckDwell * 1000000.0);
  const int32_t dwell = dwellus >= 10000 && dwellus <= 999999999 ? static_cast<int32_t>(dwellus) : 0;
  // Pecks that stop short of the depth must make progress.
  if (A <= 0 || (F <= 0 && int64_t(C) + D + E < A)) {
    ShowMessage(kStepTooSmall);
    return false;
  }
  // The cycle in direction s; it stops growing once it holds more objects than the stores.
  auto build = [&](int32_t s) {
    CycleBuilder c(f, s);
    auto X = [&](int64_t u) { return sx + s * u; };
    c.Point(X(-B), sy);
    int64_t prev = -G, cu = 0;
    c.Point(X(prev), sy);
    bool p1 = false, p2 = false, p3 = false;
    int64_t n = 1;
    while (cu < A) {
      if (dwell) c.Point(X(prev), sy, dwell);
      if (cu - G > H) {
        prev = cu - G;
        c.Point(X(prev), sy);
      }
      c.Line(X(prev), sy, X(cu), sy, false);
      // The pecks reach C, C + D, C + D + E and then F further each time; a peck of 0 is a
      // cut of no length, and the last one ends at A.
      int64_t t;
      if (!p1 && C < A) {
        t = C, p1 = true;
      } else if (!p2 && int64_t(C) + D < A) {
        t = int64_t(C) + D, p2 = true;
      } else if (!p3 && int64_t(C) + D + E < A) {
        t = int64_t(C) + D + E, p3 = true;
      } else if (int64_t(C) + D + E + n * F < A) {
        t = int64_t(C) + D + E + n * F, ++n;
      } else {
        t = A;
      }
      t = std::max(t, cu);
      c.Line(X(cu), sy, X(t), sy, true);
      cu = t;
      prev = H;
      c.Point(X(prev), sy);
      if (static_cast<int64_t>(c.objects.size()) > MaxObjects) break;
    }
    c.Point(X(-B), sy);
    return c;
  };
  // A cycle that cannot fit is refused before the question (keep-out mode has its own
  // refusal first).
  const int32_t count = static_cast<int32_t>(std::min<size_t>(build(1).objects.size(), MaxObjects + 1));
  if (!f.keepout && !toolpath::RoomFor(count, count)) return false;
  const int32_t s = Direction(f, 0);
  if (!s) return false;
  return Commit(f, build(s));
}

bool tappingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy) {
  TRACE("toolpath::tappingcyclefunc");
  if (!OnAxis(1, sy)) return false;
  const TForm_Pocket* p = Form_Pocket;
  const int32_t TA = Units(p->TapDepth), TB = Units(p->TapAboveContact);
  const double rot = std::round(SpindleRotation(p->TapDepth, p->TapPitch));
  if (!(std::fabs(rot) < double(kCodeBase))) {
    ShowMessage(kRotationTooLarge);
    return false;
  }
  const int32_t code = RotationCode(static_cast<int32_t>(rot));
  const int32_t s = Direction(f, 1);
  if (!s) return false;
  CycleBuilder c(f, s);
  auto X = [&](int64_t u) { return sx + s * u; };
  c.Point(X(-TB), sy);
  c.Point(X(0), sy);
  c.Line(X(0), sy, X(TA), sy, true, code);
  c.Line(X(TA), sy, X(0), sy, true, -code);
  c.Point(X(-TB), sy);
  return Commit(f, c);
}

bool threadingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy) {
  TRACE("toolpath::threadingcyclefunc");
  const TForm_Pocket* p = Form_Pocket;
  const int32_t TL = Units(p->ThreadLength), TI = Units(p->ThreadAboveContact), TK = Units(p->ThreadDepth),
                P = Units(p->DepthRoughContRev);
  const double rot = std::round(SpindleRotation(p->ThreadLength, p->ThreadPitch));
  if (!(std::fabs(rot) < double(kCodeBase))) {
    ShowMessage(kRotationTooLarge);
    return false;
  }
  if (TK > 0 && P <= 0) {
    ShowMessage(kStepTooSmall);
    return false;
  }
  // Each pass appends six objects: refuse before asking when they could never fit.
  if (TK > 0 && (int64_t(TK) + P - 1) / P * 6 + 2 > MaxObjects) {
    toolpath::RoomFor(MaxObjects + 1, 0);
    return false;
  }
  const int32_t code = RotationCode(static_cast<int32_t>(rot));
  const int32_t s = Direction(f, 2);
  if (!s) return false;
  CycleBuilder c(f, s);
  const int64_t xe = sx + int64_t(s) * TL;
  c.Point(sx, sy + TI);
  int64_t w = 0, n = 1;
  int64_t cy = sy;
  while (w < TK) {
    c.Point(sx, cy);
    w = n * P < TK ? n * P : TK;
    if (n * P < TK) ++n;
    const int64_t y = sy - w;
    c.Line(sx, cy, sx, y, true);
    c.Line(sx, y, xe, y, true, code);
    c.Point(xe, y + TI);
    c.Line(xe, y + TI, sx, y + TI, false, -code);
    cy = y;
  }
  c.Point(sx, sy + TI);
  return Commit(f, c);
}
}  // namespace toolpath
