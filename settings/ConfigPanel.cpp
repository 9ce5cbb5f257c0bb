// The configuration window's state: its two status labels, the quick-setting reset, the
// page and unit captions, the copies between the mill and the lathe pages, the opening
// (the controls filled from the settings) and the closing.
#include "settings/Settings.h"
#include "settings/ConfigPanel.h"

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Material.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "settings/ConfigControls.h"

namespace configcontrols {

// Writing the text can run the edit's change handler, so callers that must not trigger tracking
// raise a flag or work while the window is hidden. The grey colour and the disabled state belong
// together; FullCopy carries both to a twin.
void LockEdit(TEdit* e, const String& text) {
  e->SetText(text);
  e->SetColor(clInactiveCaption);
  e->SetEnabled(false);
}

// The counterpart of LockEdit. It undoes both the colour and the disabled state, so a control can
// switch between the two any number of times.
void OpenEdit(TEdit* e, const String& text) {
  e->SetText(text);
  e->SetEnabled(true);
  e->SetColor(clWhite);
}

// Copies the visible state as well as the text, so a locked mill edit gives a locked lathe twin.
// Where the state must stay as it is, callers copy the text alone.
void FullCopy(TEdit* from, TEdit* to) {
  to->SetText(from->Text());
  to->SetColor(from->Color());
  to->SetEnabled(from->Enabled());
}

// Takes centimetres and keeps more decimals for inches, as an inch is the coarser unit: 0.4 cm
// gives "0.4000" or "0.15748". Passing true for metric also serves to show a plain count without
// conversion.
String DepthText(double cm, bool metric) {
  return metric ? FloatToStrF(cm, ffFixed, 6, 4) : FloatToStrF(cm * InchPerCm, ffFixed, 7, 5);
}

// Shorter than DepthText so that a linked depth looks like the fixed link texts: 0.4 cm gives
// "0.4" or "0.157", without trailing zeros in the metric case.
String LinkedDepthText(double cm, bool metric) {
  return metric ? FloatToStr(cm) : FloatToStrF(cm * InchPerCm, ffFixed, 5, 3);
}

// Rounds to one decimal, so reading the text back can lose part of the held size: 23.11 is shown
// as "23.1". The number must already be in the display unit.
String SizeText(double v) { return FloatToStrF(v, ffFixed, 5, 1); }

// Expects centimetres per minute; 25.4 comes out as "10.000" on an inch display. A negative rate
// is a marker and not a speed, and configdispvalunitchangefunc sorts it out before calling this.
String RateText(double cmpermin, bool metric) {
  return FloatToStrF(metric ? cmpermin : cmpermin * InchPerCm, ffFixed, 5, 3);
}

// Keeps up to eight decimals because the text is parsed again later and compared with a narrow
// limit to tell the straight tool from a custom one.
String DiameterText(double cm, bool metric) {
  return metric ? FloatToStrF(cm, ffFixed, 6, 8) : FloatToStrF(cm * InchPerCm, ffFixed, 7, 8);
}

}  // namespace configcontrols

using namespace configcontrols;

