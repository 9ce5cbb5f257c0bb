// Curves through three points: the parabola (upright, or horizontal as a rotated
// parabola with its frame at the vertex), its rout twin, and the arc from the first
// point through the second to the third. The builders write the free slot after the
// last object (or rout element) and count it in only when the curve exists.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "model/Repaint.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Compute.h"
#include "model/ConstructionFlags.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/ThreePointArc.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "model/DrawObject.h"
#include "model/Messages.h"

namespace {

struct Pt {
  double x;
  double y;
};

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A drag preview runs the builders on every mouse move; their failures are then
// silent, except in the diagnostic machine kind.
bool QuietFailures() {
  const ZentovaMainState* f = MainState;
  return (f->mergedragging || f->copydragging || f->rotatedragging) && machinekind != 0;
}

// The builders' free slot must exist. In a drag preview the refusal is silent.
bool RoomForSlot(int32_t count, bool rout) {
  if (count >= 0 && count < MaxObjects) return true;
  if (count < 0 || QuietFailures()) return false;
  return rout ? Compute->RoomInStores(0, 1) : Compute->RoomInStores(1);
}

void ShowBox(int text, int caption) {
  MessageBox(MessageTable[text], MessageTable[caption], MB_OK);
}

// The parabola a x^2 + b x + c through the three stored points (x1, y1), (xc, yc),
// (x2, y2) by Cramer's rule; false when the points give none (|det| <= 1e-6, or all
// three at one height).
bool StoreCoefficients(ObjectRecord& o) {
  const double X1 = o.x1, Y1 = o.y1, X2 = o.xc, Y2 = o.yc, X3 = o.x2, Y3 = o.y2;
  const double det = X1 * X1 * (X2 - X3) - X1 * (X2 * X2 - X3 * X3) + X2 * X2 * X3 - X3 * X3 * X2;
  if (!(std::fabs(det) > 1e-6) || (o.y1 == o.yc && o.yc == o.y2)) return false;
  o.a = ((X2 - X3) * Y1 - (X1 - X3) * Y2 + (X1 - X2) * Y3) / det;
  o.b = ((X1 * X1 - X3 * X3) * Y2 - (X2 * X2 - X3 * X3) * Y1 - (X1 * X1 - X2 * X2) * Y3) / det;
  o.c = ((X2 * X2 * X3 - X3 * X3 * X2) * Y1 - (X1 * X1 * X3 - X3 * X3 * X1) * Y2 + (X1 * X1 * X2 - X2 * X2 * X1) * Y3) /
        det;
  return std::isfinite(o.a) && std::isfinite(o.b) && std::isfinite(o.c);
}

}  // namespace

