// The full repaint of the drawing area, the work-area border, the live rubber bands,
// the cursor shape and the cursor position readout.
#include <algorithm>

#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "platform/Controls.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/KeptLayer.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"

namespace {

// The work size in cm (it is held in the selected unit).
double WorkCm(double size) { return Conv->unitmetric ? size : size * 2.54; }

// Fills (l, t, r, b) with the brush: pixels l to r - 1 and t to b - 1.
void Fill(TCanvas* canvas, int l, int t, int r, int b) { canvas->FillRect(TRect{l, t, r, b}); }

// The list needs at least one point, because the first is read before the loop tests for the end.
void Polyline(TCanvas* canvas, std::initializer_list<TPoint> pts) {
  auto it = pts.begin();
  canvas->MoveTo(it->x, it->y);
  for (++it; it != pts.end(); ++it) canvas->LineTo(it->x, it->y);
}

}  // namespace

// Paints from the back forward: background, arrows, grid and objects, then the ground outside the
// work rectangle, the frame, the rubber bands, the border and the markers. Each step may cover
// what an earlier one left, so the order matters. Without a main state or a canvas it does
// nothing.
void ZentovaAttributeClass::UpdateFillExtArea() {
  TRACE("ZentovaAttributeClass::UpdateFillExtArea");
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s ? s->maincanvas : nullptr;
  if (!canvas) return;
  const DrawingAreaGeometry g = CurrentDrawingArea();
  const TColor background = s->pencolorfunc(clBtnFace, 1);
  const TColor buttonface = s->pencolorfunc(clBtnFace, 0);
  const int right = g.vbarleft - 1, bottom = g.hbartop - 1;
  const int framer = g.clientwidth - g.vbarwidth - 1, frameb = g.clientheight - g.hbarheight - 1;
  // X and Y are the last column and row of the work rectangle before scrolling; the screen
  // position is X - scrollx. With 1001 work pixels, an origin of 100 and a zoom of 2, X is 1000 -
  // 200 = 800.
  const int32_t X = RoundHalfAway((s->workwidthpixels - 1) - s->vieworiginx * s->zoom);
  const int32_t Y = RoundHalfAway((s->workheightpixels - 1) - s->vieworiginy * s->zoom);

  // The background cleared: all of it after a zoom, the work rectangle on a full refresh.
  // Where the kept layer serves and nothing is drawn under it, it lays the objects over
  // the background in one pass instead.
  bool cleared = false;
  TRect blank{0, 0, 0, 0};
  // The painted zoom and origin recorded here are what the strips below and UpdateBorder later use
  // to find where the work edge stood.
  if (s->zoom != s->paintedzoom) {
    canvas->Brush->Color = background;
    blank = TRect{0, 0, g.clientwidth - 1, g.clientheight - 1};
    cleared = true;
    s->paintedzoom = s->zoom;
    s->paintedoriginx = s->vieworiginx;
    s->paintedoriginy = s->vieworiginy;
  } else if (s->fullrefresh) {
    canvas->Brush->Color = background;
    // The subtraction is done in 64 bits so that it cannot overflow before the client size caps
    // it. With X 800 and scrollx 100, r is 705 and the last column cleared is 704.
    const int r = std::min<int64_t>(int64_t(X) - s->scrollx + 5, g.clientwidth - 1);
    const int b = std::min<int64_t>(int64_t(Y) - s->scrolly + 5, g.clientheight - 1);
    if (r > 0 && b > 0) blank = TRect{0, 0, r, b};
    cleared = true;
    const MainWindowLink& link = CurrentMainWindowLink();
    // The first call passes no canvas and only its answer counts. On true the colour goes down at
    // once and blank is emptied, since clearing later with the objects would wipe out the
    // background that the second call draws.
    if (link.drawbackground && link.drawbackground(nullptr, s->scrollx, s->scrolly)) {
      Fill(canvas, blank.Left, blank.Top, blank.Right, blank.Bottom);
      blank = TRect{0, 0, 0, 0};
      link.drawbackground(canvas, s->scrollx, s->scrolly);
    }
  }
  // TRect leaves out its right and bottom edges while QRect's corners are included, hence the - 1.
  // An all-zero blank becomes a QRect of no width or height.
  const QRect blankpixels(QPoint(blank.Left, blank.Top), QPoint(blank.Right - 1, blank.Bottom - 1));

  // Arrows, grid and objects in a draw-only pass.
  if (cleared || s->scrollpending) {
    // DrawThroughKeptLayer refuses unless erasepass is 0 and drawpass is set, so both are set
    // before it is asked.
    s->erasepass = 0;
    s->drawpass = 1;
    // Through the kept layer, which follows the scroll offsets too; a repaint while a
    // scroll waits for its redraw draws everything.
    if (s->scrollpending || !DrawThroughKeptLayer(blankpixels, background)) {
      Fill(canvas, blank.Left, blank.Top, blank.Right, blank.Bottom);
      if (s->showroutarrows) DrawObject->DrawRoutingArrow(true);
      if (s->showgrid) DrawObject->Grid(s->gridstep, 1);
      DrawObject->AllObjects();
    }
    s->erasepass = 1;
    s->drawpass = 1;
  }

  // Uncover the strips right of and below the work rectangle as it stood before a
  // scroll.
  if (s->scrollpending && (s->scrollx != s->paintedscrollx || s->scrolly != s->paintedscrolly)) {
    // The old edge is worked out from the painted zoom, origin and offsets, not the current ones.
    // A work width of 30 cm at 40 pixels per cm and zoom 1.5 gives 1800 - 1 = 1799; less an origin
    // of 100 * 1.5, xp is 1649.
    const double wp = TruncSat(WorkCm(s->workwidth) * s->pixelspercm * s->paintedzoom) - 1;
    const double hp = TruncSat(WorkCm(s->workheight) * s->pixelspercm * s->paintedzoom) - 1;
    const int32_t xp = RoundHalfAway(wp - s->paintedoriginx * s->paintedzoom);
    const int32_t yp = RoundHalfAway(hp - s->paintedoriginy * s->paintedzoom);
    canvas->Brush->Color = buttonface;
    Fill(canvas, xp - s->paintedscrollx + 5, 0, right, bottom);
    Fill(canvas, 1, yp - s->paintedscrolly + 5, right, bottom);
    canvas->Brush->Color = background;
  }

  // Outside the work rectangle.
  const int ox = std::max<int64_t>(0, int64_t(X) - s->scrollx + 1);
  const int oy = std::max<int64_t>(0, int64_t(Y) - s->scrolly + 1);
  const TColor outside = machinekind >= FirstDesignKind ? buttonface : s->pencolorfunc(clRed, 0);
  canvas->Brush->Color = outside;
  // Starts at the column where the full refresh's clearing stops: with X 800 and scrollx 100, ox
  // is 701 and the fill begins at 705, just after the last cleared column.
  if (ox < right) Fill(canvas, ox + 4, 0, right, bottom);
  if (oy < bottom) Fill(canvas, 1, oy + 4, right, bottom);
  canvas->Brush->Color = background;

  // Frame of the drawing area.
  canvas->Pen->Color = clBtnShadow;
  // The two paths share their end points and together close the frame. They follow the fills,
  // which reach row 0 and would cover the top side.
  Polyline(canvas, {{0, 0}, {0, frameb}, {framer, frameb}});
  Polyline(canvas, {{0, 0}, {framer, 0}, {framer, frameb}});
  if (s->statuslineshown) Polyline(canvas, {{0, g.readouttop - 1}, {framer, g.readouttop - 1}});

  // Rubber bands and the border.
  s->linewindowcirclemousedrawfunc();
  UpdateBorder();

  // Marker points.
  canvas->Pen->Color = clGreen;
  // The markers are stored as x, y pairs, so the second one is read from places 2 and 3. A
  // negative x means that marker is not drawn.
  for (int k = 0; k < 2; ++k)
    if (s->markerpoints[2 * k] >= 0) DrawObject->Marking(s->markerpoints[2 * k], s->markerpoints[2 * k + 1]);
  canvas->Pen->Color = s->pencolorfunc(clRed, 0);
}

