// APPLY and SAVE of the configuration window. APPLY reads every control that carries a
// setting, refuses (paints red) what is empty, not a number or out of range and applies
// the rest; SAVE writes the settings in force into "config.txt".
#include <cmath>

#include "lang/Lang.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "model/MachineKind.h"
#include "model/Repaint.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigControls.h"
#include "settings/ConfigFile.h"
#include "settings/ConfigPanel.h"
#include "settings/Settings.h"
#include "settings/WorkArea.h"
#include "toolpath/Toolpath.h"

using namespace configcontrols;

namespace {

// Lengths and rates of this size or more would not fit a settings line.
constexpr double MaxLength = 1000000.0;

// A typed length in centimetres, read in the unit just applied.
double Cm(double v) { return Conv->unitmetric ? v : v * 2.54; }

String Inch() { return QStringLiteral("\""); }

}  // namespace

// One APPLY run: the refusal flag and the reading of edits.
struct TForm_ConfigPanel::ApplyRun {
  bool invalid = false;

  // The number of an edit; false (nothing read) for an empty text, a text that is not
  // a number, or a value that is not finite.
  static bool Read(TEdit* e, double& v) {
    const String text = e->Text();
    if (text.trimmed().isEmpty()) return false;
    return TryStrToFloat(text, v) && std::isfinite(v);
  }
  void Refuse(TEdit* e) {
    invalid = true;
    e->SetColor(clRed);
  }
  static void Accept(TEdit* e) { e->SetColor(clWhite); }
};

// The work area. A size text the window wrote itself is not read back: its display
// format rounds (23.125 in shows as "23.1"), so the size in force stays.
void TForm_ConfigPanel::ApplyWorkArea(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const bool metric = Conv->unitmetric;
  f->usedefaultwidth = CheckBox6->Checked();
  f->usedefaultheight = CheckBox7->Checked();
  if (f->usedefaultwidth && f->usedefaultheight) {
    settings::Work24x32func(*f);
  } else {
    double w = 0, h = 0;
    bool wok = true, hok = true;
    auto size = [&](TEdit* e, double held, double& v, double& custom) {
      if (e->Text() == ShownText(e)) {
        v = held;
        return true;
      }
      const bool read = ApplyRun::Read(e, v);
      if (read) custom = v;
      return read && WorkSizeInRange(v, metric);
    };
    wok = size(EditWidth, f->workwidth, w, f->workcustomx);
    hok = size(EditHeight, f->workheight, h, f->workcustomy);
    if (!wok) run.Refuse(EditWidth);
    if (!hok) run.Refuse(EditHeight);
    if (wok && hok) {
      f->workcustomx = w;
      f->workcustomy = h;
      ApplyWorkSize(f);
      ApplyRun::Accept(EditWidth);
      ApplyRun::Accept(EditHeight);
      CheckWorkAreaPreset(f);
    }
  }
}

// The roughing depth per pass, linked to the default or typed.
void TForm_ConfigPanel::ApplyRoughingDepthPerPass(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  f->singlecutlinked = CheckBox3->Checked();
  if (f->singlecutlinked) {
    f->depthofsinglecut = 0.4;
    std::copy(std::begin(MaterialSingleCutDefaults), std::end(MaterialSingleCutDefaults), f->materialsinglecut);
  } else {
    double v = 0;
    const bool read = ApplyRun::Read(Edit5, v);
    if (read) f->singlecutcustom = v;
    if (!read || v < 0 || v >= MaxLength) {
      run.Refuse(Edit5);
    } else {
      f->depthofsinglecut = Cm(v);
      for (double& m : f->materialsinglecut) m = f->depthofsinglecut;
      ApplyRun::Accept(Edit5);
    }
  }
}

