// The automatic offset by click: one object offset toward the click (a parabola through
// temporary chords), the focus click of the window offset, and the second corner of a
// window, which offsets every chain the window takes or clears the window with a
// zig-zag pocket.
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolpath/OffsetGuard.h"
#include "toolpath/Toolpath.h"
#include "clickengine/RoutCommon.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/ToolFit.h"
#include "toolpath/ToolpathElements.h"

using namespace clk;

namespace {

const char* const ZigZagTip = "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'";
const char* const MillsOverDrawn =
    "The zig-zag pocket mills over drawn objects\ninside the window.\nEdit > Undo takes it back.";
const char* const NoFit = "No offset was made:\nthe tool does not fit inside the contour\nwhere you clicked.";
const char* const NoFitKeptOut =
    "No offset was made:\nthe tool does not fit inside the contour\nwhere you clicked.\nThe contour is kept out of routing.";

void FullRepaint(TForm_Zentova& f) {
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

// The reference point beside segment s: its start (upward) or its end (downward) moved
// by the offset vector to the recorded side.
void SideReference(TForm_Zentova& f, const ObjectRecord& s, bool downward) {
  double ox, oy;
  rout::OffsetVector(rout::LineDirection(s.x1, s.y1, s.x2, s.y2), ToolRadiusUnits(f), ox, oy);
  if (f.offsetchain.offsetside == 0) ox = -ox, oy = -oy;
  f.offsetrefx = (downward ? s.x2 : s.x1) + ox;
  f.offsetrefy = (downward ? s.y2 : s.y1) + oy;
}

// A parabola offset through its chords: the chords walked from the end nearer the click,
// offset on the click's side, then removed again.
void OffsetParabola(TForm_Zentova& f, int32_t p) {
  TRACE("OffsetParabola");
  const ObjectRecord par = objects[p];
  const double cx = f.offsetrefx, cy = f.offsetrefy;
  // The chords, their offsets and the routine's work slot must all fit.
  const int64_t chords = rout::ChordCount(f, par);
  if (chords > 0 && (chords >= MaxObjects || !Room(static_cast<int32_t>(2 * chords + 2)))) return;
  std::fill(selected, selected + MaxObjects, 0);
  int32_t first;
  const int32_t count = rout::ApproximateParabola(f, p, first);
  if (count > 0) {
    const int32_t last = first + count - 1;
    const bool downward = rout::Distance(cx, cy, rout::FirstEnd(par)) > rout::Distance(cx, cy, rout::SecondEnd(par));
    Compute->MinimumDistanceConsideringAllObjectsInWindow(RoundHalfAway(cx), RoundHalfAway(cy), true);
    const int32_t s = f.nearobj;
    if (s >= first && s <= last) {
      const ObjectRecord& seg = objects[s];
      double ox, oy;
      rout::OffsetVector(rout::LineDirection(seg.x1, seg.y1, seg.x2, seg.y2), ToolRadiusUnits(f), ox, oy);
      const double plus = std::hypot(cx - (seg.x1 + ox), cy - (seg.y1 + oy));
      const double minus = std::hypot(cx - (seg.x1 - ox), cy - (seg.y1 - oy));
      f.offsetchain.offsetside = plus <= minus ? 1 : 0;
      SideReference(f, objects[downward ? last : first], downward);
    }
    for (int32_t k = 0; k < count; ++k) {
      const int32_t i = downward ? last - k : first + k;
      if (k > 0) SideReference(f, objects[i], downward);
      toolpath::offsetautosegmentfunc(f, f.offsetrefx, f.offsetrefy, i, 1, 0);
    }
    std::fill(selected + first, selected + last + 1, 0);
    rout::RemoveSegments(f, first, last);
    if (!f.duplicate) RemoveObject(f, p);
    else toolpath::KeepBoundary(f, p);
  }
  FullRepaint(f);
}

// What a click by segment did: nothing, an offset, or a refusal that changed the
// drawing (the contour kept out of routing) or left it as it was.
enum class Refusal { kNone, kKeptOut, kUnchanged };

// An inside offset of a closed contour the tool fits nowhere in is not made: the
// offsets of its members would cross the far side or collapse, and the contour would
// be cut wider than drawn. The contour is kept out of routing for the same reason, and
// the user is told once: a click on another member of a contour already kept out says
// nothing more. The offset command stays where it was, for the next object.
Refusal RefusedUnfit(TForm_Zentova& f, int32_t n) {
  TRACE("RefusedUnfit");
  const std::vector<toolpath::LoopMember> loop = toolpath::ClosedLoopThrough(f, n);
  if (loop.empty() || !toolpath::InsideLoop(loop, f.offsetrefx, f.offsetrefy) ||
      toolpath::ToolFitsInside(loop, ToolRadiusUnits(f)))
    return Refusal::kNone;
  std::vector<int32_t> members;
  for (const toolpath::LoopMember& m : loop) members.push_back(m.object);
  const bool keptalready = millingmode && std::all_of(members.begin(), members.end(), [](int32_t i) {
    return !(objects[i].depth > -1.0);
  });
  if (keptalready) return Refusal::kUnchanged;
  const bool kept = toolpath::KeepOutUnfit(f, members);
  Beep();
  ShowMessage(kept ? NoFitKeptOut : NoFit);
  f.refreshrequest = true;
  return kept ? Refusal::kKeptOut : Refusal::kUnchanged;
}

}  // namespace

void OffsetAutoFocusPointStep(ClickEvent& e) {
  TRACE("OffsetAutoFocusPointStep");
  TForm_Zentova& f = e.f;
  if (f.clickx < 0) return;
  f.drawline = false;
  f.copyseg = false;
  f.copysegsel = true;
  f.basex = f.clickx;
  f.basey = f.clicky;
  f.offsetchain.chainobj = f.nearobj;
  f.offsetchain.focuspixx = e.X;
  f.offsetchain.focuspixy = e.Y;
  Tip(f, 505);
  f.offsetchain.offsetside = 0;
  f.offsetsideset = false;
  f.markerpoints[2] = f.markerpoints[3] = -1;
  double vx, vy;
  ClickToView(f, e.X, e.Y, vx, vy);
  SetMarker(f, 0, vx, vy);
  FullRepaint(f);
}

void OffsetObjectStep(ClickEvent& e) {
  TRACE("OffsetObjectStep");
  TForm_Zentova& f = e.f;
  // Only an object under the pointer is offset (the case also holds for a click
  // anywhere while a background picture waits to be placed).
  const int32_t n = f.nearobj;
  if (n < 0 || n >= f.objnum || f.neardist >= 10) return;
  rout::ClickMachineWhole(f, e.X, e.Y, f.offsetrefx, f.offsetrefy);
  toolpath::LeftOut left;
  if (objects[n].type == otParabola || objects[n].type == otRotatedParabola) {
    OffsetParabola(f, n);
  } else {
    const Refusal refusal = RefusedUnfit(f, n);
    if (refusal == Refusal::kNone) left = toolpath::offsetautosegmentfunc(f, f.offsetrefx, f.offsetrefy, n, 0, 0);
    // A refusal that changed nothing leaves no undo level of its own.
    else if (refusal == Refusal::kUnchanged) return;
  }
  rout::SayLeftOut(f, left);
  DrawObject->Undo();
}

void OffsetAutoWindowStep(ClickEvent& e) {
  TRACE("OffsetAutoWindowStep");
  TForm_Zentova& f = e.f;
  const int32_t code = f.wizardtoolcodefunc();
  if (code < 0) {
    rout::ShowPleaseWait(f);
    std::fill(selected, selected + MaxObjects, 0);
    std::fill(chainvisited, chainvisited + MaxObjects, 0);
    EraseWindowBand(f);
    int32_t xmin, ymin, xmax, ymax;
    WindowInMachineUnits(f, xmin, ymin, xmax, ymax);
    double t = std::min(f.drilldiameter * 0.25 * Conv->machineunitspercm, 0.1 * Conv->machineunitspercm);
    double T = RoundHalfAway(t);
    if (f.parabolaexportdeltax < T) T = t = f.parabolaexportdeltax;
    auto inside = [&](rout::End p) { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; };
    const int32_t n = std::clamp<int32_t>(f.objnum, 0, MaxObjects);
    for (int32_t i = 0; i < n; ++i) {
      const ObjectRecord& o = objects[i];
      if (o.type < otParabola || o.type > otRotatedParabola) continue;
      const bool end = inside(rout::FirstEnd(o)) || inside(rout::SecondEnd(o));
      bool taken = end;
      if (o.type == otLine)
        taken = end && std::hypot(static_cast<double>(o.x2) - o.x1, static_cast<double>(o.y2) - o.y1) > t * 0.1;
      else if (o.type == otArc)
        taken = end && o.r > T * 0.1 * 0.5;
      if (taken) selected[i] = 1;
    }
    rout::SayLeftOut(f, toolpath::offsetautowindowfunc(f, 0, 0, f.objnum, false));
    return;
  }
  if (code != 2) return;
  rout::ShowPleaseWait(f);
  EraseWindowBand(f);
  int32_t xmin, ymin, xmax, ymax;
  WindowInMachineUnits(f, xmin, ymin, xmax, ymax);
  const int32_t r = ZigZagToolRadius(f);
  // A window the tool does not fit in gives no pocket, and says so.
  if (std::min(int64_t(xmax) - xmin, int64_t(ymax) - ymin) < 2 * int64_t(r)) {
    Beep();
    ShowMessage("No pocket was made:\nthe window is narrower than the tool.");
    f.refreshrequest = true;
  }
  const int32_t drawn = f.objnum, firstelement = f.tracecnt;
  toolpath::zigzagpocketfunc(f, toolpath::zigzagpatternfunc(), xmin, ymin, xmax, ymax, r);
  // The window is the zone to clear, whatever is drawn in it (facing the stock takes
  // a window over the whole drawing), but what it mills over is said.
  if (toolpath::MilledOver(f, drawn, {}, firstelement) > 0) {
    Beep();
    ShowMessage(MillsOverDrawn);
    f.refreshrequest = true;
  }
  f.winoriset = false;
  TipText(f, ZigZagTip);
  FullRepaint(f);
  DrawObject->Undo();
}
