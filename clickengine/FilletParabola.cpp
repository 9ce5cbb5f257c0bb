// The fillet between a line and a parabola or rotated parabola. The parabola is stood in
// for near the corner by its end tangent: a short chord at the corner end, stretched far
// beyond the corner and offset like a line.
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolpath/Toolpath.h"
#include "clickengine/Fillet.h"
#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace clk;

namespace fillet {

namespace {

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

IPoint PlacedPoint(const ObjectRecord& o, double x, double y) {
  double wx = x, wy = y;
  if (o.type == otRotatedParabola) PlaceFramePoint(o, x, y, wx, wy);
  return {RoundHalfAway(wx), RoundHalfAway(wy)};
}

double Length(const ObjectRecord& o) {
  return std::hypot(static_cast<double>(o.x2) - o.x1, static_cast<double>(o.y2) - o.y1);
}

// Splits the parabola at T2 into [P1 -> T2] and [T2 -> P2], appended; the parabola stays.
bool SplitParabola(TForm_Zentova& f, int32_t obj, const IPoint& t, int32_t framex, int32_t framey) {
  TRACE("fillet::SplitParabola");
  if (objects[obj].type == otParabola) {
    f.breakobj = obj;
    return DrawObject->SplinesFromIntersection(t.x, t.y, false);
  }
  // A rotated parabola's split deletes what it breaks: it breaks a copy.
  if (!Room(3)) return false;
  ObjectRecord copy = objects[obj];
  Append(f, copy);
  f.breakobj = f.objnum - 1;
  if (DrawObject->RotatedSplinesFromIntersection(framex, framey)) return true;
  RemoveObject(f, f.objnum - 1);
  return false;
}

}  // namespace

void LineParabolaConstruction(TForm_Zentova& f, FilletStepState& s) {
  TRACE("fillet::LineParabolaConstruction");
  const ObjectRecord B = objects[s.b];
  const double dd = f.drilldiameter;
  f.drilldiameter = 2.0 * f.filletradius;
  const bool madeA = OffsetTowardsClick(f, s, s.a);
  const uint8_t sideA = f.offsetchain.offsetside;

  // The two end tangents of the parabola, evaluated in its own frame.
  const int64_t step = std::max<int32_t>(1, f.parabolaexportdeltax);
  auto on = [&](int64_t x) { return RoundHalfAway(B.a * x * x + B.b * x + B.c); };
  ObjectRecord L1 = NewObject(f, otLine), L2 = NewObject(f, otLine);
  IPoint p = PlacedPoint(B, B.x1, B.y1), q = PlacedPoint(B, B.x1 + step, on(B.x1 + step));
  L1.x1 = p.x, L1.y1 = p.y, L1.x2 = q.x, L1.y2 = q.y;
  p = PlacedPoint(B, B.x2 - step, on(B.x2 - step)), q = PlacedPoint(B, B.x2, B.y2);
  L2.x1 = p.x, L2.y1 = p.y, L2.x2 = q.x, L2.y2 = q.y;
  Append(f, L1);
  Append(f, L2);
  if (!madeA) {
    f.drilldiameter = dd;
    s.failed = true;
    return;
  }
  const int32_t l1 = f.objnum - 2, l2 = f.objnum - 1;

  // The end tangent at the corner, oriented to continue the chain and stretched.
  const ObjectRecord& A = objects[s.a];
  auto flags = [&](const ObjectRecord& L, bool& a, bool& b, bool& c, bool& d) {
    a = A.x1 == L.x1 && A.y1 == L.y1;
    b = A.x1 == L.x2 && A.y1 == L.y2;
    c = A.x2 == L.x1 && A.y2 == L.y1;
    d = A.x2 == L.x2 && A.y2 == L.y2;
  };
  bool a, b, c, d;
  int32_t l = l1;
  flags(objects[l1], a, b, c, d);
  if (!(a || b || c || d)) {
    l = l2;
    flags(objects[l2], a, b, c, d);
  }
  ObjectRecord& L = objects[l];
  if (a || d) {
    std::swap(L.x1, L.x2);
    std::swap(L.y1, L.y2);
    std::swap(a, b);
    std::swap(c, d);
  }
  if (b) {
    L.x1 = Clamp32(1001LL * L.x1 - 1000LL * L.x2);
    L.y1 = Clamp32(1001LL * L.y1 - 1000LL * L.y2);
  } else if (c) {
    L.x2 = Clamp32(1001LL * L.x2 - 1000LL * L.x1);
    L.y2 = Clamp32(1001LL * L.y2 - 1000LL * L.y1);
  }
  const int32_t before = f.objnum;
  toolpath::offsetautosegmentfunc(f, s.kx, s.ky, l, 1, 0);
  f.drilldiameter = dd;
  if (f.objnum == before) {
    s.failed = true;
    return;
  }
  // The stretched tangent's offset is B': it stands next to A' for the centre.
  std::swap(objects[s.start + 1], objects[f.objnum - 1]);
  if (Length(objects[s.start]) > s.achord || f.offsetchain.offsetside != sideA) {
    Refuse(f, InsideLineArc);
    s.failed = true;
    return;
  }
  if (!Centre(f, s)) return;
  const ObjectRecord Ao = objects[s.start], Bo = objects[s.start + 1];
  const int32_t ca = ConstructionLine(f, s, DirectionAngle(Ao.x1, Ao.y1, Ao.x2, Ao.y2) + 90.0);
  const int32_t cb = ConstructionLine(f, s, DirectionAngle(Bo.x1, Bo.y1, Bo.x2, Bo.y2) + 90.0);
  if (!TrimLine(f, s, s.a, ca, s.acornerp1, true, s.t1)) {
    s.failed = true;
    return;
  }

  const double hit = B.type == otParabola
                         ? Compute->FindIntersectionLineSpline(objects[cb], B, s.kx, s.ky)
                         : Compute->FindIntersectionLineRotatedSpline(objects[cb], B, s.kx, s.ky);
  if (hit >= 1e9) {
    Refuse(f, NoTangentB);
    s.failed = true;
    return;
  }
  bool second = Geo->intersectx1 > 1000000;
  s.t2 = second ? IPoint{Geo->intersectx2, Geo->intersecty2} : IPoint{Geo->intersectx1, Geo->intersecty1};
  const int32_t fx = second ? Geo->intersectframex2 : Geo->intersectframex1;
  const int32_t fy = second ? Geo->intersectframey2 : Geo->intersectframey1;
  IPoint b1, b2;
  Ends(B, b1, b2);
  if (TooClose(s.bcornerp1 ? b1 : b2, s.t2)) {
    Refuse(f, TooCloseB);
    s.failed = true;
    return;
  }
  if (!SplitParabola(f, s.b, s.t2, fx, fy)) {
    s.failed = true;
    return;
  }
  objects[s.b] = objects[s.bcornerp1 ? f.objnum - 1 : f.objnum - 2];
}

}  // namespace fillet
