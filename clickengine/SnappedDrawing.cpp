// Drawing with the object snap: the clicked point is replaced by a characteristic point
// of the object under the cursor (an end, the middle, the centre, the nearest point, the
// vertex, a tangent point or an intersection) for the line chain, the circle, the arc,
// the parabola and the point; and the parabola whose tangent at its first end follows
// an object.
#include <cmath>
#include <utility>

#include "clickengine/ClickSteps.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

SnapChoice ChooseFirst(const ClickEvent& e) {
  TRACE("ChooseFirst");
  TForm_Zentova& f = e.f;
  double kx, ky;
  ClickMachineExact(f, e.X, e.Y, kx, ky);
  return FirstPointCandidates(f, kx, ky);
}

double ToView(int32_t v) { return v * Conv->machinetopixel; }

}  // namespace

// ---- Line chain

void SnapFirstLinePointStep(ClickEvent& e, int casenumber) {
  TRACE("SnapFirstLinePointStep");
  TForm_Zentova& f = e.f;
  if (!Room(1)) return;
  if (casenumber == 11) Tip(f, 7);
  if (casenumber == 13) Tip(f, 8);
  if (casenumber == 17) Tip(f, 6);
  const SnapChoice s = ChooseFirst(e);
  if (!s.chosen) return;
  EraseRubberBand(f);
  objects[f.objnum].x1 = s.x;
  objects[f.objnum].y1 = s.y;
  AnchorOnMachine(f, s.x, s.y);
  f.chaincount = 1;
  f.oriset = true;
}

void SnapSecondLinePointStep(ClickEvent& e, int casenumber) {
  TRACE("SnapSecondLinePointStep");
  TForm_Zentova& f = e.f;
  double kx, ky;
  ClickMachineExact(f, e.X, e.Y, kx, ky);
  const SnapChoice s = SecondPointCandidates(f, kx, ky);
  if (!s.chosen) return;
  f.markerpoints[0] = ToView(s.x);
  f.markerpoints[1] = ToView(s.y);
  MachineToClient(f, s.x, s.y, f.secondpixx, f.secondpixy);
  if (f.copyseg) {
    f.clickx = s.x;
    f.clicky = s.y;
    if (!f.pasteseg) SetMarker(f, 0, ToView(s.x), ToView(s.y));
    return;
  }
  if (f.secondpixx == f.orix && f.secondpixy == f.oriy) return;
  if (!Room(1)) return;
  EraseRubberBand(f);
  if (f.maincanvas) {
    PenRed(f);
    f.maincanvas->MoveTo(AnchorScreenX(f), AnchorScreenY(f));
    f.maincanvas->LineTo(f.secondpixx, f.secondpixy);
  }
  CompleteChainSegment(f, s.x, s.y);
  f.orix = f.secondpixx;
  f.oriy = f.secondpixy;
  f.anchorscrollx = f.scrollx;
  f.anchorscrolly = f.scrolly;
}

// ---- Circle and arc

namespace {

// The TIP entries of the snapped circle and arc steps: circle centre, circle radius,
// arc third, second and first point.
struct CircleTips {
  int centre, radius, third, second, first;
};

CircleTips CircleTipsOf(int casenumber) {
  switch (casenumber) {
    case 19: return {83, 84, 85, 86, 87};
    case 21: return {9, 10, 11, 12, 13};
    case 22: return {14, 15, 16, 17, 18};
    default: return {19, 20, 21, 22, 23};
  }
}

}  // namespace

void SnapCircleArcStep(ClickEvent& e, int casenumber) {
  TRACE("SnapCircleArcStep");
  TForm_Zentova& f = e.f;
  const SnapChoice s = ChooseFirst(e);
  if (!s.chosen) return;
  const bool completes = f.drawcircle ? f.oriset : (f.oriset && f.pt2set);
  if (completes && !Room(1)) return;
  const CircleTips tips = CircleTipsOf(casenumber);
  if (f.drawcircle && !f.oriset) {
    Tip(f, tips.centre);
    f.firstpointx = s.x, f.firstpointy = s.y;
    AnchorOnMachine(f, s.x, s.y, false);
    SetMarker(f, 0, ToView(s.x), ToView(s.y));
    f.oriset = true;
  } else if (f.drawcircle) {
    Tip(f, tips.radius);
    f.secondpointx = s.x, f.secondpointy = s.y;
    const double dx = static_cast<double>(s.x) - f.firstpointx, dy = static_cast<double>(s.y) - f.firstpointy;
    const int32_t r = std::max(1, RoundHalfAway(std::hypot(dx, dy)));
    AppendFullCircle(f, r);
    f.oriset = false;
    EraseMarker(f, 0);
  } else if (!f.oriset) {
    Tip(f, tips.first);
    f.firstpointx = s.x, f.firstpointy = s.y;
    f.oriset = true;
    SetMarker(f, 0, ToView(s.x), ToView(s.y));
  } else if (!f.pt2set) {
    Tip(f, tips.second);
    f.secondpointx = s.x, f.secondpointy = s.y;
    f.pt2set = true;
    SetMarker(f, 1, ToView(s.x), ToView(s.y));
  } else {
    Tip(f, tips.third);
    f.thirdpointx = s.x, f.thirdpointy = s.y;
    BuildArc(f);
    f.oriset = f.pt2set = false;
    EraseMarker(f, 0);
    EraseMarker(f, 1);
  }
}

// ---- Parabola