namespace {

// The unit captions of the window, inch and centimetre forms; the lathe rows last.
struct UnitCaption {
  TControl* TForm_ConfigPanel::*label;
  const char* inch;
  const char* cm;
};

// Labels and two-state buttons set their captions through different classes, so the type is found
// at run time. A control of another type is skipped silently, which matters when a row is added to
// the tables below.
void SetControlCaption(TControl* c, const String& text) {
  if (auto* l = dynamic_cast<TLabel*>(c)) l->SetCaption(text);
  else if (auto* b = dynamic_cast<TTwoStateButton*>(c)) b->SetCaption(text);
}

void WriteUnitCaptions(TForm_ConfigPanel* w, bool metric) {
  // Each row holds the inch text first and the centimetre text second. The preset captions are the
  // same diameters in both units: 0.125 * 2.54 = 0.3175, and 0.1875 * 2.54 = 0.47625, rounded to
  // 0.4763.
  const std::pair<TControl*, std::pair<const char*, const char*>> mill[] = {
      {w->Label2, {"Width   (in):", "Width   (cm):"}},
      {w->Label3, {"Height (in):", "Height (cm):"}},
      {w->Label5, {"(in):", "(cm):"}},
      {w->Label10, {"(in):", "(cm):"}},
      {w->Label12, {"Roughing (in):", "Roughing (cm):"}},
      {w->Label13, {"Finishing  (in):", "Finishing  (cm):"}},
      {w->RadioButton7, {"0.125\"", "0.3175cm"}},
      {w->RadioButton9, {"0.1875\"", "0.4763cm"}},
      {w->RadioButton8, {"Custom   (in):", "Custom   (cm):"}},
      {w->Label81, {"Tolerance (in): ", "Tolerance (cm): "}},
      {w->Label14, {"Height  (in):", "Height  (cm):"}},
      {w->Label18, {"Rate   (in/min):", "Rate   (cm/min):"}},
      {w->Label20, {"Rate   (in/min):", "Rate   (cm/min):"}},
      {w->Label23, {"Rate   (in/min):", "Rate   (cm/min):"}},
      {w->Label54, {"0.004\" to 0.4\":", "0.01cm to 1cm:"}},
  };
  const std::pair<TControl*, std::pair<const char*, const char*>> lathe[] = {
      {w->Label1, {"Width   (in):", "Width   (cm):"}},
      {w->Label57, {"Height (in):", "Height (cm):"}},
      {w->Label77, {"(in):", "(cm):"}},
      {w->Label65, {"Roughing (in):", "Roughing (cm):"}},
      {w->Label66, {"Finishing  (in):", "Finishing  (cm):"}},
      {w->RadioButton59, {"Custom   (in):", "Custom   (cm):"}},
      {w->Label61, {"Height  (in):", "Height  (cm):"}},
      {w->Label70, {"Rate   (in/min):", "Rate   (cm/min):"}},
      {w->Label72, {"Rate   (in/min):", "Rate   (cm/min):"}},
      {w->Label74, {"Rate   (in/min):", "Rate   (cm/min):"}},
  };
  for (const auto& [c, t] : mill) SetControlCaption(c, metric ? t.second : t.first);
  // The lathe captions are written just in the lathe kind; the mill rows are written in every
  // kind, since the mill controls hold the values there too.
  if (!lathemode) return;
  for (const auto& [c, t] : lathe) SetControlCaption(c, metric ? t.second : t.first);
}

// The colour is more than decoration: SettingsCurrent reads the green of Label34 as the "current"
// state. Changing that colour means changing the test as well.
void SetStatusLabel(TLabel* l, bool first, const char* firsttext, const char* secondtext) {
  l->Font()->SetSize(first ? 10 : 8);
  l->Font()->SetColor(first ? clGreen : clWindowText);
  l->Font()->SetBold(first);
  l->SetCaption(first ? firsttext : secondtext);
}

// The radio of a stored value, or the group's first (default) radio.
void CheckByValue(std::initializer_list<TRadioButton*> radios, int value) {
  std::vector<TRadioButton*> r(radios);
  // The position in the list is the stored value, so the order of the radios must not be altered.
  // With three radios, 2 picks the third, while 3 or -1 falls back to the first. The list must not
  // be empty.
  TRadioButton* chosen = (value >= 0 && value < static_cast<int>(r.size())) ? r[static_cast<size_t>(value)] : r[0];
  // The others are cleared first and the chosen radio is set last, so the group ends with exactly
  // one checked.
  for (TRadioButton* b : r)
    if (b != chosen) b->SetChecked(false);
  chosen->SetChecked(true);
}

void CheckEither(TRadioButton* yes, TRadioButton* no, bool first) {
  (first ? no : yes)->SetChecked(false);
  (first ? yes : no)->SetChecked(true);
}

}  // namespace

// Label34 is both the message and the store of the state that SettingsCurrent reports.
void TForm_ConfigPanel::applysettingtext(bool current) {
  TRACE("TForm_ConfigPanel::applysettingtext");
  SetStatusLabel(Label34, current, "(Settings are current.)", "(Settings will be applied and made current.)");
}

// Label35 tells about saving alone and is independent of Label34, so settings can be current
// without being saved.
void TForm_ConfigPanel::savesettingtext(bool saved) {
  TRACE("TForm_ConfigPanel::savesettingtext");
  SetStatusLabel(Label35, saved, "(Current settings were saved.)",
                 "(Current settings will be saved and applied when the program is started.)");
}

// Keyed by the control's pointer; a later call for the same edit replaces the earlier text.
void TForm_ConfigPanel::RememberShown(TEdit* e) {
  TRACE("TForm_ConfigPanel::RememberShown");
  shown_[e] = e->Text();
}

