// The steps of the editing, routing, offset and wizard commands that run inside the click
// machine; each records itself in the call trace and does nothing else yet.
#include "clickengine/ClickSteps.h"
#include "platform/Trace.h"

// Gives the click machine one callable step per command, all with the signature RevolutionStep
// uses, a ClickEvent taken by reference. The parameter is unnamed because no body reads it, so a
// click that lands here leaves the event and the form behind it as they were. The steps share no
// state and never call one another, so their order in the file carries no meaning. Each trace text
// is a literal that repeats the function's name, so renaming a step means changing both.
void EraseSegmentStep(ClickEvent&) { TRACE("EraseSegmentStep"); }
void CopySegmentStep(ClickEvent&) { TRACE("CopySegmentStep"); }
// Stores no point, so PasteSegmentStep receives nothing from a click handled here.
void SetBasePointStep(ClickEvent&) { TRACE("SetBasePointStep"); }
void PasteSegmentStep(ClickEvent&) { TRACE("PasteSegmentStep"); }
void BreakSegmentStep(ClickEvent&) { TRACE("BreakSegmentStep"); }
void BreakSupportStep(ClickEvent&) { TRACE("BreakSupportStep"); }
void MirrorSegmentStep(ClickEvent&) { TRACE("MirrorSegmentStep"); }
void MirrorSupportStep(ClickEvent&) { TRACE("MirrorSupportStep"); }
// Keeps no corner of the window; the window steps below depend on no earlier call to it.
void WindowOriginStep(ClickEvent&) { TRACE("WindowOriginStep"); }
void EraseWindowStep(ClickEvent&) { TRACE("EraseWindowStep"); }
void CopyWindowStep(ClickEvent&) { TRACE("CopyWindowStep"); }
void MirrorWindowStep(ClickEvent&) { TRACE("MirrorWindowStep"); }
void PasteWindowStep(ClickEvent&) { TRACE("PasteWindowStep"); }
void PasteMergeStep(ClickEvent&) { TRACE("PasteMergeStep"); }
void RoutSemiAutoWindowStep(ClickEvent&) { TRACE("RoutSemiAutoWindowStep"); }
void ScaleSegmentStep(ClickEvent&) { TRACE("ScaleSegmentStep"); }
void ScaleWindowStep(ClickEvent&) { TRACE("ScaleWindowStep"); }
void RoutProfilStep(ClickEvent&) { TRACE("RoutProfilStep"); }
void RoutProfilSemiAutoStep(ClickEvent&) { TRACE("RoutProfilSemiAutoStep"); }
void BreakSegModifyWinchkStep(ClickEvent&) { TRACE("BreakSegModifyWinchkStep"); }
void ModifyObjectStep(ClickEvent&) { TRACE("ModifyObjectStep"); }
void EraseRoutObjectStep(ClickEvent&) { TRACE("EraseRoutObjectStep"); }
void ModifyWindowStep(ClickEvent&) { TRACE("ModifyWindowStep"); }
void EraseRoutWindowStep(ClickEvent&) { TRACE("EraseRoutWindowStep"); }
void ProtrudeFocusPointStep(ClickEvent&) { TRACE("ProtrudeFocusPointStep"); }
void ProtrudeSegmentStep(ClickEvent&) { TRACE("ProtrudeSegmentStep"); }
void ProtrudeWindowStep(ClickEvent&) { TRACE("ProtrudeWindowStep"); }
void OffsetAutoFocusPointStep(ClickEvent&) { TRACE("OffsetAutoFocusPointStep"); }
void OffsetAutoWindowStep(ClickEvent&) { TRACE("OffsetAutoWindowStep"); }
void OffsetObjectStep(ClickEvent&) { TRACE("OffsetObjectStep"); }
void CircularPocketStep(ClickEvent&) { TRACE("CircularPocketStep"); }
void ContourPocketStep(ClickEvent&) { TRACE("ContourPocketStep"); }
// Reads none of the dimensions in LeaderWizardValues and leaves leaderstep unchanged, so repeated
// clicks all act alike.
void LeaderMeasurementStep(ClickEvent&) { TRACE("LeaderMeasurementStep"); }
void LeaderReferenceStep(ClickEvent&) { TRACE("LeaderReferenceStep"); }
void BitmapPlacementStep(ClickEvent&) { TRACE("BitmapPlacementStep"); }