// The depth of cut, linked to the default or typed; a typed one becomes the Machine
// menu's custom item.
void TForm_ConfigPanel::ApplyDepthOfCut(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const auto& messages = Attribute->MessageTable;
  const bool metric = Conv->unitmetric;
  f->depthofcutlinked = CheckBox2->Checked();
  if (f->depthofcutlinked) {
    f->depthofcut = 0.4;
  } else {
    double v = 0;
    const bool read = ApplyRun::Read(Edit4, v);
    if (read) f->depthofcutcustom = v;
    if (!read || v < 0 || v >= MaxLength) {
      run.Refuse(Edit4);
    } else {
      f->depthofcut = Cm(v);
      f->DepthofCut1->SetChecked(true);
      f->DepthofCut500cm1->SetChecked(false);
      f->DepthofCut1->SetCaption(messages[433] + (metric ? FloatToStrF(f->depthofcut, ffFixed, 6, 4) + "cm"
                                                         : FloatToStrF(f->depthofcut / 2.54, ffFixed, 7, 5) + Inch()));
      ApplyRun::Accept(Edit4);
    }
  }
}

// The finishing depth per pass.
void TForm_ConfigPanel::ApplyFinishingDepthPerPass(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  f->finishsinglecutlinked = CheckBox8->Checked();
  if (f->finishsinglecutlinked) {
    f->finishsinglecut = 0.4;
  } else {
    double v = 0;
    if (!ApplyRun::Read(Edit6, v) || v < 0 || v >= MaxLength) {
      run.Refuse(Edit6);
    } else {
      f->finishsinglecut = Cm(v);
      ApplyRun::Accept(Edit6);
    }
  }
}

// The finish depth of cut (in the lathe kind, the number of finish passes); milling
// needs it at least as deep as one roughing pass.
void TForm_ConfigPanel::ApplyFinishDepthOfCut(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const bool metric = Conv->unitmetric;
  f->finishdepthlinked = CheckBox1->Checked();
  if (f->finishdepthlinked) {
    f->finishdepth = 0.4;
  } else {
    double v = 0;
    if (!ApplyRun::Read(Edit2, v) || v < 0 || v >= MaxLength) {
      run.Refuse(Edit2);
    } else {
      const double depth = (metric || lathemode) ? v : v * 2.54;
      if (millingmode && depth + 0.001 < f->depthofsinglecut) {
        run.Refuse(Edit2);
        MessageBox("The {Finish Depth of Cut} must be greater \nthan the {Depth of Cut Per Pass : Roughing}.",
                   "Warning !", MB_OK);
      } else {
        f->finishdepth = depth;
        ApplyRun::Accept(Edit2);
      }
    }
  }
}

// The tool diameter: one of the two standard tools, or a custom one within range.
void TForm_ConfigPanel::ApplyToolDiameter(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const bool metric = Conv->unitmetric;
  if (RadioButton7->Checked() || RadioButton9->Checked()) {
    const bool first = RadioButton7->Checked();
    toolpath::settoolfunc(*f, first ? f->BiteDremel181 : f->DrillDiameter04763cm1,
                          first ? FirstStandardTool : SecondStandardTool);
  } else if (RadioButton8->Checked()) {
    double v = 0;
    const bool read = ApplyRun::Read(Edit3, v);
    if (read) f->drillcustom = v;
    const bool inrange = metric ? (v >= 0.0025 && v <= 26) : (v >= 0.001 && v <= 10.1);
    if (!read || !inrange) {
      run.Refuse(Edit3);
    } else {
      const double cm = Cm(v);
      toolpath::settoolfunc(*f, f->DrillCustom1, cm,
                            metric ? FloatToStrF(cm, ffFixed, 6, 8) + "cm" : FloatToStrF(cm / 2.54, ffFixed, 7, 8) + Inch());
      ApplyRun::Accept(Edit3);
    }
  }
}

// Where the rout starts.
void TForm_ConfigPanel::ApplyFirstRoutLocation() {
  TForm_Zentova* f = &main_;
  if (RadioButton6->Checked()) {
    RadioButton10->SetChecked(false);
    f->firstroutlocation = 1;
  } else {
    RadioButton10->SetChecked(true);
    f->firstroutlocation = 3;
  }
}

