// The lathe cycles placed at a contact point: drilling with pecks, tapping and
// threading. Every object of a cycle is at once a drawing object and a rout element,
// appended in cutting order, so the cycle is ready for export without routing.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Angles.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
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

// A length of a message in the unit the user types.
String Length(int64_t units) {
  const double cm = double(units) * Conv->cmpermachineunit;
  return Conv->unitmetric ? FloatToStrF(cm, ffFixed, 9, 3) + " cm" : FloatToStrF(cm / 2.54, ffFixed, 9, 4) + " in";
}

// A thread is cut from the contact point's radius (its y, the distance from the axis)
// in towards the axis: a depth that reaches the axis would turn the whole diameter away.
// False, after the message, for such a thread.
bool ClearOfAxis(int32_t sy, int32_t depth) {
  if (int64_t(sy) - depth > 0) return true;
  const String where = sy > 0 ? "The contact point lies " + Length(sy) +
                                    " from the axis (the drawing's x axis), and the thread depth (K) is " +
                                    Length(depth) + ".\n"
                              : String("The contact point lies on the axis (the drawing's x axis) or beyond it.\n");
  ShowMessage("The threading operation cannot be made: its depth reaches the axis.\n" + where +
              "Enter a thread depth smaller than the radius to be threaded,\n"
              "or click the contact point on the diameter to be threaded, then try again.");
  return false;
}

// How far apart two points may lie and still be taken as one: the rounding of a point
// worked out from the drawing.
constexpr int32_t kDrawnSlack = 2;

// Object i may be part of the drawn profile: a line or a curve, neither a rout element
// nor keep-out.
bool Drawn(const ObjectRecord& o, int32_t i) {
  const int32_t t = o.type;
  return !routed[i] && o.depth > -1.0 &&
         (t == otLine || t == otArc || t == otParabola || t == otRotatedParabola);
}

struct DrawnPt {
  double x = 0, y = 0;
};

// An object as a line of points from its first end to its second: an arc by steps of at
// most a degree, a parabola by 64 steps along its own x.
std::vector<DrawnPt> PointsOf(const ObjectRecord& o) {
  std::vector<DrawnPt> pts{{double(o.x1), double(o.y1)}};
  if (o.type == otArc) {
    const int64_t sweep = std::max<int64_t>(0, int64_t(o.tf) - o.ti), n = std::max<int64_t>(1, (sweep + 3599) / 3600);
    for (int64_t k = 1; k < n; ++k) {
      const double t = (o.ti + double(sweep) * k / n) / 3600.0 * ProgramPi / 180.0;
      pts.push_back({o.xc + o.r * std::cos(t), o.yc + o.r * std::sin(t)});
    }
  } else if (o.type == otParabola || o.type == otRotatedParabola) {
    for (int k = 1; k < 64; ++k) {
      const double x = o.x1 + (double(o.x2) - o.x1) * k / 64, y = o.a * x * x + o.b * x + o.c;
      int32_t px = RoundHalfAway(x), py = RoundHalfAway(y);
      if (o.type == otRotatedParabola) toolpath::PlacedPoint(o, x, y, px, py);
      pts.push_back({double(px), double(py)});
    }
  }
  pts.push_back({double(o.x2), double(o.y2)});
  if (o.type == otRotatedParabola) {
    int32_t px, py;
    toolpath::PlacedPoint(o, o.x1, o.y1, px, py);
    pts.front() = {double(px), double(py)};
    toolpath::PlacedPoint(o, o.x2, o.y2, px, py);
    pts.back() = {double(px), double(py)};
  }
  return pts;
}

