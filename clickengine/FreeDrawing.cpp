// Drawing by free clicks: line chains, circles from centre and rubber band, arcs and
// parabolas through three points, and points. A click lands where it is, or on the
// nearest grid point with the grid snap.
#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Conv.h"
#include "model/ConstructionFlags.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

using namespace clk;

namespace {

// The point of the click after the grid snap: view units and machine units.
struct ClickPoint {
  double vx, vy;
  int32_t x, y;
};

ClickPoint TakePoint(ClickEvent& e) {
  TRACE("TakePoint");
  ClickPoint p;
  GridSnapView(e, p.vx, p.vy);
  ViewToMachine(p.vx, p.vy, p.x, p.y);
  return p;
}

}  // namespace

// ---- Line chain

void FirstLinePointStep(ClickEvent& e) {
  TRACE("FirstLinePointStep");
  TForm_Zentova& f = e.f;
  if (!Room(1)) return;
  Tip(f, 2);
  const ClickPoint p = TakePoint(e);
  EraseRubberBand(f);
  AnchorOnClick(f, e.X, e.Y);
  objects[f.objnum].x1 = p.x;
  objects[f.objnum].y1 = p.y;
  f.chaincount = 1;
  f.oriset = true;
}

// The segment from the chain's last point to (x, y): appended, or in the focus-point
// state only recorded for the command's own step.
void CompleteChainSegment(TForm_Zentova& f, int32_t x, int32_t y) {
  TRACE("CompleteChainSegment");
  ++f.chaincount;
  ObjectRecord& slot = objects[f.objnum];
  if (f.chaincount != 2 && f.objnum >= 1) {
    slot.x1 = objects[f.objnum - 1].x2;
    slot.y1 = objects[f.objnum - 1].y2;
  }
  slot.x2 = x, slot.y2 = y;
  if (f.copyseg) {
    f.clickx = x;
    f.clicky = y;
    return;
  }
  slot.type = otLine;
  NewObjectAttributes(f, slot);
  routed[f.objnum] = 0;
  routindex[f.objnum] = -1;
  ++f.objnum;
  DrawObject->Undo();
}

void SecondLinePointStep(ClickEvent& e) {
  TRACE("SecondLinePointStep");
  TForm_Zentova& f = e.f;
  if (f.snapgrid && f.snapon && !f.copyseg) EraseRubberBand(f);
  double vx, vy;
  GridSnapView(e, vx, vy);
  if (e.X == f.orix && e.Y == f.oriy && !f.copyseg) return;
  if (!f.copyseg && !Room(1)) return;
  if (!f.copyseg && f.maincanvas) {
    PenRed(f);
    f.maincanvas->MoveTo(AnchorScreenX(f), AnchorScreenY(f));
    f.maincanvas->LineTo(e.X, e.Y);
  }
  if (f.copyseg && !f.pasteseg) SetMarker(f, 0, vx, vy);
  int32_t x, y;
  ViewToMachine(vx, vy, x, y);
  CompleteChainSegment(f, x, y);
  AnchorOnClick(f, e.X, e.Y);
  Attribute->UpdateDisplayOfCursorPosition(e.X, e.Y);
}

// ---- Circle from the centre and the rubber band's radius

void FirstSegmentPointCircleStep(ClickEvent& e) {
  TRACE("FirstSegmentPointCircleStep");
  TForm_Zentova& f = e.f;
  Tip(f, 39);
  const ClickPoint p = TakePoint(e);
  AnchorOnClick(f, e.X, e.Y);
  f.rubberendx = e.X;
  f.rubberendy = e.Y;
  SetMarker(f, 0, p.vx, p.vy);
  f.firstpointx = p.x;
  f.firstpointy = p.y;
  f.oriset = true;
}

// Appends the full circle of radius r about the first point.
void AppendFullCircle(TForm_Zentova& f, int32_t r) {
  TRACE("AppendFullCircle");
  ObjectRecord c = NewObject(f, otArc);
  c.xc = f.firstpointx;
  c.yc = f.firstpointy;
  c.r = r;
  c.x1 = c.x2 = f.firstpointx + r;
  c.y1 = c.y2 = f.firstpointy;
  c.ti = 0;
  c.tf = FullCircle;
  Append(f, c);
  DrawRed(f, c);
  DrawObject->Undo();
}

void SecondSegmentPointCircleStep(ClickEvent& e) {
  TRACE("SecondSegmentPointCircleStep");
  TForm_Zentova& f = e.f;
  if (!Room(1)) return;
  Tip(f, 40);
  TakePoint(e);
  EraseMarker(f, 0);
  const double radius = f.rubberradius > 0 ? f.rubberradius : 1.0;
  AppendFullCircle(f, Conv->PixToMachDbl(radius));
  f.oriset = false;
}

// ---- Arc through three points

void FirstSegmentPointArcStep(ClickEvent& e) {
  TRACE("FirstSegmentPointArcStep");
  TForm_Zentova& f = e.f;
  Tip(f, 3);
  const ClickPoint p = TakePoint(e);
  f.orix = e.X, f.oriy = e.Y;
  f.rubberendx = e.X, f.rubberendy = e.Y;
  SetMarker(f, 0, p.vx, p.vy);
  f.firstpointx = p.x, f.firstpointy = p.y;
  f.oriset = true;
}