// The distance over which the Z axis is held up between cuts.
void TForm_ConfigPanel::ApplyZHoldDistance(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  double v = 0;
  if (!ApplyRun::Read(Edit29, v) || v >= MaxLength) {
    run.Refuse(Edit29);
  } else {
    f->zholddistance = v > 0 ? Cm(v) : 0.0;
    ApplyRun::Accept(Edit29);
  }
}

// The clearance and the spindle speed, or in the torch kind the torch's on and off
// dwells in milliseconds.
void TForm_ConfigPanel::ApplyClearanceAndSpindle(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  auto dwell = [&](TEdit* e, int32_t& setting) {
    int v = 0;
    if (!TryStrToInt(e->Text(), v) || v < 0 || v > 1000000) {
      run.Refuse(e);
    } else {
      setting = v;
      ApplyRun::Accept(e);
    }
  };
  if (torchmode) {
    dwell(Edit7, f->torchondwell);
  } else {
    double v = 0;
    if (!ApplyRun::Read(Edit7, v) || v >= MaxLength) {
      run.Refuse(Edit7);
    } else {
      f->clearance = v > 0 ? Cm(v) : 0.0;
      ApplyRun::Accept(Edit7);
    }
  }
  if (torchmode) {
    dwell(Edit11, f->torchoffdwell);
  } else {
    double v = 0;
    if (!ApplyRun::Read(Edit11, v) || v < -1000000 || v > 1000000) {
      run.Refuse(Edit11);
    } else {
      f->spindlerpm = TruncSat(v);
      ApplyRun::Accept(Edit11);
    }
  }
}

// Where the tool's Z origin is: the clearance height or the work surface.
void TForm_ConfigPanel::ApplyToolZOrigin() {
  TForm_Zentova* f = &main_;
  f->toolzorigin = RadioButton21->Checked() ? 0 : 1;
}

// The rapid, cutting and plunge rates: each the controller's own (-1) or typed.
void TForm_ConfigPanel::ApplyRates(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const struct {
    TCheckBox* box;
    TEdit* edit;
    double& rate;
  } rates[3] = {{CheckBox13, Edit8, f->rapidrate}, {CheckBox14, Edit9, f->cuttingrate},
                {CheckBox15, Edit10, f->downcutrate}};
  for (const auto& r : rates) {
    if (r.box->Checked()) {
      r.rate = -1;
      continue;
    }
    double v = 0;
    if (!ApplyRun::Read(r.edit, v) || v < 0 || v >= MaxLength) {
      run.Refuse(r.edit);
    } else {
      r.rate = Cm(v);
      ApplyRun::Accept(r.edit);
    }
  }
}

// The options of the written G-code.
void TForm_ConfigPanel::ApplyGcodeOptions() {
  TForm_Zentova* f = &main_;
  f->invertxy = CheckBox4->Checked() ? 1 : 0;
  f->issuefeedrate = CheckBox5->Checked() ? 1 : 0;
  f->issueg61g64 = CheckBox12->Checked() ? 1 : 0;
  f->gcodeshortstyle = RadioButton19->Checked() ? 1 : 0;
  f->issuelinenumber = CheckBox9->Checked();
  f->feedsameline = CheckBox10->Checked();
  f->peckdrilling = CheckBox11->Checked();
}

// The step of the ellipse export, an angle of at least 0.1 degree.
void TForm_ConfigPanel::ApplyEllipseStep(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  double v = 0;
  if (!ApplyRun::Read(Edit12, v) || v < 0 || v > 360) {
    run.Refuse(Edit12);
  } else {
    f->ellipsedeltadegree = v;
    ApplyRun::Accept(Edit12);
    if (f->ellipsedeltadegree < 0.1) {
      f->ellipsedeltadegree = 0.1;
      Edit12->SetText("0.1");
    }
  }
}

