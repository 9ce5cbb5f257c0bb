// The steps of the editing, routing, offset and wizard commands that run inside the click
// machine; each records itself in the call trace and does nothing else yet.
#include "clickengine/ClickSteps.h"
#include "platform/Trace.h"

void RevolutionStep(ClickEvent&) { TRACE("RevolutionStep"); }
void TabStep(ClickEvent&) { TRACE("TabStep"); }
void CycleStep(ClickEvent&) { TRACE("CycleStep"); }
