// The placement of merged objects: the final click moves the merged objects and their
// rout elements from where the drag preview left them to the clicked point.
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "clickengine/ClickSteps.h"
#include <algorithm>

#include "model/Compute.h"
#include "model/ConstructionFlags.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

namespace edit {

// Moves merged objects and their rout elements by one common offset, so that they stay together.
// The merged routs lie either at the front of the store or from the count before the merge to its
// end, and the range's end is exclusive. The final click checks for free slots, erases the objects
// at their old place, settles the start and target points, translates both stores and only then
// clears the selection. Parabola routs are rebuilt in a spare slot instead of being shifted
// directly.
void MergedRoutRange(TForm_Zentova& f, int32_t& first, int32_t& end) {
  if (f.mergefrontrouts > 0) {
    first = 0;
    end = std::min(f.mergefrontrouts, f.tracecnt);
  } else {
    first = std::max(f.mergebasetracecnt, 0);
    end = f.tracecnt;
  }
}

bool MergedRoutsNeedSlot(TForm_Zentova& f) {
  int32_t first, end;
  MergedRoutRange(f, first, end);
  for (int32_t r = first; r < end; ++r)
    if (routs[r].type == otParabola) return true;
  return false;
}

void TranslateMergedRouts(TForm_Zentova& f, int32_t dx, int32_t dy) {
  TRACE("edit::TranslateMergedRouts");
  int32_t first, end;
  MergedRoutRange(f, first, end);
  for (int32_t r = first; r < end; ++r) {
    ObjectRecord& e = routs[r];
    // Other types are shifted in place; one that cannot be translated keeps its old position.
    if (e.type != otParabola) {
      ObjectRecord moved;
      if (Translated(f, e, dx, dy, false, moved)) e = moved;
      continue;
    }
    // A rout parabola is rebuilt through its moved points in the free rout slot, which
    // first takes the element's attributes.
    const int32_t t = f.tracecnt;
    if (t >= MaxObjects) continue;
    routs[t] = e;
    // Each coordinate becomes a double before the offset is added, so the sum cannot overflow 32
    // bits.
    DrawObject->RoutSpineUsing3Points(static_cast<double>(e.x1) + dx, static_cast<double>(e.y1) + dy,
                                      static_cast<double>(e.xc) + dx, static_cast<double>(e.yc) + dy,
                                      static_cast<double>(e.x2) + dx, static_cast<double>(e.y2) + dy);
    // The flag is lowered here so that it does not count against the next parabola; this element
    // stays unmoved.
    if (invalidroutparabola) {
      invalidroutparabola = false;
      routs[t] = blankrecord;
      continue;
    }
    // The rebuilt element was counted in at the end. It is copied back to its own index, which
    // keeps the rout links valid, and the count drops again so the slot is free for the next one.
    e = routs[f.tracecnt - 1];
    routs[f.tracecnt - 1] = blankrecord;
    --f.tracecnt;
  }
}

bool TranslateSelected(TForm_Zentova& f, int32_t dx, int32_t dy, bool draw) {
  TRACE("edit::TranslateSelected");
  bool moved = false;
  for (int32_t i = 0; i < f.objnum; ++i) {
    // The range test relies on the numeric order of the type constants from otParabola to otPoint.
    if (!selected[i] || objects[i].type < otParabola || objects[i].type > otPoint) continue;
    ObjectRecord out;
    if (Translated(f, objects[i], dx, dy, false, out)) objects[i] = out;
    if (draw) clk::DrawRed(f, objects[i]);
    moved = true;
  }
  return moved;
}

// Sets the two ends of the move: a click supplies the target, while a typed translation keeps its
// target and measures from the base point.
void TakePastePoint(TForm_Zentova& f) {
  if (!f.inputtrans) {
    f.targetx = f.clickx, f.targety = f.clicky;
  } else {
    f.dragx = f.basex, f.dragy = f.basey;
  }
}

}  // namespace edit

void PasteMergeStep(ClickEvent& e) {
  TRACE("PasteMergeStep");
  using namespace clk;
  TForm_Zentova& f = e.f;
  // A negative clickx means no point was recorded; the flags stay as they are, so another click
  // can place the objects.
  if (f.clickx < 0 && !f.inputtrans) return;
  // The rebuilt parabolas need the free slots; without them the placement is refused.
  const bool objslot = edit::MarkedNeedSlot(f, selected, false), routslot = edit::MergedRoutsNeedSlot(f);
  if ((objslot || routslot) && !Compute->RoomInStores(objslot ? 1 : 0, routslot ? 1 : 0)) return;
  EraseMarker(f, 0);
  Tip(f, 78);
  edit::EraseMarkedObjects(f, selected);
  edit::TakePastePoint(f);
  f.oriset = f.copyseg = f.copysegsel = f.drawline = f.pasteseg = f.mergesel = false;
  PenRed(f);
  // With the drag point at x = 300 and the target at x = 500, everything moves by 200.
  const int32_t dx = f.targetx - f.dragx, dy = f.targety - f.dragy;
  edit::TranslateSelected(f, dx, dy, true);
  edit::TranslateMergedRouts(f, dx, dy);
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = 0;
  DrawObject->Undo();
  edit::Refresh(f);
  (void)e;
}