void DrawObjectClass::SpineUsing3Points(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                                        bool pointsinmachineunits, bool horizontal) {
  TRACE("DrawObjectClass::SpineUsing3Points");
  ZentovaMainState* f = MainState;
  if (!RoomForSlot(f->objnum, false)) {
    invalidparabola = true;
    return;
  }
  Pt p1{p1x, p1y}, p2{p2x, p2y}, p3{p3x, p3y};
  if (horizontal) {
    for (Pt* p : {&p1, &p2, &p3}) std::swap(p->x, p->y);
  }
  if (p1.x > p3.x) std::swap(p1, p3);

  // Three points at one abscissa give no parabola: refuse before touching the slot.
  const double x1 = p1.x, x2 = p2.x, x3 = p3.x;
  const double d0 = std::fabs(x1 * x1 * (x2 - x3) - x1 * (x2 * x2 - x3 * x3) + x3 * x2 * x2 - x2 * x3 * x3);
  if (!(d0 > 1e-6)) {
    ShowBox(204, 205);
    f->refreshrequest = true;
    invalidparabola = true;
    return;
  }

  // The points in machine units: P1, P2 (middle), P3.
  int32_t m[6];
  if (pointsinmachineunits) {
    const double v[6] = {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
    for (int i = 0; i < 6; ++i) m[i] = RoundHalfAway(v[i]);
  } else {
    Conv->UserToMachine(p1.x, p1.y, p3.x, p3.y, p2.x, p2.y, 0, 0, 0, horizontal ? otTransient : otParabola);
    const ConvIntRecord& c = convresult.machine;
    m[0] = c.x1, m[1] = c.y1, m[2] = c.xc, m[3] = c.yc, m[4] = c.x2, m[5] = c.y2;
  }

  ObjectRecord& slot = objects[f->objnum];
  slot.x1 = m[0], slot.y1 = m[1];
  slot.xc = m[2], slot.yc = m[3];
  slot.x2 = m[4], slot.y2 = m[5];
  bool valid = true;
  if (!horizontal) {
    slot.type = otParabola;
  } else {
    // The transient parabola in exchanged coordinates gives the vertex (J, K), which
    // becomes the frame origin (K, J) of the parabola turned by -90 degrees.
    slot.type = otTransient;
    Compute->MinimumDistanceToSpline(slot, 0, 0, true);
    // Points on one line have no vertex: no horizontal parabola goes through them.
    valid = std::fabs(Geo->splinecoefa) > 1e-12;
    const int64_t J = Geo->vertexx, K = Geo->vertexy;
    slot.r = -324000;
    slot.ti = static_cast<int32_t>(K);
    slot.tf = static_cast<int32_t>(J);
    Pt own[3];
    const int32_t ex[3] = {m[0], m[2], m[4]}, ey[3] = {m[1], m[3], m[5]};
    for (int i = 0; i < 3; ++i) own[i] = {static_cast<double>(Saturate(J - ex[i])), static_cast<double>(Saturate(ey[i] - K))};
    if (own[2].x < own[0].x) std::swap(own[0], own[2]);
    slot.x1 = static_cast<int32_t>(own[0].x), slot.y1 = static_cast<int32_t>(own[0].y);
    slot.xc = static_cast<int32_t>(own[1].x), slot.yc = static_cast<int32_t>(own[1].y);
    slot.x2 = static_cast<int32_t>(own[2].x), slot.y2 = static_cast<int32_t>(own[2].y);
    slot.type = otRotatedParabola;
  }

  if (valid && StoreCoefficients(slot)) {
    ++f->objnum;
    invalidparabola = false;
    return;
  }
  slot.type = otFree;
  if (!QuietFailures()) ShowBox(204, 205);
  f->refreshrequest = true;
  invalidparabola = true;
}

void DrawObjectClass::RoutSpineUsing3Points(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                                            bool, bool) {
  TRACE("DrawObjectClass::RoutSpineUsing3Points");
  ZentovaMainState* f = MainState;
  if (!RoomForSlot(f->tracecnt, true)) {
    invalidroutparabola = true;
    return;
  }
  // Always machine units and upright.
  Pt p1{p1x, p1y}, p2{p2x, p2y}, p3{p3x, p3y};
  const bool exchanged = p1.x > p3.x;
  if (exchanged) std::swap(p1, p3);
  ObjectRecord& slot = routs[f->tracecnt];
  slot.x1 = RoundHalfAway(p1.x), slot.y1 = RoundHalfAway(p1.y);
  slot.xc = RoundHalfAway(p2.x), slot.yc = RoundHalfAway(p2.y);
  slot.x2 = RoundHalfAway(p3.x), slot.y2 = RoundHalfAway(p3.y);
  slot.type = otParabola;
  if (StoreCoefficients(slot)) {
    // The rout element runs from P1 to P3 as given.
    if (exchanged) {
      std::swap(slot.x1, slot.x2);
      std::swap(slot.y1, slot.y2);
    }
    ++f->tracecnt;
    invalidroutparabola = false;
    return;
  }
  slot.type = otFree;
  ShowBox(204, 205);
  f->refreshrequest = true;
  invalidroutparabola = true;
}

void DrawObjectClass::ArcUsing3Points(double ax, double ay, double bx, double by, double cx, double cy,
                                      bool pointsinmachineunits) {
  TRACE("DrawObjectClass::ArcUsing3Points");
  ZentovaMainState* f = MainState;
  if (!RoomForSlot(f->objnum, false)) {
    invalidarc = true;
    return;
  }
  const ThreePointArc arc = ArcThroughThreePoints(ax, ay, bx, by, cx, cy);
  ObjectRecord& slot = objects[f->objnum];
  bool valid = arc.valid;
  if (valid) {
    TPen* pen = f->maincanvas->Pen;
    pen->Style = psSolid;
    pen->Color = f->pencolorfunc(clRed, 0);
    valid = StoreThreePointArc(arc, pointsinmachineunits, f->arcendtolerance, slot);
  }

  if (valid) {
    PaintRecord(slot);
    ++f->objnum;
    invalidarc = false;
    return;
  }
  slot.type = otFree;
  if (!QuietFailures()) ShowBox(202, 203);
  f->refreshrequest = true;
  invalidarc = true;
}
