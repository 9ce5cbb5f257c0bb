// TForm_ManualPageSetup: the page setup window. The user picks the print style (real
// dimensions or the work area fitted to the page), reads its description and confirms
// with Done, which printing requires once.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ManualPageSetup : public TForm {
 public:
  TForm_ManualPageSetup();

  TButton* Button1;            // Done
  TComboBox* Style;            // item 0 real dimensions, item 1 fit to page
  TListBox* StyleDescription;  // the three lines that describe the chosen style
  TLabel* Label4;              // "Print Style"
  // The paper-size group: made hidden and disabled, never shown; the language setters
  // and the unit switch still write its texts.
  TLabel* Label3;
  TLabel* Label1;
  TLabel* Label2;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TComboBox* SizeSelect;
  TComboBox* MetricSelect;
  TEdit* WidthField;
  TEdit* HeightField;

  void FormCreate(TObject* Sender);
  void StyleChange(TObject* Sender);
  void Button1Click(TObject* Sender);
  // The custom size fields report a character that is neither a digit nor ".".
  void WidthExit(TObject* Sender);
  void HeightExit(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);

  // The style printing uses: true when "Fit to Page" is selected.
  bool FitToPageChosen() const;
};

extern TForm_ManualPageSetup* Form_ManualPageSetup;
