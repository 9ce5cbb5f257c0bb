// The fillet tool: rounds the corner where the picked object meets a connected one with
// an arc of the fillet radius. The corner's two objects are offset by the radius towards
// the click; where the offsets meet is the centre; the objects are trimmed back to the
// points the circle touches and the arc between those points is appended.
#include <cmath>
#include <utility>

#include "toolpath/Toolpath.h"
#include "clickengine/Fillet.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/ConstructionFlags.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace fillet {

namespace {

// Temporary objects of the worst case: two offsets and the offset routine's scratch slot,
// two construction lines, two end tangents, the pieces of two splits and the arc.
constexpr int32_t WorstCaseTemporaries = 12;

// Refusals for a click on the wrong side of the corner: the first for two arcs, the second when
// the connected object is a line.
const char* const InsideArcs = "Move the mouse on the inside of the arcs intersection and click again.";
const char* const InsideLines = "Move the mouse on the inside of the line intersection and click again.";

double Length(const ObjectRecord& o) {
  return std::hypot(static_cast<double>(o.x2) - o.x1, static_cast<double>(o.y2) - o.y1);
}

double Dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The connection flags of object i against A's ends and corner: a (A.P1 = i.P1), b
// (A.P1 = i.P2), c (A.P2 = i.P1), d (A.P2 = i.P2), each only at A's corner end.
struct Flags {
  bool a = false, b = false, c = false, d = false;
  bool Any() const { return a || b || c || d; }
};
// Ends are compared as whole machine units, so a gap of one unit already means not connected. The
// corner test lets only a and b, or only c and d, be set.
Flags Connection(const ObjectRecord& A, bool acornerp1, const ObjectRecord& other) {
  TRACE("fillet::Connection");
  IPoint a1, a2, i1, i2;
  Ends(A, a1, a2);
  Ends(other, i1, i2);
  Flags f;
  f.a = a1 == i1 && acornerp1;
  f.b = a1 == i2 && acornerp1;
  f.c = a2 == i1 && !acornerp1;
  f.d = a2 == i2 && !acornerp1;
  return f;
}

bool Fillettable(int32_t type) {
  return type == otLine || type == otArc || type == otParabola || type == otRotatedParabola;
}

// Meant for lines: an arc also carries ti and tf, which stay unswapped here.
void SwapEnds(ObjectRecord& o) {
  std::swap(o.x1, o.x2);
  std::swap(o.y1, o.y2);
}

// The corner end and chord of A.
void Corner(FilletStepState& s) {
  TRACE("fillet::Corner");
  IPoint p1, p2;
  Ends(objects[s.a], p1, p2);
  s.acornerp1 = Dist(s.kx, s.ky, p1.x, p1.y) <= Dist(s.kx, s.ky, p2.x, p2.y);
  s.achord = Dist(p1.x, p1.y, p2.x, p2.y);
}

// The tangent point, check and trim of an arc object.
bool TrimArc(TForm_Zentova& f, FilletStepState& s, int32_t obj, int32_t construction, bool cornerp1, bool isA, IPoint& t) {
  TRACE("fillet::TrimArc");
  const double d = Compute->FindIntersectionLineArc(objects[construction], objects[obj], s.kx, s.ky);
  // A result of 1e9 or more means that no intersection was found.
  if (d >= 1e9) {
    Refuse(f, isA ? NoTangentA : NoTangentB);
    return false;
  }
  t = {Geo->intersectx1, Geo->intersecty1};
  // An x above 1000000 marks the first result as unusable, so the second one is taken.
  if (t.x > 1000000) t = {Geo->intersectx2, Geo->intersecty2};
  IPoint p1, p2;
  Ends(objects[obj], p1, p2);
  if (TooClose(cornerp1 ? p1 : p2, t)) {
    Refuse(f, isA ? TooCloseA : TooCloseB);
    return false;
  }
  f.breakobj = obj;
  if (!DrawObject->ArcsFromIntersection(t.x, t.y, false)) return false;
  // The split appends the P1 piece and then the P2 piece. With the corner at P1 the last piece
  // survives, otherwise the one before it. Both pieces stay in the store until FinishFillet
  // removes the temporaries.
  objects[obj] = objects[cornerp1 ? f.objnum - 1 : f.objnum - 2];
  return true;
}

// The construction of the pairs arc-arc, line-line and line-arc.
void LineArcConstruction(TForm_Zentova& f, FilletStepState& s) {
  TRACE("fillet::LineArcConstruction");
  const ObjectRecord A = objects[s.a], B = objects[s.b];
  const double dd = f.drilldiameter;
  // The offset distance is half of drilldiameter, so a fillet radius of 0.5 goes in as 1.0. The
  // old value is put back before the first return, or later toolpaths would use the fillet's.
  f.drilldiameter = 2.0 * f.filletradius;
  const bool madeA = OffsetTowardsClick(f, s, s.a);
  // Read between the two calls, since the second one overwrites offsetside.
  const uint8_t sideA = f.offsetchain.offsetside;
  const bool madeB = madeA && OffsetTowardsClick(f, s, s.b);
  f.drilldiameter = dd;
  if (!madeA || !madeB) {
    s.failed = true;
    return;
  }
  const ObjectRecord& Ao = objects[s.start];
  if (A.type == otArc && B.type == otArc) {
    // An offset arc larger than its source means that the click lies outside the arc.
    if (Ao.r > A.r) Refuse(f, InsideArcs), s.failed = true;
  } else if (B.type == otLine) {
    // On the inside of a corner the offset gets shorter. With a right angle, a line of 1000 and a
    // radius of 100, it measures 900 inside and 1100 outside. The sides can be compared because
    // FilletStep has turned line B to run on from A.
    if (Length(Ao) > s.achord || f.offsetchain.offsetside != sideA) Refuse(f, InsideLines), s.failed = true;
  } else if (Length(Ao) > s.achord) {
    Refuse(f, InsideLineArc), s.failed = true;
  }
  if (s.failed || !Centre(f, s)) return;

  // The construction lines through C: across a line, or along the radius of an arc.
  auto alpha = [&](const ObjectRecord& o, const ObjectRecord& offset) {
    if (o.type == otLine) return DirectionAngle(o.x1, o.y1, o.x2, o.y2) + 90.0;
    // The radius direction is the offset arc's angle at the end where C lies: tf at P2, ti at P1.
    // If both ends fall on C, ti is used. Dividing by 3600 gives degrees, so 324000 becomes 90.
    if (s.c.x == offset.x2 && s.c.y == offset.y2 && !(s.c.x == offset.x1 && s.c.y == offset.y1))
      return offset.tf / 3600.0;
    return offset.ti / 3600.0;
  };
  const int32_t ca = ConstructionLine(f, s, alpha(A, objects[s.start]));
  const int32_t cb = ConstructionLine(f, s, alpha(B, objects[s.start + 1]));
  const bool okA = A.type == otLine ? TrimLine(f, s, s.a, ca, s.acornerp1, true, s.t1)
                                    : TrimArc(f, s, s.a, ca, s.acornerp1, true, s.t1);
  // Stopping here keeps a second refusal box from following the first.
  if (!okA) {
    s.failed = true;
    return;
  }
  const bool okB = B.type == otLine ? TrimLine(f, s, s.b, cb, s.bcornerp1, false, s.t2)
                                    : TrimArc(f, s, s.b, cb, s.bcornerp1, false, s.t2);
  if (!okB) s.failed = true;
}

// Takes object i's rout element away, the other links renumbered.
void Unroute(TForm_Zentova& f, int32_t i) {
  TRACE("fillet::Unroute");
  if (i < 0 || i >= f.objnum || !routed[i]) return;
  const int32_t ri = routindex[i];
  if (ri >= 0 && ri < f.tracecnt) {
    Compute->DeleteRoutObjectFromArray(ri, i, false);
    // Deleting element ri moves the later ones down, so with ri at 4 a link of 7 becomes 6.
    for (int32_t j = 0; j < f.objnum; ++j)
      if (routindex[j] > ri) --routindex[j];
  }
  routed[i] = 0;
  routindex[i] = -1;
}

// Clears the offset chain's memory, so the next offset does not join onto this corner, and lets
// each warning appear again. FilletStep calls it on every exit after its first two guards.
void EndOfStep(TForm_Zentova& f) {
  TRACE("fillet::EndOfStep");
  OffsetChainState& ch = f.offsetchain;
  ch.prevsourcerecord = blankrecord;
  ch.prevoffsetrecord = blankrecord;
  ch.toolstep = false;
  ch.pointoffsetwarned = ch.parabolaoffsetwarned = ch.rotparabolaoffsetwarned = false;
  DrawObject->Undo();
}

}  // namespace

