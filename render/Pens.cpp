// The colour scheme, the pen reset and the per-object pen set-ups on the screen and on
// the printer.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ParallelDraw.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"

void ZentovaAttributeClass::PenStyleForDrawing() {
  TRACE("ZentovaAttributeClass::PenStyleForDrawing");
  TPen* pen = MainState->maincanvas->Pen;
  pen->Mode = pmCopy;
  pen->Color = MainState->pencolorfunc(clRed, 0);
  pen->Width = 1;
  pen->Style = psSolid;
}

namespace {

// Colours of the points by their thread tap.
constexpr TColor TapColours[19] = {clRed,  clNavy, clMaroon, clBlack, clOlive, clFuchsia, clPurple,
                                   clSilver, clWhite, clYellow, clTeal, clGray, clGreen, clLime,
                                   clSilver, clAqua, clBlue, clGray, clBtnShadow};

// The first factor of a routed point's width base for the two standard drill
// diameters; 0 marks the thin rows (a base of one pixel).
constexpr double TapFactorSmall[19] = {1, 1, 1.25, 1.25, 1.375, 1.704, 1.625, 2.125, 2.5, 3.0,
                                       3.375, 1, 1.323, 1.575, 2.142, 2.866, 2.71, 2.772, 3.244};
constexpr double TapFactorLarge[19] = {1, 0, 0, 0, 0, 1.136, 1.083, 1.417, 1.667, 2.0,
                                       2.25, 0, 0, 1.05, 1.428, 1.911, 1.806, 1.845, 2.163};

// The colours a routed object's pen takes where it counts as red.
constexpr TColor RoutingColours[] = {clGreen, clOlive, clInfoBk, clSilver, clGray, clWindowFrame, clMaroon, clFuchsia};

// A scheme mark is a colour no pen has: blue 0xA5, green the index of the pen's own
// colour among those a set-up asks about, red the index of its routing colour.
constexpr uint32_t MarkBase = 0x00A50000u, MarkMask = 0xFFFF0000u;

// The pen colours a set-up asks about (before it asks, in the logical colours), and
// which of them some drawing scheme shows as red and another does not; made on the main
// thread before a draw on the kept layer, read by the bands.
struct MarkTable {
  std::vector<TColor> asked;
  std::vector<uint8_t> varies;
  int forscheme = -1;
};
MarkTable marks;
std::atomic<bool> marksdrawn{false};

// Sets mark to the scheme mark of a pen of colour own that takes asred where it counts
// as red; false where own counts as red in every scheme or in none (no mark is needed).
bool SchemeMarker(TColor own, TColor asred, TColor& mark) {
  const auto p = std::find(marks.asked.begin(), marks.asked.end(), own);
  const auto r = std::find(std::begin(RoutingColours), std::end(RoutingColours), asred);
  if (p == marks.asked.end() || !marks.varies[static_cast<size_t>(p - marks.asked.begin())] ||
      r == std::end(RoutingColours))
    return false;
  mark = static_cast<TColor>(MarkBase | (static_cast<uint32_t>(p - marks.asked.begin()) << 8) |
                             static_cast<uint32_t>(r - std::begin(RoutingColours)));
  marksdrawn.store(true, std::memory_order_relaxed);
  return true;
}

enum class Kind { Point, Line, Circle, Spline };

bool IsKind(int32_t type, Kind k) {
  switch (k) {
    case Kind::Point: return type == otPoint;
    case Kind::Line: return type == otLine;
    case Kind::Circle: return type == otArc;
    case Kind::Spline: return type == otParabola || type == otRotatedParabola;
  }
  return false;
}

// A point's width base in cm (before the pixel factors) and whether the thin rule
// applies (the base is one pixel whatever the diameter).
double PointBaseCm(const ObjectRecord& o, bool& thin) {
  thin = false;
  const double d = o.tooldiameter;
  const int tap = (o.tap >= 0 && o.tap <= 18) ? o.tap : 0;
  const StandardTool standard = StandardToolOf(d);
  if (standard == StandardTool::First) {
    const double f = TapFactorSmall[tap];
    return tap == 0 || f == 1 ? d * f : d * f * 1.25;
  }
  if (standard == StandardTool::Second) {
    const double f = TapFactorLarge[tap];
    if (f == 0) {
      thin = true;
      return 1.0;
    }
    return tap == 0 ? d * f : d * f * 1.25;
  }
  return d;
}

// Rounds half away from zero and makes the result odd by taking one off an even value.
// Every object's set-up asks for its widths: rounded without the library call.
int32_t OddWidth(double w) {
  int32_t W = RoundVertex(w);
  if (W % 2 == 0) W -= 1;
  return W;
}

// The widest pen the screen uses: a few times the drawing area's diagonal, so that a
// wide tool at a high zoom cannot stall the drawing.
int32_t ScreenPenCap() {
  const DrawingAreaGeometry g = CurrentDrawingArea();
  // The same area gives the same cap: remember the last one (per thread: the bands of a
  // parallel draw ask at once).
  thread_local int lastwidth = -1, lastheight = -1;
  thread_local int32_t lastcap = 1;
  if (g.clientwidth == lastwidth && g.clientheight == lastheight) return lastcap;
  const double diag = std::hypot(static_cast<double>(g.clientwidth), static_cast<double>(g.clientheight));
  lastwidth = g.clientwidth, lastheight = g.clientheight;
  lastcap = std::max<int32_t>(1, static_cast<int32_t>(4.0 * std::max(diag, 100.0)) | 1);
  return lastcap;
}

// The tool pen of a routed object shown with its tool's width: before the zoom (what a
// point's disc is compared with) and at the zoom, as drawn. Without zoomed the width at
// the zoom is left at the one before it: a pen not drawn with it need not make it.
struct ToolPen {
  int32_t unzoomed, zoomed;
};
ToolPen ToolPenWidths(const ObjectRecord& o, Kind kind, bool printer, bool zoomed = true) {
  ZentovaMainState* s = MainState;
  bool thin = false;
  const double basecm = kind == Kind::Point ? PointBaseCm(o, thin) : o.tooldiameter;
  double w0;
  if (printer) {
    w0 = basecm * s->tracewidthpaper * s->pixelspercm / s->fitratio;
  } else {
    const double base = thin ? 1.0 : ToolPixels(basecm);
    w0 = base * s->tracewidthcanvas;
  }
  ToolPen t;
  t.unzoomed = OddWidth(w0);
  int32_t W = t.unzoomed;
  if (!zoomed) {
    t.zoomed = W;
    return t;
  }
  if (s->zoom > 1.0) W = printer ? OddWidth(t.unzoomed * s->zoom) : OddWidth(w0 * s->zoom);
  if (lathemode && o.tooldiameter < 0.050001) W = 1;
  if (!printer) W = std::min(W, ScreenPenCap());
  t.zoomed = W;
  return t;
}

// The shared steps of the four set-ups; screen or printer.
void SetUpAndDraw(int32_t i, Kind kind, bool printer) {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = printer ? s->printercanvas : ScreenCanvas();
  if (!canvas) return;
  TPen* pen = canvas->Pen;
  const ObjectRecord o = objects[i];
  auto scheme = [&](TColor c) { return printer ? c : s->pencolorfunc(c, 0); };

  // Base colour.
  if (kind == Kind::Point) {
    if (o.tap >= 0 && o.tap <= 18) pen->Color = scheme(TapColours[o.tap]);
    else if (!printer) pen->Color = scheme(pen->Color);
  } else if (printer && kind != Kind::Spline) {
    pen->Color = clRed;
  } else {
    pen->Color = o.depth < -1.0 ? scheme(clHighlight) : scheme(clRed);
  }
  pen->Style = psSolid;

  // The object the information panel shows.
  if (i == s->infoobj && IsKind(o.type, kind) &&
      !(routindex[i] == s->tracecnt - 1 && s->semiautoappended))
    pen->Color = clAqua;

  // Objects taken by a command.
  if (!s->winchk) {
    bool picked = (s->mirrorsegsel && i == s->mirrorobj) ||
                  ((s->copysegsel || (s->mirrorsegsel && s->rotateseg)) && i == s->objnum - 1);
    const bool breakpick = kind != Kind::Point && s->breaksegsel && i == s->breakobj;
    if (picked || breakpick)
      pen->Color = (s->duplicate || (kind != Kind::Point && s->breaksegsel)) ? clNavy : clGray;
  }
  const bool mirrorgroup = kind == Kind::Spline ? (s->mirrorsegsel || s->rotateseg) : s->mirrorsegsel;
  if (mirrorgroup && selected[i] && s->winchk) pen->Color = s->duplicate ? clNavy : clGray;
  if (s->copysegsel && selected[i] && s->winchk) pen->Color = s->duplicate ? clNavy : clGray;
  if (s->mergesel && selected[i]) pen->Color = clGray;

  // Width from the tool diameter; the width at the zoom only for the pen that draws
  // with it.
  const ToolPen tool = ToolPenWidths(o, kind, printer, routed[i] && s->showtoolwidth);
  LastPenWidth() = tool.unzoomed;
  const int32_t W = tool.zoomed;

  // Colour and width by routing. The colours are compared as shown: a tap colour the
  // scheme shows as it shows red counts as red.
  const int32_t thinwidth = printer ? s->printerpenwidth : 1;
  const TColor red = scheme(clRed);
  if (!routed[i]) {
    pen->Width = thinwidth;
  } else {
    // The colour the pen takes where it counts as red (its own where no depth level
    // gives one).
    TColor asred = pen->Color;
    if (s->showtoolwidth) {
      if (W >= 1) pen->Width = W;
      const double* lv = s->depthlevels;
      const uint8_t* found = s->depthlevelfound;
      if (routindex[i] == 0)
        asred = o.depth + 1e-6 >= s->currentdesign.materialthickness ? scheme(clGreen) : scheme(clOlive);
      else if (found[4] && o.depth - lv[4] < 0.05) asred = scheme(clInfoBk);
      else if (found[3] && o.depth - lv[3] < 0.05) asred = scheme(clSilver);
      else if (found[2] && o.depth - lv[2] < 0.05) asred = scheme(clGray);
      else if (found[1] && o.depth - lv[1] < 0.05) asred = scheme(clWindowFrame);
      else if (found[0] && o.depth - lv[0] < 0.05) asred = scheme(clMaroon);
    } else {
      pen->Width = thinwidth;
      asred = routindex[i] == 0 ? scheme(clGreen) : scheme(clFuchsia);
    }
    // On the kept layer a colour that some schemes show as red and others do not is
    // drawn as the mark of both outcomes: the scheme it is shown in picks one.
    TColor mark = 0;
    if (asred != pen->Color && !printer && schemesetaside >= 0 && SchemeMarker(pen->Color, asred, mark))
      pen->Color = mark;
    else if (AsShown(pen->Color) == AsShown(red))
      pen->Color = asred;
  }
  if (printer && s->printcolor >= 1 && s->printcolor <= 4) {
    static const TColor printcolours[5] = {clBlack, clBlack, clRed, clGreen, clBlue};
    pen->Color = printcolours[s->printcolor];
  }

  // The figure itself.
  if (IsKind(o.type, kind)) {
    DrawObjectClass* d = DrawObject;
    switch (kind) {
      case Kind::Point: printer ? d->PointToPrinter(o) : d->Point(o); break;
      case Kind::Line: printer ? d->LineToPrinter(o) : d->Line(o); break;
      case Kind::Circle: printer ? d->CircleToPrinter(o) : d->Circle(o); break;
      case Kind::Spline: printer ? d->SplineToPrinter(o) : d->Spline(o); break;
    }
  }

  // The pen back to the thin width (and red after a point) for the next caller.
  pen->Width = thinwidth;
  if (kind == Kind::Point) pen->Color = scheme(clRed);
}

}  // namespace

