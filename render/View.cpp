/*
 * Supplies the drawing code with the view, the bounds of the drawing area and the colours as
 * shown, mostly out of MainState. The geometry comes from a living HeldDrawingArea, else from the
 * installed window link, else from the canvas image, and CurrentDrawingWindow derives its limits
 * from that answer. AsShown puts the scheme set aside in force for a single lookup.
 * ReachUndrawnChords gathers the chords left out into one box and hands it to Reach.
 */
#include "render/View.h"

#include <QImage>
#include <algorithm>
#include <climits>

#include "model/MainState.h"
#include "platform/Trace.h"
#include "render/ParallelDraw.h"

namespace {
MainWindowLink windowlink;
}  // namespace

PassView CurrentView() {
  const ZentovaMainState* s = MainState;
  return PassView{s->zoom, s->vieworiginx, s->vieworiginy, s->scrollx, s->scrolly};
}

PassView PaintedView() {
  const ZentovaMainState* s = MainState;
  return PassView{s->paintedzoom, s->paintedoriginx, s->paintedoriginy, s->paintedscrollx, s->paintedscrolly};
}

bool ScrollChangedSincePaint() {
  return MainState->scrollx != MainState->paintedscrollx || MainState->scrolly != MainState->paintedscrolly;
}

void SetMainWindowLink(const MainWindowLink& link) { windowlink = link; }

const MainWindowLink& CurrentMainWindowLink() { return windowlink; }

namespace {
// The geometry held while a whole drawing pass runs (no layout happens in between).
const DrawingAreaGeometry* heldgeometry = nullptr;
}  // namespace

// previous_ is declared before geometry_ and so set first; a nested holder copies the outer one's
// geometry, which CurrentDrawingArea still returns at that point.
HeldDrawingArea::HeldDrawingArea() : previous_(heldgeometry), geometry_(CurrentDrawingArea()) {
  heldgeometry = &geometry_;
}

// Holders must end in the reverse order of their making, or heldgeometry would point into a dead
// one.
HeldDrawingArea::~HeldDrawingArea() { heldgeometry = previous_; }

DrawingAreaGeometry CurrentDrawingArea() {
  if (heldgeometry) return *heldgeometry;
  if (windowlink.geometry) return windowlink.geometry();
  DrawingAreaGeometry g;
  const QImage* img = MainState && MainState->maincanvas ? MainState->maincanvas->Image() : nullptr;
  g.clientwidth = img ? img->width() : 0;
  g.clientheight = img ? img->height() : 0;
  g.vbarleft = g.clientwidth;
  g.hbartop = g.clientheight;
  g.readouttop = g.clientheight;
  return g;
}

DrawingWindow CurrentDrawingWindow() {
  const DrawingAreaGeometry g = CurrentDrawingArea();
  return DrawingWindow{g.vbarleft, MainState->statuslineshown ? g.readouttop : g.hbartop};
}

TColor BackgroundColour() { return MainState->pencolorfunc(clBtnFace, 1); }

int32_t schemesetaside = -1;

TColor AsShown(TColor c) {
  if (schemesetaside < 0) return c;
  // A drawing thread searches its own colour pairs first; a hit leaves the main state untouched.
  if (const DrawingThread* own = drawingthread) {
    for (int k = 0; k < own->shownsize; ++k)
      if (own->shown[k][0] == c) return own->shown[k][1];
  }
  ZentovaMainState* s = MainState;
  const int32_t logical = s->canvasdrawcolor;
  s->canvasdrawcolor = schemesetaside;
  const TColor shown = s->pencolorfunc(c, 0);
  s->canvasdrawcolor = logical;
  return shown;
}

void Reach(TCanvas* canvas, int l, int t, int r, int b) { canvas->RecordReach(l, t, r, b); }

void ReachUndrawnChords(TCanvas* canvas, TPoint start, const TPoint* points, const uint8_t* draw, int n,
                        const TPoint* end) {
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  auto take = [&](TPoint p) {
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  };
  TPoint from = start;
  for (int k = 0; k < n; ++k) {
    if (!draw[k]) take(from), take(points[k]);
    // Advances over drawn chords too, since the next chord starts here.
    from = points[k];
  }
  if (end) take(from), take(*end);
  // Nothing was taken: l is still INT_MAX and r INT_MIN.
  if (l > r) return;
  // A pen 5 wide reaches 5 / 2 + 1 = 3 pixels.
  const int reach = canvas->Pen->Width / 2 + 1;
  // Held well inside the int range, so that the recorded box keeps its sizes.
  auto widen = [](int v, int by) { return static_cast<int>(std::clamp<int64_t>(int64_t(v) + by, -1000000000, 1000000000)); };
  Reach(canvas, widen(l, -reach), widen(t, -reach), widen(r, reach), widen(b, reach));
}
