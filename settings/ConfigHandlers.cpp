// The configuration window's click and change handlers: the unit and language radios,
// the "Use Default", "Link to Material", tool-diameter and controller-rate controls, and
// the change tracking of every other control (table-driven by kind). All of them do
// nothing while the window is hidden, so the opening's fills are not taken for changes.
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Material.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "settings/ConfigControls.h"
#include "settings/ConfigPanel.h"
#include "settings/Settings.h"

using namespace configcontrols;

namespace {

// A work size held in the main window's unit, written in the window's display unit.
String SizeInDisplay(double held, bool displaymetric) {
  // Held sizes follow Conv's unit flags, while the window can show the other unit, so a factor is
  // needed just when the two differ. With unitimperial set and a metric display, 10 becomes 10 *
  // 2.54 = 25.4 and is shown as "25.4". When both units agree the number passes through unchanged.
  double v = held;
  if (Conv->unitmetric && !displaymetric) v *= InchPerCm;
  else if (Conv->unitimperial && displaymetric) v *= 2.54;
  return SizeText(v);
}

// Sets a flag for the lifetime of a block.
class FlagScope {
 public:
  // The old value is saved before the flag is raised, so a scope nested in another one puts back
  // true, not false, and the outer block stays protected.
  explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  // The destructor restores the flag on each way out of the block, early returns included.
  ~FlagScope() { flag_ = old_; }

 private:
  // Held by reference, so the flag must outlive the scope; here it is a member of the form.
  bool& flag_;
  bool old_;
};

}  // namespace

// ---- Unit and language radios

void TForm_ConfigPanel::ImperialRBClickEvent(TObject* Sender) {
  // The texts are filled again from the settings held in main_, not converted from what the edits
  // show, so typing that was not applied is replaced. The radio must already have its new state,
  // because configdispvalunitchangefunc asks DisplayMetric, which reads it.
  TRACE("TForm_ConfigPanel::ImperialRBClickEvent");
  if (!Visible()) return;
  // Writing an edit's text runs its change handler. In the lathe kind that handler would copy the
  // lathe twin's old text over the new mill text, for example "58.7" back over "23.1". While this
  // flag is up, handlers that pass idlewhileconverting return at once. The scope lasts until the
  // method ends, so it covers the message too.
  FlagScope converting(convertingunits);
  ImperialRBClickfunc();
  settings::configdispvalunitchangefunc(main_);
  // These five copies carry text, colour and enabled state to the lathe twins. The Edit3 copy
  // matters for a preset tool: Edit3 is then empty, and setcncmilltolathemillfunc returns on an
  // empty Edit3 before it reaches Edit23.
  if (lathemode)
    for (auto [from, to] : {std::pair{EditWidth, Edit1}, {EditHeight, Edit18}, {Edit5, Edit21}, {Edit6, Edit22},
                            {Edit3, Edit23}})
      FullCopy(from, to);
  // Runs after the plain copies because it also chooses between the lathe's custom and straight
  // tool radios, and it may lock Edit23 again for the straight tool.
  setcncmilltolathemillfunc();
  marknotcurrent();
  ShowMessage("The settings that were previously made current\nhave been converted to Imperial Unit (in).");
}

// The mirror image of ImperialRBClickEvent, with the same order of steps: captions, values from
// main_, lathe twins, then the status. A change to the order in one belongs in the other as well.
void TForm_ConfigPanel::MetricRBClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::MetricRBClickEvent");
  if (!Visible()) return;
  // Must be raised before the first edit is written, or the change handlers would pull old inch
  // texts from the lathe page into the mill page.
  FlagScope converting(convertingunits);
  MetricRBClickfunc();
  settings::configdispvalunitchangefunc(main_);
  if (lathemode)
    for (auto [from, to] : {std::pair{EditWidth, Edit1}, {EditHeight, Edit18}, {Edit5, Edit21}, {Edit6, Edit22},
                            {Edit3, Edit23}})
      FullCopy(from, to);
  // Carries over what the five copies leave out: the check boxes, the rate page and the tool
  // radios.
  setcncmilltolathemillfunc();
  marknotcurrent();
  ShowMessage("The settings that were previously made current\nhave been converted to Metric SI Unit (cm).");
}

