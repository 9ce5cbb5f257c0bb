// The configuration window's click and change handlers: the unit and language radios,
// the "Use Default", "Link to Material", tool-diameter and controller-rate controls, and
// the change tracking of every other control (table-driven by kind). All of them do
// nothing while the window is hidden, so the opening's fills are not taken for changes.
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "settings/ConfigControls.h"
#include "settings/ConfigPanel.h"

using namespace configcontrols;

namespace {

// A work size held in the main window's unit, written in the window's display unit.
String SizeInDisplay(double held, bool displaymetric) {
  double v = held;
  if (Conv->unitmetric && !displaymetric) v *= InchPerCm;
  else if (Conv->unitimperial && displaymetric) v *= 2.54;
  return SizeText(v);
}

// Sets a flag for the lifetime of a block.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = old_; }

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

// ---- Unit and language radios

void TForm_ConfigPanel::ImperialRBClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::ImperialRBClickEvent");
  if (!Visible()) return;
  FlagScope converting(convertingunits);
  ImperialRBClickfunc();
  Form_Zentova->configdispvalunitchangefunc();
  if (lathemode)
    for (auto [from, to] : {std::pair{EditWidth, Edit1}, {EditHeight, Edit18}, {Edit5, Edit21}, {Edit6, Edit22},
                            {Edit3, Edit23}})
      FullCopy(from, to);
  setcncmilltolathemillfunc();
  marknotcurrent();
  ShowMessage("The settings that were previously made current\nhave been converted to Imperial Unit (in).");
}

void TForm_ConfigPanel::MetricRBClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::MetricRBClickEvent");
  if (!Visible()) return;
  FlagScope converting(convertingunits);
  MetricRBClickfunc();
  Form_Zentova->configdispvalunitchangefunc();
  if (lathemode)
    for (auto [from, to] : {std::pair{EditWidth, Edit1}, {EditHeight, Edit18}, {Edit5, Edit21}, {Edit6, Edit22},
                            {Edit3, Edit23}})
      FullCopy(from, to);
  setcncmilltolathemillfunc();
  marknotcurrent();
  ShowMessage("The settings that were previously made current\nhave been converted to Metric SI Unit (cm).");
}

namespace {

void LanguageRadioClicked(TForm_ConfigPanel* w) {
  if (!w->Visible()) return;
  w->LanguageRBClickfunc();
  if (w->RadioButton4->Checked()) w->ImperialRBClickfunc();
  else w->MetricRBClickfunc();
  w->marknotcurrent();
}

}  // namespace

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
  TRACE("TForm_ConfigPanel::DefaultSizeClickfunc");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  auto block = [&](TCheckBox* box, TEdit* edit) {
    if (box->Checked()) {
      LockEdit(edit, metric ? cmtext : intext);
    } else {
      OpenEdit(edit, SizeInDisplay(held, metric));
      RememberShown(edit);
    }
  };
  if (millingmode) block(millbox, milledit);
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
  DefaultSizeClickfunc(CheckBox6, EditWidth, CheckBox16, Edit1, Form_Zentova->workwidth, "58.7", "23.1");
}

void TForm_ConfigPanel::HeightClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HeightClickEvent");
  DefaultSizeClickfunc(CheckBox7, EditHeight, CheckBox17, Edit18, Form_Zentova->workheight, "38.4", "15.1");
}

void TForm_ConfigPanel::PassLinkClickfunc(TCheckBox* millbox, TEdit* milledit, TCheckBox* lathebox,
                                          TEdit* latheedit, double depthcm) {
  TRACE("TForm_ConfigPanel::PassLinkClickfunc");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  auto block = [&](TCheckBox* box, TEdit* edit) {
    if (box->Checked()) LockEdit(edit, metric ? "0.4" : "0.157");
    else OpenEdit(edit, DepthText(depthcm, metric));
  };
  if (millingmode) block(millbox, milledit);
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
  PassLinkClickfunc(CheckBox3, Edit5, CheckBox20, Edit21, Form_Zentova->depthofsinglecut);
}

void TForm_ConfigPanel::FinishCutPerPassClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FinishCutPerPassClickEvent");
  PassLinkClickfunc(CheckBox8, Edit6, CheckBox21, Edit22, Form_Zentova->finishsinglecut);
}

