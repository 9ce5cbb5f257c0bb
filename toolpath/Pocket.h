// TForm_Pocket: the pocket wizard. It validates and stores the parameters of eight
// operations and arms the automatic-offset command with the operation's tool code; the
// click engine reads the stored values when the clicks come.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

// The wizard's values with their defaults.
struct PocketParameters {
  // What the automatic-offset command does on its next clicks (-1 automatic offset,
  // 0..13 the wizard tools, 15 background picture placement).
  // The operations' parameters: lengths in cm, pitches in mm (the sign gives the
  // spindle direction), the dwell in seconds. A negative ring or pocket size means none.
  double CircPockRngVal = -1;
  double ContPockRngVal = 1.0;
  double TabWidth = 0.3175;
  double TabDepth = 0.2;
  double DepthRoughContRev = 0.4;
  double DepthFinishContRev = 0.2;
  double OutMatClearContRev = 0.5;
  double NumFinishPass = 2;
  double DrillDepth = 2.54;
  double DrillAboveContact = 1.0;
  double PeckDepth1 = 0.9375;
  double PeckDepth2 = 0.625;
  double PeckDepth3 = 0.3125;
  double PeckDepthN = 0.3125;
  double PeckDwell = 0;
  double DrillRapidClearance = 0.25;
  double DrillRetract = 0.2;
  double TapDepth = 2.54;
  double TapAboveContact = 1.0;
  double TapPitch = 2.54;
  double ThreadLength = 5.08;
  double ThreadAboveContact = 0.5;
  double ThreadDepth = 3.25;
  double ThreadPitch = 5.08;
};

class TForm_Zentova;

class TForm_Pocket : public TForm, public PocketParameters {
 public:
  // The wizard proposes the tool and depth of the main window it is given, and reads its
  // pictures from that window's program folder.
  explicit TForm_Pocket(TForm_Zentova& mainwindow);

  TPageControl* PocketPageControl = nullptr;
  TTabSheet* CircSheet = nullptr;
  TTabSheet* ContourSheet = nullptr;
  TTabSheet* ZoneSheet = nullptr;
  TTabSheet* RevolutionSheet = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* DrillingSheet = nullptr;
  TTabSheet* TappingSheet = nullptr;
  TTabSheet* ThreadingSheet = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TLabel* Label5 = nullptr;

  TCheckBox* CheckBoxCircPockRng = nullptr;
  TEdit* EditCircPockRngVal = nullptr;
  TLabel* LabelCircPockValUnit = nullptr;
  TCheckBox* CheckBoxContPockRng = nullptr;
  TEdit* EditContPockRngVal = nullptr;
  TLabel* LabelContPockValUnit = nullptr;

  TRadioButton* RadioButton1 = nullptr;
  TRadioButton* RadioButton2 = nullptr;
  TRadioButton* RadioButton3 = nullptr;
  TRadioButton* RadioButton4 = nullptr;
  TRadioButton* RadioButton5 = nullptr;
  TRadioButton* RadioButton6 = nullptr;
  TRadioButton* RadioButton7 = nullptr;
  TRadioButton* RadioButton8 = nullptr;
  // The pictures of the pages: Image1-4 circular, Image5-8 contour, Image9-11 and the
  // preview Image12 the zig-zag zone, Image13-14 revolution, Image15 the tab's cut-away
  // view, Image16 drilling, Image17-18 tapping, Image19 threading.
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image4 = nullptr;
  TImage* Image5 = nullptr;
  TImage* Image6 = nullptr;
  TImage* Image7 = nullptr;
  TImage* Image8 = nullptr;
  TImage* Image9 = nullptr;
  TImage* Image10 = nullptr;
  TImage* Image11 = nullptr;
  TImage* Image12 = nullptr;
  TImage* Image13 = nullptr;
  TImage* Image14 = nullptr;
  TImage* Image15 = nullptr;
  TImage* Image16 = nullptr;
  TImage* Image17 = nullptr;
  TImage* Image18 = nullptr;
  TImage* Image19 = nullptr;

  TEdit* EditDepthRoughContRev = nullptr;
  TEdit* EditDepthFinishContRev = nullptr;
  TEdit* EditOutMatClearContRev = nullptr;
  TEdit* EditNumFinishPass = nullptr;
  TLabel* LabelDepthRoughContRev = nullptr;
  TLabel* LabelDepthFinishContRev = nullptr;
  TLabel* LabelOutMatClearContRev = nullptr;
  TLabel* LabelNumFinishPass = nullptr;
  TLabel* LabelThreadPass = nullptr;  // Threading: the depth each pass takes

  TCheckBox* CheckBox1 = nullptr;  // Tab: "Automatic"
  TCheckBox* CheckBox2 = nullptr;  // Drilling: "Automatic"
  // The operation edits, Edit1 .. Edit18, and their labels.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;
  TEdit* Edit5 = nullptr;
  TEdit* Edit6 = nullptr;
  TEdit* Edit7 = nullptr;
  TEdit* Edit8 = nullptr;
  TEdit* Edit9 = nullptr;
  TEdit* Edit10 = nullptr;
  TEdit* Edit11 = nullptr;
  TEdit* Edit12 = nullptr;
  TEdit* Edit13 = nullptr;
  TEdit* Edit14 = nullptr;
  TEdit* Edit15 = nullptr;
  TEdit* Edit16 = nullptr;
  TEdit* Edit17 = nullptr;
  TEdit* Edit18 = nullptr;
  TLabel* EditLabel[19] = {};  // EditLabel[n] captions Edit<n>

  void CreatePocketClicked(TObject* Sender);
  void ExitPocketClicked(TObject* Sender);
  void PocketOnCloseEvent(TObject* Sender, TCloseAction& Action);
  void PocketOnShowEvent(TObject* Sender);
  void PocketPageChangeClickEvent(TObject* Sender);
  void OnClickCircPockRng(TObject* Sender);
  void OnClickContPockRng(TObject* Sender);
  void AutomaticOnClickEvent(TObject* Sender);
  void AutoDrillingCheckOnClickEvent(TObject* Sender);
  void TopBottomLeftRightOnClickEvent(TObject* Sender);

  // The edit of parameter field `value` (nullptr for none).
  TEdit* EditOf(const double* value) const;
  // Writes a value into an edit as the wizard shows it (fixed, 5 digits, 3 decimals).
  static void ShowValue(TEdit* edit, double value);

 private:
  TForm_Zentova& main_;
  void LayOut();
  bool ValidatePage(int page);
  void ReturnToMain();
};

extern TForm_Pocket* Form_Pocket;
// The zig-zag preview picture, made when the program starts.
extern TBitmap* zigzagpicture;
void InitializePocketUnitGlobals();