namespace {

// Shared by the three language radios. It rewrites the page captions and then the unit captions
// for the unit already selected. Unlike the unit radios it leaves the numbers in the edits alone,
// so typed values survive a language click.
void LanguageRadioClicked(TForm_ConfigPanel* w) {
  if (!w->Visible()) return;
  w->LanguageRBClickfunc();
  // RadioButton4 is the inch radio; when it is not checked the centimetre captions are written.
  if (w->RadioButton4->Checked()) w->ImperialRBClickfunc();
  else w->MetricRBClickfunc();
  w->marknotcurrent();
}

}  // namespace

// The three language handlers do not pass on which radio was clicked; the radio's own checked
// state holds the choice.
void TForm_ConfigPanel::EnglishOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::EnglishOnClickEvent");
  LanguageRadioClicked(this);
}

void TForm_ConfigPanel::FrenchOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FrenchOnClickEvent");
  LanguageRadioClicked(this);
}

void TForm_ConfigPanel::SpanishOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SpanishOnClickEvent");
  LanguageRadioClicked(this);
}

// ---- Default, link, tool and controller-rate controls

void TForm_ConfigPanel::DefaultSizeClickfunc(TCheckBox* millbox, TEdit* milledit, TCheckBox* lathebox,
                                             TEdit* latheedit, double held, const char* cmtext, const char* intext) {
  // Works for one work dimension at a time. The milling and lathe flags are tested separately, and
  // in the lathe kind the lathe controls are the source and the mill twins are overwritten from
  // them. The two fixed texts are the same default in either unit, such as 58.7 cm and 23.1 in.
  TRACE("TForm_ConfigPanel::DefaultSizeClickfunc");
  if (!Visible()) return;
  // Read once, so both blocks below use the same unit.
  const bool metric = DisplayMetric();
  // A checked box locks the edit on the default text. An unchecked one opens it with the held
  // size, so the user starts from the value in force and not from the default.
  auto block = [&](TCheckBox* box, TEdit* edit) {
    if (box->Checked()) {
      LockEdit(edit, metric ? cmtext : intext);
    } else {
      OpenEdit(edit, SizeInDisplay(held, metric));
      // Must follow OpenEdit, because it stores the edit's present text. ShownText can then return
      // it after the user has typed over it, which makes an untouched value recognisable even
      // though it was rounded to one decimal.
      RememberShown(edit);
    }
  };
  if (millingmode) block(millbox, milledit);
  // The mill twins are brought into line last, with the text, enabled state and colour the lathe
  // block has just produced. Copying earlier would spread the state from before the click.
  if (lathemode) {
    block(lathebox, latheedit);
    millbox->SetChecked(lathebox->Checked());
    milledit->SetText(latheedit->Text());
    milledit->SetEnabled(latheedit->Enabled());
    milledit->SetColor(latheedit->Color());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::WidthClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::WidthClickEvent");
  // 58.7 cm / 2.54 is 23.11, which gives the inch text "23.1". The same pair stands in
  // configdispvalunitchangefunc, so a new default has to be entered in both places.
  DefaultSizeClickfunc(CheckBox6, EditWidth, CheckBox16, Edit1, main_.workwidth, "58.7", "23.1");
}

void TForm_ConfigPanel::HeightClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HeightClickEvent");
  // 38.4 cm / 2.54 is 15.118, hence "15.1". This pair is repeated in configdispvalunitchangefunc
  // too.
  DefaultSizeClickfunc(CheckBox7, EditHeight, CheckBox17, Edit18, main_.workheight, "38.4", "15.1");
}