// The parabola export step, in machine units. Like the work size, a text the window
// wrote itself keeps the step in force.
void TForm_ConfigPanel::ApplyParabolaStep(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  const bool metric = Conv->unitmetric;
  if (Edit17->Text() != ShownText(Edit17)) {
    double v = 0;
    const bool read = ApplyRun::Read(Edit17, v);
    if (!read || v < 0 || !(metric ? (v >= 0.01 && v <= 1.0) : (v >= 0.004 && v <= 0.4))) {
      run.Refuse(Edit17);
    } else {
      f->parabolaexportdeltax = RoundHalfAway(Cm(v) * 14400.0 / 2.54);
      ApplyRun::Accept(Edit17);
      if (f->parabolaexportdeltax < 10) f->parabolaexportdeltax = 10;
    }
  } else {
    ApplyRun::Accept(Edit17);
  }
}

// The trace widths on screen and on paper; outside 0.5 to 1.5 they become 1.0.
void TForm_ConfigPanel::ApplyTraceWidths(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  for (auto [edit, width] : {std::pair<TEdit*, double*>{Edit14, &f->tracewidthcanvas}, {Edit15, &f->tracewidthpaper}}) {
    double v = 0;
    if (!ApplyRun::Read(edit, v)) {
      run.Refuse(edit);
      continue;
    }
    *width = v;
    ApplyRun::Accept(edit);
    if (*width < 0.5 || *width > 1.5) {
      *width = 1.0;
      edit->SetText("1.0");
    }
  }
}

// The routing arrows' length, 2 to 20 pixels, else 8.
void TForm_ConfigPanel::ApplyArrowLength(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  double v = 0;
  if (!ApplyRun::Read(Edit16, v)) {
    run.Refuse(Edit16);
  } else {
    f->arrowlength = TruncSat(v);
    ApplyRun::Accept(Edit16);
    if (f->arrowlength < 2 || f->arrowlength > 20) {
      f->arrowlength = 8;
      Edit16->SetText("8");
    }
  }
}

// The mouse wheel's scroll, at most 100.
void TForm_ConfigPanel::ApplyWheelScroll(ApplyRun& run) {
  TForm_Zentova* f = &main_;
  double v = 0;
  if (!ApplyRun::Read(Edit13, v) || !(v > 0)) {
    run.Refuse(Edit13);
  } else {
    f->wheelscroll = TruncSat(v);
    ApplyRun::Accept(Edit13);
    if (f->wheelscroll > 100) {
      f->wheelscroll = 100;
      Edit13->SetText("100");
    }
  }
}

// The radio groups (colours, print options, user axes, point crosses, G-code file
// extension): the first checked radio's value, or the group's last value.
void TForm_ConfigPanel::ApplyRadioGroups() {
  TForm_Zentova* f = &main_;
  auto first = [](std::initializer_list<std::pair<TRadioButton*, int>> radios, int none) {
    for (const auto& [r, v] : radios)
      if (r->Checked()) return v;
    return none;
  };
  f->canvasdrawcolor = first({{RadioButton33, 0}, {RadioButton34, 1}, {RadioButton36, 2}, {RadioButton35, 3},
                              {RadioButton37, 4}, {RadioButton38, 5}},
                             0);
  f->canvasbackcolor = first({{RadioButton39, 0}, {RadioButton40, 1}, {RadioButton42, 2}, {RadioButton41, 3}}, 0);
  f->printcolor = first({{RadioButton26, 0}, {RadioButton27, 1}, {RadioButton29, 2}, {RadioButton28, 3},
                         {RadioButton30, 4}},
                        0);
  f->printfilename = first({{RadioButton31, 1}, {RadioButton32, 0}}, 1);
  // The lathe kind draws in its own frame: it offers neither group and keeps the frame.
  if (!(lathemode && !millingmode)) {
    f->lefthanded = first({{RadioButtonLeftHanded, 1}, {RadioButtonRightHanded, 0}}, 1);
    f->workspaceorigin = first({{RadioButtonTopLeft, 0}, {RadioButtonBottomLeft, 1}, {RadioButtonMiddle, 2},
                                {RadioButtonTopRight, 3}, {RadioButtonBottomRight, 4}},
                               0);
  }
  f->displaypointcross = first({{RadioButtonDisplayPointYes, 1}, {RadioButtonDisplayPointNo, 0}}, 1);
  f->printpointcross = first({{RadioButtonPrintPointYes, 1}, {RadioButtonPrintPointNo, 0}}, 0);
  f->gcodeextension = first({{RadioButtonGCodeFileExtensionNC, 0}, {RadioButtonGCodeFileExtensionNGC, 1},
                             {RadioButtonGCodeFileExtensionTAP, 2}, {RadioButtonGCodeFileExtensionCNC, 3},
                             {RadioButtonGCodeFileExtensionTXT, 4}},
                            0);
}