// Wipes the border at its painted position where needed, then draws it at the current one.
// MainState must be set; only the canvas is checked.
void ZentovaAttributeClass::UpdateBorder() {
  TRACE("ZentovaAttributeClass::UpdateBorder");
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s->maincanvas;
  if (!canvas) return;
  // Scrolling back moves the work edge right or down, leaving the old line inside the work
  // rectangle, where the outside fills do not reach. With the edge at 800, going from offset 100
  // to 60 moves it from 700 to 740, and the line at 700 must be wiped.
  if (s->scrollx < s->paintedscrollx || s->scrolly < s->paintedscrolly || machinekind >= FirstDesignKind) {
    const double wp = TruncSat(WorkCm(s->workwidth) * s->pixelspercm * s->paintedzoom) - 1;
    const double hp = TruncSat(WorkCm(s->workheight) * s->pixelspercm * s->paintedzoom) - 1;
    const int x = RoundHalfAway(wp - s->paintedoriginx * s->paintedzoom) - s->paintedscrollx;
    const int y = RoundHalfAway(hp - s->paintedoriginy * s->paintedzoom) - s->paintedscrolly;
    canvas->Pen->Color = s->pencolorfunc(clBtnFace, 0);
    Polyline(canvas, {{0, 0}, {0, y}, {x, y}, {x, 0}, {0, 0}});
  }
  const int x = RoundHalfAway((s->workwidthpixels - 1) - s->vieworiginx * s->zoom) - s->scrollx;
  const int y = RoundHalfAway((s->workheightpixels - 1) - s->vieworiginy * s->zoom) - s->scrolly;
  canvas->Pen->Color = s->pencolorfunc(clBtnShadow, 0);
  // Comes after the wipe because both outlines share the sides at column 0 and row 0, which would
  // otherwise stay in the wiping colour.
  Polyline(canvas, {{0, 0}, {0, y}, {x, y}, {x, 0}, {0, 0}});
}