const char* const InsideLineArc = "Move the mouse on the inside of the line and arc intersection and click again.";
const char* const NoTangentA =
    "The fillet radius may be too large. Try reducing the fillet radius.\nNo intersection to snap object found.";
const char* const NoTangentB =
    "The fillet radius may be too large. Try reducing the fillet radius.\nNo intersection to connected object "
    "found.";
const char* const TooCloseA = "The snap object end point is too close to the fillet end point.";
const char* const TooCloseB = "The connected object end point is too close to the fillet end point.";

// A rotated parabola stores its ends in its own frame. They are placed and rounded to whole units
// here, so that they can be compared exactly with the ends of other objects.
void Ends(const ObjectRecord& o, IPoint& p1, IPoint& p2) {
  if (o.type == otRotatedParabola) {
    double x, y;
    PlaceFramePoint(o, o.x1, o.y1, x, y);
    p1 = {RoundHalfAway(x), RoundHalfAway(y)};
    PlaceFramePoint(o, o.x2, o.y2, x, y);
    p2 = {RoundHalfAway(x), RoundHalfAway(y)};
    return;
  }
  p1 = {o.x1, o.y1};
  p2 = {o.x2, o.y2};
}

double DirectionAngle(double ax, double ay, double bx, double by) {
  // The vertical case comes first to avoid a division by zero. Coinciding points also end here and
  // give -90.
  if (std::fabs(bx - ax) < 1e-6) return by > ay ? 90.0 : -90.0;
  if (std::fabs(by - ay) < 1e-6) return bx > ax ? 0.0 : 180.0;
  double a = std::atan((by - ay) / (bx - ax)) * 180.0 / ProgramPi;
  // atan covers only the right half plane, so directions to the left are turned by 180. From (0,0)
  // to (-10,10) it gives -45, which becomes 135, and to (-10,-10) it gives 45, which becomes -135.
  if (bx < ax && by > ay) a += 180.0;
  if (bx < ax && by < ay) a -= 180.0;
  return a;
}

