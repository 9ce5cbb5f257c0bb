// The view menus of the main window: grid, snaps, zoom, scroll and the routing arrows;
// and the link through which the rendering reads the window's geometry and shows the
// cursor and the readout.
#include <algorithm>
#include <iterator>

#include "core/Hooks.h"
#include "core/Bitmaps.h"
#include "core/KeyCommands.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "render/ManualPageSetup.h"
#include "render/Printing.h"
#include "render/View.h"
#include "render/Zoom.h"
#include "render/ZentovaAttribute.h"

namespace {

// Reads the live positions of the controls at call time, so the rendering follows a resize. Before
// the window exists it hands back a default-constructed geometry.
DrawingAreaGeometry MainWindowGeometry() {
  DrawingAreaGeometry g;
  TForm_Zentova* f = Form_Zentova;
  if (!f) return g;
  g.clientwidth = f->ClientWidth();
  g.clientheight = f->ClientHeight();
  g.vbarleft = f->ScrollBar2->Left();
  g.vbarwidth = f->ScrollBar2->Width();
  g.hbartop = f->ScrollBar1->Top();
  g.hbarheight = f->ScrollBar1->Height();
  g.readouttop = f->StaticText2->Top();
  return g;
}

void SetMainCursor(int cursor) {
  if (Form_Zentova) Form_Zentova->SetCursor(static_cast<TCursor>(cursor));
}

// The width goes in after the caption, so the caller's width is the one that stands. Without a
// window the call does nothing.
void SetReadout(const String& text, int width) {
  if (!Form_Zentova) return;
  Form_Zentova->StaticText2->SetCaption(text);
  Form_Zentova->StaticText2->SetWidth(width);
}

// The placed background picture, unscaled, shifted by the scroll offsets.
bool DrawBackgroundPicture(TCanvas* canvas, int32_t scrollx, int32_t scrolly) {
  // BackgroundBitmapPlace fills x and y; if it reports no place, or the window or picture is
  // absent, the result is false. A null canvas turns the call into a question: true then means
  // there is a picture to draw, and nothing is drawn.
  int32_t x = 0, y = 0;
  if (!Form_Zentova || !backgroundbitmap || !Form_Zentova->BackgroundBitmapPlace(x, y)) return false;
  if (!canvas) return true;
  // The offsets are subtracted in 64 bits because the difference of two 32-bit values can
  // overflow.
  canvas->Draw(static_cast<int>(int64_t(x) - scrollx), static_cast<int>(int64_t(y) - scrolly), backgroundbitmap);
  return true;
}

// Initialising this constant registers the four callbacks during static initialisation, before the
// window is made. That is why they test Form_Zentova for null first.
const bool linked = [] {
  MainWindowLink link;
  link.drawbackground = &DrawBackgroundPicture;
  link.geometry = &MainWindowGeometry;
  link.setcursor = &SetMainCursor;
  link.setreadout = &SetReadout;
  SetMainWindowLink(link);
  return true;
}();

// The grid steps in view units and the first caption entry of each unit.
constexpr int32_t GridSteps[7] = {1, 2, 5, 10, 20, 25, 50};
// The captions lie in two runs of seven, in the order of GridSteps, followed by the entry for a
// hidden grid. Step 10 has index 3, so it takes entry 420 in metric and 427 in imperial. A new
// grid step would shift these runs.
constexpr int GridCaptionMetric = 417;
constexpr int GridCaptionImperial = 424;
constexpr int GridCaptionOff = 431;

}  // namespace

// markerpoints holds two x, y pairs, and a negative x marks an unused pair. The pen is left on the
// red that pencolorfunc returns, not on its earlier colour.
void DrawMarks(TForm_Zentova* f) {
  for (int k = 0; k < 2; ++k) {
    if (f->markerpoints[2 * k] < 0) continue;
    f->maincanvas->Pen->Color = clGreen;
    DrawObject->Marking(f->markerpoints[2 * k], f->markerpoints[2 * k + 1]);
    f->maincanvas->Pen->Color = f->pencolorfunc(clRed, 0);
  }
}

// ---- Shared steps of the view commands.

