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

int32_t MarkWindow(const Window& w, uint8_t* mark) {
  TRACE("edit::MarkWindow");
  const int32_t n = F().objnum;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    mark[i] = InWindow(objects[i], w) ? 1 : 0;
    k += mark[i];
  }
  return k;
}

int32_t CountWindow(const Window& w) {
  const int32_t n = F().objnum;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) k += InWindow(objects[i], w) ? 1 : 0;
  return k;
}

void AppendPendingCopies() {
  TRACE("edit::AppendPendingCopies");
  TForm_Zentova& f = F();
  f.previewstart = f.objnum;
  for (int32_t i = 0; i < f.previewstart; ++i)
    if (selected[i]) CopyObject(i);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = i >= f.previewstart ? 1 : 0;
}

}  // namespace edit

void WindowOriginStep(ClickEvent& e) {
  TRACE("WindowOriginStep");
  TForm_Zentova& f = F();
  if (f.copyseg) Tip(66);
  else if (f.eraseseg) Tip(67);
  else if (f.mirrorseg) Tip(68);
  else if (f.rotateseg) Tip(69);
  else if (f.routprofsemiauto) Tip(70);
  else if (f.scalesel) Tip(71);
  else if (f.modify) Tip(172);
  else if (f.eraserout) Tip(174);
  else if (f.protrusion) Tip(409);
  else if (f.offsetauto && e.context.wizardtoolcode < 0) Tip(506);
  else if (f.offsetauto && e.context.wizardtoolcode == 2)
    TipText("TIP : 'click to place SECOND point of ZIG-ZAG POCKET WINDOW'");
  double vx, vy;
  GridSnapView(e, vx, vy);
  f.winorix = e.X, f.winoriy = e.Y;
  f.rubberendx = e.X, f.rubberendy = e.Y;
  f.anchorscrollx = f.scrollx, f.anchorscrolly = f.scrolly;
  f.winoriset = true;
}

void EraseWindowStep(ClickEvent&) {
  TRACE("EraseWindowStep");
  TForm_Zentova& f = F();
  f.winoriset = false;
  Tip(72);
  const edit::Window w = edit::WindowCorners();
  std::vector<uint8_t> mark(static_cast<size_t>(f.objnum) + 1, 0);
  edit::MarkWindow(w, mark.data());
  edit::EraseMarkedObjects(mark.data());
  edit::RemoveMarked(mark.data());
  PenRed();
  edit::Refresh();
  DrawObject->Undo();
}

void CopyWindowStep(ClickEvent&) {
  TRACE("CopyWindowStep");
  TForm_Zentova& f = F();
  const edit::Window w = edit::WindowCorners();
  if (!Room(edit::CountWindow(w))) return;
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(copyset, copyset + MaxObjects, 0);
  if (f.inputtrans) {
    Tip(75);
    f.copysegsel = f.pasteseg = true;
    input::ShowInputParameterWindow(f);
  } else {
    Tip(76);
    f.oriset = f.drawline = f.copysegsel = true;
  }
  f.winoriset = false;
  edit::MarkWindow(w, selected);
  for (int32_t i = 0; i < f.objnum; ++i) copyset[i] = selected[i];
  edit::AppendPendingCopies();
}

void PasteWindowStep(ClickEvent&) {
  TRACE("PasteWindowStep");
  TForm_Zentova& f = F();
  if (f.clickx < 0 && !f.inputtrans) return;
  if (edit::MarkedNeedSlot(selected, false) && !Room(1)) return;
  EraseMarker(0);
  Tip(77);
  edit::TakePastePoint();
  f.oriset = f.copysegsel = f.drawline = f.pasteseg = false;
  edit::ClearLastResults();
  edit::EraseMarkedObjects(selected);
  PenRed();
  const int32_t dx = f.targetx - f.dragx, dy = f.targety - f.dragy;
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!selected[i] || objects[i].type < otParabola || objects[i].type > otPoint) continue;
    ObjectRecord out;
    const bool moved = edit::Translated(objects[i], dx, dy, false, out);
    if (moved) objects[i] = out;
    DrawRed(objects[i]);
    f.redopastewin = true;
    lastresult[i] = moved ? 1 : 0;
  }
  if (!f.duplicate) edit::RemoveMarked(copyset);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = copyset[i] = 0;
  DrawObject->Undo();
  edit::Refresh();
}
