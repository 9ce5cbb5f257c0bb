// The direction overlay of the toolpath: an arrowhead at the end of every routed
// element, dashed rapid links between elements that do not join, with an arrowhead where
// the tool arrives, and the approach from the machine origin.
#include <cmath>

#include "model/Angles.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/View.h"

namespace {


// Machine units to the length unit of the angle computations (cm or inches).
double ToUnit(double v) { return Conv->unitmetric ? v * Conv->cmpermachineunit : v / 14400.0; }

// The angle in degrees of the direction from P to Q by the quadrant rules.
double QuadrantAngle(double dx, double dy, double slope) {
  // atan alone covers only -90 to 90 degrees, so the signs of dx and dy pick the half turn. With
  // dx = -1, dy = 1 the slope is -1, atan gives -45 and the result is 135; with both negative, 45
  // becomes -135.
  const double a = std::atan(slope) * 180 / ProgramPi;
  if (dx > 0 && dy > 0) return a;
  if (dx > 0 && dy < 0) return -std::fabs(a);
  if (dx < 0 && dy > 0) return a + 180;
  return a - 180;
}

// Axis-parallel segments are answered before the division, so dx is never near zero in dy / dx.
// Two equal points give -90.
double SegmentAngle(double px, double py, double qx, double qy) {
  const double dx = ToUnit(qx) - ToUnit(px), dy = ToUnit(qy) - ToUnit(py);
  if (std::fabs(dx) < 1e-6) return dy > 0 ? 90 : -90;
  if (std::fabs(dy) < 1e-6) return dx > 0 ? 0 : 180;
  return QuadrantAngle(dx, dy, dy / dx);
}

// Takes off at most one turn, which is enough for a sum of two angles that are each within a turn.
// An arc ending at 300 degrees gives 390, then 30; exactly 360 stays as it is.
double Normalised(double a) {
  if (a > 360) return a - 360;
  if (a < -360) return a + 360;
  return a;
}

// The slope is the derivative 2ax + b at x2, while the quadrant comes from the direction of (xc,
// yc) to the end point. The slope alone can't tell which way along the tangent the tool leaves.
double ParabolaTangentAngle(const ObjectRecord& e) {
  const double slope = 2 * e.a * e.x2 + e.b;
  const double dx = ToUnit(e.x2) - ToUnit(e.xc), dy = ToUnit(e.y2) - ToUnit(e.yc);
  double a;
  if (std::fabs(dx) < 1e-6) a = dy > 0 ? 90 : -90;
  else if (std::fabs(dy) < 1e-6) a = dx > 0 ? 0 : 180;
  else a = QuadrantAngle(dx, dy, slope);
  // The angle so far belongs to the parabola's own frame, so its rotation is added last. r counts
  // 3600ths of a degree: 162000 turns the arrow by 45.
  if (e.type == otRotatedParabola) a = Normalised(a + e.r / 3600.0);
  return a;
}

// A point of a rotated parabola's own frame placed in the drawing, unrounded.
void FramePoint(const ObjectRecord& e, double x, double y, double& ox, double& oy) {
  const double t = e.r / 3600.0 * ProgramPi / 180;
  ox = e.ti + x * std::cos(t) - y * std::sin(t);
  oy = e.tf + x * std::sin(t) + y * std::cos(t);
}

// Rounded to whole machine units like EndOf, so that the two can be compared exactly when Overlay
// looks for gaps.
void StartOf(const ObjectRecord& e, int32_t& x, int32_t& y) {
  if (e.type == otRotatedParabola) {
    double fx, fy;
    FramePoint(e, e.x1, e.y1, fx, fy);
    x = RoundHalfAway(fx), y = RoundHalfAway(fy);
  } else {
    x = e.x1, y = e.y1;
  }
}

void EndOf(const ObjectRecord& e, int32_t& x, int32_t& y) {
  if (e.type == otRotatedParabola) {
    double fx, fy;
    FramePoint(e, e.x2, e.y2, fx, fy);
    x = RoundHalfAway(fx), y = RoundHalfAway(fy);
  } else {
    x = e.x2, y = e.y2;
  }
}

double ElementAngle(const ObjectRecord& e) {
  switch (e.type) {
    case otLine: return SegmentAngle(e.x1, e.y1, e.x2, e.y2);
    // The tangent is square to the radius at the end angle, on the side of travel. From ti = 0 to
    // tf = 324000 (90 degrees) the arrow points at 180; run the other way, an arc ending at 90
    // points at 0.
    case otArc: return Normalised(e.ti <= e.tf ? e.tf / 3600.0 + 90 : e.tf / 3600.0 - 90);
    default: return ParabolaTangentAngle(e);
  }
}

// The arrowhead at a tip (view units) with barbs of the given length, at one view.
void ArrowFigure(TCanvas* canvas, double tipx, double tipy, double angle, double length, const PassView& v) {
  // 157.5 is 180 less 22.5, so each barb runs back from the tip at 22.5 degrees to the shaft. At
  // angle 0 and length 10 the barbs end about 9.2 behind the tip and 3.8 to either side.
  const double a1 = (angle - 157.5) * ProgramPi / 180, a2 = (angle + 157.5) * ProgramPi / 180;
  // The tip is multiplied by v.z but the barb length is not, so the head keeps its size on the
  // canvas at every zoom.
  const double px = (tipx - v.ox) * v.z, py = (tipy - v.oy) * v.z;
  const int tx = RoundHalfAway(px) - v.sx, ty = RoundHalfAway(py) - v.sy;
  for (double a : {a1, a2}) {
    const int bx = RoundHalfAway(px + length * std::cos(a)) - v.sx;
    const int by = RoundHalfAway(py + length * std::sin(a)) - v.sy;
    canvas->MoveTo(tx, ty);
    canvas->LineTo(bx, by);
    // LineTo stops short of its end point, so the last pixel is set by hand.
    canvas->Pixels[bx][by] = canvas->Pen->Color;
  }
}

void DashFigure(TCanvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const PassView& v) {
  const double m = Conv->machinetopixel;
  const int ex = AbsPixel(x2 * m, v.ox, v.z) - v.sx, ey = AbsPixel(y2 * m, v.oy, v.z) - v.sy;
  canvas->MoveTo(AbsPixel(x1 * m, v.ox, v.z) - v.sx, AbsPixel(y1 * m, v.oy, v.z) - v.sy);
  canvas->LineTo(ex, ey);
  canvas->Pixels[ex][ey] = canvas->Pen->Color;
}

// The tip of an arrow in unzoomed view units.
void ArrowTip(const ObjectRecord& rec, double x, double y, double& tx, double& ty) {
  // The conversion leaves its result in the shared convresult, which has to be read before another
  // record is converted. For a rotated parabola the caller's x and y are used instead, already
  // placed in the drawing; for other types they are ignored.
  Conv->MachineToPixelDouble(rec);
  if (rec.type == otRotatedParabola) {
    tx = x * Conv->machinetopixel, ty = y * Conv->machinetopixel;
  } else {
    tx = convresult.pixeldbl.x2, ty = convresult.pixeldbl.y2;
  }
}

// Screen passes of one overlay figure; the pen colour of entry comes back after each.
template <typename Figure>
void OverlayPasses(TCanvas* canvas, Figure figure) {
  const TColor c0 = canvas->Pen->Color;
  // The old figure is wiped where it was last painted before the new one is drawn. In the reverse
  // order the wipe could cut through the fresh lines where the two overlap.
  if (MainState->erasepass && ScrollChangedSincePaint()) {
    canvas->Pen->Color = BackgroundColour();
    figure(PaintedView());
    canvas->Pen->Color = c0;
  }
  if (MainState->drawpass) {
    figure(CurrentView());
    canvas->Pen->Color = c0;
  }
}

// The overlay loop on the screen or the printer.
void Overlay(DrawObjectClass* d, bool printer, bool draw) {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = printer ? s->printercanvas : s->maincanvas;
  if (!canvas) return;
  TPen* pen = canvas->Pen;
  // With draw false the pen keeps the colour it has; the figures are still passed on, and the
  // erasepass and drawpass flags decide what reaches the screen.
  auto colour = [&](TColor c) {
    if (!draw) return;
    if (!printer) {
      pen->Color = s->pencolorfunc(c, 0);
      return;
    }
    static const TColor printcolours[5] = {clBlack, clBlack, clRed, clGreen, clBlue};
    pen->Color = s->printcolor >= 1 && s->printcolor <= 4 ? printcolours[s->printcolor] : c;
  };
  // Objects are visited in drawing order, not in routing order. That is harmless for the links,
  // because each one looks up its predecessor as routs[k - 1].
  for (int32_t i = 0; i < s->objnum; ++i) {
    const int32_t type = objects[i].type;
    if (!routed[i] || type < otParabola || type > otPoint) continue;
    const int32_t k = routindex[i];
    if (k < 0 || k >= MaxObjects) continue;
    const ObjectRecord e = routs[k];
    int32_t sx, sy;
    StartOf(e, sx, sy);
    if (k == 0 && s->firstroutlocation == 3) {
      // The approach from the machine's X0 Y0: the user's origin.
      const ZentovaMainState::UserOrigin o = s->userorigin();
      pen->Style = psDashDotDot;
      colour(clGreen);
      printer ? d->DashToPrinter(o.x, o.y, sx, sy) : d->Dash(o.x, o.y, sx, sy);
      pen->Style = psSolid;
    }
    if (k >= 1) {
      int32_t px, py;
      EndOf(routs[k - 1], px, py);
      // A difference of a single machine unit already counts as a gap and gets a link.
      if (px != sx || py != sy) {
        pen->Style = psDashDotDot;
        colour(clBlack);
        printer ? d->DashToPrinter(px, py, sx, sy) : d->Dash(px, py, sx, sy);
        // Back to solid before the arrowhead, whose barbs would otherwise be dashed as well.
        pen->Style = psSolid;
        const double angle = SegmentAngle(px, py, sx, sy);
        colour(clBlack);
        ObjectRecord link = blankrecord;
        // This type makes ArrowTip take the tip from sx and sy; the blank record has no end point
        // of its own to convert.
        link.type = otRotatedParabola;
        printer ? d->ArrowToPrinter(link, angle, sx, sy) : d->Arrow(link, angle, sx, sy);
      }
    }
    // A point gets its approach or link above, but has no direction for an arrowhead of its own.
    if (type == otPoint) continue;
    colour(k == 0 ? clGreen : clBlack);
    double tipx = e.x2, tipy = e.y2;
    if (e.type == otRotatedParabola) FramePoint(e, e.x2, e.y2, tipx, tipy);
    printer ? d->ArrowToPrinter(e, ElementAngle(e), tipx, tipy) : d->Arrow(e, ElementAngle(e), tipx, tipy);
  }
}

}  // namespace

