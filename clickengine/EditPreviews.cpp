// The drag previews: while a merge, copy or rotation waits for its placement click, the
// objects being placed follow the pointer. Each preview paints them over in the
// background colour and moves their records; the mouse-move processing then draws the
// whole drawing again.
#include "clickengine/ClickEngine.h"
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace edit {

void PointerToMachine(TForm_Zentova& f, int X, int Y, int32_t& x, int32_t& y) {
  double vx, vy;
  clk::ClickToView(f, X, Y, vx, vy);
  clk::ViewToMachine(vx, vy, x, y);
}

}  // namespace edit

namespace {

// The width of the pen that covers a routed object drawn at its tool width.
int32_t ToolPenWidth(const TForm_Zentova& f, double tooldiameter) {
  const double w0 = ToolPixels(tooldiameter) * f.tracewidthcanvas;
  auto odd = [](double w) {
    int32_t n = RoundHalfAway(w);
    if (n % 2 == 0) --n;
    return n < 1 ? 1 : n;
  };
  return f.zoom > 1.0 ? odd(w0 * f.zoom) : odd(w0);
}

}  // namespace

namespace clickengine {
void MveMergeObjfunc(TForm_Zentova& f, int X, int Y) {
  TRACE("clickengine::MveMergeObjfunc");
  if (f.maincanvas) {
    clk::PenErase(f);
    if (f.showroutarrows) DrawObject->DrawRoutingArrow(false);
    for (int32_t i = 0; i < f.objnum; ++i) {
      if (!selected[i]) continue;
      int32_t w = 1;
      if (routed[i] && f.showtoolwidth) {
        w = ToolPenWidth(f, objects[i].tooldiameter);
        f.lastpenwidth = w;
      }
      f.maincanvas->Pen->Width = w;
      clk::DrawRecord(f, objects[i]);
    }
    f.maincanvas->Pen->Width = 1;
  }
  edit::PointerToMachine(f, X, Y, f.targetx, f.targety);
  const int32_t dx = f.targetx - f.dragx, dy = f.targety - f.dragy;
  edit::TranslateSelected(f, dx, dy, false);
  edit::TranslateMergedRouts(f, dx, dy);
  f.dragx = f.targetx, f.dragy = f.targety;
}

void MveCopyObjfunc(TForm_Zentova& f, int X, int Y) {
  TRACE("clickengine::MveCopyObjfunc");
  if (f.maincanvas) f.maincanvas->Pen->Width = 1;
  edit::EraseMarkedObjects(f, selected);
  edit::PointerToMachine(f, X, Y, f.targetx, f.targety);
  edit::TranslateSelected(f, f.targetx - f.dragx, f.targety - f.dragy, false);
  f.dragx = f.targetx, f.dragy = f.targety;
}

void MveRotateObjfunc(TForm_Zentova& f, int X, int Y) {
  TRACE("clickengine::MveRotateObjfunc");
  if (f.maincanvas) f.maincanvas->Pen->Width = 1;
  edit::EraseMarkedObjects(f, selected);
  edit::PointerToMachine(f, X, Y, f.targetx, f.targety);
  // The pointer's direction from the centre; on the centre itself, 0.
  const double A = edit::VectorAngle(static_cast<double>(f.targetx) - f.basex, static_cast<double>(f.targety) - f.basey);
  const double delta = A - f.previewangle;
  bool any = false;
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!selected[i] || objects[i].type < otParabola || objects[i].type > otPoint) continue;
    any = true;
    ObjectRecord out;
    if (edit::Rotated(f, objects[i], f.basex, f.basey, delta, out)) objects[i] = out;
  }
  f.previewangle = any ? A : 0;
}
}  // namespace clickengine
