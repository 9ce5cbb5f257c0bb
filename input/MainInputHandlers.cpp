// Mouse, side panel and the menu items that arm commands: the main window's handlers
// that are still to be written. Each one records itself in the call trace and does
// nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "input/LeaderWizard.h"
#include "input/InputParameter.h"

void TForm_Zentova::ShowInputParameterWindow() {
  TRACE("TForm_Zentova::ShowInputParameterWindow");
  Form_InputParameter->Show();
  Form_InputParameter->BringToFront();
}

void TForm_Zentova::MseDwnClkEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::MseDwnClkEvent");
}

void TForm_Zentova::MseMoved(TObject* Sender, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::MseMoved");
  MseMovedfunc(X, Y);
}

void TForm_Zentova::MseMovedfunc(int X, int Y) { TRACE("TForm_Zentova::MseMovedfunc"); }

void TForm_Zentova::MseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
  TRACE("TForm_Zentova::MseWheelDown");
}

void TForm_Zentova::MseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled) {
  TRACE("TForm_Zentova::MseWheelUp");
}

void TForm_Zentova::Panel1Entered(TObject* Sender) { TRACE("TForm_Zentova::Panel1Entered"); }

void TForm_Zentova::OptionRotationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionRotationMouseDwnEvent");
}

void TForm_Zentova::OptionTranslationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) {
  TRACE("TForm_Zentova::OptionTranslationMouseDwnEvent");
}

void TForm_Zentova::OptionNearestMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionNearestMouseDwnEvent");
}

void TForm_Zentova::OptionCenterMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionCenterMouseDwnEvent");
}

void TForm_Zentova::OptionGridMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionGridMouseDwnEvent");
}

void TForm_Zentova::OptionMidPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionMidPointMouseDwnEvent");
}

void TForm_Zentova::OptionEndPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionEndPointMouseDwnEvent");
}

void TForm_Zentova::OptionVertexMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionVertexMouseDwnEvent");
}

void TForm_Zentova::OptionTangentMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionTangentMouseDwnEvent");
}

void TForm_Zentova::OptionPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionPointMouseDwnEvent");
}

void TForm_Zentova::OptionIntersectionMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                    int Y) {
  TRACE("TForm_Zentova::OptionIntersectionMouseDwnEvent");
}

void TForm_Zentova::OptionSELECTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionSELECTMouseDwnEvent");
}

void TForm_Zentova::OptionDUPLICATEMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                 int Y) {
  TRACE("TForm_Zentova::OptionDUPLICATEMouseDwnEvent");
}

void TForm_Zentova::Option2PTSTANGENTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) {
  TRACE("TForm_Zentova::Option2PTSTANGENTMouseDwnEvent");
}

void TForm_Zentova::RotationEnter(TObject* Sender) { TRACE("TForm_Zentova::RotationEnter"); }

void TForm_Zentova::TranslationEnter(TObject* Sender) { TRACE("TForm_Zentova::TranslationEnter"); }

void TForm_Zentova::NearestEnter(TObject* Sender) { TRACE("TForm_Zentova::NearestEnter"); }

void TForm_Zentova::CenterEnter(TObject* Sender) { TRACE("TForm_Zentova::CenterEnter"); }

void TForm_Zentova::GridEnter(TObject* Sender) { TRACE("TForm_Zentova::GridEnter"); }

void TForm_Zentova::MidPointEnter(TObject* Sender) { TRACE("TForm_Zentova::MidPointEnter"); }

void TForm_Zentova::EndPointEnter(TObject* Sender) { TRACE("TForm_Zentova::EndPointEnter"); }

void TForm_Zentova::VertexEnter(TObject* Sender) { TRACE("TForm_Zentova::VertexEnter"); }

void TForm_Zentova::TangentEnter(TObject* Sender) { TRACE("TForm_Zentova::TangentEnter"); }

void TForm_Zentova::PointEnter(TObject* Sender) { TRACE("TForm_Zentova::PointEnter"); }

void TForm_Zentova::IntersectionEnter(TObject* Sender) { TRACE("TForm_Zentova::IntersectionEnter"); }

void TForm_Zentova::Duplicate1Click(TObject* Sender) { TRACE("TForm_Zentova::Duplicate1Click"); }

void TForm_Zentova::InputRotation1Click(TObject* Sender) { TRACE("TForm_Zentova::InputRotation1Click"); }

void TForm_Zentova::InputTranslation1Click(TObject* Sender) { TRACE("TForm_Zentova::InputTranslation1Click"); }

void TForm_Zentova::Tangent2pts1Click(TObject* Sender) { TRACE("TForm_Zentova::Tangent2pts1Click"); }

void TForm_Zentova::KeepOut1Click(TObject* Sender) { TRACE("TForm_Zentova::KeepOut1Click"); }

void TForm_Zentova::DrawLineClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawLineClickEvent"); }

