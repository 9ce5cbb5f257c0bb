// TForm_PointParameters: the point entry window: a point object at a typed position,
// carrying the chosen tap; or the mouse places the points.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_PointParameters : public TForm {
 public:
  // The window gives back, and adds its typed points to, the main window it is given.
  explicit TForm_PointParameters(TForm_Zentova& mainwindow);

  TCheckBox* ChkBox_UseMouse;
  TLabel* Label1;  // "Point"
  TLabel* Label2;  // "X(cm):"
  TLabel* Label3;  // "Y(cm):"
  TEdit* Edit_X1;
  TEdit* Edit_Y1;
  TButton* Butn_Continue;
  TLabel* Label_Note;  // "Note : Click to clear input fields."

  bool usemouse = false;
  String text;

  void ChkBox_UseMouseClickEvent(TObject* Sender);
  void Butn_ContinueClickEvent(TObject* Sender);
  void Butn_ContinueClickEventfunc();
  void EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void ClickEvent(TObject* Sender);

 private:
  TForm_Zentova& main_;
};

class PointParametersAttributeClass {
 public:
  String text;
  void PointEntryActive();
  void PointEntryInactive();
};

extern TForm_PointParameters* Form_PointParameters;
extern PointParametersAttributeClass* PointParametersAttribute;
