// TForm_LineParameters: the line entry window: a line from two typed points, or from a
// point, an angle and a length; or the mouse takes the points.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_LineParameters : public TForm {
 public:
  // The window gives back, and adds its typed lines to, the main window it is given.
  explicit TForm_LineParameters(TForm_Zentova& mainwindow);

  TCheckBox* ChkBox_UseMouse;
  TRadioButton* RadioButton1;  // "2 Points"
  TLabel* Lbl_Point1;          // "Point 1"
  TLabel* Lbl_Point2;          // "Point 2"
  TLabel* Lbl_X;               // "X(cm):" of the two points
  TLabel* Lbl_Y;               // "Y(cm):" of the two points
  TEdit* Edit_X1;
  TEdit* Edit_Y1;
  TEdit* Edit_X2;
  TEdit* Edit_Y2;
  TRadioButton* RadioButton2;  // "1st Point + Angle, Length"
  TLabel* Label3;              // "Point 1"
  TLabel* Label1;              // "X(cm):" of the first point
  TLabel* Label2;              // "Y(cm):" of the first point
  TLabel* Lbl_Angle;           // "Angle(deg)"
  TLabel* Label4;              // "Length(cm)"
  TEdit* Edit_X;
  TEdit* Edit_Y;
  TEdit* Edit_Angle;
  TEdit* Edit_Length;
  TButton* Butn_Continue;
  TLabel* Label5;  // "Note : Click to clear input fields."

  bool usemouse = false;

  void ChkBox_UseMouse_clickEvent(TObject* Sender);
  void Butn_Continue_clickEvent(TObject* Sender);
  void Butn_Continue_clickEventfunc();
  void EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void ClickEvent(TObject* Sender);
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  // The first field of the mode in force, unless the mouse takes the points.
  void FocusFirstField();

 private:
  TForm_Zentova& main_;
};

// Reads the two entry modes of the line window.
class LineParametersAttributeClass {
 public:
  String text;
  void TwoPointsEntryActive();
  void TwoPointsEntryInactive();
  void OnePointEntryActive();
  void OnePointEntryInactive();
  void GetTwoPointsData(TForm_Zentova& f);
  void GetOnePointData(TForm_Zentova& f);
};

extern TForm_LineParameters* Form_LineParameters;
extern LineParametersAttributeClass* LineParametersAttribute;