void DrawObjectClass::DrawRoutingArrow(bool draw) {
  TRACE("DrawObjectClass::DrawRoutingArrow");
  Overlay(this, false, draw);
}

// Needs printercanvas to be set, as PrintPage does before the call; without it nothing is drawn.
void DrawObjectClass::DrawRoutingArrowToPrinter() {
  TRACE("DrawObjectClass::DrawRoutingArrowToPrinter");
  Overlay(this, true, true);
}

void DrawObjectClass::Arrow(ObjectRecord rec, double angle, double x, double y) {
  TRACE("DrawObjectClass::Arrow");
  TCanvas* canvas = MainState->maincanvas;
  if (!canvas) return;
  double tx, ty;
  ArrowTip(rec, x, y, tx, ty);
  const double length = MainState->arrowlength;
  OverlayPasses(canvas, [&](const PassView& v) { ArrowFigure(canvas, tx, ty, angle, length, v); });
}

void DrawObjectClass::Dash(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TRACE("DrawObjectClass::Dash");
  TCanvas* canvas = MainState->maincanvas;
  if (!canvas) return;
  OverlayPasses(canvas, [&](const PassView& v) { DashFigure(canvas, x1, y1, x2, y2, v); });
}

void DrawObjectClass::ArrowToPrinter(ObjectRecord rec, double angle, double x, double y) {
  TRACE("DrawObjectClass::ArrowToPrinter");
  TCanvas* canvas = MainState->printercanvas;
  if (!canvas) return;
  double tx, ty;
  ArrowTip(rec, x, y, tx, ty);
  const TColor c0 = canvas->Pen->Color;
  // Printer pixels are finer, so the head is five times as long in pixels. With an arrowlength of
  // 10 that is 50 pixels, a twelfth of an inch at 600 per inch. One pass is enough, as a page has
  // no earlier figure to wipe.
  ArrowFigure(canvas, tx, ty, angle, 5.0 * MainState->arrowlength, CurrentView());
  canvas->Pen->Color = c0;
}

void DrawObjectClass::DashToPrinter(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TRACE("DrawObjectClass::DashToPrinter");
  TCanvas* canvas = MainState->printercanvas;
  if (!canvas) return;
  const TColor c0 = canvas->Pen->Color;
  DashFigure(canvas, x1, y1, x2, y2, CurrentView());
  canvas->Pen->Color = c0;
}
