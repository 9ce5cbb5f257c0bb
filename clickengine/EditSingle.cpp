// Erase, copy and move of one picked object: the erase, the pick of the object to copy
// (its pending copy appended), the base point shared by copy, merge and rotation, and
// the paste that places the pending copy.
#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace clk;

// Turns clicks into edits of one object. An erase takes the picked object out at once. A copy runs
// over several clicks: the source index goes into pickedobj and its copy is appended, a base point
// is stored, and the paste shifts the last object by target minus drag point. Without duplicate,
// the paste also removes the source, which makes the same path a move.
void EraseSegmentStep(ClickEvent& e) {
  TRACE("EraseSegmentStep");
  TForm_Zentova& f = e.f;
  const int32_t i = f.pickobj;
  if (i < 0 || i >= f.objnum) return;
  edit::DrawErased(f, objects[i]);
  RemoveObject(f, i);
  PenRed(f);
  edit::Refresh(f);
  DrawObject->Undo();
}

void CopySegmentStep(ClickEvent& e) {
  TRACE("CopySegmentStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  if (!Room(1)) return;
  f.pickedobj = f.nearobj;
  for (int32_t i = 0; i < MaxObjects; ++i) selected[i] = 0;
  if (f.inputtrans) {
    Tip(f, 41);
    f.copysegsel = f.pasteseg = true;
    input::ShowInputParameterWindow();
  } else {
    Tip(f, 42);
    f.oriset = f.drawline = f.copysegsel = true;
  }
  // The copy must stay the last object, because PasteSegmentStep looks for it at objnum - 1.
  if (edit::CopyObject(f, f.pickedobj)) selected[f.objnum - 1] = 1;
}

void SetBasePointStep(ClickEvent& e) {
  TRACE("SetBasePointStep");
  TForm_Zentova& f = e.f;
  if (f.clickx < 0) return;
  // A rotation needs two clicks: the first stores the base point, the second gives the start angle
  // from base to click and clears pt2set for the next rotation.
  if (f.rotateseg && !f.pt2set) {
    Tip(f, 555);
    f.pt2set = true;
    f.basex = f.clickx, f.basey = f.clicky;
    return;
  }
  if (f.rotateseg) {
    Tip(f, f.winchk ? 44 : 45);
    const double a = edit::VectorAngle(static_cast<double>(f.clickx) - f.basex, static_cast<double>(f.clicky) - f.basey);
    f.previewangle = f.initialangle = a;
    f.pasteseg = true;
    f.pt2set = false;
    return;
  }
  Tip(f, f.mergesel ? 43 : f.winchk ? 44 : 45);
  f.basex = f.clickx, f.basey = f.clicky;
  f.dragx = f.basex, f.dragy = f.basey;
  f.pasteseg = true;
}

void PasteSegmentStep(ClickEvent& e) {
  TRACE("PasteSegmentStep");
  TForm_Zentova& f = e.f;
  if (f.clickx < 0 && !f.inputtrans) return;
  const int32_t j = f.objnum - 1;
  // Tested before any flag changes, so a refusal leaves the paste pending.
  if (j >= 0 && edit::NeedsSlot(objects[j], false) && !Room(1)) return;
  EraseMarker(f, 0);
  Tip(f, 46);
  edit::TakePastePoint(f);
  f.oriset = f.copysegsel = f.drawline = f.pasteseg = false;
  if (j >= 0) {
    if (selected[j]) edit::DrawErased(f, objects[j]);
    PenRed(f);
    ObjectRecord out;
    // A failed translation leaves the object in place, still redrawn. A drag point of 100 and a
    // target of 250 shift it by 150.
    if (edit::Translated(f, objects[j], f.targetx - f.dragx, f.targety - f.dragy, false, out)) objects[j] = out;
    DrawRed(f, objects[j]);
    if (objects[j].type >= otParabola && objects[j].type <= otPoint) f.redopasteseg = true;
    // The source goes last, since its removal moves the copy down from index j.
    if (!f.duplicate && f.pickedobj >= 0 && f.pickedobj < j) {
      edit::DrawErased(f, objects[f.pickedobj]);
      RemoveObject(f, f.pickedobj);
      PenRed(f);
    }
  }
  for (int32_t i = 0; i < MaxObjects; ++i) selected[i] = 0;
  DrawObject->Undo();
}
