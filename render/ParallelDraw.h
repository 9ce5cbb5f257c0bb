// Many objects drawn at once by several threads, each object whole by one of them: the
// draw itself, and the state a screen figure writes while it is drawn, kept apart per
// thread (its own canvas with its pen, brush, pen position and clip, and its own scratch
// values that the main state would otherwise share).
#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Conv.h"
#include "model/MainState.h"
#include "model/ObjectRecord.h"
#include "platform/Graphics.h"

struct DrawingThread {
  TCanvas* canvas = nullptr;
  int32_t lastpenwidth = 0;
  TColor savedpencolor = 0;
  // Colours as the scheme set aside shows them (AsShown), made before the threads start:
  // the shared scheme may not be switched while they draw.
  const std::array<TColor, 2>* shown = nullptr;
  int shownsize = 0;
};

// The number of threads, the caller's among them, that share a draw of count objects:
// as many as asked (SetDrawingShares), else one per processor the process may use and
// other processes leave free, up to a few, where the objects are many enough to be worth
// them; 1 where they are not.
int DrawingThreads(size_t count);

// Draws the objects of order on canvas's image within area, as drawing them one by one in
// that order does, shared among threads (the caller's among them; DrawingThreads gives
// their number). The order is cut into more pieces than threads, runs of objects next to
// each other, which the threads take one at a time from one queue, so that a thread held
// up delays only the piece it draws. Each thread draws on an image of its own, each
// object whole and once; the images are then joined, each pixel as the piece latest in
// the order that set it left it, over what the image held within area before.
// The pixels, boxes (where boxes is given, object i's into boxes[i], which must be
// empty), pen, brush and pen position are those the drawing one by one leaves. Only
// objects that do not take the colour of the one before may come here.
void DrawShared(TCanvas* canvas, const std::vector<int32_t>& order, const QRect& area, QRect* boxes);

// The threads a shared draw takes and the pieces its order is cut into; 0 (at start) for
// either leaves it to the draw. Any numbers give the same pixels.
void SetDrawingShares(int threads, int pieces);

// Every colour a screen set-up compares as shown, with the colour the scheme set aside
// shows it in (the main thread makes it for the threads).
std::vector<std::array<TColor, 2>> PenColoursAsShown();

// The widest pen object i's screen set-up gives: its tool's width where it is routed and
// tool widths are shown, else one pixel.
int32_t WidestScreenPen(int32_t i);

// The most the rows of an upright parabola's neighbouring vertices differ by at the
// current view, as rise; false where that cannot be told (a turned parabola, one whose
// first point lies right of its last, or terms too large).
bool ParabolaRise(const ObjectRecord& rec, double& rise);

// Where the screen figure of point rec stands at the current view, in canvas pixels.
TPoint ScreenPoint(const ObjectRecord& rec);

// The drawing state of this thread, null outside a shared draw (the main state serves).
inline thread_local DrawingThread* drawingthread = nullptr;

// The canvas the screen figures draw on.
inline TCanvas* ScreenCanvas() { return drawingthread ? drawingthread->canvas : MainState->maincanvas; }

// The pen width of the last set-up and the pen colour a figure keeps for its erase pass.
inline int32_t& LastPenWidth() { return drawingthread ? drawingthread->lastpenwidth : MainState->lastpenwidth; }
inline TColor& SavedPenColour() { return drawingthread ? drawingthread->savedpencolor : MainState->savedpencolor; }

// A record in view units as doubles, as convcl::MachineToPixelDouble makes it; within a
// shared draw without writing the shared result block.
inline ConvDoubleRecord ScreenPixels(const ObjectRecord& rec) {
  if (!drawingthread) {
    Conv->MachineToPixelDouble(rec);
    return convresult.pixeldbl;
  }
  const double f = Conv->machinetopixel;
  ConvDoubleRecord d;
  d.x1 = rec.x1 * f, d.y1 = rec.y1 * f, d.x2 = rec.x2 * f, d.y2 = rec.y2 * f;
  d.type = rec.type;
  if (rec.type == otArc) {
    d.xc = rec.xc * f, d.yc = rec.yc * f, d.r = rec.r * f;
    d.ti = rec.ti, d.tf = rec.tf;
  } else if (rec.type == otParabola || rec.type == otRotatedParabola) {
    d.xc = rec.xc * f, d.yc = rec.yc * f;
  }
  return d;
}