namespace {

// Must follow a change of zoom, as the pixel sizes are stored and not worked out on use. The work
// size is in centimetres or inches: 10 inches at 40 pixels per cm and zoom 2 give 10 * 2.54 * 40 *
// 2 = 2032 pixels.
void SetWorkPixels(TForm_Zentova* f) {
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  f->workwidthpixels = TruncSat(f->workwidth * inch * f->pixelspercm * f->zoom);
  f->workheightpixels = TruncSat(f->workheight * inch * f->pixelspercm * f->zoom);
}

// fullrefresh is raised just for the length of this call, so later updates through
// UpdateFillExtArea do not inherit it.
void Repaint() {
  Form_Zentova->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  Form_Zentova->fullrefresh = false;
}

void Markers(TForm_Zentova* f) { DrawMarks(f); }

// Replaces the tip only if it still shows entry 80 or 140, the latter being the prompt set by
// Window2Click. A tip from another command stays.
void CancelZoomWindowPrompt(TForm_Zentova* f) {
  f->zoomwin = false;
  const String tip = f->StaticText4->Caption();
  if (tip == MessageTable[80] || tip == MessageTable[140]) f->StaticText4->SetCaption(MessageTable[81]);
}

// Draws over the old line, so it needs the anchor and end point that line was drawn with. orix and
// oriy are pixels as of the anchor scroll offsets: an anchor at 300 taken at scroll 0 lies at 250
// once scrollx is 50.
void EraseLinePreview(TForm_Zentova* f) {
  TCanvas* c = f->maincanvas;
  c->Pen->Color = f->pencolorfunc(clBtnFace, 1);
  c->MoveTo(f->orix - (f->scrollx - f->anchorscrollx), f->oriy - (f->scrolly - f->anchorscrolly));
  c->LineTo(f->rubberendx, f->rubberendy);
}

// Moves the line preview's anchor to the chain's last point in the new view and
// replays the last mouse position so that the preview follows.
void ReanchorAndReplay(TForm_Zentova* f) {
  // The preview is erased before the anchor moves, since the erase still needs the old orix and
  // oriy.
  if (f->oriset && f->drawline && !f->copyseg) {
    EraseLinePreview(f);
    double x, y;
    // With one point in the chain, the anchor is the start of the current object; with more, it is
    // the end of the object before it. The objnum test keeps the index from going below zero. If
    // neither case fits, the return skips the mouse replay too.
    if (f->chaincount == 1) {
      x = objects[f->objnum].x1, y = objects[f->objnum].y1;
    } else if (f->chaincount >= 2 && f->objnum >= 1) {
      x = objects[f->objnum - 1].x2, y = objects[f->objnum - 1].y2;
    } else {
      return;
    }
    const double m = Conv->machinetopixel;
    // Model units become view units, then lose the view origin, are scaled by the zoom and shifted
    // by the scroll. With x * m = 500, origin 100, zoom 2 and scroll 30 the anchor is (500 - 100)
    // * 2 - 30 = 770.
    f->orix = RoundHalfAway((x * m - f->vieworiginx) * f->zoom) - f->scrollx;
    f->oriy = RoundHalfAway((y * m - f->vieworiginy) * f->zoom) - f->scrolly;
    // Records the scroll offsets belonging to the new anchor; EraseLinePreview measures later
    // scrolling from them.
    f->anchorscrollx = f->scrollx;
    f->anchorscrolly = f->scrolly;
  }
  CallHook(programhooks.mousemoved, *f, f->lastmousepos.x, f->lastmousepos.y);
}

// Call it before zoom or origin change, or the view being left is lost.
void SavePrezoom(TForm_Zentova* f) {
  f->prezoom[0] = f->zoom;
  f->prezoom[1] = f->vieworiginx;
  f->prezoom[2] = f->vieworiginy;
}

void ClearDrawingArea(TForm_Zentova* f) {
  f->maincanvas->Brush->Color = f->pencolorfunc(clBtnFace, 0);
  f->maincanvas->FillRect(TRect{0, 0, f->ScrollBar2->Left() - 1, f->ScrollBar1->Top() - 1});
  f->maincanvas->Brush->Color = f->pencolorfunc(clBtnFace, 1);
}

}  // namespace

// ---- Grid and snaps.

