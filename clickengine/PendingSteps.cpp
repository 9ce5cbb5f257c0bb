// The steps of the editing, routing, offset and wizard commands that run inside the click
// machine; each records itself in the call trace and does nothing else yet.
#include "clickengine/ClickSteps.h"
#include "platform/Trace.h"

void RoutSemiAutoWindowStep(ClickEvent&) { TRACE("RoutSemiAutoWindowStep"); }
void RoutProfilStep(ClickEvent&) { TRACE("RoutProfilStep"); }
void RoutProfilSemiAutoStep(ClickEvent&) { TRACE("RoutProfilSemiAutoStep"); }
void OffsetAutoFocusPointStep(ClickEvent&) { TRACE("OffsetAutoFocusPointStep"); }
void OffsetAutoWindowStep(ClickEvent&) { TRACE("OffsetAutoWindowStep"); }
void OffsetObjectStep(ClickEvent&) { TRACE("OffsetObjectStep"); }
void CircularPocketStep(ClickEvent&) { TRACE("CircularPocketStep"); }
void ContourPocketStep(ClickEvent&) { TRACE("ContourPocketStep"); }
void RevolutionStep(ClickEvent&) { TRACE("RevolutionStep"); }
void TabStep(ClickEvent&) { TRACE("TabStep"); }
void CycleStep(ClickEvent&) { TRACE("CycleStep"); }