// The language and the unit come first, so that every length is read in the unit the
// window shows.
void TForm_ConfigPanel::ApplyLanguageAndUnit() {
  TForm_Zentova* f = &main_;
  if (RadioButton2->Checked()) lang::French1Click(*f, f->French1);
  else if (RadioButton3->Checked()) lang::Spanish1Click(*f, f->Spanish1);
  else lang::English1Click(*f, f->English1);
  if (RadioButton4->Checked()) settings::imperialfunc(*f);
  else if (RadioButton5->Checked()) settings::metricfunc(*f);
}

// The lathe kind keeps its page's twins of the mill page's edits equal to them.
void TForm_ConfigPanel::ApplyLatheTwins() {
  if (lathemode)
    for (auto [from, to] : {std::pair{EditWidth, Edit1}, {EditHeight, Edit18}, {Edit5, Edit21}, {Edit6, Edit22}})
      FullCopy(from, to);
  setcncmilltolathemillfunc();
}

void TForm_ConfigPanel::ApplyClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::ApplyClickEvent");
  ApplyRun run;
  ApplyLanguageAndUnit();
  ApplyWorkArea(run);
  ApplyRoughingDepthPerPass(run);
  ApplyDepthOfCut(run);
  ApplyFinishingDepthPerPass(run);
  ApplyFinishDepthOfCut(run);
  ApplyToolDiameter(run);
  ApplyFirstRoutLocation();
  ApplyZHoldDistance(run);
  ApplyClearanceAndSpindle(run);
  ApplyToolZOrigin();
  ApplyRates(run);
  ApplyGcodeOptions();
  ApplyEllipseStep(run);
  ApplyParabolaStep(run);
  ApplyTraceWidths(run);
  ApplyArrowLength(run);
  ApplyWheelScroll(run);
  ApplyRadioGroups();
  // The axis pictures show the coordinate system and origin just chosen.
  main_.loadaxispicturefunc();
  ShowFramePicture();
  ApplyLatheTwins();

  // What was refused stays red and is not applied; the rest is now in force.
  if (run.invalid) {
    MessageBox("User input(s) invalid entry or out of range value. The invalid input(s) are shown in red. The invalid "
               "input(s) will not be applied. Please correct the invalid input(s) and click [APPLY] again.",
               "Warning !", MB_OK);
  } else {
    applysettingtext(true);
  }
  savesettingtext(false);
  // The accepted texts are the settings in force now.
  for (TEdit* e : {EditWidth, EditHeight, Edit17})
    if (e->Color() != clRed) RememberShown(e);
  // The drawing in the colours, unit and frame just applied, at once.
  FullRepaint();
}

void TForm_ConfigPanel::SaveClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SaveClickEvent");
  if (WriteConfigFile(&main_, ProgramFile("config.txt"))) {
    savesettingtext(true);
  } else {
    Beep();
    MessageBox(Attribute->MessageTable[501], Attribute->MessageTable[213], MB_OK);
  }
  closewindowfunc();
}