// Only reports: the caller must still set s.failed or return false, or the construction would go
// on.
void Refuse(TForm_Zentova& f, const char* rest) {
  TRACE("fillet::Refuse");
  Beep();
  MessageBox(String("The fillet could not be created!\n") + rest, "Warning !", MB_OK);
  f.refreshrequest = true;
}

// The distance is not a parameter: the caller must have put twice the radius into drilldiameter.
// Success shows only in the growth of objnum.
bool OffsetTowardsClick(TForm_Zentova& f, FilletStepState& s, int32_t i) {
  TRACE("fillet::OffsetTowardsClick");
  const int32_t before = f.objnum;
  toolpath::offsetautosegmentfunc(f, s.kx, s.ky, i, 1, 0);
  return f.objnum > before;
}

bool Centre(TForm_Zentova& f, FilletStepState& s) {
  TRACE("fillet::Centre");
  const ObjectRecord &Ao = objects[s.start], &Bo = objects[s.start + 1];
  const IPoint a1{Ao.x1, Ao.y1}, a2{Ao.x2, Ao.y2}, b1{Bo.x1, Bo.y1}, b2{Bo.x2, Bo.y2};
  // The comparison is exact, so the two offsets must already have been joined at a common end
  // point.
  if (b1 == a1 || b1 == a2) s.c = b1;
  else if (b2 == a1 || b2 == a2) s.c = b2;
  else {
    // The offsets did not meet: the connected object is used up before the radius fits.
    Refuse(f, NoTangentB);
    s.failed = true;
    return false;
  }
  // R keeps its fraction for the construction lines, while the rounded Rint places the arc's
  // middle point in FinishFillet.
  s.R = f.filletradius * Conv->machineunitspercm;
  s.Rint = RoundHalfAway(s.R);
  return true;
}

