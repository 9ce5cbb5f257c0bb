// TForm_CircleParameters: the circle and arc entry window: an arc through three typed
// points, or a centre, a radius and two angles; or the mouse takes the points.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_CircleParameters : public TForm {
 public:
  // The window gives back, and adds its typed circles and arcs to, the main window it is given.
  explicit TForm_CircleParameters(TForm_Zentova& mainwindow);

  TCheckBox* ChkBox_UseMouse;
  TRadioButton* RadBut_3Points;
  TLabel* Lbl_Point1;  // "Point 1"
  TLabel* Lbl_Point2;  // "Point 2"
  TLabel* Lbl_Point3;  // "Point 3"
  TLabel* Lbl_X;       // "X(cm):" of the three points
  TLabel* Lbl_Y;       // "Y(cm):" of the three points
  TEdit* Edit_X1;
  TEdit* Edit_Y1;
  TEdit* Edit_X2;
  TEdit* Edit_Y2;
  TEdit* Edit_X3;
  TEdit* Edit_Y3;
  TRadioButton* RadBut_CenterPointRadius;
  TLabel* Lbl_Center;  // "Center"
  TLabel* Lbl2_X;      // "X(cm):" of the centre
  TLabel* Lbl2_Y;      // "Y(cm):" of the centre
  TLabel* Lbl_Radius;  // "Radius(cm):"
  TLabel* Lbl_Angle;   // "Angle(deg)"
  TLabel* Lbl_Begin;   // "Begin :"
  TLabel* Lbl_End;     // "End :"
  TEdit* Edit_XCenter;
  TEdit* Edit_YCenter;
  TEdit* Edit_Radius;
  TEdit* Edit_BeginAngle;
  TEdit* Edit_EndAngle;
  TLabel* Label2;  // the full circle's angles
  TButton* Butn_Continue;
  TLabel* Label1;  // "Note : Click to clear input fields."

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

 private:
  TForm_Zentova& main_;
};

class CircleParametersAttributeClass {
 public:
  String text;
  void ThreePointsEntryActive();
  void ThreePointsEntryInactive();
  void CenterPointPlusRadiusEntryActive();
  void CenterPointPlusRadiusEntryInactive();
  void GetThreePointsData(TForm_Zentova& f);
  void GetCenterPointPlusRadiusData(TForm_Zentova& f);
};

extern TForm_CircleParameters* Form_CircleParameters;
extern CircleParametersAttributeClass* CircleParametersAttribute;