void TForm_Zentova::DrawArcClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawArcClickEvent"); }

void TForm_Zentova::DrawSpineClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawSpineClickEvent"); }

void TForm_Zentova::DrawPointClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawPointClickEvent"); }

void TForm_Zentova::DrawContinuousOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawContinuousOnClickEvent"); }

void TForm_Zentova::Copy1Click(TObject* Sender) { TRACE("TForm_Zentova::Copy1Click"); }

void TForm_Zentova::Rotate1Click(TObject* Sender) { TRACE("TForm_Zentova::Rotate1Click"); }

void TForm_Zentova::Mirror1Click(TObject* Sender) { TRACE("TForm_Zentova::Mirror1Click"); }

void TForm_Zentova::Break1Click(TObject* Sender) { TRACE("TForm_Zentova::Break1Click"); }

void TForm_Zentova::ScaleClick(TObject* Sender) { TRACE("TForm_Zentova::ScaleClick"); }

void TForm_Zentova::Protrusion1Click(TObject* Sender) { TRACE("TForm_Zentova::Protrusion1Click"); }

void TForm_Zentova::Attributes1Click(TObject* Sender) { TRACE("TForm_Zentova::Attributes1Click"); }

void TForm_Zentova::Redo1Click(TObject* Sender) { TRACE("TForm_Zentova::Redo1Click"); }

void TForm_Zentova::AutoContOffsetClick(TObject* Sender) { TRACE("TForm_Zentova::AutoContOffsetClick"); }

void TForm_Zentova::Segment1Click(TObject* Sender) { TRACE("TForm_Zentova::Segment1Click"); }

void TForm_Zentova::Window1Click(TObject* Sender) { TRACE("TForm_Zentova::Window1Click"); }

void TForm_Zentova::ZoomExtentClick(TObject* Sender) { TRACE("TForm_Zentova::ZoomExtentClick"); }

void TForm_Zentova::EraseSegmentClickEvent(TObject* Sender) { TRACE("TForm_Zentova::EraseSegmentClickEvent"); }

void TForm_Zentova::Routs1Click(TObject* Sender) { TRACE("TForm_Zentova::Routs1Click"); }

void TForm_Zentova::InfoF11Click(TObject* Sender) { TRACE("TForm_Zentova::InfoF11Click"); }

void TForm_Zentova::SnapMenuOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapMenuOnClickEvent"); }

void TForm_Zentova::Tip1Click(TObject* Sender) { TRACE("TForm_Zentova::Tip1Click"); }

void TForm_Zentova::PropertiesF71Click(TObject* Sender) { TRACE("TForm_Zentova::PropertiesF71Click"); }

void TForm_Zentova::RedoMenuOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::RedoMenuOnClickEvent"); }

void TForm_Zentova::CANCELMenuOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::CANCELMenuOnClickEvent"); }

void TForm_Zentova::RoutElements1Click(TObject* Sender) { TRACE("TForm_Zentova::RoutElements1Click"); }

void TForm_Zentova::Refresh2Click(TObject* Sender) { TRACE("TForm_Zentova::Refresh2Click"); }

void TForm_Zentova::Rout1Click(TObject* Sender) { TRACE("TForm_Zentova::Rout1Click"); }

void TForm_Zentova::RoutSemiAutoClick(TObject* Sender) { TRACE("TForm_Zentova::RoutSemiAutoClick"); }

void TForm_Zentova::TextOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::TextOnClickEvent"); }

void TForm_Zentova::LeaderOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::LeaderOnClickEvent"); }

void TForm_Zentova::HatchOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::HatchOnClickEvent"); }

void TForm_Zentova::FilletOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FilletOnClickEvent"); }

void TForm_Zentova::EllipseOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::EllipseOnClickEvent"); }

void TForm_Zentova::SquareRectOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SquareRectOnClickEvent"); }

void TForm_Zentova::ElecSymbOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::ElecSymbOnClickEvent"); }

void TForm_Zentova::MechSymbOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::MechSymbOnClickEvent"); }

void TForm_Zentova::DraftingSymbOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DraftingSymbOnClickEvent"); }

void TForm_Zentova::FireAlarmSymbolOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::FireAlarmSymbolOnClickEvent");
}

void TForm_Zentova::DrawingTemplateOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawingTemplateOnClickEvent");
}

void TForm_Zentova::CalculateAreaOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::CalculateAreaOnClickEvent"); }

void TForm_Zentova::MseDwnClkEventObjPropfunc(int32_t x, int32_t y) {
  TRACE("TForm_Zentova::MseDwnClkEventObjPropfunc");
}

void TForm_Zentova::RedoClkfunc() { TRACE("TForm_Zentova::RedoClkfunc"); }

void TForm_Zentova::resetleaderstepfunc() {
  TRACE("TForm_Zentova::resetleaderstepfunc");
  if (Form_Leader) Form_Leader->leaderstep = 0;
}
