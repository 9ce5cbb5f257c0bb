// Attribute changes and rout erasing: the clicked object, or every object in a window,
// takes the current tool, depth (or keep-out) and tap; or loses its rout element. The
// break command has no window form: a click in window mode switches back to Segment.
#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

// The current machining attributes of object i and of its rout element.
void NewAttributes(TForm_Zentova& f, int32_t i) {
  ObjectRecord& o = objects[i];
  o.tooldiameter = f.drilldiameter;
  o.depth = f.keepout && !routed[i] ? KeepOutDepth : f.depthofcut;
  o.tap = o.type == otPoint ? f.tapnumber : 0;
  if (routed[i] && routindex[i] >= 0 && routindex[i] < f.tracecnt) {
    ObjectRecord& e = routs[routindex[i]];
    e.tooldiameter = f.drilldiameter;
    e.depth = f.depthofcut;
    e.tap = o.tap;
  }
}

bool InfoPanelShown(TForm_Zentova& f) { return f.Edit1 && f.Edit1->Visible(); }

}  // namespace

void BreakSegModifyWinchkStep(ClickEvent& e) {
  TRACE("BreakSegModifyWinchkStep");
  TForm_Zentova& f = e.f;
  if (!f.Segment1->Checked()) {
    f.Segment1->SetChecked(true);
    f.Window1->SetChecked(false);
  }
  f.winchk = false;
}

void ModifyObjectStep(ClickEvent& e) {
  TRACE("ModifyObjectStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  NewAttributes(f, f.nearobj);
  Beep();
  if (InfoPanelShown(f)) input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);
  Tip(f, 188);
  DrawObject->Undo();
}

void EraseRoutObjectStep(ClickEvent& e) {
  TRACE("EraseRoutObjectStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  edit::UnlinkRout(f, f.nearobj);
  edit::Refresh(f);
  Tip(f, 189);
  if (InfoPanelShown(f)) input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);
  DrawObject->Undo();
}

void ModifyWindowStep(ClickEvent& e) {
  TRACE("ModifyWindowStep");
  TForm_Zentova& f = e.f;
  f.winoriset = false;
  Tip(f, 171);
  const edit::Window w = edit::WindowCorners(f);
  int beeps = 0;
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!edit::InWindow(objects[i], w)) continue;
    DrawRed(f, objects[i]);
    NewAttributes(f, i);
    if (InfoPanelShown(f)) input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);
    if (beeps < 3) {
      Beep();
      ++beeps;
    }
  }
  input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);
  DrawObject->Undo();
}

void EraseRoutWindowStep(ClickEvent& e) {
  TRACE("EraseRoutWindowStep");
  TForm_Zentova& f = e.f;
  f.winoriset = false;
  Tip(f, 173);
  const edit::Window w = edit::WindowCorners(f);
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!edit::InWindow(objects[i], w)) continue;
    DrawRed(f, objects[i]);
    edit::UnlinkRout(f, i);
  }
  edit::Refresh(f);
  DrawObject->Undo();
}