double SegmentDistance(DrawnPt p, DrawnPt a, DrawnPt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Where the run of a thread (from the contact point (sx, sy) a length along the axis in
// direction s) first meets a face of the drawn profile that rises above the thread's
// radius: its distance from the contact point along the axis, or -1 where the run stays
// clear. The profile is what is drawn joined end to end with an object ending at the
// contact point or the line threaded through it; rout elements (the passes and cycles
// already made), keep-out objects and what is not joined to it (the stock's outline, the
// contour of revolution's working copies) take no part. A face met at either end of the
// run leaves it clear.
int64_t ShoulderAlong(const TForm_Zentova& f, int32_t sx, int32_t sy, int32_t s, int64_t length) {
  const int32_t n = std::clamp<int32_t>(f.objnum, 0, MaxObjects);
  // The ends of every drawn object, in cells twice the slack wide.
  auto cell = [](DrawnPt e) {
    const int64_t cx = static_cast<int64_t>(std::floor(e.x / (2 * kDrawnSlack)));
    const int64_t cy = static_cast<int64_t>(std::floor(e.y / (2 * kDrawnSlack)));
    return (cx << 32) ^ (cy & 0xffffffff);
  };
  std::vector<std::pair<DrawnPt, DrawnPt>> ends(n);
  std::unordered_multimap<int64_t, int32_t> atcell;
  std::vector<int32_t> chain;
  std::vector<uint8_t> taken(n, 0);
  const DrawnPt contact{double(sx), double(sy)};
  for (int32_t i = 0; i < n; ++i) {
    if (!Drawn(objects[i], i)) continue;
    const std::vector<DrawnPt> p = PointsOf(objects[i]);
    ends[i] = {p.front(), p.back()};
    atcell.emplace(cell(p.front()), i);
    atcell.emplace(cell(p.back()), i);
    // An object ending at the contact point, or the line of the diameter threaded passing
    // through it (an upright line through it, such as a working copy of the end face, is
    // no part of that diameter).
    const ObjectRecord& o = objects[i];
    const bool atend = std::hypot(p.front().x - sx, p.front().y - sy) <= kDrawnSlack ||
                       std::hypot(p.back().x - sx, p.back().y - sy) <= kDrawnSlack;
    const bool along = o.type == otLine && o.x1 != o.x2 && SegmentDistance(contact, p.front(), p.back()) <= kDrawnSlack;
    if (atend || along) chain.push_back(i), taken[i] = 1;
  }
  auto joined = [](DrawnPt a, DrawnPt b) {
    return std::fabs(a.x - b.x) <= kDrawnSlack && std::fabs(a.y - b.y) <= kDrawnSlack;
  };
  for (size_t next = 0; next < chain.size(); ++next) {
    const auto [e1, e2] = ends[chain[next]];
    for (const DrawnPt& e : {e1, e2})
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const auto range = atcell.equal_range(cell({e.x + dx * 2 * kDrawnSlack, e.y + dy * 2 * kDrawnSlack}));
          for (auto it = range.first; it != range.second; ++it) {
            const int32_t j = it->second;
            if (!taken[j] && (joined(ends[j].first, e) || joined(ends[j].second, e))) chain.push_back(j), taken[j] = 1;
          }
        }
  }
  // The faces crossing the level just above the thread's radius, strictly inside the run.
  const double level = double(sy) + kDrawnSlack;
  int64_t nearest = -1;
  for (const int32_t i : chain) {
    const std::vector<DrawnPt> p = PointsOf(objects[i]);
    for (size_t k = 1; k < p.size(); ++k) {
      const DrawnPt a = p[k - 1], b = p[k];
      if ((a.y < level) == (b.y < level)) continue;
      const double along = s * (a.x + (level - a.y) * (b.x - a.x) / (b.y - a.y) - sx);
      if (along <= kDrawnSlack || along >= double(length) - kDrawnSlack) continue;
      const int64_t d = static_cast<int64_t>(std::floor(along));
      if (nearest < 0 || d < nearest) nearest = d;
    }
  }
  return nearest;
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
  if (!ClearOfAxis(sy, TK)) return false;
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
  if (const int64_t face = ShoulderAlong(f, sx, sy, s, TL); face >= 0) {
    ShowMessage("The threading operation cannot be made: the thread would run into a face of larger radius.\n"
                "A face drawn " + Length(face) + " from the contact point along the thread rises above\n"
                "the diameter threaded, and the thread runs " + Length(TL) + " (Z).\n"
                "Enter a length of threads (Z) that ends before that face,\n"
                "or answer the direction question the other way, then try again.");
    return false;
  }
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
