// The circular pocket by click: repeated offsets of the picked circle or arc toward the
// click, each routed at once, until the tool has cleared the inside (or a ring of the
// wizard's width around it).
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolpath/Toolpath.h"
#include "clickengine/RoutCommon.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/ToolFit.h"
#include "toolpath/ToolpathElements.h"

using namespace clk;

namespace {

const char* const KeepOutOption =
    "Before executing the circular pocket,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu "
    "|Option|->|Keep out of Routing|\nthen click to un-select.";
const char* const KeepOutObject =
    "You have selected a 'Keep Out of Routing' object.\nTo create the circular pocket, select an other\nobject "
    "that is not a 'Keep Out of Routing' object\nor change the attribute of the current object.\nGo to "
    "|Edit|->|Attributes|.";

const char* const NothingMade = "No pocket was made:\nthe tool does not fit inside the circle\nwhere you clicked.";
const char* const OtherObjectsInside =
    "No pocket was made:\nit would mill away other drawn objects\nwithin the contour where you clicked.";

// The passes can stop at most this often.
constexpr int kPocketPassLimit = 1000;

void Refuse(TForm_Zentova& f, const char* text) {
  for (int k = 0; k < 3; ++k) Beep();
  ShowMessage(text);
  f.refreshrequest = true;
}

}  // namespace

namespace rout {

void PocketWidthPasses(double w, double d, int32_t& n, double& last) {
  if (w <= d) {
    n = 0;
    last = w;
    return;
  }
  n = static_cast<int32_t>((w - d) / (d * 0.5) + 1);
  last = ((w - d) - d * 0.5 * (n - 1)) * 2;
}

}  // namespace rout

void CircularPocketStep(ClickEvent& e) {
  TRACE("CircularPocketStep");
  TForm_Zentova& f = e.f;
  const int32_t picked = f.nearobj;
  if (picked < 0 || picked >= f.objnum || f.neardist >= 10 || objects[picked].type != otArc) return;
  if (f.keepout) return Refuse(f, KeepOutOption);
  if (!(objects[picked].depth > -1.0)) return Refuse(f, KeepOutObject);

  const ObjectRecord arc = objects[picked];
  double px, py;
  ClickMachineExact(f, e.X, e.Y, px, py);
  const rout::End e1 = rout::FirstEnd(arc), e2 = rout::SecondEnd(arc);
  const bool reversed = rout::Distance(px, py, e2) < rout::Distance(px, py, e1) || (e1 == e2 && py < e1.y);
  double cx, cy;
  rout::ClickMachineWhole(f, e.X, e.Y, cx, cy);

  const double d = f.drilldiameter;
  const double w = toolpath::circularpocketwidthfunc();
  int32_t n = 0;
  double dl = 0;
  if (w > 0) rout::PocketWidthPasses(w, d, n, dl);
  const double mu = Conv->machineunitspercm;
  const double rt = std::trunc(d * 0.5 * mu);
  const double imperial = Conv->unitimperial ? 2.54 : 1.0;
  const double W = std::trunc(f.workwidth * imperial * mu), H = std::trunc(f.workheight * imperial * mu);
  double reached = 0, h = 0;
  const int32_t first = f.objnum, firstelement = f.tracecnt;
  bool full = false;
  const std::vector<geom::Piece> picked1{geom::PieceOf(arc, true)};
  const geom::ClearanceSources guard(picked1, d * 0.5 * mu);
  const bool closed = toolpath::Closes(picked1, 0);
  const geom::GuardSide side = toolpath::SideOf(picked1, cx, cy, d * 0.5 * mu);
  // A whole circle the tool does not fit in, clicked nearer its line than a pixel of the
  // view: a click there cannot tell the inside from the outside, and the pocket inside
  // such a circle cannot be made. Nothing is made and the user told, as for a click
  // inside; a ring around it is made by a click farther out.
  const bool undecided = e1 == e2 && arc.r < ToolRadiusUnits(f) + 0.5 &&
                         std::fabs(std::hypot(px - arc.xc, py - arc.yc) - arc.r) <= Conv->pixeltomachine / f.zoom;
  for (int32_t i = 0; !undecided && i < kPocketPassLimit; ++i) {
    if (w > 0) {
      if (w - 1e-6 <= reached || i > n) break;
      if (i == n) f.drilldiameter = dl;
    }
    // A pass is made whole or not at all: its circle, the offset's work slot and its element.
    if (!Compute->RoomInStores(2, 1)) {
      f.drilldiameter = d;
      full = true;
      break;
    }
    const int32_t before = f.objnum;
    // Each ring is a chain of its own: it is never joined to the ring before.
    f.offsetchain.toolstep = false;
    toolpath::offsetautosegmentfunc(f, cx, cy, f.nearobj, 1, 0);
    f.drilldiameter = d;
    if (f.objnum == before) break;
    // Last, the ring keeps only what keeps the tool radius from the picked arc, and from
    // a picked circle on the click's side; the pocket clears what the tool fits.
    bool guardfull = false;
    toolpath::GuardOffsets(f, before, guard, closed ? &side : nullptr, guardfull);
    if (f.objnum == before || guardfull) break;
    const int32_t k = f.objnum - 1;
    for (int32_t j = before; j <= k; ++j) {
      objects[j].depth = f.depthofcut;
      objects[j].tooldiameter = d;
      rout::WriteElement(f, j, reversed);
      f.tracecnt += 1;
    }
    reached += i == 0 ? d : d * 0.5;
    const ObjectRecord& made = objects[k];
    if (i == 0) h = (static_cast<double>(made.r) - arc.r) * 0.5;
    f.nearobj = k;
    const double a = made.ti / 3600.0 * ProgramPi / 180.0;
    cx = made.xc + (made.r + h) * std::cos(a);
    cy = made.yc + (made.r + h) * std::sin(a);
    if (made.type != otArc || made.r < rt) break;
    auto out = [](double v, double hi) { return v < 0 || v > hi; };
    if (out(made.x1, W) || out(made.y1, H) || out(made.xc, W) || out(made.yc, H)) break;
  }
  // The pocket has no islands: one that would mill over another drawn object is taken
  // back whole, and the user told.
  std::vector<uint8_t> own(static_cast<size_t>(first), 0);
  own[static_cast<size_t>(picked)] = 1;
  if (f.objnum > first && toolpath::MilledOver(f, first, own, firstelement) > 0) {
    std::vector<uint8_t> made(MaxObjects, 0);
    std::fill(made.begin() + first, made.begin() + f.objnum, 1);
    toolpath::RemoveObjects(f, made.data());
    Beep();
    ShowMessage(OtherObjectsInside);
    f.refreshrequest = true;
  } else if (f.objnum == first && !full) {
    Beep();
    ShowMessage(NothingMade);
    f.refreshrequest = true;
  }
  // The picked circle bounds the pocket: no routing may cut it along its own line.
  if (f.objnum > first) toolpath::KeepBoundary(f, picked);
  DrawObject->Undo();
}
