// TForm_Text: the text wizard. A typed line becomes the stroke letters of the part
// library: each character's project file is appended at its advance, and the whole
// text then follows the pointer until a click places it (the merge placement).
#pragma once

#include <cstdint>

#include "clickengine/TextWidths.h"
#include "platform/Vcl.h"

// The values the wizard keeps between openings (centimetres unless said otherwise).
struct TextWizardValues {
  double textscale = 100;          // percent
  double fontbaseheight = 1.4;     // the chosen font's character height at 100 %
  double fontbasewidth = 1.05516;  // the chosen font's width at 100 %; an insertion leaves
                                   // the width of the last character it placed
  double textheight = 1.4;
  double textwidth = 1.05516;
  // Bits 0 to 5 the font (0 Outline, 1 Verdana); 0x40 and 0x80 routing choices that stay
  // clear.
  uint8_t TextFontCode = 0;
  // The text taken at insertion, at most 259 characters (Unicode code points).
  char32_t textbuffer[260] = {};
  int32_t textlength = 0;
  int32_t textinsertfront = 0;
};

// The longest text one insertion takes.
constexpr int32_t TextBufferLength = 259;

class TForm_Zentova;

class TForm_Text : public TForm, public TextWizardValues {
 public:
  // The wizard reads the letters from, and gives back, the main window it is given.
  explicit TForm_Text(TForm_Zentova& mainwindow);

  TLabel* Label1;  // "Text :"
  TLabel* Label2;  // "Scaling (%) :"
  TLabel* Label3;  // "Height (cm) :"
  TLabel* Label4;  // "Width (cm) :" (hidden)
  TEdit* Edit1;    // the text
  TEdit* Edit2;    // scale
  TEdit* Edit3;    // height
  TEdit* Edit4;    // width (hidden)
  TRadioButton* RadioButton1;  // "Outline"
  TRadioButton* RadioButton2;  // "Verdana"
  TRadioButton* RadioButton3;  // hidden fonts
  TRadioButton* RadioButton4;
  TRadioButton* RadioButton5;
  TPanel* Panel1;              // hidden routing choices
  TRadioButton* RadioButton6;  // "Not Routed"
  TRadioButton* RadioButton7;
  TRadioButton* RadioButton8;
  TCheckBox* CheckBox1;        // "Insert Before 1st Rout"
  TImage* Image1;
  TButton* Button1;  // "Insert Text"
  TButton* Button2;  // "Exit"

  // The two preview pictures, read once at construction.
  TBitmap outlinepicture;
  TBitmap verdanapicture;

  void InsertTextOnClickEvent(TObject* Sender);
  String txtchrfilenmefunc(char32_t c, uint8_t fontcode);
  double txtchrwidthcmfunc(char32_t c, uint8_t fontcode);
  void Font0OnClickEvent(TObject* Sender);
  void Font1OnClickEvent(TObject* Sender);
  void ScaleFactOnChangeEvent(TObject* Sender);
  void HeightOnChangeEvent(TObject* Sender);
  void WidthOnChangeEvent(TObject* Sender);
  void ScaleFactOnClickEvent(TObject* Sender);
  void ScaleFactOnEnterEvent(TObject* Sender);
  void HeightOnClickEvent(TObject* Sender);
  void HeightOnEnterEvent(TObject* Sender);
  void WidthOnClickEvent(TObject* Sender);
  void WidthOnEnterEvent(TObject* Sender);
  void ExitTextOnClickEvent(TObject* Sender);
  void TextOnCloseEvent(TObject* Sender, TCloseAction& Action);

  // The unit captions and the height and width fields in the current unit.
  void ShowSizes();

 private:
  TForm_Zentova& main_;
  void ChooseFont(uint8_t font, double baseheight, double basewidth, const TBitmap& picture);
  void MakeDriving(TEdit* edit);
  // Cuts the text to the buffer and counts the records its character files add; false
  // (with the stores' refusal shown) when they do not fit.
  bool TakeText();
  bool RoomForText();
};

extern TForm_Text* Form_Text;
