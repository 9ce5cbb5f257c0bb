// TForm_ConfigPanel: the configuration window. Nine pages of controls that hold pending
// values of the main window's settings between the opening and APPLY; SAVE writes the
// settings in force into "config.txt". The window keeps no settings of its own.
#pragma once

#include <cstdint>
#include <map>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_ConfigPanel : public TForm {
 public:
  // The window shows and applies the settings of the main window it is given.
  explicit TForm_ConfigPanel(TForm_Zentova& mainwindow);
  ~TForm_ConfigPanel() override;

  // Top strip.
  TButton* Button2 = nullptr;  // APPLY
  TLabel* Label34 = nullptr;   // apply status
  TButton* Button1 = nullptr;  // SAVE
  TLabel* Label35 = nullptr;   // save status
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TTabSheet* TabSheet5 = nullptr;
  TTabSheet* TabSheet6 = nullptr;
  TTabSheet* TabSheet7 = nullptr;
  TTabSheet* TabSheet8 = nullptr;
  TTabSheet* TabSheet9 = nullptr;

  // Page 1: language and unit.
  TGroupBox* GroupLanguage = nullptr;
  TRadioButton* RadioButton1 = nullptr;
  TRadioButton* RadioButton2 = nullptr;
  TRadioButton* RadioButton3 = nullptr;
  TGroupBox* GroupUnit = nullptr;
  TRadioButton* RadioButton4 = nullptr;
  TRadioButton* RadioButton5 = nullptr;
  TImage* ImageUnit = nullptr;
  TImage* ImageUSAflag = nullptr;
  TImage* ImageQCflag = nullptr;
  TImage* ImageMEXflag = nullptr;

  // Page 2: work area, depths and tool (mill page).
  TGroupBox* GroupWorkArea = nullptr;
  TCheckBox* CheckBox6 = nullptr;
  TEdit* EditWidth = nullptr;
  TLabel* Label2 = nullptr;
  TCheckBox* CheckBox7 = nullptr;
  TEdit* EditHeight = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label7 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TEdit* Edit2 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label9 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TEdit* Edit4 = nullptr;
  TLabel* Label10 = nullptr;
  TLabel* Label11 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TEdit* Edit5 = nullptr;
  TLabel* Label12 = nullptr;
  TCheckBox* CheckBox8 = nullptr;
  TEdit* Edit6 = nullptr;
  TLabel* Label13 = nullptr;
  TLabel* Label8 = nullptr;
  TPanel* PanelTool = nullptr;
  TRadioButton* RadioButton7 = nullptr;
  TRadioButton* RadioButton9 = nullptr;
  TRadioButton* RadioButton8 = nullptr;
  TEdit* Edit3 = nullptr;
  TMemo* Memo1 = nullptr;
  TImage* ImageWorkPiece = nullptr;
  TImage* ImageDepthofCut = nullptr;
  TImage* ImageDiameter = nullptr;

  // Page 3: first rout location, clearance, spindle, tool origin and rates (mill page).
  TLabel* Label19 = nullptr;
  TPanel* PanelFirstRout = nullptr;
  TRadioButton* RadioButton6 = nullptr;
  TRadioButton* RadioButton10 = nullptr;
  TLabel* Label16 = nullptr;
  TEdit* Edit7 = nullptr;
  TLabel* Label14 = nullptr;
  TLabel* Label36 = nullptr;
  TEdit* Edit11 = nullptr;
  TLabel* Label37 = nullptr;
  TLabel* Label30 = nullptr;
  TPanel* PanelZOrigin = nullptr;
  TRadioButton* RadioButton21 = nullptr;
  TRadioButton* RadioButton22 = nullptr;
  TLabel* Label21 = nullptr;
  TCheckBox* CheckBox13 = nullptr;
  TEdit* Edit8 = nullptr;
  TLabel* Label18 = nullptr;
  TLabel* Label22 = nullptr;
  TCheckBox* CheckBox14 = nullptr;
  TEdit* Edit9 = nullptr;
  TLabel* Label20 = nullptr;
  TLabel* Label24 = nullptr;
  TCheckBox* CheckBox15 = nullptr;
  TEdit* Edit10 = nullptr;
  TLabel* Label23 = nullptr;
  TImage* ImageOrigin = nullptr;
  TImage* ImageClearance = nullptr;

  // Page 4: G-code options.
  TGroupBox* GroupInvert = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TGroupBox* GroupFeed = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TGroupBox* GroupG61 = nullptr;
  TCheckBox* CheckBox12 = nullptr;
  TGroupBox* GroupStyle = nullptr;
  TRadioButton* RadioButton19 = nullptr;
  TRadioButton* RadioButton20 = nullptr;
  TGroupBox* GroupLineNumber = nullptr;
  TCheckBox* CheckBox9 = nullptr;
  TGroupBox* GroupSameLine = nullptr;
  TCheckBox* CheckBox10 = nullptr;
  TPanel* Panel18 = nullptr;
  TLabel* Label33 = nullptr;
  TCheckBox* CheckBox11 = nullptr;
  TGroupBox* GroupHold = nullptr;
  TEdit* Edit29 = nullptr;
  TLabel* Label81 = nullptr;

  // Page 5: tolerances.
  TLabel* LabelEllipse = nullptr;
  TLabel* LabelEllipseUnit = nullptr;
  TEdit* Edit12 = nullptr;
  TLabel* LabelParabola = nullptr;
  TLabel* Label54 = nullptr;
  TEdit* Edit17 = nullptr;
  TLabel* LabelTraceCanvas = nullptr;
  TLabel* LabelTraceCanvasRange = nullptr;
  TEdit* Edit14 = nullptr;
  TLabel* LabelTracePaper = nullptr;
  TLabel* LabelTracePaperRange = nullptr;
  TEdit* Edit15 = nullptr;
  TLabel* LabelArrow = nullptr;
  TLabel* LabelArrowRange = nullptr;
  TEdit* Edit16 = nullptr;
  TLabel* LabelWheel = nullptr;
  TLabel* LabelWheelCount = nullptr;
  TEdit* Edit13 = nullptr;

  // Page 6: canvas and print colours, and the groups the machine kind shows.
  TGroupBox* GroupCanvasColor = nullptr;
  TRadioButton* RadioButton33 = nullptr;
  TRadioButton* RadioButton34 = nullptr;
  TRadioButton* RadioButton36 = nullptr;
  TRadioButton* RadioButton35 = nullptr;
  TRadioButton* RadioButton37 = nullptr;
  TRadioButton* RadioButton38 = nullptr;
  TGroupBox* GroupBackColor = nullptr;
  TRadioButton* RadioButton39 = nullptr;
  TRadioButton* RadioButton40 = nullptr;
  TRadioButton* RadioButton42 = nullptr;
  TRadioButton* RadioButton41 = nullptr;
  TGroupBox* GroupPrintColor = nullptr;
  TRadioButton* RadioButton26 = nullptr;
  TRadioButton* RadioButton27 = nullptr;
  TRadioButton* RadioButton29 = nullptr;
  TRadioButton* RadioButton28 = nullptr;
  TRadioButton* RadioButton30 = nullptr;
  TGroupBox* GroupPrintName = nullptr;
  TRadioButton* RadioButton31 = nullptr;
  TRadioButton* RadioButton32 = nullptr;
  TGroupBox* GroupDisplayPoint = nullptr;
  TRadioButton* RadioButtonDisplayPointYes = nullptr;
  TRadioButton* RadioButtonDisplayPointNo = nullptr;
  TGroupBox* GroupPrintPoint = nullptr;
  TRadioButton* RadioButtonPrintPointYes = nullptr;
  TRadioButton* RadioButtonPrintPointNo = nullptr;
  TPanel* PanelCoordinateSystem = nullptr;
  TLabel* LabelCoordinateSystem = nullptr;
  TRadioButton* RadioButtonLeftHanded = nullptr;
  TRadioButton* RadioButtonRightHanded = nullptr;
  TPanel* PanelOriginLocation = nullptr;
  TLabel* LabelWorkspace = nullptr;
  TLabel* LabelOriginLocation = nullptr;
  TRadioButton* RadioButtonTopLeft = nullptr;
  TRadioButton* RadioButtonBottomLeft = nullptr;
  TRadioButton* RadioButtonMiddle = nullptr;
  TRadioButton* RadioButtonTopRight = nullptr;
  TRadioButton* RadioButtonBottomRight = nullptr;
  TPanel* PanelGCodeFileExtension = nullptr;
  TLabel* LabelGCodeFileExtension = nullptr;
  TRadioButton* RadioButtonGCodeFileExtensionNC = nullptr;
  TRadioButton* RadioButtonGCodeFileExtensionNGC = nullptr;
  TRadioButton* RadioButtonGCodeFileExtensionTAP = nullptr;
  TRadioButton* RadioButtonGCodeFileExtensionCNC = nullptr;
  TRadioButton* RadioButtonGCodeFileExtensionTXT = nullptr;

  // Page 7: quick setting.
  TMemo* Memo2 = nullptr;
  TPanel* Panel11 = nullptr;
  TLabel* Label6 = nullptr;
  TRadioButton* RadioButton15 = nullptr;
  TRadioButton* RadioButton16 = nullptr;
  TRadioButton* RadioButton18 = nullptr;
  TRadioButton* RadioButton55 = nullptr;
  TRadioButton* RadioButton17 = nullptr;
  TRadioButton* RadioButton23 = nullptr;
  TMemo* Memo3 = nullptr;
  TImage* Image1 = nullptr;
  TPanel* Panel29 = nullptr;
  TLabel* Label25 = nullptr;
  TRadioButton* RadioButton24 = nullptr;
  TRadioButton* RadioButton43 = nullptr;
  TRadioButton* RadioButton25 = nullptr;
  TRadioButton* RadioButton44 = nullptr;
  TMemo* Memo4 = nullptr;
  TImage* Image2 = nullptr;
  TPanel* Panel30 = nullptr;
  TLabel* Label58 = nullptr;
  TRadioButton* RadioButton46 = nullptr;
  TRadioButton* RadioButton11 = nullptr;
  TRadioButton* RadioButton48 = nullptr;
  TRadioButton* RadioButton12 = nullptr;
  TRadioButton* RadioButton47 = nullptr;
  TRadioButton* RadioButton49 = nullptr;
  TRadioButton* RadioButton14 = nullptr;
  TRadioButton* RadioButton45 = nullptr;
  TRadioButton* RadioButton52 = nullptr;
  TRadioButton* RadioButton13 = nullptr;
  TRadioButton* RadioButton50 = nullptr;
  TRadioButton* RadioButton53 = nullptr;
  TRadioButton* RadioButton54 = nullptr;
  TRadioButton* RadioButton51 = nullptr;
  TRadioButton* RadioButton56 = nullptr;
  TMemo* Memo5 = nullptr;
  TImage* Image3 = nullptr;

  // Page 8: work area, depths and tool (lathe page).
  TLabel* Label59 = nullptr;
  TCheckBox* CheckBox16 = nullptr;
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  TCheckBox* CheckBox17 = nullptr;
  TEdit* Edit18 = nullptr;
  TLabel* Label57 = nullptr;
  TLabel* Label78 = nullptr;
  TEdit* Edit28 = nullptr;
  TLabel* Label76 = nullptr;
  TEdit* Edit27 = nullptr;
  TLabel* Label77 = nullptr;
  TLabel* Label64 = nullptr;
  TCheckBox* CheckBox20 = nullptr;
  TEdit* Edit21 = nullptr;
  TLabel* Label65 = nullptr;
  TCheckBox* CheckBox21 = nullptr;
  TEdit* Edit22 = nullptr;
  TLabel* Label66 = nullptr;
  TLabel* Label67 = nullptr;
  TPanel* PanelLatheTool = nullptr;
  TRadioButton* RadioButton57 = nullptr;
  TRadioButton* RadioButton58 = nullptr;
  TRadioButton* RadioButton59 = nullptr;
  TRadioButton* RadioButton64 = nullptr;
  TEdit* Edit23 = nullptr;
  TImage* Image4 = nullptr;
  TImage* Image5 = nullptr;
  TImage* Image6 = nullptr;

  // Page 9: first rout location, clearance, spindle, tool origin and rates (lathe page).
  TLabel* Label60 = nullptr;
  TPanel* PanelLatheFirstRout = nullptr;
  TRadioButton* RadioButton60 = nullptr;
  TRadioButton* RadioButton61 = nullptr;
  TLabel* Label62 = nullptr;
  TEdit* Edit19 = nullptr;
  TLabel* Label61 = nullptr;
  TBevel* Bevel5 = nullptr;
  TLabel* Label63 = nullptr;
  TEdit* Edit20 = nullptr;
  TLabel* Label68 = nullptr;
  TLabel* Label69 = nullptr;
  TPanel* Panel36 = nullptr;
  TRadioButton* RadioButton62 = nullptr;
  TRadioButton* RadioButton63 = nullptr;
  TLabel* Label71 = nullptr;
  TCheckBox* CheckBox18 = nullptr;
  TEdit* Edit24 = nullptr;
  TLabel* Label70 = nullptr;
  TLabel* Label73 = nullptr;
  TCheckBox* CheckBox19 = nullptr;
  TEdit* Edit25 = nullptr;
  TLabel* Label72 = nullptr;
  TPanel* Panel39 = nullptr;
  TLabel* Label75 = nullptr;
  TCheckBox* CheckBox22 = nullptr;
  TEdit* Edit26 = nullptr;
  TLabel* Label74 = nullptr;
  TImage* Image7 = nullptr;
  TImage* Image8 = nullptr;

  // Set while a unit radio rewrites the shown values; the edits' change handlers that
  // would copy twins do nothing meanwhile.
  bool convertingunits = false;
  // Set while a quick-setting preset fills controls: the lathe-to-mill copy stays off so
  // that the preset's values are not replaced by the lathe page's old ones.
  bool quicksettingfilling = false;

  // The texts the window wrote into edits whose display format rounds (work size,
  // parabola step): APPLY keeps the setting in force while the text is unchanged.
  void RememberShown(TEdit* e);
  String ShownText(TEdit* e) const;

  // Status labels.
  void applysettingtext(bool current);
  void savesettingtext(bool saved);
  // The settings are current while the apply status label is green.
  bool SettingsCurrent() const;
  // Unchecks the quick-setting radios and empties their pictures, unless the quick
  // setting page is the active one.
  void clearquicksetting();
  // clearquicksetting, then the not-current status.
  void marknotcurrent();

  // Captions.
  void LanguageRBClickfunc();
  void ImperialRBClickfunc();
  void MetricRBClickfunc();
  // The window's display unit: centimetres while "SI (cm)" is checked.
  bool DisplayMetric() const;

  // The twin copies between the mill and the lathe pages (lathe kind only).
  void assigncnclathetomillfunc();
  void setcncmilltolathemillfunc();

  // Buttons and window events.
  void ApplyClickEvent(TObject* Sender);
  void SaveClickEvent(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  // The common end of SAVE and the close box: back to the first page when the settings
  // were not applied, hidden, the main window enabled and in front.
  void closewindowfunc();

  // Unit and language radios.
  void ImperialRBClickEvent(TObject* Sender);
  void MetricRBClickEvent(TObject* Sender);
  void EnglishOnClickEvent(TObject* Sender);
  void FrenchOnClickEvent(TObject* Sender);
  void SpanishOnClickEvent(TObject* Sender);

  // Default, link, tool and controller-rate controls.
  void WidthClickEvent(TObject* Sender);
  void HeightClickEvent(TObject* Sender);
  void RoughCutPerPassClickEvent(TObject* Sender);
  void FinishCutPerPassClickEvent(TObject* Sender);
  void RoughCutClickEvent(TObject* Sender);
  void FinishCutClickEvent(TObject* Sender);
  void Drill125ClickEvent(TObject* Sender);
  void Drill1875ClickEvent(TObject* Sender);
  void DrillCustomClickEvent(TObject* Sender);
  void StraightToolOnClickEvent(TObject* Sender);
  void RapidRateClickEvent(TObject* Sender);
  void CutRateClickEvent(TObject* Sender);
  void DownRateClickEvent(TObject* Sender);

  // The change handlers of the other controls, by kind: A copies the lathe twin's
  // text, B copies it and unlinks, C copies the whole lathe rate page, D only marks.
  enum class ChangeKind { CopyText, CopyAndUnlink, CopyRatePage, MarkOnly };
  void ChangeEvent(ChangeKind kind, TEdit* mill, TEdit* lathe, TCheckBox* link, bool idlewhileconverting);
  // The change handlers by control, each one of the kinds above.
  void EditWidthOnChangeEvent(TObject* Sender);
  void EditHeightOnChangeEvent(TObject* Sender);
  void Edit5OnChangeEvent(TObject* Sender);
  void Edit6OnChangeEvent(TObject* Sender);
  void Edit3OnChangeEvent(TObject* Sender);
  void Edit2OnChangeEvent(TObject* Sender);
  void Edit4OnChangeEvent(TObject* Sender);
  void FirstRoutLocOnClickEvent(TObject* Sender);
  void ZTRoutLocOnClickEvent(TObject* Sender);
  void HeightOnChangeEvent(TObject* Sender);
  void Edit11OnChangeEvent(TObject* Sender);
  void RadioButton21OnClickEvent(TObject* Sender);
  void RadioButton22OnClickEvent(TObject* Sender);
  void Edit8OnChangeEvent(TObject* Sender);
  void Edit9OnChangeEvent(TObject* Sender);
  void Edit10OnChangeEvent(TObject* Sender);
  void CheckBox4OnClickEvent(TObject* Sender);
  void CheckBox5OnClickEvent(TObject* Sender);
  void CheckBox12OnClickEvent(TObject* Sender);
  void RadioButton19OnClickEvent(TObject* Sender);
  void RadioButton20OnClickEvent(TObject* Sender);
  void CheckBox9OnClickEvent(TObject* Sender);
  void CheckBox10OnClickEvent(TObject* Sender);
  void CheckBox11OnClickEvent(TObject* Sender);
  void Edit12OnChangeEvent(TObject* Sender);
  void Edit17OnChangeEvent(TObject* Sender);
  void Edit14OnChangeEvent(TObject* Sender);
  void Edit15OnChangeEvent(TObject* Sender);
  void Edit16OnChangeEvent(TObject* Sender);
  void Edit13OnChangeEvent(TObject* Sender);
  void Edit29OnChangeEvent(TObject* Sender);
  void RadioButtton33OnClickEvent(TObject* Sender);
  void RadioButton34OnClickEvent(TObject* Sender);
  void RadioButton36OnClickEvent(TObject* Sender);
  void RadioButton35OnClickEvent(TObject* Sender);
  void RadioButton37OnClickEvent(TObject* Sender);
  void RadioButton38OnClickEvent(TObject* Sender);
  void RadioButton39OnClickEvent(TObject* Sender);
  void RadioButton40OnClickEvent(TObject* Sender);
  void RadioButton42OnClickEvent(TObject* Sender);
  void RadioButton41OnClickEvent(TObject* Sender);
  void RadioButton26OnClickEvent(TObject* Sender);
  void RadioButton27OnClickEvent(TObject* Sender);
  void RadioButton29OnClickEvent(TObject* Sender);
  void RadioButton28OnClickEvent(TObject* Sender);
  void RadioButton30OnClickEvent(TObject* Sender);
  void RadioButton31OnClickEvent(TObject* Sender);
  void RadioButton32OnClickEvent(TObject* Sender);

  // Quick settings.
  void QuickSettingMaterial(int row);
  void QuickSettingMotor(int row);
  void QuickSettingController(int row);
  // The preset radios: materials, motors and controllers, in the rows of the presets.
  void SoftPlasticOnClickEvent(TObject* Sender);
  void HardPlasticOnClickEvent(TObject* Sender);
  void PlasticBoardOnClickEvent(TObject* Sender);
  void HardWoodOnClickEvent(TObject* Sender);
  void AluminumOnClickEvent(TObject* Sender);
  void SteelOnClickEvent(TObject* Sender);
  void STPXYZOnClickEvent(TObject* Sender);
  void STPXYSRVZOnClickEvent(TObject* Sender);
  void SRVXYSTPZOnClickEvent(TObject* Sender);
  void SRVXYZOnClickEvent(TObject* Sender);
  void TarnbixOnClickEvent(TObject* Sender);
  void Mach3OnClickEvent(TObject* Sender);
  void Mach4OnClickEvent(TObject* Sender);
  void EMC2OnClickEvent(TObject* Sender);
  void ELU860OnClickEvent(TObject* Sender);
  void MAXNCOnClickEvent(TObject* Sender);
  void FanucOnClickEvent(TObject* Sender);
  void HaasOnClickEvent(TObject* Sender);
  void MazakOnClickEvent(TObject* Sender);
  void TorchMateOnClickEvent(TObject* Sender);
  void FlashCutCNCOnClickEvent(TObject* Sender);
  void DeskCNCOnClickEvent(TObject* Sender);
  void TurboCNCOnClickEvent(TObject* Sender);
  void USBCNCOnClickEvent(TObject* Sender);

  // The mill page's work-area picture shows the user's frame in force: where its origin
  // lies and which way x and y grow.
  void ShowFramePicture();

 private:
  TForm_Zentova& main_;
  std::map<TEdit*, String> shown_;
  // APPLY, one settings group at a time in the order the handler calls them; a group
  // that reads edits paints a refused one red and marks the run.
  struct ApplyRun;
  void ApplyLanguageAndUnit();
  void ApplyWorkArea(ApplyRun& run);
  void ApplyRoughingDepthPerPass(ApplyRun& run);
  void ApplyDepthOfCut(ApplyRun& run);
  void ApplyFinishingDepthPerPass(ApplyRun& run);
  void ApplyFinishDepthOfCut(ApplyRun& run);
  void ApplyToolDiameter(ApplyRun& run);
  void ApplyFirstRoutLocation();
  void ApplyZHoldDistance(ApplyRun& run);
  void ApplyClearanceAndSpindle(ApplyRun& run);
  void ApplyToolZOrigin();
  void ApplyRates(ApplyRun& run);
  void ApplyGcodeOptions();
  void ApplyEllipseStep(ApplyRun& run);
  void ApplyParabolaStep(ApplyRun& run);
  void ApplyTraceWidths(ApplyRun& run);
  void ApplyArrowLength(ApplyRun& run);
  void ApplyWheelScroll(ApplyRun& run);
  void ApplyRadioGroups();
  void ApplyLatheTwins();
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildPage4();
  void BuildPage5();
  void BuildPage6();
  void BuildPage7();
  void BuildPage8();
  void BuildPage9();
  // The pictures of the pages (the unit, the flags, the mill and lathe drawings).
  void LoadPictures();
  void WireHandlers();
  void WireQuickSettings();
  // The rate box handler of one of the three rates.
  void RateClickfunc(TCheckBox* box, TEdit* edit, double rate);
  // The default-size handler of the width or the height.
  void DefaultSizeClickfunc(TCheckBox* millbox, TEdit* milledit, TCheckBox* lathebox, TEdit* latheedit,
                            double held, const char* cmtext, const char* intext);
  // The link handler of a depth per pass.
  void PassLinkClickfunc(TCheckBox* millbox, TEdit* milledit, TCheckBox* lathebox, TEdit* latheedit,
                         double depthcm);
  void PresetToolClickfunc(TRadioButton* mill, TRadioButton* lathe);
};

extern TForm_ConfigPanel* Form_ConfigPanel;
