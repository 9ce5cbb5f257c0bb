// TForm_InputParameter: the Input Parameters window. One window for every command that
// needs one or two typed numbers; the main window's flags say which (the factor, the
// custom work size, tool size and depth of cut, the rotation angle, the translation, the
// fillet radius and the origin offset after a G-code import).
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_InputParameter : public TForm {
 public:
  // The window hands the typed values to the main window it is given.
  explicit TForm_InputParameter(TForm_Zentova& mainwindow);

  TLabel* Lbl_Point1;
  TLabel* Label1;
  TLabel* Label2;
  TEdit* Edit_X1;
  TEdit* Edit_X2;
  TButton* Butn_Continue;

  // The raw texts of the last entries.
  String valuetext;
  String widthtext;
  String heighttext;
  String sizetext;
  String depthtext;
  String singledepthtext;

  void Butn_ContinueClickEvent(TObject* Sender);
  // Reads the fields by the armed mode, checks them, hands them on and closes. A text
  // that is not a number raises the conversion error: the window then stays open with
  // what was stored before it.
  void Butn_ContinueClickEventfunc();
  void EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  // Undoes the arming of the armed mode and closes.
  void CloseWindowClickedfunc();
  void OnShowEvent(TObject* Sender);

  // The openers' common steps: the captions, the fields (a second field only with a
  // second caption), the focus on the first; shown in front over the disabled main
  // window.
  void Open(const String& label1, const String& label2, const String& text1, const String& text2);
  // The field's text; the number it holds, raising the conversion error when it is
  // not one.
  static double Value(const String& text);

 private:
  TForm_Zentova& main_;
  void FactorContinue();
  void WorkSizeContinue();
  void ToolSizeContinue();
  void DepthContinue();
  void RotationContinue();
  void TranslationContinue();
  void FilletContinue();
  void OffsetContinue();
  // Hides the window and gives the main window back.
  void ReturnToMain();
  // A refusal box with the given message entries.
  void Refuse(int text, int caption);
};

extern TForm_InputParameter* Form_InputParameter;

// The custom depth-of-cut caption of the Machine menu, rebuilt from the depth in force;
// returns the number text shown.
String DepthOfCutCaption(TForm_Zentova& f);