void TForm_ConfigPanel::PassLinkClickfunc(TCheckBox* millbox, TEdit* milledit, TCheckBox* lathebox,
                                          TEdit* latheedit, double depthcm) {
  // Has the same form as DefaultSizeClickfunc, but for a depth per pass held in centimetres
  // whatever the main window's unit is. That is why DepthText converts by the display unit alone.
  TRACE("TForm_ConfigPanel::PassLinkClickfunc");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  // The general link rule: linked shows the fixed 0.4 cm, which is 0.157 in, and free shows the
  // held depth.
  auto block = [&](TCheckBox* box, TEdit* edit) {
    if (box->Checked()) LockEdit(edit, metric ? "0.4" : "0.157");
    else OpenEdit(edit, DepthText(depthcm, metric));
  };
  // The milling roughing pass follows the material: linked, the edit shows the material's
  // own depth that APPLY sets; free, the depth the export now cuts with.
  if (millingmode && millbox == CheckBox3) {
    // The slot is looked up from the current design's material at the moment of the click, so the
    // linked text belongs to that material and is not a fixed number.
    const int slot = MaterialSingleCutSlot(main_.currentdesign.materialkind);
    if (millbox->Checked()) LockEdit(milledit, LinkedDepthText(MaterialSingleCutDefaults[slot], metric));
    else OpenEdit(milledit, DepthText(MaterialSingleCut(main_), metric));
  } else if (millingmode) {
    block(millbox, milledit);
  }
  // A separate test and not a third branch of the chain above, so the lathe page is handled
  // whichever milling branch ran. Here the roughing pass uses the general rule too; the material's
  // depth is a matter of the milling kind.
  if (lathemode) {
    block(lathebox, latheedit);
    millbox->SetChecked(lathebox->Checked());
    milledit->SetText(latheedit->Text());
    milledit->SetEnabled(latheedit->Enabled());
    milledit->SetColor(latheedit->Color());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::RoughCutPerPassClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RoughCutPerPassClickEvent");
  // The held depth passed here serves the lathe block. For CheckBox3 in the milling kind
  // PassLinkClickfunc takes its depth from the material instead.
  PassLinkClickfunc(CheckBox3, Edit5, CheckBox20, Edit21, main_.depthofsinglecut);
}

void TForm_ConfigPanel::FinishCutPerPassClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FinishCutPerPassClickEvent");
  // CheckBox8 is not the roughing box, so this pair takes the general link rule in both kinds.
  PassLinkClickfunc(CheckBox8, Edit6, CheckBox21, Edit22, main_.finishsinglecut);
}

void TForm_ConfigPanel::RoughCutClickEvent(TObject* Sender) {
  // The total roughing depth has one link box and one edit here, so no mirror step follows.
  // Unlinked, the edit starts from main_.depthofcut, converted from centimetres to the display
  // unit.
  TRACE("TForm_ConfigPanel::RoughCutClickEvent");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  if (CheckBox2->Checked()) LockEdit(Edit4, metric ? "0.4" : "0.157");
  else OpenEdit(Edit4, DepthText(main_.depthofcut, metric));
  marknotcurrent();
}

void TForm_ConfigPanel::FinishCutClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FinishCutClickEvent");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  // In the lathe kind the finish depth is a count of passes, shown without a unit.
  if (CheckBox1->Checked()) LockEdit(Edit2, metric ? "0.4" : "0.157");
  else OpenEdit(Edit2, DepthText(main_.finishdepth, metric || lathemode));
  marknotcurrent();
}

void TForm_ConfigPanel::PresetToolClickfunc(TRadioButton* mill, TRadioButton* lathe) {
  // Shared by the two preset diameters. A preset needs no typed number, so the custom edit is
  // emptied and locked. An empty Edit3 is also what setcncmilltolathemillfunc takes as "no custom
  // diameter".
  TRACE("TForm_ConfigPanel::PresetToolClickfunc");
  if (!Visible()) return;
  if (millingmode) {
    mill->SetChecked(true);
    LockEdit(Edit3, String());
  }
  if (lathemode) {
    lathe->SetChecked(true);
    // Edit23 is emptied before Edit3 for a reason: in the lathe kind the change handler of Edit3
    // copies Edit23's text into Edit3, so an old diameter left in Edit23 would come back.
    LockEdit(Edit23, String());
    mill->SetChecked(lathe->Checked());
    LockEdit(Edit3, String());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::Drill125ClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Drill125ClickEvent");
  // The radio pairs are mill first, lathe second; both twins are wired to this handler.
  PresetToolClickfunc(RadioButton7, RadioButton57);
}

void TForm_ConfigPanel::Drill1875ClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Drill1875ClickEvent");
  PresetToolClickfunc(RadioButton9, RadioButton58);
}

