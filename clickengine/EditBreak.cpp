// Break: the first click picks the object to break, the second the object that cuts it;
// the object is split where the two cross.
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

// Splits an object over two clicks. The first step keeps the index of the picked object and raises
// a flag; the second takes the object then nearest as the cutter, looks up the crossing nearest
// the click and cuts there. A line is shortened in place and its remainder appended, while a curve
// is replaced by two new pieces, so the rout links behind it have to move as well. The index must
// stay valid between the two clicks.
constexpr double Found = 0.0;

struct Crossing {
  bool found = false;
  int32_t x = 0;
  int32_t y = 0;
};

// The crossing of the broken object b with the cutter c nearest the click point P; for a
// rotated parabola b, in b's own frame.
Crossing FindCrossing(const ObjectRecord& b, const ObjectRecord& c, double px, double py) {
  TRACE("FindCrossing");
  Crossing k;
  // Start value for "no crossing": a pair without a matching call, such as one with a point
  // object, keeps it and fails the test against Found.
  double r = 1e9;
  bool frame = false;
  bool fallback = false;  // a first point far out gives way to the second
  switch (b.type) {
    case otLine:
      fallback = true;
      switch (c.type) {
        case otLine: r = Compute->FindIntersectionLineLine(b, c); break;
        case otArc: r = Compute->FindIntersectionLineArc(b, c, px, py); break;
        case otParabola: r = Compute->FindIntersectionLineSpline(b, c, px, py); break;
        case otRotatedParabola: r = Compute->FindIntersectionLineRotatedSpline(b, c, px, py); break;
        default: break;
      }
      break;
    case otArc:
      fallback = true;
      switch (c.type) {
        // The mixed calls take the line first, so here the cutter leads and the broken arc
        // follows.
        case otLine: r = Compute->FindIntersectionLineArc(c, b, px, py); break;
        case otArc: r = Compute->FindIntersectionArcArc(b, c, px, py); break;
        case otParabola: r = Compute->FindIntersectionArcSpline(b, c, px, py); break;
        case otRotatedParabola: r = Compute->FindIntersectionArcRotatedSpline(b, c, px, py); break;
        default: break;
      }
      break;
    case otParabola:
      fallback = true;
      switch (c.type) {
        case otLine: r = Compute->FindIntersectionLineSpline(c, b, px, py); break;
        case otArc: r = Compute->FindIntersectionArcSpline(c, b, px, py); break;
        case otParabola: r = Compute->FindIntersectionSplineSpline(b, c, px, py); break;
        case otRotatedParabola: r = Compute->FindIntersectionRotatedSplineSpline(c, b, px, py); break;
        default: break;
      }
      break;
    case otRotatedParabola:
      // The split of a rotated parabola works in its own frame, so the crossing is read from the
      // frame results instead of the drawing ones.
      frame = true;
      fallback = c.type == otLine;
      switch (c.type) {
        case otLine: r = Compute->FindIntersectionLineRotatedSpline(c, b, px, py); break;
        case otArc: r = Compute->FindIntersectionArcRotatedSpline(c, b, px, py); break;
        case otParabola: r = Compute->FindIntersectionRotatedSplineSpline(b, c, px, py); break;
        case otRotatedParabola: r = Compute->FindIntersectionRotatedSplineRotatedSpline(c, b, px, py); break;
        default: break;
      }
      break;
    default:
      break;
  }
  if (r != Found) return k;
  k.found = true;
  if (frame) {
    k.x = Geo->intersectframex1, k.y = Geo->intersectframey1;
    if (fallback && k.x > 100000) k.x = Geo->intersectframex2, k.y = Geo->intersectframey2;
  } else {
    k.x = Geo->intersectx1, k.y = Geo->intersecty1;
    // Only x decides: a first point at x = 1200000 is dropped for the second, one at x = 900000
    // stays.
    if (fallback && k.x > 1000000) k.x = Geo->intersectx2, k.y = Geo->intersecty2;
  }
  return k;
}

// Callers return straight after this, so any refresh and undo level must be done before it.
void EndEarly(ClickEvent& e) {
  e.ended = true;
  EndDump();
}

}  // namespace

