/*
 * Turns geometry into drawing records, pairs them with the rout elements that cut them, and keeps
 * the two stores in step. Objects and elements sit in separate global arrays, objects and routs,
 * tied by routindex with routed as the flag; objnum and tracecnt are both the counts and the next
 * free slots. Appending checks capacity, writes, links and then advances the counts. Removal packs
 * the arrays and renumbers the links, so an object index or rout index held across it may no
 * longer name the same entry.
 */
#include "toolpath/ToolpathElements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "toolpath/Toolpath.h"

namespace toolpath {

int32_t EndTolerance(const ZentovaMainState& s) {
  TRACE("toolpath::EndTolerance");
  double tol = s.drilldiameter * 0.25 * Conv->machineunitspercm;
  tol = std::min(tol, 0.1 * Conv->machineunitspercm);
  // This last cap applies after rounding, so a parabolaexportdeltax of zero gives a zero
  // tolerance, with which the window offset matches exact ends only.
  return std::min(RoundHalfAway(tol), s.parabolaexportdeltax);
}

double DirectionDegrees(double dx, double dy) {
  // The near-zero tests come first so that the division below never meets a zero dx; two
  // coinciding points give -90.
  if (std::fabs(dx) < 1e-6) return dy > 0 ? 90.0 : -90.0;
  if (std::fabs(dy) < 1e-6) return dx > 0 ? 0.0 : 180.0;
  double t = std::atan(dy / dx) * 180.0 / ProgramPi;
  // The arctangent covers only -90 to 90, so the signs choose the quadrant: (-1, 1) gives -45 and
  // becomes 135, (-1, -1) gives 45 and becomes -135.
  if (dx > 0 && dy < 0)
    t = -std::fabs(t);
  else if (dx < 0 && dy > 0)
    t += 180.0;
  else if (dx < 0 && dy < 0)
    t -= 180.0;
  return t;
}

void PlacedPoint(const ObjectRecord& o, double x, double y, int32_t& px, int32_t& py) {
  if (o.type != otRotatedParabola) {
    px = RoundHalfAway(x);
    py = RoundHalfAway(y);
    return;
  }
  // For this type r is a rotation in 3600ths of a degree and ti, tf are a shift. With r = 324000
  // (90 degrees), the point (10, 0) lands at (ti, 10 + tf).
  const double th = Radians(o.r / 3600.0);
  const double c = std::cos(th), s = std::sin(th);
  px = RoundHalfAway(x * c - y * s + o.ti);
  py = RoundHalfAway(x * s + y * c + o.tf);
}

ObjectRecord NewObjectRecord(const ZentovaMainState& s, int32_t type, bool alwayscut) {
  TRACE("toolpath::NewObjectRecord");
  // Fields not set below keep the blank record's values; the caller fills in the geometry.
  ObjectRecord r = blankrecord;
  r.type = type;
  r.tooldiameter = s.drilldiameter;
  r.depth = s.keepout && !alwayscut ? KeepOutDepth : s.depthofcut;
  r.tap = 0;
  return r;
}

ObjectRecord ElementOf(const ObjectRecord& o, bool reversed) {
  TRACE("toolpath::ElementOf");
  ObjectRecord e = o;
  if (o.type == otPoint) {
    e.x2 = o.x1;
    e.y2 = o.y1;
    return e;
  }
  if (!reversed) return e;
  std::swap(e.x1, e.x2);
  std::swap(e.y1, e.y2);
  // Only an arc keeps angles in ti and tf. Swapping them on a rotated parabola would move the
  // curve, since there they are its shift.
  if (o.type == otArc) std::swap(e.ti, e.tf);
  return e;
}

void DrawRecord(const ObjectRecord& o) {
  TRACE("toolpath::DrawRecord");
  switch (o.type) {
    case otLine:
      DrawObject->Line(o);
      break;
    case otArc:
      DrawObject->Circle(o);
      break;
    case otParabola:
    case otRotatedParabola:
      DrawObject->Spline(o);
      break;
    case otPoint:
      DrawObject->Point(o);
      break;
    default:
      break;
  }
}

void SetPenColour(TForm_Zentova& f, TColor colour, bool background) {
  TRACE("toolpath::SetPenColour");
  f.Canvas()->Pen->Color = f.pencolorfunc(colour, background ? 1 : 0);
}

bool RoomFor(int32_t objectsNeeded, int32_t routsNeeded) {
  TRACE("toolpath::RoomFor");
  return Compute->RoomInStores(objectsNeeded, routsNeeded);
}

bool AppendGeometry(ZentovaMainState& s, const ObjectRecord& rec, bool draw) {
  TRACE("toolpath::AppendGeometry");
  if (s.objnum < 0 || s.objnum >= MaxObjects) return false;
  objects[s.objnum] = rec;
  if (draw) DrawRecord(rec);
  s.objnum += 1;
  return true;
}

bool AppendCut(ZentovaMainState& s, const ObjectRecord& rec) {
  TRACE("toolpath::AppendCut");
  // Both stores are checked before the first write, so a refusal leaves no object without its
  // element.
  if (s.objnum < 0 || s.objnum >= MaxObjects || s.tracecnt < 0 || s.tracecnt >= MaxObjects) return false;
  objects[s.objnum] = rec;
  DrawRecord(rec);
  routs[s.tracecnt] = rec;
  routindex[s.objnum] = s.tracecnt;
  routed[s.objnum] = 1;
  s.objnum += 1;
  s.tracecnt += 1;
  return true;
}

// Since tracecnt is not advanced here, a second call before the caller counts the element would
// overwrite the same slot.
bool WriteElement(ZentovaMainState& s, int32_t i, bool reversed) {
  TRACE("toolpath::WriteElement");
  if (i < 0 || i >= s.objnum || s.tracecnt < 0 || s.tracecnt >= MaxObjects) return false;
  routs[s.tracecnt] = ElementOf(objects[i], reversed);
  routindex[i] = s.tracecnt;
  routed[i] = 1;
  DrawRecord(objects[i]);
  return true;
}

void UnlinkRout(ZentovaMainState& s, int32_t i) {
  TRACE("toolpath::UnlinkRout");
  if (i < 0 || i >= s.objnum || !routed[i]) return;
  const int32_t ri = routindex[i];
  Compute->DeleteRoutObjectFromArray(ri, i, false);
  routed[i] = 0;
  // Closes the numbering gap: with element 3 deleted, links 4 and 5 become 3 and 4. The object's
  // own link equals ri, so the loop passes over it and it is cleared afterwards.
  for (int32_t k = 0; k < s.objnum; ++k)
    if (routindex[k] > ri) --routindex[k];
  routindex[i] = -1;
}

void KeepBoundary(ZentovaMainState& s, int32_t i) {
  TRACE("toolpath::KeepBoundary");
  if (!millingmode || i < 0 || i >= s.objnum) return;
  UnlinkRout(s, i);
  objects[i].depth = KeepOutDepth;
  // The keep-out colour comes with the next repaint.
  s.refreshrequest = true;
}

void RemoveObjects(ZentovaMainState& s, const uint8_t* remove) {
  TRACE("toolpath::RemoveObjects");
  const int32_t n = std::clamp<int32_t>(s.objnum, 0, MaxObjects);
  const int32_t t = std::clamp<int32_t>(s.tracecnt, 0, MaxObjects);
  // The rout elements that go with removed objects, and how many go below each index.
  std::vector<uint8_t> goes(t, 0);
  for (int32_t i = 0; i < n; ++i)
    if (remove[i] && routed[i] && routindex[i] >= 0 && routindex[i] < t) goes[routindex[i]] = 1;
  // A running count gives each link its shift in one pass. With elements 1 and 3 of five going,
  // gonebelow is 0, 0, 1, 1, 2, 2, so link 4 becomes 2.
  std::vector<int32_t> gonebelow(t + 1, 0);
  for (int32_t k = 0; k < t; ++k) gonebelow[k + 1] = gonebelow[k] + goes[k];
  const int32_t routsgone = gonebelow[t];
  int32_t w = 0;
  for (int32_t k = 0; k < t; ++k)
    if (!goes[k]) routs[w++] = routs[k];
  const ObjectRecord routtail = t < MaxObjects ? routs[t] : blankrecord;
  for (int32_t k = w; k < t; ++k) routs[k] = routtail;

  // Objects and their side arrays move down over the removed ones; the vacated slots at
  // the top take what the free slot above them holds, as single removals leave them.
  OffsetChainState& chain = s.offsetchain;
  // If objects 2 and 4 go, the chain is told 2 and then 3, because the first removal has already
  // moved object 4 down.
  int32_t kept = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (remove[i]) {
      // Kept chain indices above a removed object move down with it; `kept` is its
      // position once the objects removed before it have gone.
      chain.ObjectRemoved(kept);
      continue;
    }
    objects[kept] = objects[i];
    selected[kept] = selected[i];
    copyset[kept] = copyset[i];
    lastresult[kept] = lastresult[i];
    repeatresult[kept] = repeatresult[i];
    routed[kept] = routed[i];
    const int32_t ri = routindex[i];
    // A link outside the rout range, such as -1, is copied unchanged, which also keeps it from
    // indexing gonebelow.
    routindex[kept] = ri >= 0 && ri < t ? ri - gonebelow[ri] : ri;
    ++kept;
  }
  const bool tail = n < MaxObjects;
  for (int32_t i = kept; i < n; ++i) {
    objects[i] = tail ? objects[n] : blankrecord;
    selected[i] = tail ? selected[n] : 0;
    copyset[i] = tail ? copyset[n] : 0;
    lastresult[i] = tail ? lastresult[n] : 0;
    repeatresult[i] = tail ? repeatresult[n] : 0;
    routed[i] = tail ? routed[n] : 0;
    routindex[i] = tail ? routindex[n] : -1;
  }
  s.objnum = kept;
  s.tracecnt = t - routsgone;
}

}  // namespace toolpath
