// The entry points of input: the mouse, the side panel, the entry windows and the commands' arming.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

namespace input {

// input/CommandArming.cpp
void EraseSegmentClickEvent(TForm_Zentova& f, TObject* Sender);
void Copy1Click(TForm_Zentova& f, TObject* Sender);
void Mirror1Click(TForm_Zentova& f, TObject* Sender);
void Break1Click(TForm_Zentova& f, TObject* Sender);
void Rotate1Click(TForm_Zentova& f, TObject* Sender);
void ScaleClick(TForm_Zentova& f, TObject* Sender);
void Protrusion1Click(TForm_Zentova& f, TObject* Sender);
void Attributes1Click(TForm_Zentova& f, TObject* Sender);
void AutoContOffsetClick(TForm_Zentova& f, TObject* Sender);
void Routs1Click(TForm_Zentova& f, TObject* Sender);
void Rout1Click(TForm_Zentova& f, TObject* Sender);
void RoutSemiAutoClick(TForm_Zentova& f, TObject* Sender);
void DrawLineClickEvent(TForm_Zentova& f, TObject* Sender);
void DrawArcClickEvent(TForm_Zentova& f, TObject* Sender);
void DrawSpineClickEvent(TForm_Zentova& f, TObject* Sender);
void DrawPointClickEvent(TForm_Zentova& f, TObject* Sender);
void Segment1Click(TForm_Zentova& f, TObject* Sender);
void Window1Click(TForm_Zentova& f, TObject* Sender);
void Duplicate1Click(TForm_Zentova& f, TObject* Sender);
void KeepOut1Click(TForm_Zentova& f, TObject* Sender);
void InputRotation1Click(TForm_Zentova& f, TObject* Sender);
void InputTranslation1Click(TForm_Zentova& f, TObject* Sender);
void Tangent2pts1Click(TForm_Zentova& f, TObject* Sender);
void SnapMenuOnClickEvent(TForm_Zentova& f, TObject* Sender);
void CANCELMenuOnClickEvent(TForm_Zentova& f, TObject* Sender);
void Tip1Click(TForm_Zentova& f, TObject* Sender);
void RoutElements1Click(TForm_Zentova& f, TObject* Sender);
void Refresh2Click(TForm_Zentova& f, TObject* Sender);
void ZoomExtentClick(TForm_Zentova& f, TObject* Sender);

// input/EntryWindows.cpp
// The unit switch's coordinate labels of the four entry windows, in the unit in force
// (the same in every language; the length labels are the language's).
void entryunitlabelsfunc(TForm_Zentova& f);

// input/InputParameter.cpp
// Shows the Input Parameters window in front, for a typed translation.
void ShowInputParameterWindow();
// Shows it for the opener of another mode: the two captions and the texts of the two
// fields; with an empty second caption the second field is disabled and hidden.
void ShowInputParameterWindowFor(const String& label1, const String& label2, const String& text1, const String& text2);

// input/MainInputHandlers.cpp
void DrawContinuousOnClickEvent(TObject* Sender);
void HatchOnClickEvent(TObject* Sender);

// input/ObjectInfo.cpp
// F1: the object information at the given view point.
void MseDwnClkEventObjPropfunc(TForm_Zentova& f, int32_t x, int32_t y);
void InfoF11Click(TForm_Zentova& f, TObject* Sender);

// input/PointerTracking.cpp
// The mouse-move processing of the drawing area, client pixels.
void MseMovedfunc(TForm_Zentova& f, int X, int Y);
void MseWheelDown(TForm_Zentova& f, TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
void MseWheelUp(TForm_Zentova& f, TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);

// input/SidePanel.cpp
// The side panel's boxes and pictures from the option flags (every timer tick).
void UpdateProperties(TForm_Zentova& f);
void PropertiesF71Click(TForm_Zentova& f, TObject* Sender);
void OptionRotationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionTranslationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionNearestMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionCenterMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionGridMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionMidPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionEndPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionVertexMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionTangentMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionIntersectionMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionSELECTMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void OptionDUPLICATEMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void Option2PTSTANGENTMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
void Panel1Entered(TForm_Zentova& f, TObject* Sender);
void RotationEnter(TForm_Zentova& f, TObject* Sender);
void TranslationEnter(TForm_Zentova& f, TObject* Sender);
void NearestEnter(TForm_Zentova& f, TObject* Sender);
void CenterEnter(TForm_Zentova& f, TObject* Sender);
void GridEnter(TForm_Zentova& f, TObject* Sender);
void MidPointEnter(TForm_Zentova& f, TObject* Sender);
void EndPointEnter(TForm_Zentova& f, TObject* Sender);
void VertexEnter(TForm_Zentova& f, TObject* Sender);
void TangentEnter(TForm_Zentova& f, TObject* Sender);
void PointEnter(TForm_Zentova& f, TObject* Sender);
void IntersectionEnter(TForm_Zentova& f, TObject* Sender);

// input/WizardLaunchers.cpp
void FilletOnClickEvent(TForm_Zentova& f, TObject* Sender);
void EllipseOnClickEvent(TForm_Zentova& f, TObject* Sender);
void SquareRectOnClickEvent(TForm_Zentova& f, TObject* Sender);
void CalculateAreaOnClickEvent(TForm_Zentova& f, TObject* Sender);
void ElecSymbOnClickEvent(TForm_Zentova& f, TObject* Sender);
void MechSymbOnClickEvent(TForm_Zentova& f, TObject* Sender);
void DraftingSymbOnClickEvent(TForm_Zentova& f, TObject* Sender);
void FireAlarmSymbolOnClickEvent(TForm_Zentova& f, TObject* Sender);
void DrawingTemplateOnClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace input