void ZentovaMainState::linewindowcirclemousedrawfunc() {
  TRACE("ZentovaMainState::linewindowcirclemousedrawfunc");
  ZentovaMainState* s = this;
  TCanvas* canvas = s->maincanvas;
  if (!canvas) return;
  // The anchors are screen positions taken at the anchor offsets, so they are moved by the scroll
  // since then: 200 taken at offset 50 stands at 170 once the offset is 80. The moving end is used
  // as it is.
  const int ax = s->orix - (s->scrollx - s->anchorscrollx), ay = s->oriy - (s->scrolly - s->anchorscrolly);
  const int cx = s->winorix - (s->scrollx - s->anchorscrollx), cy = s->winoriy - (s->scrolly - s->anchorscrolly);
  const int ex = s->rubberendx, ey = s->rubberendy;
  const TColor previewcolour = s->keepout ? s->pencolorfunc(clHighlight, 0) : s->pencolorfunc(clRed, 0);
  if (s->oriset && s->drawline && !s->copyseg) {
    canvas->Pen->Color = previewcolour;
    canvas->MoveTo(ax, ay);
    canvas->LineTo(ex, ey);
  }
  const bool selecting = s->eraseseg || s->copyseg || s->mirrorseg || s->rotateseg || s->routprofsemiauto ||
                         s->scalesel || s->modify || s->eraserout || s->protrusion || s->offsetauto;
  // A zoom window needs only its first corner set; the other modes also need winchk.
  if ((s->winchk && s->winoriset && selecting) || (s->zoomwin && s->winoriset)) {
    const TPoint sides[4][2] = {{{cx, cy}, {ex, cy}}, {{cx, cy}, {cx, ey}}, {{cx, ey}, {ex, ey}}, {{ex, cy}, {ex, ey}}};
    for (const auto& side : sides) {
      canvas->Pen->Color = s->pencolorfunc(clRed, 0);
      canvas->MoveTo(side[0].x, side[0].y);
      canvas->LineTo(side[1].x, side[1].y);
    }
  }
  // A radius of 0 draws nothing.
  if (s->oriset && s->drawcircle && s->rubberradius != 0) {
    canvas->Pen->Color = previewcolour;
    s->erasepass = 0;
    s->drawpass = 1;
    DrawObject->Circle(s->rubbercircle);
  }
}

void ZentovaAttributeClass::CursorTurnToCross() {
  TRACE("ZentovaAttributeClass::CursorTurnToCross");
  // Where no setcursor handler is set, the call does nothing.
  if (const auto set = CurrentMainWindowLink().setcursor) set(crCross);
}

void ZentovaAttributeClass::CursorTurnToDrag() {
  TRACE("ZentovaAttributeClass::CursorTurnToDrag");
  if (const auto set = CurrentMainWindowLink().setcursor) set(crDrag);
}

void ZentovaAttributeClass::UpdateDisplayOfCursorPosition(int32_t x, int32_t y) {
  TRACE("ZentovaAttributeClass::UpdateDisplayOfCursorPosition");
  ZentovaMainState* s = MainState;
  // Undoes the view's mapping, scroll first, then zoom, then origin. With x 100, scrollx 60, zoom
  // 2 and origin 30, vx is 160 / 2 + 30 = 110.
  const double vx = (x + s->scrollx) / s->zoom + s->vieworiginx;
  const double vy = (y + s->scrolly) / s->zoom + s->vieworiginy;
  double k = 0;
  if (Conv->unitmetric) {
    k = Conv->cmpermachineunit;
    positiontext = s->metricprefix;
  }
  // If both unit flags are set, imperial wins. If neither is, k stays 0 and positiontext keeps its
  // earlier prefix.
  if (Conv->unitimperial) {
    k = Conv->inchpermachineunit;
    positiontext = s->imperialprefix;
  }
  // The position goes from pixels to machine units, then by k to the selected unit, before the
  // axis function is applied.
  const double ux = s->axistouserxdfunc(Conv->pixeltomachine * k * vx);
  const double uy = s->axistouserydfunc(Conv->pixeltomachine * k * vy);
  const String text = positiontext + "X: " + FloatToStrF(ux, ffFixed, 5, 4) + "  Y: " + FloatToStrF(uy, ffFixed, 5, 4) +
                      String(11, ' ');
  if (const auto set = CurrentMainWindowLink().setreadout) set(text, 216);
}