void TForm_ConfigPanel::RoughCutClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RoughCutClickEvent");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  if (CheckBox2->Checked()) LockEdit(Edit4, metric ? "0.4" : "0.157");
  else OpenEdit(Edit4, DepthText(Form_Zentova->depthofcut, metric));
  marknotcurrent();
}

void TForm_ConfigPanel::FinishCutClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FinishCutClickEvent");
  if (!Visible()) return;
  const bool metric = DisplayMetric();
  // In the lathe kind the finish depth is a count of passes, shown without a unit.
  if (CheckBox1->Checked()) LockEdit(Edit2, metric ? "0.4" : "0.157");
  else OpenEdit(Edit2, DepthText(Form_Zentova->finishdepth, metric || lathemode));
  marknotcurrent();
}

void TForm_ConfigPanel::PresetToolClickfunc(TRadioButton* mill, TRadioButton* lathe) {
  TRACE("TForm_ConfigPanel::PresetToolClickfunc");
  if (!Visible()) return;
  if (millingmode) {
    mill->SetChecked(true);
    LockEdit(Edit3, String());
  }
  if (lathemode) {
    lathe->SetChecked(true);
    LockEdit(Edit23, String());
    mill->SetChecked(lathe->Checked());
    LockEdit(Edit3, String());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::Drill125ClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Drill125ClickEvent");
  PresetToolClickfunc(RadioButton7, RadioButton57);
}

void TForm_ConfigPanel::Drill1875ClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Drill1875ClickEvent");
  PresetToolClickfunc(RadioButton9, RadioButton58);
}

void TForm_ConfigPanel::DrillCustomClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::DrillCustomClickEvent");
  if (!Visible()) return;
  const String text = DiameterText(Form_Zentova->drilldiameter, DisplayMetric());
  if (millingmode) {
    RadioButton8->SetChecked(true);
    OpenEdit(Edit3, text);
  }
  if (lathemode && !RadioButton64->Checked()) {
    RadioButton59->SetChecked(true);
    OpenEdit(Edit23, text);
    RadioButton8->SetChecked(RadioButton59->Checked());
    OpenEdit(Edit3, Edit23->Text());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::StraightToolOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::StraightToolOnClickEvent");
  if (!Visible()) return;
  if (lathemode) {
    RadioButton64->SetChecked(true);
    LockEdit(Edit23, String());
    Edit3->SetText(DisplayMetric() ? String("0.05") : FloatToStrF(0.05 / 2.54, ffFixed, 7, 8));
    RadioButton8->SetChecked(RadioButton64->Checked());
  }
  marknotcurrent();
}

void TForm_ConfigPanel::RateClickfunc(TCheckBox* box, TEdit* edit, double rate) {
  TRACE("TForm_ConfigPanel::RateClickfunc");
  if (!Visible()) return;
  assigncnclathetomillfunc();
  {
    // The edit's own change handler must not pull the lathe twin's old text back: the
    // mirror below carries the new state to the lathe page.
    FlagScope filling(quicksettingfilling);
    if (box->Checked()) LockEdit(edit, String());
    else OpenEdit(edit, RateText(rate, DisplayMetric()));
  }
  setcncmilltolathemillfunc();
  marknotcurrent();
}

void TForm_ConfigPanel::RapidRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::RapidRateClickEvent");
  RateClickfunc(CheckBox13, Edit8, Form_Zentova->rapidrate);
}

void TForm_ConfigPanel::CutRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::CutRateClickEvent");
  RateClickfunc(CheckBox14, Edit9, Form_Zentova->cuttingrate);
}

void TForm_ConfigPanel::DownRateClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::DownRateClickEvent");
  RateClickfunc(CheckBox15, Edit10, Form_Zentova->downcutrate);
}

// ---- Change tracking

void TForm_ConfigPanel::ChangeEvent(ChangeKind kind, TEdit* mill, TEdit* lathe, TCheckBox* link,
                                    bool idlewhileconverting) {
  TRACE("TForm_ConfigPanel::ChangeEvent");
  if (!Visible()) return;
  if (idlewhileconverting && convertingunits) return;
  switch (kind) {
    case ChangeKind::CopyText:
      if (lathemode && !(mill == Edit3 && RadioButton64->Checked())) mill->SetText(lathe->Text());
      break;
    case ChangeKind::CopyAndUnlink:
      if (lathemode) {
        mill->SetText(lathe->Text());
        mill->SetEnabled(lathe->Enabled());
        mill->SetColor(lathe->Color());
        link->SetChecked(false);
      }
      break;
    case ChangeKind::CopyRatePage: assigncnclathetomillfunc(); break;
    case ChangeKind::MarkOnly: break;
  }
  marknotcurrent();
}

