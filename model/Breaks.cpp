// Breaking an arc, a parabola or a rotated parabola at a point into two objects that
// are appended after the last object. A break that would leave a piece shorter than 10
// machine units at either end, a flat parabola piece or a piece off the arc is refused
// without a message; so is one for which the stores have no room (that one says so).
// The rout links of the broken object are the caller's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "model/Repaint.h"
#include "model/MainState.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "model/DrawObject.h"

namespace {

// The object to break, when it is one of the drawing's.
const ObjectRecord* Broken() {
  const ZentovaMainState* f = MainState;
  if (f->breakobj < 0 || f->breakobj >= f->objnum || f->breakobj >= MaxObjects) return nullptr;
  return &objects[f->breakobj];
}

// P lies within 10 units of the start or of the end point in both x and y.
bool TooNearAnEnd(const ObjectRecord& o, int32_t px, int32_t py) {
  auto near = [&](int32_t x, int32_t y) {
    return std::llabs(int64_t{px} - x) < 10 && std::llabs(int64_t{py} - y) < 10;
  };
  return near(o.x1, o.y1) || near(o.x2, o.y2);
}

// The middle points of the two pieces of a parabola broken at P, on its curve, rounded;
// false when a piece would be flat at the break height.
struct Middles {
  int32_t x1, y1, x2, y2;
};
bool ParabolaMiddles(const ObjectRecord& o, int32_t px, int32_t py, Middles& m) {
  auto on = [&](double x) { return RoundHalfAway(o.a * x * x + o.b * x + o.c); };
  const double m1 = (o.x1 + static_cast<double>(px)) / 2;
  const double m2 = (static_cast<double>(px) + o.x2) / 2;
  m = {RoundHalfAway(m1), on(m1), RoundHalfAway(m2), on(m2)};
  if (m.y1 == o.y1 && m.y1 == py) return false;
  if (m.y2 == py && m.y2 == o.y2) return false;
  return true;
}

void Pen(TColor colour, bool background) {
  ZentovaMainState* f = MainState;
  TPen* pen = f->maincanvas->Pen;
  pen->Style = psSolid;
  pen->Color = f->pencolorfunc(colour, background ? 1 : 0);
}


}  // namespace

bool DrawObjectClass::ArcsFromIntersection(int32_t px, int32_t py, bool deletesource) {
  TRACE("DrawObjectClass::ArcsFromIntersection");
  ZentovaMainState* f = MainState;
  const ObjectRecord* broken = Broken();
  if (!broken) return false;
  const ObjectRecord arc = *broken;
  if (TooNearAnEnd(arc, px, py)) return false;

  // The split angle D of P about the centre, in degrees.
  const double dx = static_cast<double>(px) - arc.xc, dy = static_cast<double>(py) - arc.yc;
  double D;
  if (std::fabs(dx) < 1e-6) {
    D = py > arc.yc ? 90 : -90;
  } else if (std::fabs(dy) < 1e-6) {
    D = px > arc.xc ? 0 : 180;
  } else {
    D = std::atan(dy / dx) * 180 * (1 / ProgramPi);
    if (dx > 0 && dy < 0) D = -std::fabs(D);
    else if (dx < 0 && dy > 0) D += 180;
    else if (dx < 0 && dy < 0) D -= 180;
  }
  const double K = arc.ti / 3600.0, J = arc.tf / 3600.0;
  auto inRange = [&](double a) { return a >= K && a <= J; };
  if (!inRange(D)) {
    if (D > 0 && inRange(D - 360)) D -= 360;
    else if (D <= 0 && inRange(D + 360)) D += 360;
  }

  // Both pieces must lie on the arc: probe each half at an abscissa between its ends.
  const double r = arc.r;
  auto halfOnArc = [&](int32_t endx, double endangle, int32_t endtheta, bool lowerWhenFlat) {
    double N;
    if (std::llabs(int64_t{endx} - px) >= 5) N = (static_cast<double>(px) + endx) / 2;
    else N = arc.xc + r * std::cos((endangle + D) / 2 * ProgramPi / 180);
    const double h = std::sqrt(std::max(0.0, r * r - (N - arc.xc) * (N - arc.xc)));
    const bool upper = Compute->PointWithinArcAngularRange(arc, N, arc.yc + h);
    const bool lower = Compute->PointWithinArcAngularRange(arc, N, arc.yc - h);
    int64_t t = endtheta;
    if (t > FullCircle / 2) t -= FullCircle;
    else if (t < -FullCircle / 2) t += FullCircle;
    if (std::llabs(t) > 1440) return upper || lower;
    return lowerWhenFlat ? lower : upper;
  };
  if (!halfOnArc(arc.x1, K, arc.ti, false) || !halfOnArc(arc.x2, J, arc.tf, true)) return false;

  if (!Compute->RoomInStores(deletesource ? 1 : 2)) return false;
  if (deletesource) {
    Pen(clBtnFace, true);
    PaintRecord(arc);
    Compute->DeleteObjectFromArray(f->breakobj);
  }
  const int32_t Ds = RoundHalfAway(D * 3600);
  Pen(clRed, false);
  auto append = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ti, int32_t tf) {
    ObjectRecord& o = objects[f->objnum];
    o.xc = arc.xc, o.yc = arc.yc, o.r = arc.r;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.ti = ti, o.tf = tf;
    o.type = otArc;
    o.tooldiameter = arc.tooldiameter;
    o.depth = arc.depth;
    o.tap = 0;
    PaintRecord(o);
    ++f->objnum;
  };
  append(arc.x1, arc.y1, px, py, arc.ti, Ds);
  append(px, py, arc.x2, arc.y2, Ds, arc.tf);
  return true;
}