// An edit that was never remembered gives an empty string, which looks the same as one remembered
// while empty.
String TForm_ConfigPanel::ShownText(TEdit* e) const {
  TRACE("TForm_ConfigPanel::ShownText");
  const auto it = shown_.find(e);
  return it == shown_.end() ? String() : it->second;
}

// There is no separate flag: the font colour set by applysettingtext is the state.
bool TForm_ConfigPanel::SettingsCurrent() const {
  TRACE("TForm_ConfigPanel::SettingsCurrent");
  return Label34->Font()->Color() == clGreen;
}

// Any change made by hand means the settings no longer match a chosen quick setting, so its radios
// and pictures are cleared.
void TForm_ConfigPanel::clearquicksetting() {
  TRACE("TForm_ConfigPanel::clearquicksetting");
  // Page 6 is the quick-setting page. Changes that arrive while it is showing must not clear the
  // choice being made there.
  if (PageControl1->ActivePageIndex() == 6) return;
  for (TRadioButton* r : {RadioButton15, RadioButton16, RadioButton18, RadioButton55, RadioButton17, RadioButton23,
                          RadioButton24, RadioButton43, RadioButton25, RadioButton44, RadioButton46, RadioButton11,
                          RadioButton48, RadioButton12, RadioButton47, RadioButton49, RadioButton14, RadioButton45,
                          RadioButton52, RadioButton13, RadioButton50, RadioButton53, RadioButton54, RadioButton51,
                          RadioButton56})
    r->SetChecked(false);
  for (TImage* i : {Image1, Image2, Image3}) i->Picture()->Assign(nullptr);
}

// The common last step of the change handlers. closewindowfunc later looks at the state it leaves.
void TForm_ConfigPanel::marknotcurrent() {
  TRACE("TForm_ConfigPanel::marknotcurrent");
  clearquicksetting();
  applysettingtext(false);
}

void TForm_ConfigPanel::LanguageRBClickfunc() {
  TRACE("TForm_ConfigPanel::LanguageRBClickfunc");
  const char* captions[9] = {"Language, Unit",
                             "Work Area, Depth of Cut, Tool Size",
                             // "&&" shows one ampersand in a tab.
                             "Rapid, Cutting, && Down Move Rate",
                             "G-Code Options",
                             "Tolerance",
                             "Canvas/Print Color",
                             "Quick Setting",
                             "Work Area, Depth of Cut, Tool Size",
                             "Rapid, Cutting, && Down Move Rate"};
  // Needs at least nine pages. Pages 7 and 8 have the captions of pages 1 and 2, being the lathe
  // versions of those two.
  for (int i = 0; i < 9; ++i) PageControl1->Pages(i)->SetCaption(captions[i]);
}

// Changes captions and no numbers; configdispvalunitchangefunc has to be called as well to keep
// the values in step with them.
void TForm_ConfigPanel::ImperialRBClickfunc() {
  TRACE("TForm_ConfigPanel::ImperialRBClickfunc");
  WriteUnitCaptions(this, false);
}

void TForm_ConfigPanel::MetricRBClickfunc() {
  TRACE("TForm_ConfigPanel::MetricRBClickfunc");
  WriteUnitCaptions(this, true);
}

// The display unit is whatever the radio says, and it may differ from the main window's unit in
// Conv. Code that fills edits must therefore set the radios first.
bool TForm_ConfigPanel::DisplayMetric() const {
  TRACE("TForm_ConfigPanel::DisplayMetric");
  return RadioButton5->Checked();
}

// The lathe to mill direction for the rate page. Texts and check states are copied, but not colour
// or enabled state.
void TForm_ConfigPanel::assigncnclathetomillfunc() {
  TRACE("TForm_ConfigPanel::assigncnclathetomillfunc");
  // While quicksettingfilling is up the lathe page may still hold old texts, so copying from it
  // would undo values just written to the mill page.
  if (!lathemode || quicksettingfilling) return;
  RadioButton6->SetChecked(RadioButton60->Checked());
  RadioButton10->SetChecked(RadioButton61->Checked());
  Edit7->SetText(Edit19->Text());
  Edit11->SetText(Edit20->Text());
  RadioButton21->SetChecked(RadioButton62->Checked());
  RadioButton22->SetChecked(RadioButton63->Checked());
  CheckBox13->SetChecked(CheckBox18->Checked());
  Edit8->SetText(Edit24->Text());
  CheckBox14->SetChecked(CheckBox19->Checked());
  Edit9->SetText(Edit25->Text());
  CheckBox15->SetChecked(CheckBox22->Checked());
  Edit10->SetText(Edit26->Text());
}

