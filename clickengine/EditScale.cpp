// Scale and protrude: a copy of the picked object, or of every object in a window,
// scaled by a factor in percent, about the user's origin (scale) or about the focus
// point (protrude). With Duplicate off the sources go.
#include <cstring>
#include <vector>

#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

bool Scalable(int32_t type) { return type >= otParabola && type <= otPoint; }

// Appends the copy of objects[i] scaled by k about (bx, by), drawn in red; false when
// it could not be built.
bool AppendScaled(TForm_Zentova& f, int32_t i, int32_t bx, int32_t by, double k) {
  if (!Scalable(objects[i].type)) return false;
  ObjectRecord out;
  if (!edit::Protruded(f, objects[i], bx, by, k, out)) return false;
  edit::DepthRule(f, out);
  edit::AppendRecord(f, out);
  DrawRed(f, out);
  return true;
}

// The one-object form: the copy, and with Duplicate off the source goes.
bool ScaleOne(TForm_Zentova& f, int32_t i, int32_t bx, int32_t by, double k) {
  PenRed(f);
  if (!AppendScaled(f, i, bx, by, k)) return false;
  if (!f.duplicate) {
    edit::DrawErased(f, objects[i]);
    RemoveObject(f, i);
    PenRed(f);
  }
  return true;
}

// The window form: copies of the selected objects; those that could not be built are
// deselected and kept. The copies are marked in `made` when given.
void ScaleSelected(TForm_Zentova& f, int32_t bx, int32_t by, double k, uint8_t* made) {
  PenRed(f);
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!selected[i] || !Scalable(objects[i].type)) continue;
    if (made) f.redoprotrudewin = true;
    if (AppendScaled(f, i, bx, by, k)) {
      if (made) made[f.objnum - 1] = 1;
    } else {
      selected[i] = 0;
    }
  }
  edit::EraseMarkedObjects(f, selected);
  if (!f.duplicate) edit::RemoveMarked(f, selected);
  PenRed(f);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = 0;
}

}  // namespace

void ScaleSegmentStep(ClickEvent& e) {
  TRACE("ScaleSegmentStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum || !Room(1)) return;
  const ZentovaMainState::UserOrigin origin = f.userorigin();
  ScaleOne(f, f.nearobj, origin.x, origin.y, 0.01 * f.paramfactor);
  DrawObject->Undo();
}

void ScaleWindowStep(ClickEvent& e) {
  TRACE("ScaleWindowStep");
  TForm_Zentova& f = e.f;
  const edit::Window w = edit::WindowCorners(f);
  if (!Room(edit::CountWindow(f, w))) return;
  f.winoriset = false;
  Tip(f, 74);
  edit::MarkWindow(f, w, selected);
  const ZentovaMainState::UserOrigin origin = f.userorigin();
  ScaleSelected(f, origin.x, origin.y, 0.01 * f.paramfactor, nullptr);
  DrawObject->Undo();
}

void ProtrudeFocusPointStep(ClickEvent& e) {
  TRACE("ProtrudeFocusPointStep");
  TForm_Zentova& f = e.f;
  if (f.clickx < 0) return;
  f.drawline = f.copyseg = false;
  f.copysegsel = true;
  f.basex = f.clickx, f.basey = f.clicky;
  Tip(f, f.winchk ? 408 : 405);
}

void ProtrudeSegmentStep(ClickEvent& e) {
  TRACE("ProtrudeSegmentStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum || !Room(1)) return;
  f.redofactor = f.paramfactor;
  f.redotoolstep = 0.7 * f.drilldiameter;
  if (ScaleOne(f, f.nearobj, f.basex, f.basey, 0.01 * f.paramfactor)) f.redoprotrudeseg = true;
  Tip(f, 406);
  DrawObject->Undo();
}

void ProtrudeWindowStep(ClickEvent& e) {
  TRACE("ProtrudeWindowStep");
  TForm_Zentova& f = e.f;
  const edit::Window w = edit::WindowCorners(f);
  if (!Room(edit::CountWindow(f, w))) return;
  f.redofactor = f.paramfactor;
  f.redotoolstep = 0.7 * f.drilldiameter;
  f.winoriset = false;
  Tip(f, 408);
  edit::MarkWindow(f, w, selected);
  std::memset(lastresult, 0, sizeof(uint8_t) * MaxObjects);
  ScaleSelected(f, f.basex, f.basey, 0.01 * f.paramfactor, lastresult);
  DrawObject->Undo();
}
