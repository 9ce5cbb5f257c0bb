// TForm_ParabolicParameters: the parabola entry window: a parabola through three typed
// points, upright or horizontal; or the mouse takes the points.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_ParabolicParameters : public TForm {
 public:
  // The window gives back, and adds its typed parabolas to, the main window it is given.
  explicit TForm_ParabolicParameters(TForm_Zentova& mainwindow);

  TCheckBox* ChkBox_UseMouse;
  TCheckBox* CheckBox1HoriPara;  // "Horizontal Parabola"
  TLabel* Label1;                // "Point 1"
  TLabel* Label2;                // "Point 2"
  TLabel* Label3;                // "Point 3"
  TLabel* Label4;                // "X(cm):"
  TLabel* Label5;                // "Y(cm):"
  TEdit* Edit_X1;
  TEdit* Edit_Y1;
  TEdit* Edit_X2;
  TEdit* Edit_Y2;
  TEdit* Edit_X3;
  TEdit* Edit_Y3;
  TButton* Butn_Continue;
  TLabel* Label_Note;  // "Note : Click to clear input fields."

  bool usemouse = false;

  void ChkBox_UseMouseClickEvent(TObject* Sender);
  void ChkBox_HoriParabolaClickEvent(TObject* Sender);
  void Butn_ContinueClickEvent(TObject* Sender);
  void Butn_ContinueClickEventfunc();
  void EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void ClickEvent(TObject* Sender);

 private:
  TForm_Zentova& main_;
};

class ParabolicParametersAttributeClass {
 public:
  String text;
  void ThreePointsEntryActive();
  void ThreePointsEntryInactive();
  void GetThreePointsData(TForm_Zentova& f);
};

extern TForm_ParabolicParameters* Form_ParabolicParameters;
extern ParabolicParametersAttributeClass* ParabolicParametersAttribute;