// The line has C in its middle and reaches 2R to both sides, so it passes well beyond the touching
// point at distance R. With C at (1000,1000), R 200 and alpha 90 it runs from (1000,600) to
// (1000,1400). P1 mirrors P2 in 64 bits and is clamped, as the mirrored value may not fit.
int32_t ConstructionLine(TForm_Zentova& f, const FilletStepState& s, double alpha) {
  TRACE("fillet::ConstructionLine");
  const double t = alpha * ProgramPi / 180.0;
  ObjectRecord l = NewObject(f, otLine);
  l.x2 = RoundHalfAway(s.c.x + 2.0 * s.R * std::cos(t));
  l.y2 = RoundHalfAway(s.c.y + 2.0 * s.R * std::sin(t));
  l.x1 = static_cast<int32_t>(std::clamp<int64_t>(2LL * s.c.x - l.x2, INT32_MIN, INT32_MAX));
  l.y1 = static_cast<int32_t>(std::clamp<int64_t>(2LL * s.c.y - l.y2, INT32_MIN, INT32_MAX));
  Append(f, l);
  return f.objnum - 1;
}

bool TooClose(const IPoint& corner, const IPoint& t) {
  // Both axes must be closer than 10 units: an offset of (9,9) is too close, (0,10) is not. The
  // 64-bit difference cannot overflow.
  return std::llabs(static_cast<int64_t>(corner.x) - t.x) < 10 && std::llabs(static_cast<int64_t>(corner.y) - t.y) < 10;
}

bool TrimLine(TForm_Zentova& f, FilletStepState& s, int32_t obj, int32_t construction, bool cornerp1, bool isA, IPoint& t) {
  TRACE("fillet::TrimLine");
  if (Compute->FindIntersectionLineLine(objects[obj], objects[construction]) >= 1e9) {
    Refuse(f, isA ? NoTangentA : NoTangentB);
    return false;
  }
  t = {Geo->intersectx1, Geo->intersecty1};
  ObjectRecord& o = objects[obj];
  if (TooClose(cornerp1 ? IPoint{o.x1, o.y1} : IPoint{o.x2, o.y2}, t)) {
    Refuse(f, isA ? TooCloseA : TooCloseB);
    return false;
  }
  // Only the corner end moves; the far end stays where it was.
  if (cornerp1) o.x1 = t.x, o.y1 = t.y;
  else o.x2 = t.x, o.y2 = t.y;
  return true;
}

// Closes the construction for success and refusal alike: makes the arc, restores or redraws the
// two objects, and then drops the temporaries. The order matters, as the arc has to be appended
// above the temporaries for the removal loop to spare it.
void FinishFillet(TForm_Zentova& f, FilletStepState& s) {
  TRACE("fillet::FinishFillet");
  bool arcmade = false;
  // The arc is built in the slot just past the last object, which must exist.
  if (!s.failed && f.objnum < MaxObjects) {
    const double mx = (static_cast<double>(s.t1.x) + s.t2.x) / 2.0, my = (static_cast<double>(s.t1.y) + s.t2.y) / 2.0;
    // The arc's third point lies on the circle in the direction of the chord's midpoint, which
    // selects the short arc. With C at (0,0), radius 100 and touching points (100,0) and (0,100),
    // the midpoint is (50,50), the angle 45 and the third point about (70.7,70.7).
    const double phi = DirectionAngle(s.c.x, s.c.y, mx, my) * ProgramPi / 180.0;
    const double qx = s.c.x + s.Rint * std::cos(phi), qy = s.c.y + s.Rint * std::sin(phi);
    ObjectRecord& slot = objects[f.objnum];
    slot = blankrecord;
    NewObjectAttributes(f, slot);
    DrawObject->ArcUsing3Points(s.t1.x, s.t1.y, qx, qy, s.t2.x, s.t2.y, true);
    arcmade = !invalidarc;
    // The flag is global and would otherwise carry over to the next arc.
    invalidarc = false;
  }
  if (s.failed) {
    // A may already be trimmed when B fails, so both objects are put back.
    objects[s.a] = s.acopy;
    objects[s.b] = s.bcopy;
  } else {
    DrawRed(f, objects[s.a]);
    DrawRed(f, objects[s.b]);
  }
  // Going down keeps the lower indices valid. With start 20 and the arc at 26, objects 25 to 20 go
  // and the arc ends up at 20.
  for (int32_t i = f.objnum - 1 - (arcmade ? 1 : 0); i >= s.start; --i) RemoveObject(f, i);
  if (!s.failed) {
    // The trimmed objects lose their rout elements; one shrunk to a point goes.
    Unroute(f, s.a);
    Unroute(f, s.b);
    int32_t b = s.b;
    IPoint p1, p2;
    Ends(objects[s.a], p1, p2);
    if (p1 == p2) {
      RemoveObject(f, s.a);
      // Removing A moves the objects above it down: with A at 3, a B at 7 is now at 6.
      if (b > s.a) --b;
    }
    Ends(objects[b], p1, p2);
    if (p1 == p2) RemoveObject(f, b);
  }
}

}  // namespace fillet