// The mill to lathe direction, covering both the work page and the rate page. It is run after the
// mill controls have been filled, and FullCopy takes the locks along.
void TForm_ConfigPanel::setcncmilltolathemillfunc() {
  TRACE("TForm_ConfigPanel::setcncmilltolathemillfunc");
  if (!lathemode) return;
  CheckBox16->SetChecked(CheckBox6->Checked());
  FullCopy(EditWidth, Edit1);
  CheckBox17->SetChecked(CheckBox7->Checked());
  FullCopy(EditHeight, Edit18);
  CheckBox20->SetChecked(CheckBox3->Checked());
  FullCopy(Edit5, Edit21);
  CheckBox21->SetChecked(CheckBox8->Checked());
  FullCopy(Edit6, Edit22);
  Edit28->SetText(Edit2->Text());
  Edit27->SetText(Edit4->Text());
  RadioButton60->SetChecked(RadioButton6->Checked());
  RadioButton61->SetChecked(RadioButton10->Checked());
  FullCopy(Edit7, Edit19);
  FullCopy(Edit11, Edit20);
  RadioButton62->SetChecked(RadioButton21->Checked());
  RadioButton63->SetChecked(RadioButton22->Checked());
  CheckBox18->SetChecked(CheckBox13->Checked());
  FullCopy(Edit8, Edit24);
  CheckBox19->SetChecked(CheckBox14->Checked());
  FullCopy(Edit9, Edit25);
  CheckBox22->SetChecked(CheckBox15->Checked());
  FullCopy(Edit10, Edit26);
  RadioButton57->SetChecked(RadioButton7->Checked());
  RadioButton58->SetChecked(RadioButton9->Checked());
  // The custom diameter: "Straight Tool" below 0.050001 cm, else "Custom". A text that
  // is not a number leaves the lathe tool as it is (APPLY refuses it in red).
  const String text = Edit3->Text();
  // A preset tool leaves Edit3 empty. The preset radios were copied just above, so nothing is left
  // to decide.
  if (text.isEmpty()) return;
  double v = 0;
  if (!TryStrToFloat(text, v)) return;
  // The number is stored in the display unit, as it stands in the edit; the centimetre value below
  // is used for the comparison alone.
  main_.drillcustom = v;
  const double cm = DisplayMetric() ? v : v * 2.54;
  // The limit lies slightly above 0.05 to allow for rounding. The inch text "0.01968504" * 2.54
  // gives 0.0500000016 cm, which would fail a strict test against 0.05 but is still below
  // 0.050001.
  if (cm >= 0.050001) {
    RadioButton59->SetChecked(true);
    FullCopy(Edit3, Edit23);
  } else {
    RadioButton64->SetChecked(true);
    LockEdit(Edit23, String());
  }
}