void BreakSegmentStep(ClickEvent& e) {
  TRACE("BreakSegmentStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  switch (objects[f.nearobj].type) {
    case otLine: Tip(f, 47); break;
    case otArc: Tip(f, 48); break;
    case otParabola: Tip(f, 49); break;
    case otRotatedParabola: Tip(f, 50); break;
    default: break;
  }
  f.breakobj = f.nearobj;
  f.breaksegsel = true;
}

void BreakSupportStep(ClickEvent& e) {
  TRACE("BreakSupportStep");
  TForm_Zentova& f = e.f;
  Tip(f, 51);
  // Lowered before the checks, so a second click without a usable object also ends the pair and
  // the next break starts with a new first pick.
  f.breaksegsel = false;
  const int32_t b = f.breakobj;
  if (b < 0 || b >= f.objnum || f.nearobj < 0 || f.nearobj >= f.objnum) return;
  double px, py;
  ClickMachineExact(f, e.X, e.Y, px, py);
  // A copy, because objects[b] gets a new end point below while the old one is still needed for
  // the remainder.
  const ObjectRecord broken = objects[b];
  const Crossing k = FindCrossing(broken, objects[f.nearobj], px, py);

  if (broken.type == otLine) {
    if (k.found) {
      // A crossing less than 10 units from the second end on both axes would leave a tiny
      // remainder; at 9 and 9 the line stays whole, at 10 on either axis it is cut.
      if (std::abs(broken.x2 - k.x) < 10 && std::abs(broken.y2 - k.y) < 10) return EndEarly(e);
      // Asked before the rout element is unlinked, so a refusal leaves the line untouched.
      if (!Room(1)) return EndEarly(e);
      edit::UnlinkRout(f, b);
      // The first piece keeps index b. A line from (0,0) to (1000,0) crossed at (400,0) becomes
      // (0,0)-(400,0), and the appended rest runs from (400,0) to (1000,0).
      objects[b].x2 = k.x, objects[b].y2 = k.y;
      ObjectRecord rest = blankrecord;
      rest.type = otLine;
      rest.x1 = k.x, rest.y1 = k.y, rest.x2 = broken.x2, rest.y2 = broken.y2;
      rest.tooldiameter = broken.tooldiameter, rest.depth = broken.depth, rest.tap = 0;
      edit::AppendRecord(f, rest);
      DrawRed(f, objects[b]);
      DrawRed(f, rest);
    }
  } else if (broken.type != otPoint) {
    if (k.found) {
      // Read before the split, which removes the record at b while the link arrays still hold the
      // old order.
      const bool wasrouted = routed[b] && routindex[b] >= 0 && routindex[b] < f.tracecnt;
      const int32_t ri = routindex[b];
      bool split = false;
      if (broken.type == otArc)
        split = DrawObject->ArcsFromIntersection(k.x, k.y, true);
      else if (broken.type == otParabola)
        split = DrawObject->SplinesFromIntersection(k.x, k.y, true);
      else
        split = DrawObject->RotatedSplinesFromIntersection(k.x, k.y);
      if (split) {
        // The broken record went and two pieces were appended: its links go too.
        if (wasrouted) {
          Compute->DeleteRoutObjectFromArray(ri, b, true);
        } else {
          // Closes the gap at b, with objnum already counting both pieces. With five objects and b
          // = 2, objnum is now 6: the links of 3 and 4 move to 2 and 3.
          for (int32_t j = b; j < f.objnum; ++j) {
            routed[j] = j + 1 < MaxObjects ? routed[j + 1] : 0;
            routindex[j] = j + 1 < MaxObjects ? routindex[j + 1] : -1;
          }
        }
        // The two pieces are the last two objects and start without a rout element; this also
        // clears what the shift left in their places.
        for (int32_t j = f.objnum - 2; j < f.objnum; ++j) routed[j] = 0, routindex[j] = -1;
        edit::Refresh(f);
        DrawObject->Undo();
      }
    }
    // Curves leave here whether or not they were split; only a successful split has made an undo
    // level.
    return EndEarly(e);
  }
  edit::Refresh(f);
  DrawObject->Undo();
}
