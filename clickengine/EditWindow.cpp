// The selection window of the editing commands: its first corner, and the window forms
// of erase and of copy or move (the pending copies, then the paste).
#include <algorithm>
#include <vector>

#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace clk;

namespace edit {

// Handles the window forms of erase, copy and move by marking objects by index. The first corner
// is stored in pixels with the scroll position. An erase then marks what lies in the window and
// removes it, while a copy keeps the sources in copyset and leaves the pending copies in selected.
// The paste moves the selected copies and, unless duplicate is set, removes the sources through
// copyset.
int32_t MarkWindow(TForm_Zentova& f, const Window& w, uint8_t* mark) {
  TRACE("edit::MarkWindow");
  const int32_t n = f.objnum;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    mark[i] = InWindow(objects[i], w) ? 1 : 0;
    k += mark[i];
  }
  return k;
}

int32_t CountWindow(TForm_Zentova& f, const Window& w) {
  const int32_t n = f.objnum;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) k += InWindow(objects[i], w) ? 1 : 0;
  return k;
}

// previewstart is fixed before the loop, so fresh copies are not copied again. With 5 objects and
// 1 and 3 selected, the copies land at 5 and 6, and only those two end up selected.
void AppendPendingCopies(TForm_Zentova& f) {
  TRACE("edit::AppendPendingCopies");
  f.previewstart = f.objnum;
  for (int32_t i = 0; i < f.previewstart; ++i)
    if (selected[i]) CopyObject(f, i);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = i >= f.previewstart ? 1 : 0;
}

}  // namespace edit

void WindowOriginStep(ClickEvent& e) {
  TRACE("WindowOriginStep");
  TForm_Zentova& f = e.f;
  // With several flags set, the first one in this order decides the tip. With none set, the corner
  // is still stored.
  if (f.copyseg) Tip(f, 66);
  else if (f.eraseseg) Tip(f, 67);
  else if (f.mirrorseg) Tip(f, 68);
  else if (f.rotateseg) Tip(f, 69);
  else if (f.routprofsemiauto) Tip(f, 70);
  else if (f.scalesel) Tip(f, 71);
  else if (f.modify) Tip(f, 172);
  else if (f.eraserout) Tip(f, 174);
  else if (f.protrusion) Tip(f, 409);
  else if (f.offsetauto && e.context.wizardtoolcode < 0) Tip(f, 506);
  else if (f.offsetauto && e.context.wizardtoolcode == 2)
    TipText(f, "TIP : 'click to place SECOND point of ZIG-ZAG POCKET WINDOW'");
  double vx, vy;
  GridSnapView(e, vx, vy);
  f.winorix = e.X, f.winoriy = e.Y;
  // The rubber end starts on the corner, so the window begins with zero size.
  f.rubberendx = e.X, f.rubberendy = e.Y;
  f.anchorscrollx = f.scrollx, f.anchorscrolly = f.scrolly;
  f.winoriset = true;
}

void EraseWindowStep(ClickEvent& e) {
  TRACE("EraseWindowStep");
  TForm_Zentova& f = e.f;
  f.winoriset = false;
  Tip(f, 72);
  const edit::Window w = edit::WindowCorners(f);
  // The extra entry keeps the buffer non-empty when there are no objects.
  std::vector<uint8_t> mark(static_cast<size_t>(f.objnum) + 1, 0);
  edit::MarkWindow(f, w, mark.data());
  // Drawing comes first, because the marks no longer fit the indices once RemoveMarked has closed
  // the gaps.
  edit::EraseMarkedObjects(f, mark.data());
  edit::RemoveMarked(f, mark.data());
  PenRed(f);
  edit::Refresh(f);
  DrawObject->Undo();
}

void CopyWindowStep(ClickEvent& e) {
  TRACE("CopyWindowStep");
  TForm_Zentova& f = e.f;
  const edit::Window w = edit::WindowCorners(f);
  // Counting touches no marks, so a refusal leaves selected and copyset as they were.
  if (!Room(edit::CountWindow(f, w))) return;
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(copyset, copyset + MaxObjects, 0);
  if (f.inputtrans) {
    Tip(f, 75);
    f.copysegsel = f.pasteseg = true;
    input::ShowInputParameterWindow();
  } else {
    Tip(f, 76);
    f.oriset = f.drawline = f.copysegsel = true;
  }
  f.winoriset = false;
  edit::MarkWindow(f, w, selected);
  // The sources are saved here because AppendPendingCopies overwrites selected with the copies.
  for (int32_t i = 0; i < f.objnum; ++i) copyset[i] = selected[i];
  edit::AppendPendingCopies(f);
}

void PasteWindowStep(ClickEvent& e) {
  TRACE("PasteWindowStep");
  TForm_Zentova& f = e.f;
  if (f.clickx < 0 && !f.inputtrans) return;
  if (edit::MarkedNeedSlot(f, selected, false) && !Room(1)) return;
  EraseMarker(f, 0);
  Tip(f, 77);
  edit::TakePastePoint(f);
  f.oriset = f.copysegsel = f.drawline = f.pasteseg = false;
  edit::ClearLastResults();
  edit::EraseMarkedObjects(f, selected);
  PenRed(f);
  const int32_t dx = f.targetx - f.dragx, dy = f.targety - f.dragy;
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!selected[i] || objects[i].type < otParabola || objects[i].type > otPoint) continue;
    ObjectRecord out;
    const bool moved = edit::Translated(f, objects[i], dx, dy, false, out);
    if (moved) objects[i] = out;
    DrawRed(f, objects[i]);
    f.redopastewin = true;
    lastresult[i] = moved ? 1 : 0;
  }
  // The sources leave only after the loop, which needs the indices in selected to stay valid.
  if (!f.duplicate) edit::RemoveMarked(f, copyset);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = copyset[i] = 0;
  DrawObject->Undo();
  edit::Refresh(f);
}