int32_t WidestScreenPen(int32_t i) {
  const ObjectRecord& o = objects[i];
  if (!routed[i] || !MainState->showtoolwidth) return 1;
  Kind kind = Kind::Line;
  if (o.type == otPoint) kind = Kind::Point;
  return std::max(1, ToolPenWidths(o, kind, false).zoomed);
}

std::vector<std::array<TColor, 2>> PenColoursAsShown() {
  ZentovaMainState* s = MainState;
  // The pen colours a set-up gives before it compares them: the taps', red, highlight
  // and the picked objects' colours, each through the scheme drawn in.
  std::vector<TColor> colours(std::begin(TapColours), std::end(TapColours));
  for (const TColor c : {clRed, clHighlight}) colours.push_back(c);
  for (TColor& c : colours) c = s->pencolorfunc(c, 0);
  for (const TColor c : {clAqua, clNavy, clGray}) colours.push_back(c);
  std::vector<std::array<TColor, 2>> shown;
  for (const TColor c : colours) shown.push_back({c, AsShown(c)});
  return shown;
}

void PrepareSchemeMarks() {
  ZentovaMainState* s = MainState;
  const int design = designmode ? 1 : 0;
  if (marks.forscheme == design) return;
  marks.asked.assign(std::begin(TapColours), std::end(TapColours));
  for (const TColor c : {clRed, clHighlight, clAqua, clNavy, clGray}) marks.asked.push_back(c);
  marks.varies.clear();
  const int32_t scheme = s->canvasdrawcolor;
  for (const TColor c : marks.asked) {
    int asred = 0;
    for (int32_t k = 0; k <= 5; ++k) {
      s->canvasdrawcolor = k;
      asred += s->pencolorfunc(c, 0) == s->pencolorfunc(clRed, 0);
    }
    marks.varies.push_back(asred != 0 && asred != 6);
  }
  s->canvasdrawcolor = scheme;
  marks.forscheme = design;
}

