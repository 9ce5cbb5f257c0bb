// The drawing area's pointer: the mouse-down dispatch, the mouse-move processing (the
// readout, the object under the cursor, the rubber bands of the running command, the
// cursor shape) and the wheel.
#include "input/Input.h"
#include <QRect>
#include <algorithm>
#include <cmath>

#include "core/Hooks.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/KeptLayer.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"

namespace {

// The per-move flags: a band or preview was drawn (the objects under it are drawn again),
// and the move must end with a full repaint.
struct MoveFlags {
  bool bandsdrawn = false;
  bool repaintneeded = false;
  // The pixels the bands changed: the objects are drawn again only there, unless the
  // whole area changed (a picture or a circle under the band).
  QRect changed;
  bool changedall = false;
};

// Adds the box of a band segment, widened by the pen, to what the move changed.
void BandTouched(MoveFlags& m, const TCanvas* c, int x1, int y1, int x2, int y2) {
  const int pad = std::max(c->Pen->Width, 1) + 2;
  m.changed |= QRect(QPoint(std::min(x1, x2) - pad, std::min(y1, y2) - pad),
                     QPoint(std::max(x1, x2) + pad, std::max(y1, y2) + pad));
}

// A machine-unit distance as client pixels at the current zoom.
int32_t DistanceInPixels(double d, double zoom) {
  return RoundHalfAway(RoundHalfAway(std::trunc(d) * zoom) * Conv->machinetopixel);
}

void DrawBackgroundPicture(TForm_Zentova* f) {
  const MainWindowLink& link = CurrentMainWindowLink();
  if (link.drawbackground && f->maincanvas) link.drawbackground(f->maincanvas, f->scrollx, f->scrolly);
}

// The background picture under a band, once per move.
void BackgroundUnderBand(TForm_Zentova* f, MoveFlags& m) {
  if (f->BackgroundBitmapShown() && !m.bandsdrawn) {
    DrawBackgroundPicture(f);
    m.changedall = true;
  }
  m.bandsdrawn = true;
}

void Segment(TCanvas* c, int x1, int y1, int x2, int y2) {
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

TColor BandColour(TForm_Zentova* f) { return f->pencolorfunc(f->keepout ? clHighlight : clRed, 0); }

// The line from the anchor to the cursor: the previous one erased in the background
// colour, the new one drawn.
void LineBand(TForm_Zentova* f, int X, int Y, MoveFlags& m) {
  TCanvas* c = f->maincanvas;
  if (!f->copyseg) {
    const int ax = f->orix - (f->scrollx - f->anchorscrollx);
    const int ay = f->oriy - (f->scrolly - f->anchorscrolly);
    BandTouched(m, c, ax, ay, f->rubberendx, f->rubberendy);
    BandTouched(m, c, ax, ay, X, Y);
    c->Pen->Color = f->pencolorfunc(clBtnFace, 1);
    Segment(c, ax, ay, f->rubberendx, f->rubberendy);
    c->Pen->Color = BandColour(f);
    Segment(c, ax, ay, X, Y);
  }
  f->rubberendx = X;
  f->rubberendy = Y;
}

// A full circle record of radius r (view units) about the centre (view units), in
// machine units.
ObjectRecord BandCircle(double cx, double cy, double r) {
  Conv->PixelToMachineDouble(cx + r, cy, cx + r, cy, cx, cy, r, 0, 360, 4);
  const ConvIntRecord& m = convresult.machine;
  ObjectRecord rec = blankrecord;
  rec.x1 = m.x1, rec.y1 = m.y1, rec.x2 = m.x2, rec.y2 = m.y2;
  rec.r = m.r, rec.ti = m.ti, rec.tf = m.tf, rec.type = 4;
  rec.xc = Conv->PixToMachDbl(cx);
  rec.yc = Conv->PixToMachDbl(cy);
  return rec;
}

void DrawOnlyCircle(TForm_Zentova* f, const ObjectRecord& rec) {
  const uint8_t e = f->erasepass, d = f->drawpass;
  f->erasepass = 0;
  f->drawpass = 1;
  DrawObject->Circle(rec);
  f->erasepass = e;
  f->drawpass = d;
}

// The frame of the drawing area, drawn again over a circle band that may have crossed it.
void DrawingAreaFrame(TForm_Zentova* f) {
  TCanvas* c = f->maincanvas;
  const DrawingAreaGeometry g = CurrentDrawingArea();
  const int r = g.clientwidth - g.vbarwidth - 1, b = g.clientheight - g.hbarheight - 1;
  c->Pen->Color = clBtnShadow;
  Segment(c, 0, 0, 0, b);
  Segment(c, 0, b, r, b);
  Segment(c, 0, 0, r, 0);
  Segment(c, r, 0, r, b);
  if (f->statuslineshown) Segment(c, 0, g.readouttop - 1, r, g.readouttop - 1);
}

// The circle from the anchor through the cursor (or the grid point under it).
void CircleBand(TForm_Zentova* f, int X, int Y, int32_t R, int32_t B, MoveFlags& m) {
  const double cx = (f->orix + f->anchorscrollx) / f->zoom + f->vieworiginx;
  const double cy = (f->oriy + f->anchorscrolly) / f->zoom + f->vieworiginy;
  TCanvas* c = f->maincanvas;
  m.changedall = true;
  if (f->rubberradius != 0) {
    c->Pen->Color = f->pencolorfunc(clBtnFace, 1);
    DrawOnlyCircle(f, BandCircle(cx, cy, f->rubberradius));
  }
  c->Pen->Color = BandColour(f);
  const bool ongrid = f->snapgrid && f->snapon;
  const double px = ongrid ? Geo->gridpointrealx : X;
  const double py = ongrid ? Geo->gridpointrealy : Y;
  const double vx = (px + f->scrollx) / f->zoom + f->vieworiginx;
  const double vy = (py + f->scrolly) / f->zoom + f->vieworiginy;
  const double square = std::trunc((vx - cx) * (vx - cx) + (vy - cy) * (vy - cy));
  if (square > 1e-6) {
    const double r = std::sqrt(square);
    f->rubbercircle = BandCircle(cx, cy, r);
    DrawOnlyCircle(f, f->rubbercircle);
    f->rubberendx = X;
    f->rubberendy = Y;
    // The centre in absolute pixels against the work area's far edges.
    const double ax = f->orix + f->anchorscrollx, ay = f->oriy + f->anchorscrolly;
    if (ax + r * f->zoom > R || ay + r * f->zoom > B)
      m.repaintneeded = true;
    else if (ax + f->rubberradius * f->zoom > R || ay + f->rubberradius * f->zoom > B)
      f->refreshrequest = true;
    f->rubberradius = r;
  }
  DrawingAreaFrame(f);
}

bool OpeningWindow(const TForm_Zentova* f) {
  const bool selecting = f->eraseseg || f->copyseg || f->mirrorseg || f->rotateseg || f->routprofsemiauto ||
                         f->scalesel || f->modify || f->eraserout || f->protrusion || f->offsetauto;
  return (selecting && f->winchk && f->winoriset) || (f->zoomwin && f->winoriset);
}

// The four sides of the selection or zoom window, each erased at the previous end and
// drawn at the cursor.
void WindowBand(TForm_Zentova* f, int X, int Y, MoveFlags& m) {
  TCanvas* c = f->maincanvas;
  const int cx = f->winorix - (f->scrollx - f->anchorscrollx);
  const int cy = f->winoriy - (f->scrolly - f->anchorscrolly);
  const int px = f->rubberendx, py = f->rubberendy;
  BandTouched(m, c, cx, cy, px, py);
  BandTouched(m, c, cx, cy, X, Y);
  const TColor background = f->pencolorfunc(clBtnFace, 1), red = f->pencolorfunc(clRed, 0);
  auto side = [&](int x1, int y1, int x2, int y2, int nx1, int ny1, int nx2, int ny2) {
    c->Pen->Color = background;
    Segment(c, x1, y1, x2, y2);
    c->Pen->Color = red;
    Segment(c, nx1, ny1, nx2, ny2);
  };
  side(cx, cy, px, cy, cx, cy, X, cy);
  side(cx, cy, cx, py, cx, cy, cx, Y);
  side(cx, py, px, py, cx, Y, X, Y);
  side(px, cy, px, py, X, cy, X, Y);
  f->rubberendx = X;
  f->rubberendy = Y;
}

// Every object again, first in the erase pass, then in the draw pass. Only the pixels
// the bands changed can differ from what the objects leave, so the drawing is limited
// to them; after a scroll the erase pass touches everything.
void RedrawUnderBands(TForm_Zentova* f, const MoveFlags& m) {
  const bool limited = !m.changedall && !ScrollChangedSincePaint();
  if (limited) f->maincanvas->SetClipRect(m.changed.isNull() ? QRect(-2, -2, 1, 1) : m.changed);
  const uint8_t e = f->erasepass, d = f->drawpass;
  for (int pass = 0; pass < 2; ++pass) {
    f->erasepass = pass == 0;
    f->drawpass = pass == 1;
    if (f->showroutarrows) DrawObject->DrawRoutingArrow(true);
    if (f->showgrid) DrawObject->Grid(f->gridstep, 1);
    DrawObject->AllObjects();
  }
  f->erasepass = e;
  f->drawpass = d;
  if (limited) f->maincanvas->SetClipRect(QRect());
}

// The objects nearest the cursor: the search that skips nothing, then the one with the
// running command's filters; a grid point may come nearer than the object.
void NearTest(TForm_Zentova* f, int X, int Y) {
  const double vx = (X + f->scrollx) / f->zoom + f->vieworiginx;
  const double vy = (Y + f->scrolly) / f->zoom + f->vieworiginy;
  const int32_t mx = Conv->PixToMachDbl(vx), my = Conv->PixToMachDbl(vy);
  double d = Compute->MinimumDistanceConsideringAllObjectsInclRout(mx, my, true);
  f->neardistinclrout = DistanceInPixels(d, f->zoom);
  f->nearobjinclrout = f->nearobj;
  d = Compute->MinimumDistanceConsideringAllObjects(mx, my, true);
  f->neardist = DistanceInPixels(d, f->zoom);
  if (f->showgrid && f->snapgrid) {
    const double gx = X - Geo->gridpointx, gy = Y - Geo->gridpointy;
    const int32_t g = RoundHalfAway(std::sqrt(gx * gx + gy * gy) * std::sqrt(f->zoom));
    if (g < f->neardist) f->neardist = g;
  }
}

}  // namespace

// The main window's OnMouseMove; its trace entry opens each mouse-move run of the trace
// file, as ComputeClass::endofmousemove closes it.
void TForm_Zentova::MseMoved(TObject* Sender, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::MseMoved");
  input::MseMovedfunc(*this, X, Y);
  Compute->endofmousemove();
}

namespace input {
void MseMovedfunc(TForm_Zentova& f, int X, int Y) {
  TRACE("input::MseMovedfunc");
  f.lastmousepos.prevx = f.lastmousepos.x;
  f.lastmousepos.prevy = f.lastmousepos.y;
  f.lastmousepos.x = X;
  f.lastmousepos.y = Y;
  const bool linelive = f.oriset && f.drawline && !f.copyseg;
  const bool circlelive = f.oriset && f.drawcircle;
  if (X == f.lastmousepos.prevx && Y == f.lastmousepos.prevy && !f.firstpaintpending && !linelive && !circlelive) return;
  if (!f.maincanvas) return;

  const int32_t R = RoundHalfAway((f.workwidthpixels - 1) - f.vieworiginx * f.zoom);
  const int32_t B = RoundHalfAway((f.workheightpixels - 1) - f.vieworiginy * f.zoom);
  MoveFlags m;

  f.mergedragging = f.copyseg && f.drawline && f.mergesel && f.oriset && f.pasteseg;
  f.copydragging = f.copyseg && f.copysegsel && f.pasteseg && f.drawline && f.oriset;
  f.rotatedragging = f.rotateseg && f.mirrorsegsel && f.pasteseg && f.drawline && f.oriset;
  const bool dragging = f.mergedragging || f.copydragging || f.rotatedragging;
  if (dragging) m.bandsdrawn = m.changedall = true;

  if (X > R - f.scrollx || Y > B - f.scrolly)
    m.repaintneeded = true;
  else if (f.lastmousepos.prevx > R - f.scrollx || f.lastmousepos.prevy > B - f.scrolly)
    f.refreshrequest = true;

  if (f.BackgroundBitmapShown() && m.bandsdrawn) DrawBackgroundPicture(&f);
  Attribute->UpdateDisplayOfCursorPosition(X, Y);

  // A line or window band drawn under the kept drawing leaves the objects as they are:
  // they need not be drawn again over it.
  const bool thinband = f.maincanvas->Pen->Width <= 1 && f.maincanvas->Pen->Style == psSolid;
  const bool lineorwindow = !circlelive && (linelive || OpeningWindow(&f));
  const QImage* under = lineorwindow && thinband && !dragging && !f.BackgroundBitmapShown() && !ScrollChangedSincePaint()
                            ? CurrentKeptLayer()
                            : nullptr;
  f.maincanvas->SetUnderlay(under);
  rubberbandlive = f.oriset;
  if (f.oriset) {
    BackgroundUnderBand(&f, m);
    if (f.drawline) LineBand(&f, X, Y, m);
    if (f.drawcircle) CircleBand(&f, X, Y, R, B, m);
  } else {
    f.rubberradius = 0;
  }
  if (OpeningWindow(&f)) {
    BackgroundUnderBand(&f, m);
    WindowBand(&f, X, Y, m);
  }
  f.maincanvas->SetUnderlay(nullptr);
  if (under && !m.changedall) m.bandsdrawn = false;

  if (f.mergedragging) CallHook(programhooks.mergepreview, f, X, Y);
  if (f.copydragging) CallHook(programhooks.copypreview, f, X, Y);
  if (f.rotatedragging) CallHook(programhooks.rotatepreview, f, X, Y);
  if (m.bandsdrawn) RedrawUnderBands(&f, m);
  if (m.repaintneeded || dragging)
    Attribute->UpdateFillExtArea();
  else
    Attribute->UpdateBorder();

  Compute->ClosestGridPoint(X, Y, f.gridstep);
  NearTest(&f, X, Y);
  if (f.neardist < 10 && f.snapon)
    Attribute->CursorTurnToCross();
  else
    Attribute->CursorTurnToDrag();

  f.paintedzoom = f.zoom;
  f.paintedoriginx = f.vieworiginx;
  f.paintedoriginy = f.vieworiginy;
  f.paintedscrollx = f.scrollx;
  f.paintedscrolly = f.scrolly;

  f.maincanvas->Pen->Color = clGreen;
  for (int k = 0; k < 2; ++k)
    if (f.markerpoints[2 * k] >= 0) DrawObject->Marking(f.markerpoints[2 * k], f.markerpoints[2 * k + 1]);
  f.maincanvas->Pen->Color = f.pencolorfunc(clRed, 0);
}
}  // namespace input

namespace {

// Moves the vertical scroll bar by delta within 0 .. its height - 48 and redraws the
// scrolled view at once: a wheel step shows in the next frame, not at the next tick.
void WheelScroll(TForm_Zentova* f, int delta) {
  TScrollBar* bar = f->ScrollBar2;
  const int maximum = bar->Height() - 48;
  bar->SetMax(maximum);
  int position = bar->Position() + delta;
  if (position > maximum) position = maximum;
  if (position < 0) position = 0;
  bar->SetPosition(position);
  if (position != f->paintedscrolly) f->VertScrollfunc();
}

}  // namespace

namespace input {
void MseWheelDown(TForm_Zentova& f, TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
  TRACE("input::MseWheelDown");
  WheelScroll(&f, f.wheelscroll);
}

void MseWheelUp(TForm_Zentova& f, TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
  TRACE("input::MseWheelUp");
  WheelScroll(&f, -f.wheelscroll);
}
}  // namespace input
