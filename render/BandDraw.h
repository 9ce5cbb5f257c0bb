// The state a screen figure writes while it is drawn, kept apart per thread while bands
// of the kept layer are drawn in parallel: each band's thread draws on its own canvas
// (its own pen, brush, pen position and clip over the shared image rows of its band),
// and its own scratch values that the main state would otherwise share.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Conv.h"
#include "model/MainState.h"
#include "model/ObjectRecord.h"
#include "platform/Graphics.h"

struct DrawingBand {
  TCanvas* canvas = nullptr;
  int32_t lastpenwidth = 0;
  TColor savedpencolor = 0;
  // Colours as the scheme set aside shows them (AsShown), made before the band's thread
  // starts: the shared scheme may not be switched while the bands draw.
  const std::array<TColor, 2>* shown = nullptr;
  int shownsize = 0;
};

// Every colour a screen set-up compares as shown, with the colour the scheme set aside
// shows it in (the main thread makes it for the bands).
std::vector<std::array<TColor, 2>> PenColoursAsShown();

// The widest pen object i's screen set-up gives: its tool's width where it is routed and
// tool widths are shown, else one pixel.
int32_t WidestScreenPen(int32_t i);

// The canvas rows (or columns) the screen figure of object i can set a pixel in or
// record in its box at the current view (the pen's reach included), as first and last;
// false where that cannot be told. A band of a parallel draw whose rows (or columns) lie
// outside them skips the object before its set-up.
bool ScreenSpan(int32_t i, bool columns, double& first, double& last);
bool ParabolaSpan(const ObjectRecord& rec, double reach, bool columns, double& first, double& last);

// The most the rows of an upright parabola's neighbouring vertices differ by at the
// current view, as rise; false where that cannot be told (a turned parabola, one whose
// first point lies right of its last, or terms too large).
bool ParabolaRise(const ObjectRecord& rec, double& rise);

// Where the screen figure of point rec stands at the current view, in canvas pixels.
TPoint ScreenPoint(const ObjectRecord& rec);

// The band this thread draws, null outside a parallel draw (the main state serves).
inline thread_local DrawingBand* drawingband = nullptr;

// The canvas the screen figures draw on.
inline TCanvas* ScreenCanvas() { return drawingband ? drawingband->canvas : MainState->maincanvas; }

// The pen width of the last set-up and the pen colour a figure keeps for its erase pass.
inline int32_t& LastPenWidth() { return drawingband ? drawingband->lastpenwidth : MainState->lastpenwidth; }
inline TColor& SavedPenColour() { return drawingband ? drawingband->savedpencolor : MainState->savedpencolor; }

// A record in view units as doubles, as convcl::MachineToPixelDouble makes it; within a
// band without writing the shared result block.
inline ConvDoubleRecord ScreenPixels(const ObjectRecord& rec) {
  if (!drawingband) {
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