void TForm_ConfigPanel::WireHandlers() {
  TRACE("TForm_ConfigPanel::WireHandlers");
  Button2->OnClick = [this](TObject* s) { ApplyClickEvent(s); };
  Button1->OnClick = [this](TObject* s) { SaveClickEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { EnglishOnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { FrenchOnClickEvent(s); };
  RadioButton3->OnClick = [this](TObject* s) { SpanishOnClickEvent(s); };
  RadioButton4->OnClick = [this](TObject* s) { ImperialRBClickEvent(s); };
  RadioButton5->OnClick = [this](TObject* s) { MetricRBClickEvent(s); };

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
      auto h = handler;
      c->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }

  // Edits with a lathe twin (A), with an unlinked mill twin (B), and the controls of the
  // rate page (C), with the flag that keeps them idle during a unit change.
  const struct {
    ChangeKind kind;
    TEdit* mill;
    TEdit* lathe;
    TCheckBox* link;
    bool idle;
  } edits[] = {
      {ChangeKind::CopyText, EditWidth, Edit1, nullptr, true},
      {ChangeKind::CopyText, EditHeight, Edit18, nullptr, true},
      {ChangeKind::CopyText, Edit5, Edit21, nullptr, true},
      {ChangeKind::CopyText, Edit6, Edit22, nullptr, true},
      {ChangeKind::CopyText, Edit3, Edit23, nullptr, true},
      {ChangeKind::CopyAndUnlink, Edit2, Edit28, CheckBox1, true},
      {ChangeKind::CopyAndUnlink, Edit4, Edit27, CheckBox2, true},
      {ChangeKind::CopyRatePage, Edit7, Edit19, nullptr, true},
      {ChangeKind::CopyRatePage, Edit11, Edit20, nullptr, false},
      {ChangeKind::CopyRatePage, Edit8, Edit24, nullptr, true},
      {ChangeKind::CopyRatePage, Edit9, Edit25, nullptr, true},
      {ChangeKind::CopyRatePage, Edit10, Edit26, nullptr, true},
  };
  for (const auto& e : edits) {
    auto fire = [this, e](TObject*) { ChangeEvent(e.kind, e.mill, e.lathe, e.link, e.idle); };
    e.mill->OnChange = fire;
    e.lathe->OnChange = fire;
  }
  for (TRadioButton* r : {RadioButton6, RadioButton60, RadioButton10, RadioButton61, RadioButton21, RadioButton62,
                          RadioButton22, RadioButton63})
    r->OnClick = [this](TObject*) { ChangeEvent(ChangeKind::CopyRatePage, nullptr, nullptr, nullptr, false); };
  // Controls without a twin: they only mark the settings not current.
  auto mark = [this](TObject*) { ChangeEvent(ChangeKind::MarkOnly, nullptr, nullptr, nullptr, false); };
  for (TCheckBox* c : {CheckBox4, CheckBox5, CheckBox12, CheckBox9, CheckBox10, CheckBox11}) c->OnClick = mark;
  for (TEdit* e : {Edit12, Edit17, Edit14, Edit15, Edit16, Edit13, Edit29}) e->OnChange = mark;
  for (TRadioButton* r :
       {RadioButton19, RadioButton20, RadioButton33, RadioButton34, RadioButton36, RadioButton35, RadioButton37,
        RadioButton38, RadioButton39, RadioButton40, RadioButton42, RadioButton41, RadioButton26, RadioButton27,
        RadioButton29, RadioButton28, RadioButton30, RadioButton31, RadioButton32, RadioButtonLeftHanded,
        RadioButtonRightHanded, RadioButtonTopLeft, RadioButtonBottomLeft, RadioButtonMiddle, RadioButtonTopRight,
        RadioButtonBottomRight, RadioButtonGCodeFileExtensionNC, RadioButtonGCodeFileExtensionNGC,
        RadioButtonGCodeFileExtensionTAP, RadioButtonGCodeFileExtensionCNC, RadioButtonGCodeFileExtensionTXT,
        RadioButtonDisplayPointYes, RadioButtonDisplayPointNo, RadioButtonPrintPointYes, RadioButtonPrintPointNo})
    r->OnClick = mark;
}
