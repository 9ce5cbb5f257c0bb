// TForm_CircleParameters: the circle and arc entry window: an arc through three typed
// points, or a centre, a radius and two angles; or the mouse takes the points.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_CircleParameters : public TForm {
 public:
  TForm_CircleParameters();

  TCheckBox* ChkBox_UseMouse;
  TRadioButton* RadBut_3Points;
  TLabel* Label1;  // "Point 1"
  TLabel* Label2;  // "Point 2"
  TLabel* Label3;  // "Point 3"
  TLabel* Label4;  // "X(cm):" of the three points
  TLabel* Label5;  // "Y(cm):" of the three points
  TEdit* Edit_X1;
  TEdit* Edit_Y1;
  TEdit* Edit_X2;
  TEdit* Edit_Y2;
  TEdit* Edit_X3;
  TEdit* Edit_Y3;
  TRadioButton* RadBut_CenterPointRadius;
  TLabel* Label6;   // "X Center(cm):"
  TLabel* Label7;   // "Y Center(cm):"
  TLabel* Label8;   // "Radius(cm):"
  TLabel* Label9;   // "Begin Angle:"
  TLabel* Label10;  // "End Angle:"
  TEdit* Edit_XCenter;
  TEdit* Edit_YCenter;
  TEdit* Edit_Radius;
  TEdit* Edit_BeginAngle;
  TEdit* Edit_EndAngle;
  TLabel* Label_Circle;  // the full circle's angles
  TButton* Butn_Continue;
  TLabel* Label_Note;  // "Note : Click to clear input fields."

  bool usemouse = false;
  bool threepointmode = true;

  void ChkBox_UseMouse_clickEvent(TObject* Sender);
  void Butn_Continue_clickEvent(TObject* Sender);
  void Butn_Continue_clickEventfunc();
  void EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void ClickEvent(TObject* Sender);
  void RadBut_3Points_clickEvent(TObject* Sender);
  void RadBut_CenterPointRadius_clickEvent(TObject* Sender);
  void FocusFirstField();
};

class CircleParametersAttributeClass {
 public:
  String text;
  void ThreePointsEntryActive();
  void ThreePointsEntryInactive();
  void CenterPointPlusRadiusEntryActive();
  void CenterPointPlusRadiusEntryInactive();
  void GetThreePointsData();
  void GetCenterPointPlusRadiusData();
};

extern TForm_CircleParameters* Form_CircleParameters;
extern CircleParametersAttributeClass* CircleParametersAttribute;