void TForm_ConfigPanel::DrillCustomClickEvent(TObject* Sender) {
  // Opens the custom edit with the diameter held in main_, converted from centimetres, and not
  // with anything typed earlier.
  TRACE("TForm_ConfigPanel::DrillCustomClickEvent");
  if (!Visible()) return;
  // Formatted once so that the mill and lathe edits start from an identical text.
  const String text = DiameterText(main_.drilldiameter, DisplayMetric());
  if (millingmode) {
    RadioButton8->SetChecked(true);
    OpenEdit(Edit3, text);
  }
  // With the straight tool checked the lathe branch is skipped. StraightToolOnClickEvent also
  // checks RadioButton8, and a click event arising from that must not move the lathe choice on to
  // RadioButton59.
  if (lathemode && !RadioButton64->Checked()) {
    RadioButton59->SetChecked(true);
    OpenEdit(Edit23, text);
    RadioButton8->SetChecked(RadioButton59->Checked());
    OpenEdit(Edit3, Edit23->Text());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::StraightToolOnClickEvent(TObject* Sender) {
  // The straight tool exists on the lathe page alone. It is expressed to the mill controls as a
  // custom tool of 0.05 cm, so Edit3 holds a number while the visible Edit23 stays empty and
  // locked.
  TRACE("TForm_ConfigPanel::StraightToolOnClickEvent");
  if (!Visible()) return;
  if (lathemode) {
    // Has to come before Edit3 is written: ChangeEvent keeps Edit3 from copying Edit23 just while
    // this radio is checked. Otherwise the empty text of Edit23 would wipe the 0.05.
    RadioButton64->SetChecked(true);
    LockEdit(Edit23, String());
    // With an inch display 0.05 / 2.54 gives "0.01968504". setcncmilltolathemillfunc later turns
    // it back into centimetres and recognises the straight tool by its small size.
    Edit3->SetText(DisplayMetric() ? String("0.05") : FloatToStrF(0.05 / 2.54, ffFixed, 7, 8));
    RadioButton8->SetChecked(RadioButton64->Checked());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::RateClickfunc(TCheckBox* box, TEdit* edit, double rate) {
  // Box and edit are the mill page's controls, even when the click came from the lathe twin. The
  // path is therefore lathe to mill, change the mill edit, then mill to lathe.
  TRACE("TForm_ConfigPanel::RateClickfunc");
  if (!Visible()) return;
  // Brings the lathe page's new check state into the mill box before that box is tested. Without
  // it a click on the lathe twin would be judged by the mill box's old state. Outside the lathe
  // kind it does nothing.
  assigncnclathetomillfunc();
  {
    // The edit's own change handler must not pull the lathe twin's old text back: the
    // mirror below carries the new state to the lathe page.
    FlagScope filling(quicksettingfilling);
    if (box->Checked()) LockEdit(edit, String());
    else OpenEdit(edit, RateText(rate, DisplayMetric()));
  }
  // Stands outside the scope above, so quicksettingfilling has its earlier value again when the
  // lathe page is written.
  setcncmilltolathemillfunc();
  marknotcurrent();
}

void TForm_ConfigPanel::RapidRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RapidRateClickEvent");
  // The held rates are in centimetres per minute; RateText converts them for an inch display.
  RateClickfunc(CheckBox13, Edit8, main_.rapidrate);
}

void TForm_ConfigPanel::CutRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CutRateClickEvent");
  RateClickfunc(CheckBox14, Edit9, main_.cuttingrate);
}

void TForm_ConfigPanel::DownRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::DownRateClickEvent");
  RateClickfunc(CheckBox15, Edit10, main_.downcutrate);
}

// ---- Change tracking

void TForm_ConfigPanel::ChangeEvent(ChangeKind kind, TEdit* mill, TEdit* lathe, TCheckBox* link,
                                    bool idlewhileconverting) {
  // The common end of the tracking handlers. In the lathe kind the lathe page is the source and
  // its text flows to the mill edit; outside it nothing is copied. Each kind then marks the
  // settings as not current. The control arguments are used by the two kinds that name them, so
  // other kinds may pass null.
  TRACE("TForm_ConfigPanel::ChangeEvent");
  if (!Visible()) return;
  // For edits whose text a unit change rewrites: the new text is the same value in another unit,
  // and the unit handler does its own copying and marking.
  if (idlewhileconverting && convertingunits) return;
  switch (kind) {
    case ChangeKind::CopyText:
      // Copies the text alone, since a typed character does not alter the lock or colour. The
      // exception is Edit3 with the straight tool checked: Edit3 then holds 0.05 cm while Edit23
      // is empty, and the copy would erase it.
      if (lathemode && !(mill == Edit3 && RadioButton64->Checked())) mill->SetText(lathe->Text());
      break;
    case ChangeKind::CopyAndUnlink:
      if (lathemode) {
        mill->SetText(lathe->Text());
        mill->SetEnabled(lathe->Enabled());
        mill->SetColor(lathe->Color());
        // A typed depth is the user's own value, so it no longer follows the link. The box is
        // cleared along with the copied state.
        link->SetChecked(false);
      }
      break;
    // Copies the whole rate page instead of one control, so the handlers of that page need not
    // name their twins.
    case ChangeKind::CopyRatePage: assigncnclathetomillfunc(); break;
    case ChangeKind::MarkOnly: break;
  }
  marknotcurrent();
}

void TForm_ConfigPanel::WireHandlers() {
  // Binds the handlers by tables of control lists and member pointers. The lambdas hold the form's
  // pointer and so must not be called after the form is gone. No control stands in two of the
  // tables; a second entry would replace the first handler.
  TRACE("TForm_ConfigPanel::WireHandlers");
  Button2->OnClick = [this](TObject* s) { ApplyClickEvent(s); };
  Button1->OnClick = [this](TObject* s) { SaveClickEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { EnglishOnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { FrenchOnClickEvent(s); };
  RadioButton3->OnClick = [this](TObject* s) { SpanishOnClickEvent(s); };
  RadioButton4->OnClick = [this](TObject* s) { ImperialRBClickEvent(s); };
  RadioButton5->OnClick = [this](TObject* s) { MetricRBClickEvent(s); };

  // Handlers with work of their own beyond tracking. Both twins of a pair lead to one handler,
  // which decides by the machine kind and not by Sender which page is the source.
  const std::pair<std::vector<TControl*>, void (TForm_ConfigPanel::*)(TObject*)> clicks[] = {
      {{CheckBox6, CheckBox16}, &TForm_ConfigPanel::WidthClickEvent},
      {{CheckBox7, CheckBox17}, &TForm_ConfigPanel::HeightClickEvent},
      {{CheckBox3, CheckBox20}, &TForm_ConfigPanel::RoughCutPerPassClickEvent},
      {{CheckBox8, CheckBox21}, &TForm_ConfigPanel::FinishCutPerPassClickEvent},
      {{CheckBox2}, &TForm_ConfigPanel::RoughCutClickEvent},
      {{CheckBox1}, &TForm_ConfigPanel::FinishCutClickEvent},
      {{RadioButton7, RadioButton57}, &TForm_ConfigPanel::Drill125ClickEvent},
      {{RadioButton9, RadioButton58}, &TForm_ConfigPanel::Drill1875ClickEvent},
      {{RadioButton8, RadioButton59}, &TForm_ConfigPanel::DrillCustomClickEvent},
      {{RadioButton64}, &TForm_ConfigPanel::StraightToolOnClickEvent},
      {{CheckBox13, CheckBox18}, &TForm_ConfigPanel::RapidRateClickEvent},
      {{CheckBox14, CheckBox19}, &TForm_ConfigPanel::CutRateClickEvent},
      {{CheckBox15, CheckBox22}, &TForm_ConfigPanel::DownRateClickEvent},
  };
  for (const auto& [controls, handler] : clicks)
    for (TControl* c : controls) {
      // A structured binding cannot be captured by a lambda before C++20, so the member pointer
      // goes into a plain local. The lambda keeps its own copy, which stays valid after the table
      // has gone.
      auto h = handler;
      c->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }

  // Each control's change or click handler; a twin on the lathe page shares its mill
  // control's handler.
  using Handler = void (TForm_ConfigPanel::*)(TObject*);
  // Text edits use OnChange, which also runs when code sets the text. That is why the fills rely
  // on the hidden window or on the two flags.
  const std::pair<std::vector<TEdit*>, Handler> changes[] = {
      {{EditWidth, Edit1}, &TForm_ConfigPanel::EditWidthOnChangeEvent},
      {{EditHeight, Edit18}, &TForm_ConfigPanel::EditHeightOnChangeEvent},
      {{Edit5, Edit21}, &TForm_ConfigPanel::Edit5OnChangeEvent},
      {{Edit6, Edit22}, &TForm_ConfigPanel::Edit6OnChangeEvent},
      {{Edit3, Edit23}, &TForm_ConfigPanel::Edit3OnChangeEvent},
      {{Edit2, Edit28}, &TForm_ConfigPanel::Edit2OnChangeEvent},
      {{Edit4, Edit27}, &TForm_ConfigPanel::Edit4OnChangeEvent},
      {{Edit7, Edit19}, &TForm_ConfigPanel::HeightOnChangeEvent},
      {{Edit11, Edit20}, &TForm_ConfigPanel::Edit11OnChangeEvent},
      {{Edit8, Edit24}, &TForm_ConfigPanel::Edit8OnChangeEvent},
      {{Edit9, Edit25}, &TForm_ConfigPanel::Edit9OnChangeEvent},
      {{Edit10, Edit26}, &TForm_ConfigPanel::Edit10OnChangeEvent},
      {{Edit12}, &TForm_ConfigPanel::Edit12OnChangeEvent},
      {{Edit17}, &TForm_ConfigPanel::Edit17OnChangeEvent},
      {{Edit14}, &TForm_ConfigPanel::Edit14OnChangeEvent},
      {{Edit15}, &TForm_ConfigPanel::Edit15OnChangeEvent},
      {{Edit16}, &TForm_ConfigPanel::Edit16OnChangeEvent},
      {{Edit13}, &TForm_ConfigPanel::Edit13OnChangeEvent},
      {{Edit29}, &TForm_ConfigPanel::Edit29OnChangeEvent},
  };
  for (const auto& [controls, handler] : changes)
    for (TEdit* c : controls) {
      auto h = handler;
      c->OnChange = [this, h](TObject* s) { (this->*h)(s); };
    }
  // Clicks that need tracking and no work of their own. The first four pairs belong to the rate
  // page and copy it from the lathe side; the rest just mark the settings as changed.
  const std::pair<std::vector<TControl*>, Handler> marks[] = {
      {{RadioButton6, RadioButton60}, &TForm_ConfigPanel::FirstRoutLocOnClickEvent},
      {{RadioButton10, RadioButton61}, &TForm_ConfigPanel::ZTRoutLocOnClickEvent},
      {{RadioButton21, RadioButton62}, &TForm_ConfigPanel::RadioButton21OnClickEvent},
      {{RadioButton22, RadioButton63}, &TForm_ConfigPanel::RadioButton22OnClickEvent},
      {{CheckBox4}, &TForm_ConfigPanel::CheckBox4OnClickEvent},
      {{CheckBox5}, &TForm_ConfigPanel::CheckBox5OnClickEvent},
      {{CheckBox12}, &TForm_ConfigPanel::CheckBox12OnClickEvent},
      {{RadioButton19}, &TForm_ConfigPanel::RadioButton19OnClickEvent},
      {{RadioButton20}, &TForm_ConfigPanel::RadioButton20OnClickEvent},
      {{CheckBox9}, &TForm_ConfigPanel::CheckBox9OnClickEvent},
      {{CheckBox10}, &TForm_ConfigPanel::CheckBox10OnClickEvent},
      {{CheckBox11}, &TForm_ConfigPanel::CheckBox11OnClickEvent},
      {{RadioButton33}, &TForm_ConfigPanel::RadioButtton33OnClickEvent},
      {{RadioButton34}, &TForm_ConfigPanel::RadioButton34OnClickEvent},
      {{RadioButton36}, &TForm_ConfigPanel::RadioButton36OnClickEvent},
      {{RadioButton35}, &TForm_ConfigPanel::RadioButton35OnClickEvent},
      {{RadioButton37}, &TForm_ConfigPanel::RadioButton37OnClickEvent},
      {{RadioButton38}, &TForm_ConfigPanel::RadioButton38OnClickEvent},
      {{RadioButton39}, &TForm_ConfigPanel::RadioButton39OnClickEvent},
      {{RadioButton40}, &TForm_ConfigPanel::RadioButton40OnClickEvent},
      {{RadioButton42}, &TForm_ConfigPanel::RadioButton42OnClickEvent},
      {{RadioButton41}, &TForm_ConfigPanel::RadioButton41OnClickEvent},
      {{RadioButton26}, &TForm_ConfigPanel::RadioButton26OnClickEvent},
      {{RadioButton27}, &TForm_ConfigPanel::RadioButton27OnClickEvent},
      {{RadioButton29}, &TForm_ConfigPanel::RadioButton29OnClickEvent},
      {{RadioButton28}, &TForm_ConfigPanel::RadioButton28OnClickEvent},
      {{RadioButton30}, &TForm_ConfigPanel::RadioButton30OnClickEvent},
      // The print-name radios also serve the optional panels: the first radio of each
      // panel shares "Yes", the others share "No".
      {{RadioButton31, RadioButtonLeftHanded, RadioButtonTopLeft, RadioButtonGCodeFileExtensionNC,
        RadioButtonDisplayPointYes, RadioButtonPrintPointYes},
       &TForm_ConfigPanel::RadioButton31OnClickEvent},
      {{RadioButton32, RadioButtonRightHanded, RadioButtonBottomLeft, RadioButtonMiddle, RadioButtonTopRight,
        RadioButtonBottomRight, RadioButtonGCodeFileExtensionNGC, RadioButtonGCodeFileExtensionTAP,
        RadioButtonGCodeFileExtensionCNC, RadioButtonGCodeFileExtensionTXT, RadioButtonDisplayPointNo,
        RadioButtonPrintPointNo},
       &TForm_ConfigPanel::RadioButton32OnClickEvent},
  };
  for (const auto& [controls, handler] : marks)
    for (TControl* c : controls) {
      auto h = handler;
      c->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
}

// The change handlers of the controls, each one of the kinds of ChangeEvent.
void TForm_ConfigPanel::EditWidthOnChangeEvent(TObject* Sender) {
  // The last argument is true because a unit change rewrites this text; the same holds for the
  // other size, pass and diameter edits below.
  TRACE("TForm_ConfigPanel::EditWidthOnChangeEvent");
  ChangeEvent(ChangeKind::CopyText, EditWidth, Edit1, nullptr, true);
}
void TForm_ConfigPanel::EditHeightOnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::EditHeightOnChangeEvent");
  ChangeEvent(ChangeKind::CopyText, EditHeight, Edit18, nullptr, true);
}
void TForm_ConfigPanel::Edit5OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit5OnChangeEvent");
  ChangeEvent(ChangeKind::CopyText, Edit5, Edit21, nullptr, true);
}
void TForm_ConfigPanel::Edit6OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit6OnChangeEvent");
  ChangeEvent(ChangeKind::CopyText, Edit6, Edit22, nullptr, true);
}
// Passing Edit3 as the mill edit is what triggers the straight tool exception in ChangeEvent.
void TForm_ConfigPanel::Edit3OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit3OnChangeEvent");
  ChangeEvent(ChangeKind::CopyText, Edit3, Edit23, nullptr, true);
}
// Edit2 and Edit4 name their link box, since typing in the lathe twin also has to release the
// link.
void TForm_ConfigPanel::Edit2OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit2OnChangeEvent");
  ChangeEvent(ChangeKind::CopyAndUnlink, Edit2, Edit28, CheckBox1, true);
}
void TForm_ConfigPanel::Edit4OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit4OnChangeEvent");
  ChangeEvent(ChangeKind::CopyAndUnlink, Edit4, Edit27, CheckBox2, true);
}
// The choice has no unit, so the handler need not be silent during a conversion.
void TForm_ConfigPanel::FirstRoutLocOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FirstRoutLocOnClickEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::ZTRoutLocOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::ZTRoutLocOnClickEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false);
}
// Silent while converting, because a clearance length is rewritten in the new unit. For a torch
// the same edit holds a whole-number dwell.
void TForm_ConfigPanel::HeightOnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HeightOnChangeEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, true);
}
// Edit11 holds a spindle speed or a dwell, neither of which depends on inch or centimetre.
void TForm_ConfigPanel::Edit11OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit11OnChangeEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton21OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton21OnClickEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton22OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton22OnClickEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false);
}
// The three rate edits are rewritten by a unit change, hence true here and in the next two
// handlers.
void TForm_ConfigPanel::Edit8OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit8OnChangeEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, true);
}
void TForm_ConfigPanel::Edit9OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit9OnChangeEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, true);
}
void TForm_ConfigPanel::Edit10OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit10OnChangeEvent");
  ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, true);
}
// From here on the handlers have nothing to copy: their controls are wired without a lathe twin,
// so marking is enough.
void TForm_ConfigPanel::CheckBox4OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox4OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::CheckBox5OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox5OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::CheckBox12OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox12OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton19OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton19OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton20OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton20OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::CheckBox9OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox9OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::CheckBox10OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox10OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::CheckBox11OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CheckBox11OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// An angle step in degrees, unaffected by the display unit.
void TForm_ConfigPanel::Edit12OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit12OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// A unit change does rewrite this text, and the handler is not silent then. The result is the
// same, because both unit handlers end by marking the settings as not current.
void TForm_ConfigPanel::Edit17OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit17OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::Edit14OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit14OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::Edit15OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit15OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::Edit16OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit16OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::Edit13OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit13OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// Like Edit17, this length is rewritten on a unit change and simply marks.
void TForm_ConfigPanel::Edit29OnChangeEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Edit29OnChangeEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButtton33OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButtton33OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton34OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton34OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// The radio numbers do not follow the stored values: Configuration1Click lists RadioButton36 third
// and RadioButton35 fourth, so they stand for canvasdrawcolor 2 and 3.
void TForm_ConfigPanel::RadioButton36OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton36OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton35OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton35OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton37OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton37OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton38OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton38OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton39OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton39OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton40OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton40OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// Listed before RadioButton41 at the opening, so this one stands for canvasbackcolor 2 and
// RadioButton41 for 3.
void TForm_ConfigPanel::RadioButton42OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton42OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton41OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton41OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton26OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton26OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton27OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton27OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// Again the order is crossed: RadioButton29 stands for printcolor 2 and RadioButton28 for 3.
void TForm_ConfigPanel::RadioButton29OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton29OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton28OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton28OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
void TForm_ConfigPanel::RadioButton30OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton30OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// Serves several unrelated groups, as wired in WireHandlers. Work meant for the print-name choice
// alone cannot be added here without also running for handedness, origin, extension and point
// marks.
void TForm_ConfigPanel::RadioButton31OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton31OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
// Shared in the same way by the remaining radios of those groups, so nothing here may assume which
// one was clicked.
void TForm_ConfigPanel::RadioButton32OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RadioButton32OnClickEvent");
  ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false);
}
