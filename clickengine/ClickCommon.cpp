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

TForm_Zentova& F() { return *Form_Zentova; }

void ClickToView(int X, int Y, double& vx, double& vy) {
  TRACE("clk::ClickToView");
  const TForm_Zentova& f = F();
  vx = (static_cast<double>(X) + f.scrollx) / f.zoom + f.vieworiginx;
  vy = (static_cast<double>(Y) + f.scrolly) / f.zoom + f.vieworiginy;
}

void GridSnapView(ClickEvent& e, double& vx, double& vy) {
  TRACE("clk::GridSnapView");
  TForm_Zentova& f = F();
  if (f.snapgrid && f.snapon) {
    e.X = Geo->gridpointx;
    e.Y = Geo->gridpointy;
    vx = (f.scrollx + Geo->gridpointrealx) / f.zoom + f.vieworiginx;
    vy = (f.scrolly + Geo->gridpointrealy) / f.zoom + f.vieworiginy;
    return;
  }
  ClickToView(e.X, e.Y, vx, vy);
}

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

void ClickMachineExact(int X, int Y, double& kx, double& ky) {
  TRACE("clk::ClickMachineExact");
  double vx, vy;
  ClickToView(X, Y, vx, vy);
  kx = vx * Conv->pixeltomachine;
  ky = vy * Conv->pixeltomachine;
}

void MachineToClient(int32_t x, int32_t y, int32_t& px, int32_t& py) {
  TRACE("clk::MachineToClient");
  const TForm_Zentova& f = F();
  const double m = Conv->machinetopixel;
  px = RoundHalfAway((x * m - f.vieworiginx) * f.zoom) - f.scrollx;
  py = RoundHalfAway((y * m - f.vieworiginy) * f.zoom) - f.scrolly;
}

void AnchorOnMachine(int32_t x, int32_t y, bool takescroll) {
  TRACE("clk::AnchorOnMachine");
  TForm_Zentova& f = F();
  MachineToClient(x, y, f.orix, f.oriy);
  if (takescroll) {
    f.anchorscrollx = f.scrollx;
    f.anchorscrolly = f.scrolly;
  }
}

void AnchorOnClick(int X, int Y) {
  TRACE("clk::AnchorOnClick");
  TForm_Zentova& f = F();
  f.orix = X;
  f.oriy = Y;
  f.anchorscrollx = f.scrollx;
  f.anchorscrolly = f.scrolly;
}

int32_t AnchorScreenX() { return F().orix - (F().scrollx - F().anchorscrollx); }
int32_t AnchorScreenY() { return F().oriy - (F().scrolly - F().anchorscrolly); }

void NewObjectAttributes(ObjectRecord& r) {
  TRACE("clk::NewObjectAttributes");
  const TForm_Zentova& f = F();
  r.tooldiameter = f.drilldiameter;
  r.depth = f.keepout ? KeepOutDepth : f.depthofcut;
  r.tap = 0;
}

ObjectRecord NewObject(int32_t type) {
  TRACE("clk::NewObject");
  ObjectRecord r = blankrecord;
  r.type = type;
  NewObjectAttributes(r);
  return r;
}

bool Room(int32_t n) {
  TRACE("clk::Room");
  return Compute->RoomInStores(n);
}

void Append(const ObjectRecord& r) {
  TRACE("clk::Append");
  TForm_Zentova& f = F();
  if (f.objnum >= MaxObjects) return;
  objects[f.objnum] = r;
  routed[f.objnum] = 0;
  routindex[f.objnum] = -1;
  ++f.objnum;
}

void Tip(int entry) {
  TRACE("clk::Tip");
  F().StaticText4->SetCaption(MessageTable[entry]);
}

void TipText(const String& text) {
  TRACE("clk::TipText");
  F().StaticText4->SetCaption(text);
}

void PenRed() {
  TRACE("clk::PenRed");
  TForm_Zentova& f = F();
  if (!f.maincanvas) return;
  f.maincanvas->Pen->Style = psSolid;
  f.maincanvas->Pen->Color = f.pencolorfunc(clRed, 0);
}