namespace settings {
void configdispvalunitchangefunc(TForm_Zentova& f) {
  // Fills the unit-dependent mill controls from the held settings in the unit of the radio. It
  // serves both the opening and a unit change, so typed values that were not applied are lost. The
  // lathe twins are not touched; callers follow with setcncmilltolathemillfunc.
  TRACE("settings::configdispvalunitchangefunc");
  TForm_ConfigPanel* w = Form_ConfigPanel;
  const bool metric = w->DisplayMetric();
  // The work size is held in the main window's unit.
  double sizefactor = 1.0;
  // Sizes alone need this factor, as depths and rates are held in centimetres. With a metric main
  // window and an inch display, 25.4 becomes about 10.
  if (Conv->unitmetric && !metric) sizefactor = InchPerCm;
  else if (Conv->unitimperial && metric) sizefactor = 2.54;
  const struct {
    bool usedefault;
    TCheckBox* box;
    TEdit* edit;
    double held;
    const char* cm;
    const char* in;
  } sizes[2] = {{f.usedefaultwidth, w->CheckBox6, w->EditWidth, f.workwidth, "58.7", "23.1"},
                {f.usedefaultheight, w->CheckBox7, w->EditHeight, f.workheight, "38.4", "15.1"}};
  for (const auto& s : sizes) {
    s.box->SetChecked(s.usedefault);
    if (s.usedefault) LockEdit(s.edit, metric ? s.cm : s.in);
    else OpenEdit(s.edit, SizeText(s.held * sizefactor));
    // Done for locked and open edits alike, after the text is in place, so that ShownText returns
    // what was last filled in.
    w->RememberShown(s.edit);
  }
  // The milling depth per pass shown is the material's, the one the export cuts with.
  const double roughpass = lathemode ? f.depthofsinglecut : MaterialSingleCut(f);
  const struct {
    bool linked;
    TCheckBox* box;
    TEdit* edit;
    double cm;
    bool count;
  } depths[4] = {{f.singlecutlinked, w->CheckBox3, w->Edit5, roughpass, false},
                 {f.depthofcutlinked, w->CheckBox2, w->Edit4, f.depthofcut, false},
                 {f.finishsinglecutlinked, w->CheckBox8, w->Edit6, f.finishsinglecut, false},
                 {f.finishdepthlinked, w->CheckBox1, w->Edit2, f.finishdepth, lathemode != 0}};
  // The order of the tests matters. A linked count comes first, so that the lathe's finish depth
  // shows a number of passes and not "0.4". Then comes the milling rough pass with the material's
  // depth, and last the fixed text for the other links.
  for (const auto& d : depths) {
    d.box->SetChecked(d.linked);
    if (d.linked && d.count) LockEdit(d.edit, DepthText(LatheLinkedFinishPasses, true));
    else if (d.linked && d.edit == w->Edit5 && !lathemode) LockEdit(d.edit, LinkedDepthText(d.cm, metric));
    else if (d.linked) LockEdit(d.edit, metric ? "0.4" : "0.157");
    else OpenEdit(d.edit, DepthText(d.cm, metric || d.count));
  }
  // A diameter that matches a preset is shown by its radio with an empty, locked edit; any other
  // is shown as a custom number.
  if (const StandardTool standard = StandardToolOf(f.drilldiameter); standard != StandardTool::None) {
    TRadioButton* preset = standard == StandardTool::First ? w->RadioButton7 : w->RadioButton9;
    for (TRadioButton* r : {w->RadioButton7, w->RadioButton9, w->RadioButton8})
      if (r != preset) r->SetChecked(false);
    preset->SetChecked(true);
    LockEdit(w->Edit3, String());
  } else {
    w->RadioButton7->SetChecked(false);
    w->RadioButton9->SetChecked(false);
    w->RadioButton8->SetChecked(true);
    OpenEdit(w->Edit3, DiameterText(f.drilldiameter, metric));
  }
  w->Edit29->SetText(DepthText(f.zholddistance, metric));
  // The same edit has two meanings: for a torch a whole-number dwell that must not be converted,
  // otherwise the clearance as a length.
  w->Edit7->SetText(torchmode ? IntToStr(f.torchondwell) : DepthText(f.clearance, metric));
  const struct {
    double rate;
    TCheckBox* box;
    TEdit* edit;
  } rates[3] = {{f.rapidrate, w->CheckBox13, w->Edit8}, {f.cuttingrate, w->CheckBox14, w->Edit9},
                {f.downcutrate, w->CheckBox15, w->Edit10}};
  for (const auto& r : rates) {
    // A negative rate marks the default: the box is checked and the edit is empty and locked. Zero
    // counts as a real rate and is shown.
    r.box->SetChecked(r.rate < 0);
    if (r.rate < 0) LockEdit(r.edit, String());
    else OpenEdit(r.edit, RateText(r.rate, metric));
  }
  // The step is held in machine units, so it is divided down to centimetres first. With 1000 units
  // per centimetre, 10 units are 0.01 cm.
  const double stepcm = f.parabolaexportdeltax / Conv->machineunitspercm;
  // Two significant digits are kept, so 0.01 cm appears as "0.0039" in inches. The remembered text
  // allows this rounded form to be recognised as untouched.
  w->Edit17->SetText(FloatToStrF(metric ? stepcm : stepcm * InchPerCm, ffFixed, 2, 4));
  w->RememberShown(w->Edit17);
}

// Loads every page from the settings while the window is still hidden, so the handlers ignore the
// fills. Showing the window earlier would mark the settings as changed before the user had done
// anything.
void Configuration1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::Configuration1Click");
  TForm_ConfigPanel* w = Form_ConfigPanel;
  CheckByValue({w->RadioButton1, w->RadioButton2, w->RadioButton3}, f.language);
  w->LanguageRBClickfunc();
  // Must precede configdispvalunitchangefunc, which reads these radios. The window opens in the
  // main window's unit, whatever display unit was chosen last time.
  CheckEither(w->RadioButton4, w->RadioButton5, Conv->unitimperial);
  if (Conv->unitimperial) w->ImperialRBClickfunc();
  else w->MetricRBClickfunc();
  settings::configdispvalunitchangefunc(f);
  CheckEither(w->RadioButton6, w->RadioButton10, f.firstroutlocation == 1);
  // As with Edit7, the torch kind gives this edit another meaning: the off dwell in place of the
  // spindle speed.
  w->Edit11->SetText(IntToStr(torchmode ? f.torchoffdwell : f.spindlerpm));
  CheckEither(w->RadioButton21, w->RadioButton22, f.toolzorigin == 0);
  w->CheckBox4->SetChecked(f.invertxy != 0);
  w->CheckBox5->SetChecked(f.issuefeedrate != 0);
  w->CheckBox12->SetChecked(f.issueg61g64 != 0);
  CheckEither(w->RadioButton19, w->RadioButton20, f.gcodeshortstyle != 0);
  w->CheckBox9->SetChecked(f.issuelinenumber);
  w->CheckBox10->SetChecked(f.feedsameline);
  w->CheckBox11->SetChecked(f.peckdrilling);
  w->Edit12->SetText(FloatToStr(f.ellipsedeltadegree));
  w->Edit14->SetText(FloatToStr(f.tracewidthcanvas));
  w->Edit15->SetText(FloatToStr(f.tracewidthpaper));
  w->Edit16->SetText(IntToStr(f.arrowlength));
  w->Edit13->SetText(IntToStr(f.wheelscroll));
  // The list is in the order of the stored values and not of the radio numbers: value 2 is
  // RadioButton36 and value 3 is RadioButton35. Sorting the list would select wrong colours.
  CheckByValue({w->RadioButton33, w->RadioButton34, w->RadioButton36, w->RadioButton35, w->RadioButton37,
                w->RadioButton38},
               f.canvasdrawcolor);
  CheckByValue({w->RadioButton39, w->RadioButton40, w->RadioButton42, w->RadioButton41}, f.canvasbackcolor);
  CheckByValue({w->RadioButton26, w->RadioButton27, w->RadioButton29, w->RadioButton28, w->RadioButton30},
               f.printcolor);
  CheckEither(w->RadioButton31, w->RadioButton32, f.printfilename);
  CheckEither(w->RadioButtonLeftHanded, w->RadioButtonRightHanded, f.lefthanded);
  CheckByValue({w->RadioButtonTopLeft, w->RadioButtonBottomLeft, w->RadioButtonMiddle, w->RadioButtonTopRight,
                w->RadioButtonBottomRight},
               f.workspaceorigin);
  w->ShowFramePicture();
  CheckEither(w->RadioButtonDisplayPointYes, w->RadioButtonDisplayPointNo, f.displaypointcross);
  CheckEither(w->RadioButtonPrintPointYes, w->RadioButtonPrintPointNo, f.printpointcross);
  CheckByValue({w->RadioButtonGCodeFileExtensionNC, w->RadioButtonGCodeFileExtensionNGC,
                w->RadioButtonGCodeFileExtensionTAP, w->RadioButtonGCodeFileExtensionCNC,
                w->RadioButtonGCodeFileExtensionTXT},
               f.gcodeextension);
  // Comes after the mill controls are filled, because the lathe page is copied from them.
  w->setcncmilltolathemillfunc();
  // Set before showing, so that closing without a change finds the settings current.
  w->applysettingtext(true);
  w->Show();
  w->BringToFront();
  // Keeps the main window from taking input while this one is open; closewindowfunc enables it
  // again.
  f.SetEnabled(false);
}
}  // namespace settings

// Edits that were not applied are simply left behind, since the next opening fills the controls
// again from the settings.
void TForm_ConfigPanel::closewindowfunc() {
  TRACE("TForm_ConfigPanel::closewindowfunc");
  if (!SettingsCurrent()) {
    // The page is changed first because clearquicksetting returns without effect while page 6 is
    // active. In the other order a quick setting chosen but not applied would still be marked at
    // the next opening.
    PageControl1->SetActivePageIndex(0);
    clearquicksetting();
  }
  Hide();
  // The main window has to be enabled before it is given the focus, since a disabled window cannot
  // take it.
  main_.SetEnabled(true);
  main_.BringToFront();
  main_.SetFocus();
}

// Closing by the window frame takes the same path as closewindowfunc, so the main window is
// enabled again here too. Action is left as it was passed in.
void TForm_ConfigPanel::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_ConfigPanel::CloseWindowClicked");
  closewindowfunc();
}