using namespace fillet;

// Runs a whole fillet in one click: finds the corner end of the picked object nearest the click,
// looks for an object connected there, orders the pair, builds the construction for its types and
// finishes. Everything appended from s.start on is temporary except the arc.
void FilletStep(ClickEvent& e) {
  TRACE("FilletStep");
  TForm_Zentova& f = e.f;
  const int32_t picked = f.nearobj;
  if (picked < 0 || picked >= f.objnum || !Fillettable(objects[picked].type)) return;
  if (!Room(WorstCaseTemporaries)) return;

  FilletStepState s;
  double vx, vy;
  ClickToView(f, e.X, e.Y, vx, vy);
  int32_t kx, ky;
  ViewToMachine(vx, vy, kx, ky);
  s.kx = kx, s.ky = ky;
  s.start = f.objnum;
  s.a = picked;
  f.offsetchain.toolstep = false;
  Corner(s);

  // The connected object: the first whose end is A's corner end.
  Flags fl;
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (i == s.a || !Fillettable(objects[i].type)) continue;
    fl = Connection(objects[s.a], s.acornerp1, objects[i]);
    if (fl.Any()) {
      // The first match wins, so where three objects meet, the lowest index is rounded with A.
      s.b = i;
      break;
    }
  }
  if (s.b < 0) {
    EndOfStep(f);
    return;
  }
  // Line B is reversed when both objects start or both end at the corner, so that they run head to
  // tail and their offset sides agree. The flags are swapped to match.
  if (objects[s.b].type == otLine && (fl.a || fl.d)) {
    SwapEnds(objects[s.b]);
    std::swap(fl.a, fl.b);
    std::swap(fl.c, fl.d);
  }
  s.bcornerp1 = fl.a || fl.c;

  // A curve picked with a line connected: the line leads.
  if (objects[s.a].type != otLine && objects[s.b].type == otLine) {
    std::swap(s.a, s.b);
    f.nearobj = s.a;
    // The corner end, chord and flags described the old A and must be worked out again.
    Corner(s);
    fl = Connection(objects[s.a], s.acornerp1, objects[s.b]);
    s.bcornerp1 = fl.a || fl.c;
  }
  // Saved before any trimming, for FinishFillet to restore after a refusal.
  s.acopy = objects[s.a];
  s.bcopy = objects[s.b];

  const int32_t ta = objects[s.a].type, tb = objects[s.b].type;
  if ((ta == otArc && tb == otArc) || (ta == otLine && (tb == otLine || tb == otArc))) {
    LineArcConstruction(f, s);
  } else if (ta == otLine && (tb == otParabola || tb == otRotatedParabola)) {
    LineParabolaConstruction(f, s);
  } else {
    // An arc with a parabola, or two parabolas, ends here without a message.
    EndOfStep(f);
    return;
  }
  FinishFillet(f, s);
  EndOfStep(f);
}
