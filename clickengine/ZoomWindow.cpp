// Zoom > Window inside the click machine: two corners make the rectangle that then fills
// the drawing area; the command the zoom suspended resumes where it was.
#include <algorithm>
#include <cmath>

#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/Zoom.h"
#include "render/ZentovaAttribute.h"

using namespace clk;

namespace {

constexpr double MaxZoom = 16384.0;

// The flags the zoom window suspends, in the order of savedcmdflags.
bool* SuspendedFlag(TForm_Zentova& f, int k) {
  bool* const flags[24] = {&f.breakseg,  &f.breaksegsel, &f.mirrorseg,  &f.mirrorsegsel, &f.copyseg,
                           &f.copysegsel, &f.pasteseg,  &f.eraseseg,   &f.drawpoint,    &f.drawline,
                           &f.drawcircle, &f.drawarc,   &f.drawspline, &f.rotateseg,    &f.oriset,
                           &f.winoriset,  &f.routprof,  &f.routprofsemiauto, &f.mergesel, &f.scalesel,
                           &f.modify,     &f.eraserout, &f.protrusion, &f.offsetauto};
  return flags[k];
}

// The integer zoom that fits a w x h view-unit window into the client area; an axis of
// zero size sets no limit, and a window of no size at all gives the largest zoom.
double FitZoom(double w, double h, double clientw, double clienth) {
  TRACE("FitZoom");
  double z = MaxZoom;
  if (w > 0) z = std::min(z, clientw / w);
  if (h > 0) z = std::min(z, clienth / h);
  if (!(w > 0) && !(h > 0)) z = MaxZoom;
  z = RoundHalfAway(std::min(z, MaxZoom));
  return std::clamp(z, 1.0, MaxZoom);
}

}  // namespace

void ZoomOriginStep(ClickEvent& e) {
  TRACE("ZoomOriginStep");
  TForm_Zentova& f = e.f;
  Tip(f, 79);
  f.winorix = e.X, f.winoriy = e.Y;
  f.rubberendx = e.X, f.rubberendy = e.Y;
  f.anchorscrollx = f.scrollx;
  f.anchorscrolly = f.scrolly;
  f.winoriset = true;
}

void ZoomWindowStep(ClickEvent& e) {
  TRACE("ZoomWindowStep");
  TForm_Zentova& f = e.f;
  Tip(f, 80);
  f.winoriset = false;
  EraseWindowBand(f);

  double ax = (static_cast<double>(f.winorix) + f.anchorscrollx) / f.zoom + f.vieworiginx;
  double ay = (static_cast<double>(f.winoriy) + f.anchorscrolly) / f.zoom + f.vieworiginy;
  double bx = (static_cast<double>(f.rubberendx) + f.scrollx) / f.zoom + f.vieworiginx;
  double by = (static_cast<double>(f.rubberendy) + f.scrolly) / f.zoom + f.vieworiginy;
  if (bx < ax) std::swap(ax, bx);
  if (by < ay) std::swap(ay, by);
  // On a lathe the axis is the work area's top edge, where drills and taps are placed:
  // a window picked nearer the axis than it is high is taken from the axis, so that the
  // axis stays in view instead of a few pixels above it.
  if (lathemode && ay > 0 && ay < by - ay) ay = 0;
  const double z = FitZoom(bx - ax, by - ay, f.ClientWidth(), f.ClientHeight());

  f.prezoom[0] = f.zoom;
  f.prezoom[1] = f.vieworiginx;
  f.prezoom[2] = f.vieworiginy;
  f.zoom = z;
  f.vieworiginx = ax - f.scrollx / z;
  f.vieworiginy = ay - f.scrolly / z;
  if (f.zoomlevels >= 0 && f.zoomlevels <= 8) {
    zoomhistory[f.zoomlevels] = {f.zoom, f.vieworiginx, f.vieworiginy};
    ++f.zoomlevels;
  } else if (f.zoomlevels == 9) {
    f.zoomlevels = 10;
  }
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  f.workwidthpixels = TruncSat(f.workwidth * inch * f.pixelspercm * f.zoom);
  f.workheightpixels = TruncSat(f.workheight * inch * f.pixelspercm * f.zoom);

  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
  for (int k = 0; k < 2; ++k)
    if (f.markerpoints[2 * k] >= 0 && f.maincanvas) {
      f.maincanvas->Pen->Color = clGreen;
      DrawObject->Marking(f.markerpoints[2 * k], f.markerpoints[2 * k + 1]);
      PenRed(f);
    }

  bool resumed = false;
  for (int k = 0; k < 24; ++k) {
    *SuspendedFlag(f, k) = f.savedcmdflags[k];
    resumed = resumed || f.savedcmdflags[k];
    f.savedcmdflags[k] = false;
  }
  if (resumed) {
    f.zoomwin = false;
    TipText(f, f.zoomwintiptext);
  }

  if (f.oriset && f.drawline && !f.copyseg) {
    if (f.chaincount < 1) {
      EndDump();
      e.ended = true;
      return;
    }
    EraseRubberBand(f);
    int32_t x, y;
    if (f.chaincount == 1) {
      x = objects[f.objnum].x1, y = objects[f.objnum].y1;
    } else {
      x = f.objnum >= 1 ? objects[f.objnum - 1].x2 : 0;
      y = f.objnum >= 1 ? objects[f.objnum - 1].y2 : 0;
    }
    AnchorOnMachine(f, x, y);
  }
  input::MseMovedfunc(f, f.lastmousepos.x, f.lastmousepos.y);
}
