// TForm_ColourSelect: the colour window ("Colour Selection"). A colour button writes its
// colour into the stock selection and the material window at once and closes.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_ColourSelect : public TForm {
 public:
  // The window writes the colour into the stock selection of the main window it is given.
  explicit TForm_ColourSelect(TForm_Zentova& mainwindow);

  // Colour codes 1 to 12, in code order; codes 1, 6 and 9 are hidden and disabled.
  TButton* DarkBlue = nullptr;
  TButton* LightBlue = nullptr;
  TButton* Red = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button5 = nullptr;
  TButton* Button6 = nullptr;
  TButton* Button7 = nullptr;
  TButton* Button8 = nullptr;
  TButton* Button9 = nullptr;
  TImage* Swatches[12] = {};

  // The button of a colour code.
  TButton* ColourButton(int32_t code) const;
  // What every colour button does with its code.
  void ColourClick(int32_t code);
  // The click handlers of the buttons, in code order.
  void DarkBlueClick(TObject* Sender);
  void LightBlueClick(TObject* Sender);
  void RedClick(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void SetTexts();

 private:
  TForm_Zentova& main_;
};

extern TForm_ColourSelect* Form_ColourSelect;