void SecondSegmentPointArcStep(ClickEvent& e) {
  TRACE("SecondSegmentPointArcStep");
  TForm_Zentova& f = e.f;
  Tip(f, 4);
  const ClickPoint p = TakePoint(e);
  Attribute->UpdateDisplayOfCursorPosition(e.X, e.Y);
  f.pt2set = true;
  f.secondpixx = e.X, f.secondpixy = e.Y;
  SetMarker(f, 1, p.vx, p.vy);
  f.secondpointx = p.x, f.secondpointy = p.y;
}

// The arc through the first, second and third points; an undo level when it was made.
void BuildArc(TForm_Zentova& f) {
  TRACE("BuildArc");
  if (f.objnum >= MaxObjects) {
    Room(1);
    return;
  }
  ObjectRecord& slot = objects[f.objnum];
  NewObjectAttributes(f, slot);
  DrawObject->ArcUsing3Points(f.firstpointx, f.firstpointy, f.secondpointx, f.secondpointy, f.thirdpointx,
                              f.thirdpointy, true);
  if (invalidarc) {
    invalidarc = false;
    return;
  }
  routed[f.objnum - 1] = 0;
  routindex[f.objnum - 1] = -1;
  DrawObject->Undo();
}

void ThirdSegmentPointArcStep(ClickEvent& e) {
  TRACE("ThirdSegmentPointArcStep");
  TForm_Zentova& f = e.f;
  if (!Room(1)) return;
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  Tip(f, 5);
  const ClickPoint p = TakePoint(e);
  Attribute->UpdateDisplayOfCursorPosition(e.X, e.Y);
  f.thirdpointx = p.x, f.thirdpointy = p.y;
  BuildArc(f);
  f.oriset = f.pt2set = false;
  f.orix = e.X, f.oriy = e.Y;
  f.secondpixx = f.secondpixy = 0;
}

// ---- Parabola through three points

void FirstSegmentSplineStep(ClickEvent& e) {
  TRACE("FirstSegmentSplineStep");
  TForm_Zentova& f = e.f;
  Tip(f, f.tangent2pts ? 247 : 62);
  const ClickPoint p = TakePoint(e);
  f.orix = e.X, f.oriy = e.Y;
  SetMarker(f, 0, p.vx, p.vy);
  f.firstpointx = p.x, f.firstpointy = p.y;
  f.oriset = true;
}

void SecondSegmentSplineStep(ClickEvent& e) {
  TRACE("SecondSegmentSplineStep");
  TForm_Zentova& f = e.f;
  Tip(f, f.tangent2pts ? 26 : 64);
  const ClickPoint p = TakePoint(e);
  f.pt2set = true;
  f.secondpixx = e.X, f.secondpixy = e.Y;
  SetMarker(f, 1, p.vx, p.vy);
  f.secondpointx = p.x, f.secondpointy = p.y;
}

// The parabola through three points (machine units), drawn, with an undo level when it
// was made.
void BuildParabola(TForm_Zentova& f, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y) {
  TRACE("BuildParabola");
  if (f.objnum >= MaxObjects) {
    Room(1);
    return;
  }
  NewObjectAttributes(f, objects[f.objnum]);
  DrawObject->SpineUsing3Points(p1x, p1y, p2x, p2y, p3x, p3y, true, f.horizontalparabola);
  if (invalidparabola) {
    invalidparabola = false;
    return;
  }
  routed[f.objnum - 1] = 0;
  routindex[f.objnum - 1] = -1;
  DrawRed(f, objects[f.objnum - 1]);
  DrawObject->Undo();
}

void ThirdSegmentSplineStep(ClickEvent& e) {
  TRACE("ThirdSegmentSplineStep");
  TForm_Zentova& f = e.f;
  if (!Room(1)) return;
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  Tip(f, 65);
  const ClickPoint p = TakePoint(e);
  f.thirdpointx = p.x, f.thirdpointy = p.y;
  BuildParabola(f, f.firstpointx, f.firstpointy, f.secondpointx, f.secondpointy, f.thirdpointx, f.thirdpointy);
  f.oriset = f.pt2set = false;
  f.orix = e.X, f.oriy = e.Y;
  f.secondpixx = f.secondpixy = 0;
}

// ---- Points

// Appends a point object carrying the current tap number and pushes an undo level.
void AppendPointObject(TForm_Zentova& f, int32_t x, int32_t y, bool undo) {
  TRACE("AppendPointObject");
  if (!Room(1)) return;
  ObjectRecord p = NewObject(f, otPoint);
  p.x1 = p.x2 = x;
  p.y1 = p.y2 = y;
  p.tap = f.tapnumber;
  Append(f, p);
  DrawRed(f, p);
  if (undo) DrawObject->Undo();
}

void PointStep(ClickEvent& e) {
  TRACE("PointStep");
  TForm_Zentova& f = e.f;
  const int X = e.X, Y = e.Y;
  const ClickPoint p = TakePoint(e);
  e.X = X, e.Y = Y;  // the grid point gives the position only
  AppendPointObject(f, p.x, p.y, true);
}