namespace {

void SetGridCaption(TForm_Zentova* f) {
  const int32_t* at = std::find(std::begin(GridSteps), std::end(GridSteps), f->gridstep);
  // A step outside the table leaves the caption as it was.
  if (at == std::end(GridSteps)) return;
  const int base = Conv->unitmetric ? GridCaptionMetric : GridCaptionImperial;
  f->Grid1->SetCaption(MessageTable[base + (at - std::begin(GridSteps))]);
}

// Steps the grid spacing through the sequence while the grid shows; always repaints.
void StepGrid(TForm_Zentova* f, int direction) {
  if (f->showgrid) {
    // The old grid is taken off with the step it was drawn with, so this comes before gridstep
    // changes.
    f->showgrid = false;
    DrawObject->Grid(f->gridstep, 0);
    const int32_t* at = std::find(std::begin(GridSteps), std::end(GridSteps), f->gridstep);
    if (at != std::end(GridSteps)) {
      // The clamp stops at both ends: a bigger step from 50 stays 50, a smaller one from 1 stays
      // 1, and from 5 upwards comes 10.
      const int index = std::clamp<int>(static_cast<int>(at - std::begin(GridSteps)) + direction, 0, 6);
      f->gridstep = GridSteps[index];
    }
    f->showgrid = true;
    DrawObject->Grid(f->gridstep, 1);
    SetGridCaption(f);
  }
  Repaint();
}

// The six object snap kinds with their menu items, in the order of savedsnapkinds.
struct SnapKind {
  bool TForm_Zentova::*field;
  TMenuItem* TForm_Zentova::*item;
};
// The position in this table is the k that the click handlers pass and the index into
// savedsnapkinds, so a reordering must change all three.
constexpr SnapKind SnapKinds[6] = {
    {&TForm_Zentova::snapcenter, &TForm_Zentova::Center1},
    {&TForm_Zentova::snapmidpoint, &TForm_Zentova::MidPoint1},
    {&TForm_Zentova::snapendpoint, &TForm_Zentova::EndPoint1},
    {&TForm_Zentova::snapvertex, &TForm_Zentova::Vertex1},
    {&TForm_Zentova::snaptangent, &TForm_Zentova::Tangent1},
    {&TForm_Zentova::snappoint, &TForm_Zentova::Point2},
};
constexpr SnapKind ExclusiveModes[3] = {
    {&TForm_Zentova::snapnearest, &TForm_Zentova::Nearest1},
    {&TForm_Zentova::snapgrid, &TForm_Zentova::Grid2},
    {&TForm_Zentova::snapintersection, &TForm_Zentova::Intersection1},
};

void ToggleSnapKind(TForm_Zentova* f, int k) {
  // The menu item's check mark decides the new state, and the field is set from it; both must
  // change together.
  TMenuItem* item = f->*SnapKinds[k].item;
  const bool on = !item->Checked();
  item->SetChecked(on);
  f->*SnapKinds[k].field = on;
  f->savedsnapkinds[k] = !on;
}

// Switching a mode on stores the six object snaps, clears them and drops the other two modes.
// Switching it off brings the stored snaps back. With Center on, choosing Nearest turns Center
// off, and choosing Nearest again returns it.
void ToggleExclusiveMode(TForm_Zentova* f, int m) {
  TMenuItem* item = f->*ExclusiveModes[m].item;
  if (item->Checked()) {
    item->SetChecked(false);
    f->*ExclusiveModes[m].field = false;
    for (int k = 0; k < 6; ++k) {
      bool& kind = f->*SnapKinds[k].field;
      // The "or" keeps a snap that was turned on while the mode was active.
      kind = f->savedsnapkinds[k] || kind;
      if (kind) (f->*SnapKinds[k].item)->SetChecked(true);
    }
    return;
  }
  for (int k = 0; k < 6; ++k) {
    f->savedsnapkinds[k] = f->*SnapKinds[k].field;
    f->*SnapKinds[k].field = false;
    (f->*SnapKinds[k].item)->SetChecked(false);
  }
  for (int other = 0; other < 3; ++other) {
    if (other == m) continue;
    f->*ExclusiveModes[other].field = false;
    (f->*ExclusiveModes[other].item)->SetChecked(false);
  }
  item->SetChecked(true);
  f->*ExclusiveModes[m].field = true;
}

}  // namespace

void TForm_Zentova::Grid1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Grid1Click");
  if (showgrid) {
    Grid1->SetChecked(false);
    showgrid = false;
    DrawObject->Grid(gridstep, 0);
    Grid1->SetCaption(MessageTable[GridCaptionOff]);
  } else {
    Grid1->SetChecked(true);
    showgrid = true;
    DrawObject->Grid(gridstep, 1);
    SetGridCaption(this);
  }
  Repaint();
}

void TForm_Zentova::GridBiggerClick(TObject* Sender) {
  TRACE("TForm_Zentova::GridBiggerClick");
  StepGrid(this, 1);
}

void TForm_Zentova::GridSmallerClick(TObject* Sender) {
  TRACE("TForm_Zentova::GridSmallerClick");
  StepGrid(this, -1);
}

void TForm_Zentova::SnapNearestClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapNearestClickEvent");
  ToggleExclusiveMode(this, 0);
}

void TForm_Zentova::SnapCenterClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapCenterClickEvent");
  ToggleSnapKind(this, 0);
}

void TForm_Zentova::SnapGridClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapGridClickEvent");
  ToggleExclusiveMode(this, 1);
}

