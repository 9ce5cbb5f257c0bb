// TForm_Leader: the leader wizard. It holds the five dimensions A to E of the leaders and
// arms the leader measurement or the leader reference of the click machine.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

// The values the wizard keeps between openings (centimetres unless said otherwise).
struct LeaderWizardValues {
  double leaderarrowscale = 100;  // percent, scales A and B
  double unscaledarrowwidth = 1.0;
  double unscaledarrowheight = 1.0;
  // The last C, D and E taken by their fields; shown when the window opens.
  double typedleaderspacing = 2.0;
  double typedleaderverticalheight = 1.0;
  double typedleaderclearance = 1.0;
  // The dimensions as the last insertion validated them; the leader tools read these.
  double leaderarrowwidth = 1.0;     // A: arrowhead length
  double leaderarrowheight = 1.0;    // B: arrowhead base width
  double leaderspacing = 2.0;        // C: gap of the dimension line, or identifier size
  double leaderverticalheight = 1.0; // D: extension line length, or rectangle height
  double leaderclearance = 1.0;      // E: gap between a measured point and its extension line
  // Second step flag of the leader tools.
  int32_t leaderstep = 0;
  // The last number parsed from the A to E fields.
  double parsedA = 1.0, parsedB = 1.0, parsedC = 2.0, parsedD = 1.0, parsedE = 1.0;
};

class TForm_Zentova;

class TForm_Leader : public TForm, public LeaderWizardValues {
 public:
  // The wizard gives back the main window it is given.
  explicit TForm_Leader(TForm_Zentova& mainwindow);

  TLabel* Label2;  // "Leader Arrow Scaling (%) "
  TEdit* Edit2;    // scale
  TLabel* Label4;
  TEdit* Edit4;    // A
  TLabel* Label3;
  TEdit* Edit3;    // B
  TLabel* Label1;
  TEdit* Edit1;    // C
  TLabel* Label5;
  TEdit* Edit5;    // D
  TLabel* Label6;
  TEdit* Edit6;    // E
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;  // "Reference"
  TTabSheet* TabSheet2;  // "Measurement"
  TImage* Image1;
  TRadioButton* RadioButton1;  // "Rectangular Identifier"
  TRadioButton* RadioButton2;  // "Circular Identifier"
  TImage* Image2;
  TButton* Button1;  // "Insert Leader"
  TButton* Button2;  // "Exit"

  void InsertLeaderOnClickEvent(TObject* Sender);
  void ScaleFactOnChangeEvent(TObject* Sender);
  void HeightOnChangeEvent(TObject* Sender);
  void WidthOnChangeEvent(TObject* Sender);
  void ScaleFactOnClickEvent(TObject* Sender);
  void ScaleFactOnEnterEvent(TObject* Sender);
  void HeightOnClickEvent(TObject* Sender);
  void HeightOnEnterEvent(TObject* Sender);
  void WidthOnClickEvent(TObject* Sender);
  void WidthOnEnterEvent(TObject* Sender);
  void CdimOnChangeEvent(TObject* Sender);
  void DdimOnChangeEvent(TObject* Sender);
  void EdimOnChangeEvent(TObject* Sender);
  void TabSheet1OnShowEvent(TObject* Sender);
  void TabSheet1OnHideEvent(TObject* Sender);
  void RadioButton1OnClickEvent(TObject* Sender);
  void RadioButton2OnClickEvent(TObject* Sender);
  void OnClickEvent(TObject* Sender);
  void LeaderOnCloseEvent(TObject* Sender, TCloseAction& Action);

  // The opening: captions in the current unit, the five fields, the driving field.
  void Prepare();
  // The window has come on screen: the active page with it.
  void CameOnScreen();

 private:
  TForm_Zentova& main_;
  void MakeDriving(TEdit* edit);
  void ReferenceCaptions();
  void MeasurementCaptions();
  void ShowIdentifier(const char* file);
  // Validates the fields of the active page in order; false at the first that fails.
  bool ValidateFields();
  void Arm();
  int shownpage_ = -1;  // the page on screen, -1 while the window is hidden
};

extern TForm_Leader* Form_Leader;