void PenErase() {
  TRACE("clk::PenErase");
  TForm_Zentova& f = F();
  if (f.maincanvas) f.maincanvas->Pen->Color = f.pencolorfunc(clBtnFace, 1);
}

void SetMarker(int k, double vx, double vy) {
  TRACE("clk::SetMarker");
  TForm_Zentova& f = F();
  f.markerpoints[2 * k] = vx;
  f.markerpoints[2 * k + 1] = vy;
  if (!f.maincanvas) return;
  f.maincanvas->Pen->Color = clGreen;
  DrawObject->Marking(vx, vy);
  PenRed();
}

void EraseMarker(int k) {
  TRACE("clk::EraseMarker");
  TForm_Zentova& f = F();
  if (f.markerpoints[2 * k] >= 0 && f.maincanvas) {
    PenErase();
    DrawObject->Marking(f.markerpoints[2 * k], f.markerpoints[2 * k + 1]);
    PenRed();
  }
  f.markerpoints[2 * k] = -1;
}

void EraseRubberBand() {
  TRACE("clk::EraseRubberBand");
  TForm_Zentova& f = F();
  if (!f.maincanvas) return;
  PenErase();
  f.maincanvas->MoveTo(AnchorScreenX(), AnchorScreenY());
  f.maincanvas->LineTo(f.rubberendx, f.rubberendy);
  PenRed();
}

void EraseWindowBand() {
  TRACE("clk::EraseWindowBand");
  TForm_Zentova& f = F();
  if (!f.maincanvas) return;
  PenErase();
  TCanvas* c = f.maincanvas;
  const int32_t x0 = f.winorix - (f.scrollx - f.anchorscrollx), y0 = f.winoriy - (f.scrolly - f.anchorscrolly);
  c->MoveTo(x0, y0);
  c->LineTo(f.rubberendx, y0);
  c->LineTo(f.rubberendx, f.rubberendy);
  c->LineTo(x0, f.rubberendy);
  c->LineTo(x0, y0);
  PenRed();
}

void WindowInMachineUnits(int32_t& xmin, int32_t& ymin, int32_t& xmax, int32_t& ymax) {
  TRACE("clk::WindowInMachineUnits");
  const TForm_Zentova& f = F();
  const double m = Conv->pixeltomachine;
  const int32_t ax = RoundHalfAway(((static_cast<double>(f.winorix) + f.anchorscrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t ay = RoundHalfAway(((static_cast<double>(f.winoriy) + f.anchorscrolly) / f.zoom + f.vieworiginy) * m);
  const int32_t bx = RoundHalfAway(((static_cast<double>(f.rubberendx) + f.scrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t by = RoundHalfAway(((static_cast<double>(f.rubberendy) + f.scrolly) / f.zoom + f.vieworiginy) * m);
  xmin = std::min(ax, bx), xmax = std::max(ax, bx);
  ymin = std::min(ay, by), ymax = std::max(ay, by);
}

void DrawRed(const ObjectRecord& r) {
  TRACE("clk::DrawRed");
  if (!F().maincanvas) return;
  PenRed();
  DrawRecord(r);
}

void DrawRecord(const ObjectRecord& r) {
  TRACE("clk::DrawRecord");
  if (!F().maincanvas) return;
  switch (r.type) {
    case otLine: DrawObject->Line(r); break;
    case otArc: DrawObject->Circle(r); break;
    case otParabola:
    case otRotatedParabola: DrawObject->Spline(r); break;
    case otPoint: DrawObject->Point(r); break;
    default: break;
  }
}

void RemoveObject(int32_t i) {
  TRACE("clk::RemoveObject");
  TForm_Zentova& f = F();
  if (i < 0 || i >= f.objnum) return;
  if (routed[i] && routindex[i] >= 0 && routindex[i] < f.tracecnt) {
    Compute->DeleteRoutObjectFromArray(routindex[i], i, true);
  } else {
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

void PlaceFramePoint(const ObjectRecord& o, double x, double y, double& wx, double& wy) {
  const double t = o.r / 3600.0 * ProgramPi / 180.0;
  wx = o.ti + x * std::cos(t) - y * std::sin(t);
  wy = o.tf + x * std::sin(t) + y * std::cos(t);
}

}  // namespace clk