void TForm_Zentova::SnapMidPointClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapMidPointClickEvent");
  ToggleSnapKind(this, 1);
}

void TForm_Zentova::SnapEndPointClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapEndPointClickEvent");
  ToggleSnapKind(this, 2);
}

void TForm_Zentova::SnapVertexClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapVertexClickEvent");
  ToggleSnapKind(this, 3);
}

void TForm_Zentova::Tangent1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Tangent1Click");
  ToggleSnapKind(this, 4);
}

void TForm_Zentova::SnapPointClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapPointClickEvent");
  ToggleSnapKind(this, 5);
}

void TForm_Zentova::Intersection1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Intersection1Click");
  ToggleExclusiveMode(this, 2);
}

// ---- Zoom.

void TForm_Zentova::Factor1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Factor1Click");
  // The origin is unchanged, so the model point at the view origin keeps its place while the rest
  // spreads away from it. The zoom stops at 16384.
  setzoomfunc(std::min(zoom * 2, 16384.0), vieworiginx, vieworiginy);
}

// The old view is saved before the fields change, and the work size is recomputed before the
// repaint. The new view then joins the history that Unzoom1Click walks back.
void TForm_Zentova::setzoomfunc(double newzoom, double originx, double originy) {
  TRACE("TForm_Zentova::setzoomfunc");
  CancelZoomWindowPrompt(this);
  SavePrezoom(this);
  zoom = newzoom;
  vieworiginx = originx;
  vieworiginy = originy;
  SetWorkPixels(this);
  Repaint();
  Markers(this);
  // Slots 0 to 8 take the first nine views. The tenth zoom just raises the count to 10, and
  // further zooms leave both history and count alone.
  if (zoomlevels >= 0 && zoomlevels <= 8) {
    zoomhistory[zoomlevels] = ZoomState{zoom, vieworiginx, vieworiginy};
    zoomlevels += 1;
  } else if (zoomlevels == 9) {
    zoomlevels = 10;
  }
  ReanchorAndReplay(this);
}

void TForm_Zentova::Window2Click(TObject* Sender) {
  TRACE("TForm_Zentova::Window2Click");
  Tag = 2;
  // The tip is kept before the prompt replaces it.
  zoomwintiptext = StaticText4->Caption();
  if (oriset && drawline && !copyseg) EraseLinePreview(this);
  else if (drawline && !oriset && !copyseg) drawline = false;
  zoomwin = true;
  StaticText4->SetCaption(MessageTable[140]);
  // The order here fixes what each entry of savedcmdflags means, so code that puts the flags back
  // must use the same order.
  bool* const flags[24] = {&breakseg,  &breaksegsel, &mirrorseg,  &mirrorsegsel, &copyseg,  &copysegsel,
                           &pasteseg,  &eraseseg,    &drawpoint,  &drawline,     &drawcircle, &drawarc,
                           &drawspline, &rotateseg,  &oriset,     &winoriset,    &routprof, &routprofsemiauto,
                           &mergesel,  &scalesel,    &modify,     &eraserout,    &protrusion, &offsetauto};
  // Saving is finished before clearing starts. oriset is saved as well but keeps its value, so a
  // started line still counts as anchored.
  for (int k = 0; k < 24; ++k) savedcmdflags[k] = *flags[k];
  for (int k = 0; k < 24; ++k)
    if (flags[k] != &oriset) *flags[k] = false;
}

void TForm_Zentova::Unzoom1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Unzoom1Click");
  // Above zoom 1 the command steps back through the history; at 1 or below it shrinks the view by
  // a quarter and leaves the history alone.
  if (zoom > 1.0) {
    SavePrezoom(this);
    const int k = zoomlevels;
    if (k == 1) {
      // The first zoom has no earlier slot, so its way back is slot 9, which setzoomfunc does not
      // write and Reset1Click sets to zoom 1 at the origin.
      const ZoomState& z = zoomhistory[9];
      zoom = z.zoom, vieworiginx = z.originx, vieworiginy = z.originy;
      zoomlevels = 0;
    } else if (k >= 2 && k <= 10) {
      // The current view sits in slot k - 1, so the one before it is in k - 2. With three zooms
      // made, slot 1 is restored and the count becomes 2. At count 10 the current view has no
      // slot, and slot 8 is the ninth view.
      const ZoomState& z = zoomhistory[k - 2];
      zoom = z.zoom, vieworiginx = z.originx, vieworiginy = z.originy;
      zoomlevels = k - 1;
    }
    SetWorkPixels(this);
  } else {
    CancelZoomWindowPrompt(this);
    SavePrezoom(this);
    // From 1 the steps run 0.75, 0.5625 and so on, down to the floor given here.
    zoom = std::max(zoom * 0.75, 0.056313514709);
    SetWorkPixels(this);
  }
  ClearDrawingArea(this);
  Repaint();
  Markers(this);
  ReanchorAndReplay(this);
}