namespace {

struct SplineTips {
  int firstwithout, secondwith, secondwithout, third;
};

SplineTips SplineTipsOf(int casenumber) {
  switch (casenumber) {
    case 20: return {90, 26, 89, 88};
    case 24: return {28, 26, 27, 25};
    case 25: return {33, 31, 32, 30};
    default: return {38, 36, 37, 35};
  }
}

// The slope at the first end point given by the object under the cursor, in the frame
// where x and y are exchanged for a horizontal parabola; false when it gives none.
bool TangentSlope(const ObjectRecord& o, bool swap, double x0, double y0, double& m) {
  TRACE("TangentSlope");
  auto P = [swap](double x, double y) { return swap ? std::make_pair(y, x) : std::make_pair(x, y); };
  if (o.type == otLine) {
    auto [ax, ay] = P(o.x1, o.y1);
    auto [bx, by] = P(o.x2, o.y2);
    if (bx < ax) std::swap(ax, bx), std::swap(ay, by);
    const double dx = bx - ax, dy = by - ay;
    if (std::fabs(dx) < 1e-6 || std::fabs(dy) < 1e-6) return false;
    m = dy / dx;
    return true;
  }
  if (o.type == otArc) {
    auto [xc, yc] = P(o.xc, o.yc);
    if (std::fabs(xc - x0) < 1e-6 || std::fabs(y0 - yc) < 1e-6) return false;
    m = (xc - x0) / (y0 - yc);
    return true;
  }
  if (o.type != otParabola) return false;
  // The slope of the object itself at the first end point's x, before the exchange.
  const double px = swap ? y0 : x0;
  m = 2.0 * o.a * px + o.b;
  if (swap && std::fabs(m) > 1e-6) m = 1.0 / m;
  return std::fabs(m) >= 1e-6;
}

// The parabola through the two stored end points with the object's slope at the first.
void TangentParabola(TForm_Zentova& f, int casenumber) {
  TRACE("TangentParabola");
  Tip(f, 246);
  const bool swap = f.horizontalparabola;
  const int32_t nearobj = f.nearobj;
  const ObjectRecord o = (nearobj >= 0 && nearobj < MaxObjects) ? objects[nearobj] : blankrecord;
  double x0 = f.firstpointx, y0 = f.firstpointy, x2 = f.secondpointx, y2 = f.secondpointy;
  if (swap) std::swap(x0, y0), std::swap(x2, y2);
  f.oriset = f.pt2set = false;
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  double m = 0;
  bool valid = TangentSlope(o, swap, x0, y0, m);
  double xm = 0, ym = 0;
  if (valid) {
    const double divisor = (x0 * x0 - x2 * x2) - 2.0 * x0 * (x0 - x2);
    valid = std::fabs(divisor) >= 1e-6;
    if (valid) {
      const double A = ((y0 - y2) - (x0 - x2) * m) / divisor;
      const double B = m - 2.0 * A * x0;
      const double C = y0 - A * x0 * x0 - B * x0;
      xm = (x0 + x2) / 2.0;
      ym = A * xm * xm + B * xm + C;
      valid = std::fabs(xm * xm * x2 + (xm - x2) * x0 * x0 - (xm * xm - x2 * x2) * x0 - x2 * x2 * xm) > 1e-6;
    }
  }
  if (!valid) {
    const int text = casenumber == 24 ? 192 : casenumber == 25 ? 194 : 196;
    MessageBox(MessageTable[text], MessageTable[text + 1], MB_OK);
    f.refreshrequest = true;
    return;
  }
  if (swap) std::swap(xm, ym);
  BuildParabola(f, f.firstpointx, f.firstpointy, xm, ym, f.secondpointx, f.secondpointy);
}

}  // namespace

void SnapSplineStep(ClickEvent& e, int casenumber) {
  TRACE("SnapSplineStep");
  TForm_Zentova& f = e.f;
  if (f.oriset && f.pt2set && !Room(1)) return;
  if (casenumber != 20 && f.oriset && f.pt2set && f.tangent2pts) {
    TangentParabola(f, casenumber);
    return;
  }
  const SnapChoice s = ChooseFirst(e);
  if (!s.chosen) return;
  const SplineTips tips = SplineTipsOf(casenumber);
  if (!f.oriset) {
    Tip(f, f.tangent2pts ? 247 : tips.firstwithout);
    f.firstpointx = s.x, f.firstpointy = s.y;
    f.oriset = true;
    SetMarker(f, 0, ToView(s.x), ToView(s.y));
  } else if (!f.pt2set) {
    Tip(f, f.tangent2pts ? tips.secondwith : tips.secondwithout);
    f.secondpointx = s.x, f.secondpointy = s.y;
    f.pt2set = true;
    SetMarker(f, 1, ToView(s.x), ToView(s.y));
  } else {
    Tip(f, casenumber == 20 && f.tangent2pts ? 246 : tips.third);
    EraseMarker(f, 0);
    EraseMarker(f, 1);
    BuildParabola(f, f.firstpointx, f.firstpointy, f.secondpointx, f.secondpointy, s.x, s.y);
    f.oriset = f.pt2set = false;
  }
}

// ---- Point

void SnapPointStep(ClickEvent& e, int casenumber) {
  TRACE("SnapPointStep");
  TForm_Zentova& f = e.f;
  const SnapChoice s = ChooseFirst(e);
  if (s.chosen) AppendPointObject(f, s.x, s.y, casenumber != 50);
  if (casenumber == 50) DrawObject->Undo();
}
