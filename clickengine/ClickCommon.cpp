// The conventions shared by the steps of the click machine.
#include <algorithm>
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace clk {

// View coordinates are pixels with scroll and zoom taken out. X = 300, scroll 100, zoom 2 and
// origin 50 give 400 / 2 + 50 = 250. The cast keeps the fraction in the division; zoom must not be
// 0.
void ClickToView(TForm_Zentova& f, int X, int Y, double& vx, double& vy) {
  TRACE("clk::ClickToView");
  vx = (static_cast<double>(X) + f.scrollx) / f.zoom + f.vieworiginx;
  vy = (static_cast<double>(Y) + f.scrolly) / f.zoom + f.vieworiginy;
}

// On the grid the event's X and Y are overwritten too, so later users of the event, such as the
// closing mouse-move refresh, see the grid point; rawX and rawY keep the click. The view position
// comes from the gridpointreal values, not from the pixel pair.
void GridSnapView(ClickEvent& e, double& vx, double& vy) {
  TRACE("clk::GridSnapView");
  TForm_Zentova& f = e.f;
  if (f.snapgrid && f.snapon) {
    e.X = Geo->gridpointx;
    e.Y = Geo->gridpointy;
    vx = (f.scrollx + Geo->gridpointrealx) / f.zoom + f.vieworiginx;
    vy = (f.scrolly + Geo->gridpointrealy) / f.zoom + f.vieworiginy;
    return;
  }
  ClickToView(f, e.X, e.Y, vx, vy);
}

// The result comes back in the shared convresult, so it is copied out at once, before another
// conversion can replace it.
void ViewToMachine(double vx, double vy, int32_t& x, int32_t& y) {
  TRACE("clk::ViewToMachine");
  Conv->PixelToMachineDouble(vx, vy, 0, 0, 0, 0, 0, 0, 0, otLine);
  x = convresult.machine.x1;
  y = convresult.machine.y1;
}

void SnappedClickMachine(ClickEvent& e, int32_t& x, int32_t& y) {
  TRACE("clk::SnappedClickMachine");
  double vx, vy;
  GridSnapView(e, vx, vy);
  ViewToMachine(vx, vy, x, y);
}

// Skips both the grid and the rounding, for steps that need the click itself rather than a whole
// machine unit.
void ClickMachineExact(TForm_Zentova& f, int X, int Y, double& kx, double& ky) {
  TRACE("clk::ClickMachineExact");
  double vx, vy;
  ClickToView(f, X, Y, vx, vy);
  kx = vx * Conv->pixeltomachine;
  ky = vy * Conv->pixeltomachine;
}

// The inverse of ClickToView: view 250 with origin 50, zoom 2 and scroll 100 gives 200 * 2 - 100 =
// 300. Scroll is subtracted after rounding, so scrolling shifts the result by whole pixels.
void MachineToClient(TForm_Zentova& f, int32_t x, int32_t y, int32_t& px, int32_t& py) {
  TRACE("clk::MachineToClient");
  const double m = Conv->machinetopixel;
  px = RoundHalfAway((x * m - f.vieworiginx) * f.zoom) - f.scrollx;
  py = RoundHalfAway((y * m - f.vieworiginy) * f.zoom) - f.scrolly;
}

// With takescroll false the old anchor scroll stays, and AnchorScreenX and AnchorScreenY then
// measure their shift from that older position.
void AnchorOnMachine(TForm_Zentova& f, int32_t x, int32_t y, bool takescroll) {
  TRACE("clk::AnchorOnMachine");
  MachineToClient(f, x, y, f.orix, f.oriy);
  if (takescroll) {
    f.anchorscrollx = f.scrollx;
    f.anchorscrolly = f.scrolly;
  }
}

void AnchorOnClick(TForm_Zentova& f, int X, int Y) {
  TRACE("clk::AnchorOnClick");
  f.orix = X;
  f.oriy = Y;
  f.anchorscrollx = f.scrollx;
  f.anchorscrolly = f.scrolly;
}

// Follows scrolling since the anchor was set: orix 200 taken at scroll 50 stands at 170 when
// scroll is 80. Zoom is not allowed for, so a zoom change needs a new anchor.
int32_t AnchorScreenX(TForm_Zentova& f) { return f.orix - (f.scrollx - f.anchorscrollx); }
int32_t AnchorScreenY(TForm_Zentova& f) { return f.oriy - (f.scrolly - f.anchorscrolly); }

// In keep-out mode KeepOutDepth replaces the cutting depth. tap starts at 0; a step that wants the
// current tap number sets it afterwards, as the area tool does.
void NewObjectAttributes(TForm_Zentova& f, ObjectRecord& r) {
  TRACE("clk::NewObjectAttributes");
  r.tooldiameter = f.drilldiameter;
  r.depth = f.keepout ? KeepOutDepth : f.depthofcut;
  r.tap = 0;
}

// Starts from blankrecord so that fields the caller leaves alone have defined values. The record
// is not stored until Append.
ObjectRecord NewObject(TForm_Zentova& f, int32_t type) {
  TRACE("clk::NewObject");
  ObjectRecord r = blankrecord;
  r.type = type;
  NewObjectAttributes(f, r);
  return r;
}

bool Room(int32_t n) {
  TRACE("clk::Room");
  return Compute->RoomInStores(n);
}

// A full store drops the record without a word, so a step checks Room before it changes anything.
// The new slot starts unrouted, with trace index -1; selected is left to the caller.
void Append(TForm_Zentova& f, const ObjectRecord& r) {
  TRACE("clk::Append");
  if (f.objnum >= MaxObjects) return;
  objects[f.objnum] = r;
  routed[f.objnum] = 0;
  routindex[f.objnum] = -1;
  ++f.objnum;
}

void Tip(TForm_Zentova& f, int entry) {
  TRACE("clk::Tip");
  f.StaticText4->SetCaption(MessageTable[entry]);
}

void TipText(TForm_Zentova& f, const String& text) {
  TRACE("clk::TipText");
  f.StaticText4->SetCaption(text);
}

void PenRed(TForm_Zentova& f) {
  TRACE("clk::PenRed");
  if (!f.maincanvas) return;
  f.maincanvas->Pen->Style = psSolid;
  f.maincanvas->Pen->Color = f.pencolorfunc(clRed, 0);
}

// Leaves the pen in the erasing colour, so whoever calls this must finish with PenRed or later
// drawing will be invisible.
void PenErase(TForm_Zentova& f) {
  TRACE("clk::PenErase");
  if (f.maincanvas) f.maincanvas->Pen->Color = f.pencolorfunc(clBtnFace, 1);
}

// Marker k uses entries 2k and 2k + 1, so marker 2 sits in 4 and 5. The position is kept even
// without a canvas.
void SetMarker(TForm_Zentova& f, int k, double vx, double vy) {
  TRACE("clk::SetMarker");
  f.markerpoints[2 * k] = vx;
  f.markerpoints[2 * k + 1] = vy;
  if (!f.maincanvas) return;
  f.maincanvas->Pen->Color = clGreen;
  DrawObject->Marking(vx, vy);
  PenRed(f);
}

// A negative x means the slot is empty. It is set even when nothing could be drawn, so a second
// call does not redraw the marker.
void EraseMarker(TForm_Zentova& f, int k) {
  TRACE("clk::EraseMarker");
  if (f.markerpoints[2 * k] >= 0 && f.maincanvas) {
    PenErase(f);
    DrawObject->Marking(f.markerpoints[2 * k], f.markerpoints[2 * k + 1]);
    PenRed(f);
  }
  f.markerpoints[2 * k] = -1;
}

// Redraws the last line over itself, so it must run before the anchor or the rubber end is
// changed.
void EraseRubberBand(TForm_Zentova& f) {
  TRACE("clk::EraseRubberBand");
  if (!f.maincanvas) return;
  PenErase(f);
  f.maincanvas->MoveTo(AnchorScreenX(f), AnchorScreenY(f));
  f.maincanvas->LineTo(f.rubberendx, f.rubberendy);
  PenRed(f);
}

void EraseWindowBand(TForm_Zentova& f) {
  TRACE("clk::EraseWindowBand");
  if (!f.maincanvas) return;
  PenErase(f);
  TCanvas* c = f.maincanvas;
  // The window corner shares its stored scroll with the line anchor, so setting that anchor anew
  // while a window is open would shift this corner.
  const int32_t x0 = f.winorix - (f.scrollx - f.anchorscrollx), y0 = f.winoriy - (f.scrolly - f.anchorscrolly);
  c->MoveTo(x0, y0);
  c->LineTo(f.rubberendx, y0);
  c->LineTo(f.rubberendx, f.rubberendy);
  c->LineTo(x0, f.rubberendy);
  c->LineTo(x0, y0);
  PenRed(f);
}

void WindowInMachineUnits(TForm_Zentova& f, int32_t& xmin, int32_t& ymin, int32_t& xmax, int32_t& ymax) {
  TRACE("clk::WindowInMachineUnits");
  const double m = Conv->pixeltomachine;
  // Each corner uses the scroll of its own moment. At zoom 1 and origin 0, a first corner at 100
  // with scroll 0 and an end at 20 with scroll 60 give view 100 and 80; min and max then allow
  // dragging in any direction.
  const int32_t ax = RoundHalfAway(((static_cast<double>(f.winorix) + f.anchorscrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t ay = RoundHalfAway(((static_cast<double>(f.winoriy) + f.anchorscrolly) / f.zoom + f.vieworiginy) * m);
  const int32_t bx = RoundHalfAway(((static_cast<double>(f.rubberendx) + f.scrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t by = RoundHalfAway(((static_cast<double>(f.rubberendy) + f.scrolly) / f.zoom + f.vieworiginy) * m);
  xmin = std::min(ax, bx), xmax = std::max(ax, bx);
  ymin = std::min(ay, by), ymax = std::max(ay, by);
}

void DrawRed(TForm_Zentova& f, const ObjectRecord& r) {
  TRACE("clk::DrawRed");
  if (!f.maincanvas) return;
  PenRed(f);
  DrawRecord(f, r);
}

// Uses the pen as it stands, so the same call draws after PenRed and erases after PenErase. Other
// types draw nothing.
void DrawRecord(TForm_Zentova& f, const ObjectRecord& r) {
  TRACE("clk::DrawRecord");
  if (!f.maincanvas) return;
  switch (r.type) {
    case otLine: DrawObject->Line(r); break;
    case otArc: DrawObject->Circle(r); break;
    case otParabola:
    case otRotatedParabola: DrawObject->Spline(r); break;
    case otPoint: DrawObject->Point(r); break;
    default: break;
  }
}

// Later objects move down one index, so a caller removing several must go from the highest to the
// lowest, as RemoveChords does.
void RemoveObject(TForm_Zentova& f, int32_t i) {
  TRACE("clk::RemoveObject");
  if (i < 0 || i >= f.objnum) return;
  if (routed[i] && routindex[i] >= 0 && routindex[i] < f.tracecnt) {
    Compute->DeleteRoutObjectFromArray(routindex[i], i, true);
  } else {
    // Keeps the routing arrays in step with the objects: removing 2 of 5 moves slots 3 and 4 to 2
    // and 3 and clears slot 4. It runs before DeleteObjectFromArray because it needs the old
    // count.
    for (int32_t j = i; j < f.objnum - 1; ++j) {
      routed[j] = routed[j + 1];
      routindex[j] = routindex[j + 1];
    }
    routed[f.objnum - 1] = 0;
    routindex[f.objnum - 1] = -1;
  }
  Compute->DeleteObjectFromArray(i);
  f.offsetchain.ObjectRemoved(i);
}

// For a rotated parabola r holds the angle in 1/3600 degree, and ti and tf the frame's origin.
// With r = 324000, or 90 degrees, the point (10, 0) lands at about (ti, tf + 10). Rounding is left
// to the caller.
void PlaceFramePoint(const ObjectRecord& o, double x, double y, double& wx, double& wy) {
  const double t = o.r / 3600.0 * ProgramPi / 180.0;
  wx = o.ti + x * std::cos(t) - y * std::sin(t);
  wy = o.tf + x * std::sin(t) + y * std::cos(t);
}

}  // namespace clk