void TForm_Zentova::Reset1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Reset1Click");
  vieworiginx = vieworiginy = 0;
  zoom = 1;
  // The painted and previous views are reset along with the current one, so no later comparison or
  // step back meets the old zoom. The scroll offsets are not touched.
  paintedoriginx = paintedoriginy = 0;
  paintedzoom = 1;
  prezoom[0] = 1, prezoom[1] = 0, prezoom[2] = 0;
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  zoomlevels = 0;
  SetWorkPixels(this);
  ClearDrawingArea(this);
  Repaint();
  Markers(this);
  ReanchorAndReplay(this);
}

// ---- Scroll bars: the events only note that a redraw is due; the timer runs it.

void TForm_Zentova::HoriScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  TRACE("TForm_Zentova::HoriScroll");
  // The range follows the bar's present length, so it is renewed on each event: a bar 883 wide
  // gets 835, and one under 48 gets 0.
  ScrollBar1->SetMax(std::max(0, ScrollBar1->Width() - 48));
  // The bar takes ScrollPos after this handler: an arrow's step is in it, not yet in Position.
  if (ScrollPos != paintedscrollx || ScrollBar1->Position() != paintedscrollx) scrollpending = true;
}

void TForm_Zentova::VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  TRACE("TForm_Zentova::VertScroll");
  ScrollBar2->SetMax(std::max(0, ScrollBar2->Height() - 48));
  if (ScrollPos != paintedscrolly || ScrollBar2->Position() != paintedscrolly) scrollpending = true;
}

namespace {

// Erases the markers at the old offset, then repaints at the new one.
void ScrollRedraw(TForm_Zentova* f, int32_t& offset, int32_t& painted, int position) {
  // offset refers to the form's own scrollx or scrolly, so assigning it changes what the drawing
  // code sees.
  offset = position;
  if (offset == painted) return;
  // Goes back to the painted offset so that the markers are erased where they stand on the screen.
  offset = painted;
  for (int k = 0; k < 2; ++k) {
    if (f->markerpoints[2 * k] < 0) continue;
    f->maincanvas->Pen->Color = f->pencolorfunc(clBtnFace, 1);
    DrawObject->Marking(f->markerpoints[2 * k], f->markerpoints[2 * k + 1]);
  }
  offset = position;
  Repaint();
  // Set after the repaint, so painted names the offset that is really on the screen; the scroll
  // events compare against it.
  painted = offset;
}

}  // namespace

void TForm_Zentova::HoriScrollfunc() {
  TRACE("TForm_Zentova::HoriScrollfunc");
  // Reads the bar's position when the timer runs, so several scroll events in between cost one
  // redraw.
  ScrollRedraw(this, scrollx, paintedscrollx, ScrollBar1->Position());
}

void TForm_Zentova::VertScrollfunc() {
  TRACE("TForm_Zentova::VertScrollfunc");
  ScrollRedraw(this, scrolly, paintedscrolly, ScrollBar2->Position());
}

// ---- Routing arrows.

void TForm_Zentova::DisplayRoutArrowClicked(TObject* Sender) {
  TRACE("TForm_Zentova::DisplayRoutArrowClicked");
  showroutarrows = !showroutarrows;
  ShowRoutArrow1->SetChecked(showroutarrows);
  // Showing or hiding the arrows switches the tool width display off in both cases, together with
  // its menu check.
  RoutElements1->SetChecked(false);
  showtoolwidth = false;
  Repaint();
}

// ---- Printing.

void TForm_Zentova::PrintSetup1Click(TObject* Sender) {
  TRACE("TForm_Zentova::PrintSetup1Click");
  if (!PrinterSetupDialog1->Execute()) return;
  refreshrequest = true;
  Form_ManualPageSetup->Show();
  Form_ManualPageSetup->BringToFront();
  // The main window takes no input while the page setup form is open. Show returns at once, so
  // enabling it again is not done here.
  SetEnabled(false);
}

void TForm_Zentova::Print1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Print1Click");
  if (!pagesetdone) {
    ShowMessage(Attribute->MessageTable[179]);
  } else if (PrintDialog1->Execute()) {
    PrintCurrentView(Caption());
  }
  // The repaint runs on every path: after printing, after a cancelled dialog and after the message
  // that no page is set up.
  refreshrequest = true;
  fullrefresh = true;
  Attribute->UpdateFillExtArea();
  fullrefresh = false;
}
