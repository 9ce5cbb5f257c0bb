// Routing by click: the automatic rout of the whole drawing from the clicked object,
// the semi-automatic rout of one object at a time, and the semi-automatic rout of the
// objects a window takes.
#include <algorithm>

#include "toolpath/Toolpath.h"
#include "input/Input.h"
#include "clickengine/RoutCommon.h"
#include "model/ArcShape.h"
#include "model/DrawObject.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

const char* const KeepOutWarning =
    "To apply rout automatically, first uncheck the 'Keep Out of Routing'.\nGo to Menu [Option] -> [Keep Out of "
    "Routing]";
const char* const ExportTip = "TIP : 'To save sequence of machining select -> Menu | Machine | Export'";

// The negated test counts a depth of exactly -1 as kept out, along with anything lower and a NaN.
bool KeepOut(const ObjectRecord& o) { return !(o.depth > -1.0); }

}  // namespace

// Routes the whole drawing in one go, starting from the exact click position. Both refusals set
// e.ended and return before automaticroutingfunc runs, so neither reaches the closing Undo call.
void RoutProfilStep(ClickEvent& e) {
  TRACE("RoutProfilStep");
  TForm_Zentova& f = e.f;
  if (f.keepout) {
    MessageBox(KeepOutWarning, "Warning !", MB_OK);
    f.refreshrequest = true;
    e.ended = true;
    return;
  }
  rout::ShowPleaseWait(f);
  if (f.objnum > 10 && !f.autoroutnoticeshown) {
    MessageBox(MessageTable[560], MessageTable[554], MB_OK);
    f.refreshrequest = true;
    f.autoroutnoticeshown = true;
  }
  const int32_t n = std::clamp<int32_t>(f.objnum, 0, MaxObjects);
  // One routed flag among the live objects is enough to ask. Only IDNO stops here, putting the
  // saved tip back; with no flag set the question is skipped.
  if (std::find(routed, routed + n, 1) != routed + n) {
    const int answer = MessageBox(MessageTable[493], MessageTable[404], MB_YESNO);
    f.refreshrequest = true;
    if (answer == IDNO) {
      EndDump();
      TipText(f, f.savedtip);
      e.ended = true;
      return;
    }
  }
  Beep();
  double px, py;
  ClickMachineExact(f, e.X, e.Y, px, py);
  toolpath::automaticroutingfunc(f, px, py);
  TipText(f, ExportTip);
  DrawObject->Undo();
}

void RoutProfilSemiAutoStep(ClickEvent& e) {
  TRACE("RoutProfilSemiAutoStep");
  TForm_Zentova& f = e.f;
  const int32_t n = f.nearobj;
  // A full element store ends the step here, before WriteElement and the count that follows it.
  if (n < 0 || n >= f.objnum || KeepOut(objects[n]) || f.tracecnt >= MaxObjects) return;
  const ObjectRecord& o = objects[n];
  double px, py;
  ClickMachineExact(f, e.X, e.Y, px, py);
  const rout::End e1 = rout::FirstEnd(o);
  // A point has no second end to run from, so a far-off one stands in and a click near the point
  // keeps the forward direction.
  const rout::End e2 = o.type == otPoint ? rout::End{1000000, 1000000} : rout::SecondEnd(o);
  bool reversed = rout::Distance(px, py, e2) < rout::Distance(px, py, e1);
  // The ends of a whole circle coincide and their distances tie, so the click's height decides:
  // with the end at y 500, a click at 480 reverses the cut and one at 520 does not.
  if (geom::WholeCircle(o) && py < e1.y) reversed = true;
  rout::WriteElement(f, n, reversed);
  Tip(f, 82);
  f.tracecnt += 1;
  Beep();
  // Must follow the increment: with 4 elements before the click, the count is now 5 and blanking
  // starts at slot 5, sparing slot 4.
  std::fill(routs + f.tracecnt, routs + MaxObjects, blankrecord);
  f.justrouted = true;
  if (f.Edit1 && f.Edit1->Visible()) input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);
  DrawObject->Undo();
}

void RoutSemiAutoWindowStep(ClickEvent& e) {
  TRACE("RoutSemiAutoWindowStep");
  TForm_Zentova& f = e.f;
  rout::ShowPleaseWait(f);
  if (f.objnum > 10 && !f.semiautonoticeshown) {
    for (int k = 0; k < 3; ++k) Beep();
    MessageBox(MessageTable[553], MessageTable[554], MB_OK);
    f.refreshrequest = true;
    f.semiautonoticeshown = true;
  }
  Beep();
  std::fill(selected, selected + MaxObjects, 0);
  f.winoriset = false;
  EraseWindowBand(f);
  int32_t xmin, ymin, xmax, ymax;
  WindowInMachineUnits(f, xmin, ymin, xmax, ymax);
  auto inside = [&](rout::End p) { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; };
  const int32_t n = std::clamp<int32_t>(f.objnum, 0, MaxObjects);
  int32_t highest = -1;
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    if (o.type < otParabola || o.type > otPoint || KeepOut(o)) continue;
    // One end inside or on the border is enough; a line crossing the window with both ends outside
    // is not taken.
    const bool taken =
        o.type == otPoint ? inside(rout::End{o.x1, o.y1}) : inside(rout::FirstEnd(o)) || inside(rout::SecondEnd(o));
    if (!taken) continue;
    selected[i] = 1;
    // An index at or past tracecnt is ignored, as it would read a slot beyond the current
    // elements. With tracecnt 6, indices 3 and 7 give 3, and routing starts from the second end of
    // that element.
    if (routed[i] && routindex[i] >= 0 && routindex[i] < f.tracecnt) highest = std::max(highest, routindex[i]);
  }
  rout::End start;
  if (highest >= 0) start = rout::SecondEnd(routs[highest]);
  toolpath::routsemiautoinwindowfunc(f, start.x, start.y);
}
