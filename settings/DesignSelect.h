// TForm_DesignSelect: the material window ("Select Material"). Every choice is written
// into the stock selection at once; Done keeps it and clamps a custom depth of cut to
// what the material allows; the close box puts back the selection the window was shown
// with.
#pragma once

#include <cstdint>

#include "model/DesignAttributes.h"
#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_DesignSelect : public TForm {
 public:
  // The window works on the stock selection of the main window it is given.
  explicit TForm_DesignSelect(TForm_Zentova& mainwindow);

  TGroupBox* Material = nullptr;
  TRadioButton* Plastic = nullptr;
  TRadioButton* Aluminium = nullptr;
  TRadioButton* Wood = nullptr;
  TRadioButton* Other = nullptr;
  TGroupBox* Options = nullptr;
  TLabel* Label3 = nullptr;
  TComboBox* Type = nullptr;
  TLabel* Label1 = nullptr;
  TComboBox* Thickness = nullptr;
  TEdit* ThickMatEdit = nullptr;
  TLabel* Label2 = nullptr;
  TButton* PickColour = nullptr;
  TEdit* colour = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TButton* Button1 = nullptr;  // Done
  TButton* Button2 = nullptr;  // Reset: never shown

  // The selection as it was when the window was shown; the close box restores it.
  DesignAttributes saveddesign;
  // 1 while the thickness lists hold the centimetre texts.
  bool thicknessunitmetric = true;
  // Set from showing until the first material handler ends: that handler keeps the
  // stored thickness and colour instead of the material's defaults.
  bool keepcurrentdesign = false;

  void FormShow(TObject* Sender);
  // Activation and deactivation have no effect.
  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void PlasticClick(TObject* Sender);
  void AluminiumClick(TObject* Sender);
  void WoodClick(TObject* Sender);
  void OtherClick(TObject* Sender);
  void TypeChange(TObject* Sender);
  void ThicknessChange(TObject* Sender);
  void PickColourClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void displayNote(int32_t kind);
  void lockColorToWhite();
  // Shows a colour picture of the program folder in the swatch; a picture that cannot
  // be read is reported once and the swatch left empty.
  void ShowColourPicture(const String& file);
  // The texts of the language in force (the language setters set the same).
  void SetTexts();

 private:
  TForm_Zentova& main_;
  // Set while the window fills its lists: their change handlers do nothing then.
  bool filling_ = false;
  void MaterialFrame(int32_t kind, int optionsentry);
};

extern TForm_DesignSelect* Form_DesignSelect;

// The picture file of colour code 1 to 12 ("White.JPG" ...), empty for other codes.
String ColourPictureFile(int32_t code);