bool TakeSchemeMarksDrawn() { return marksdrawn.exchange(false, std::memory_order_relaxed); }

TColor ShownColour(TColor c) {
  ZentovaMainState* s = MainState;
  const uint32_t u = static_cast<uint32_t>(c);
  if ((u & MarkMask) == MarkBase) {
    const size_t own = (u >> 8) & 0xFFu, asred = u & 0xFFu;
    if (own < marks.asked.size() && asred < std::size(RoutingColours)) {
      const TColor pen = marks.asked[own];
      return s->pencolorfunc(s->pencolorfunc(pen, 0) == s->pencolorfunc(clRed, 0) ? RoutingColours[asred] : pen, 0);
    }
  }
  return s->pencolorfunc(c, 0);
}

void DrawObjectClass::Pointfunc(int32_t i) {
  TRACE("DrawObjectClass::Pointfunc");
  SetUpAndDraw(i, Kind::Point, false);
}
void DrawObjectClass::Linefunc(int32_t i) {
  TRACE("DrawObjectClass::Linefunc");
  SetUpAndDraw(i, Kind::Line, false);
}
void DrawObjectClass::Circlefunc(int32_t i) {
  TRACE("DrawObjectClass::Circlefunc");
  SetUpAndDraw(i, Kind::Circle, false);
}
void DrawObjectClass::Splinefunc(int32_t i) {
  TRACE("DrawObjectClass::Splinefunc");
  SetUpAndDraw(i, Kind::Spline, false);
}
void DrawObjectClass::PointToPrinterfunc(int32_t i) {
  TRACE("DrawObjectClass::PointToPrinterfunc");
  SetUpAndDraw(i, Kind::Point, true);
}
void DrawObjectClass::LineToPrinterfunc(int32_t i) {
  TRACE("DrawObjectClass::LineToPrinterfunc");
  SetUpAndDraw(i, Kind::Line, true);
}
void DrawObjectClass::CircleToPrinterfunc(int32_t i) {
  TRACE("DrawObjectClass::CircleToPrinterfunc");
  SetUpAndDraw(i, Kind::Circle, true);
}
void DrawObjectClass::SplineToPrinterfunc(int32_t i) {
  TRACE("DrawObjectClass::SplineToPrinterfunc");
  SetUpAndDraw(i, Kind::Spline, true);
}
