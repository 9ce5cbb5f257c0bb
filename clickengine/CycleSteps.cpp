// The lathe cycles and the tab placed by a click: drilling, tapping and threading at the
// snapped contact point, a tab on the line nearest the click.
#include "toolpath/Toolpath.h"
#include "clickengine/ClickSteps.h"
#include "model/DrawObject.h"
#include "platform/Trace.h"

using namespace clk;

void CycleStep(ClickEvent& e) {
  TRACE("CycleStep");
  TForm_Zentova& f = e.f;
  int32_t sx, sy;
  WizardClickPoint(e, sx, sy);
  switch (e.context.wizardtoolcode) {
    case 11: toolpath::drillingcyclefunc(f, sx, sy); break;
    case 12: toolpath::tappingcyclefunc(f, sx, sy); break;
    case 13: toolpath::threadingcyclefunc(f, sx, sy); break;
    default: return;
  }
  f.refreshrequest = true;
}

void TabStep(ClickEvent& e) {
  TRACE("TabStep");
  TForm_Zentova& f = e.f;
  int32_t sx, sy;
  WizardClickPoint(e, sx, sy);
  // A refused tab ends the click at once: the red tab circle stays until the next repaint.
  const int32_t made = toolpath::tabfunc(f, sx, sy, f.nearobj);
  if (made < 0) {
    f.refreshrequest = true;
    e.ended = true;
  }
  // A tab is a command of its own: Undo takes back this tab and nothing before it.
  if (made > 0) DrawObject->Undo();
}