bool DrawObjectClass::SplinesFromIntersection(int32_t px, int32_t py, bool deletesource) {
  TRACE("DrawObjectClass::SplinesFromIntersection");
  ZentovaMainState* f = MainState;
  const ObjectRecord* broken = Broken();
  if (!broken) return false;
  const ObjectRecord p = *broken;
  Middles m;
  if (TooNearAnEnd(p, px, py) || !ParabolaMiddles(p, px, py, m)) return false;

  if (!Compute->RoomInStores(deletesource ? 1 : 2)) return false;
  if (deletesource) {
    Pen(clBtnFace, true);
    PaintRecord(p);
    Compute->DeleteObjectFromArray(f->breakobj);
  }
  Pen(clRed, false);
  auto append = [&](int32_t x1, int32_t y1, int32_t xc, int32_t yc, int32_t x2, int32_t y2) {
    ObjectRecord& o = objects[f->objnum];
    o.a = p.a, o.b = p.b, o.c = p.c;
    o.x1 = x1, o.y1 = y1, o.xc = xc, o.yc = yc, o.x2 = x2, o.y2 = y2;
    o.type = otParabola;
    o.tooldiameter = p.tooldiameter;
    o.depth = p.depth;
    o.tap = 0;
    PaintRecord(o);
    ++f->objnum;
  };
  append(p.x1, p.y1, m.x1, m.y1, px, py);
  append(px, py, m.x2, m.y2, p.x2, p.y2);
  return true;
}

bool DrawObjectClass::RotatedSplinesFromIntersection(int32_t px, int32_t py) {
  TRACE("DrawObjectClass::RotatedSplinesFromIntersection");
  ZentovaMainState* f = MainState;
  const ObjectRecord* broken = Broken();
  if (!broken) return false;
  const ObjectRecord p = *broken;
  Middles m;
  if (TooNearAnEnd(p, px, py) || !ParabolaMiddles(p, px, py, m)) return false;

  // Both copies are appended before the broken parabola is deleted.
  if (!Compute->RoomInStores(2)) return false;
  objects[f->objnum] = p;
  objects[f->objnum + 1] = p;
  f->objnum += 2;
  Pen(clBtnFace, true);
  PaintRecord(p);
  Compute->DeleteObjectFromArray(f->breakobj);

  Pen(clRed, false);
  ObjectRecord& first = objects[f->objnum - 2];
  first.xc = m.x1, first.yc = m.y1;
  first.x2 = px, first.y2 = py;
  PaintRecord(first);
  ObjectRecord& second = objects[f->objnum - 1];
  second.x1 = px, second.y1 = py;
  second.xc = m.x2, second.yc = m.y2;
  PaintRecord(second);
  return true;
}
