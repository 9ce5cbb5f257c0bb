// The view transform shared by the screen primitives and the hooks through which the
// rendering reads the main window's geometry and shows the cursor and its readout.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Types.h"

// The view of one pass: zoom, view origin (view units) and scroll offsets (pixels).
struct PassView {
  double z;
  double ox;
  double oy;
  int32_t sx;
  int32_t sy;
};

// The current view and the view of the last paint, from the main state.
PassView CurrentView();
PassView PaintedView();

// True when the scroll offsets moved since the last paint: the primitives' erase pass
// runs only then.
bool ScrollChangedSincePaint();

// The main window's controls that bound the drawing area, in client pixels.
struct DrawingAreaGeometry {
  int clientwidth = 0;
  int clientheight = 0;
  int vbarleft = 0;     // left edge of the vertical scroll bar
  int vbarwidth = 0;
  int hbartop = 0;      // top edge of the horizontal scroll bar
  int hbarheight = 0;
  int readouttop = 0;   // top edge of the cursor readout (upper status row)

  bool operator==(const DrawingAreaGeometry&) const = default;
};

// What the main window offers the rendering; the window installs it. Without it the
// drawing area is the whole canvas image and the cursor and readout go nowhere.
struct MainWindowLink {
  DrawingAreaGeometry (*geometry)() = nullptr;
  void (*setcursor)(int cursor) = nullptr;
  void (*setreadout)(const String& text, int width) = nullptr;
  // Draws the placed background picture shifted by the scroll offsets; false when
  // no picture is placed. With a null canvas it draws nothing and tells only that.
  bool (*drawbackground)(TCanvas* canvas, int32_t scrollx, int32_t scrolly) = nullptr;
};
void SetMainWindowLink(const MainWindowLink& link);
const MainWindowLink& CurrentMainWindowLink();
DrawingAreaGeometry CurrentDrawingArea();

// Holds the drawing area's geometry while it lives, so that the primitives of one pass
// over the whole drawing do not ask the window for it once per object.
class HeldDrawingArea {
 public:
  HeldDrawingArea();
  ~HeldDrawingArea();
  HeldDrawingArea(const HeldDrawingArea&) = delete;
  HeldDrawingArea& operator=(const HeldDrawingArea&) = delete;

 private:
  const DrawingAreaGeometry* previous_;
  DrawingAreaGeometry geometry_;
};

// The drawing window of the primitives: W (left edge of the vertical bar) and H (top of
// the readout while the status texts show, else top of the horizontal bar). A canvas
// pixel (x, y) is inside when x >= -1, x <= W - 2 and y <= H - 2; there is no top limit.
struct DrawingWindow {
  int w;
  int h;
  bool Contains(int x, int y) const { return x >= -1 && x <= w - 2 && y <= h - 2; }
};
DrawingWindow CurrentDrawingWindow();

// Widens the bounds the canvas records by a box, setting no pixel: a part of a figure
// left out because it leaves no pixel at this view may leave some at another (a scroll).
void Reach(TCanvas* canvas, int l, int t, int r, int b);

// Widens the bounds the canvas records by the chords of a walk (from the pen position
// start through points[0 .. n - 1], draw[k] set where the chord to points[k] is drawn)
// that are left out for ending outside the drawing window, with the pen's reach: at
// other scroll offsets they may be drawn. A last chord to end, when not drawn, too.
void ReachUndrawnChords(TCanvas* canvas, TPoint start, const TPoint* points, const uint8_t* draw, int n,
                        const TPoint* end);

// RoundHalfAway without the library call, for the vertices the drawing makes by the
// million: the whole part and the exact remainder (both fit a double), the same result.
inline int32_t RoundVertex(double v) {
  if (!(v > -2147483648.5 && v < 2147483647.5)) return RoundHalfAway(v);
  const int64_t whole = static_cast<int64_t>(v);
  const double rest = v - static_cast<double>(whole);
  return static_cast<int32_t>(whole + (rest >= 0.5) - (rest <= -0.5));
}

// Absolute pixel of a view coordinate: round((v - origin) * zoom), half away from zero.
inline int32_t AbsPixel(double v, double origin, double z) { return RoundVertex((v - origin) * z); }

// The drawing colour scheme set aside while the kept layer is drawn in the logical
// colours (the scheme then reads 0); -1 while none is.
extern int32_t schemesetaside;
// A colour as the screen shows it, through the scheme set aside if there is one.
TColor AsShown(TColor c);

// A routed point whose colour one drawing scheme shows as red and another does not takes
// the routing colours in the first only: on the kept layer, drawn in the logical colours,
// it is drawn in a scheme mark instead, which ShownColour resolves. PrepareSchemeMarks
// makes the table of such colours (on the main thread, before the layer is drawn);
// TakeSchemeMarksDrawn tells whether a mark was drawn since it was last asked.
void PrepareSchemeMarks();
bool TakeSchemeMarksDrawn();
// A colour of the kept layer as the current scheme shows it: a scheme mark resolved, any
// other colour through the scheme.
TColor ShownColour(TColor c);

// The background colour of the canvas, as the erase passes use it.
TColor BackgroundColour();
