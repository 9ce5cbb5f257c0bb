// The menu items and keys that arm a command for the click machine, the Draw menu's
// entry windows, the selection mode, the option toggles and the view commands that
// belong to command input.
#include <algorithm>

#include "core/Zentova1.h"
#include "input/Arming.h"
#include "input/CircleParameters.h"
#include "input/InputParameter.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {

using Flag = bool TForm_Zentova::*;

const String& Text(int entry) { return Attribute->MessageTable[entry]; }

// The command flags and the step flags an arming clears.
constexpr Flag CommandFlags[] = {
    &TForm_Zentova::drawline,   &TForm_Zentova::drawcircle, &TForm_Zentova::drawarc,
    &TForm_Zentova::drawspline, &TForm_Zentova::drawpoint,  &TForm_Zentova::eraseseg,
    &TForm_Zentova::copyseg,    &TForm_Zentova::breakseg,   &TForm_Zentova::mirrorseg,
    &TForm_Zentova::rotateseg,  &TForm_Zentova::routprof,   &TForm_Zentova::routprofsemiauto,
    &TForm_Zentova::mergesel,   &TForm_Zentova::scalesel,   &TForm_Zentova::modify,
    &TForm_Zentova::eraserout,  &TForm_Zentova::protrusion, &TForm_Zentova::offsetauto,
    &TForm_Zentova::shiftallsel, &TForm_Zentova::zoomwin};
constexpr Flag StepFlags[] = {&TForm_Zentova::copysegsel, &TForm_Zentova::pasteseg, &TForm_Zentova::breaksegsel,
                              &TForm_Zentova::mirrorsegsel, &TForm_Zentova::winoriset};

void StepBack(TForm_Zentova* f) {
  Word key = 27;
  f->EscKeyPressfunc(key);
}

void Tip(TForm_Zentova* f, const String& text) { f->StaticText4->SetCaption(text); }

// The TIP of the selection mode: the window entry with window selection, else the pick.
void ModeTip(TForm_Zentova* f, int window, int pick) { Tip(f, Text(f->winchk ? window : pick)); }

// Arms flag: every other command flag and the step flags cleared, except those kept.
void Arm(TForm_Zentova* f, Flag flag, bool notindrawingmode, std::initializer_list<Flag> kept = {}) {
  if (notindrawingmode) DrawObject->NotInDrawingMode();
  auto keep = [&](Flag c) { return c == flag || std::find(kept.begin(), kept.end(), c) != kept.end(); };
  for (Flag c : CommandFlags)
    if (!keep(c)) f->*c = false;
  for (Flag c : StepFlags)
    if (!keep(c)) f->*c = false;
  f->*flag = true;
}

// While routed objects are not shown with their tool width, a note tells where to see the
// rout.
void ShowRoutNote(TForm_Zentova* f, int text, int caption) {
  if (f->showtoolwidth) return;
  MessageBox(Text(text), Text(caption), MB_OK);
  f->refreshrequest = true;
}

// The factor of Scale and Protrusion, asked in the Input Parameters window.
void AskFactor(TForm_Zentova* f) {
  f->ShowInputParameterWindowFor(f->language == 1 ? "Facteur(%):" : "Factor(%):", String(), String(), String());
}

// The entry window of a Draw item, in front over the disabled main window.
void ShowEntryWindow(TForm_Zentova* f, TForm* window) {
  StepBack(f);
  DrawObject->NotInDrawingMode();
  window->Show();
  window->BringToFront();
  f->SetEnabled(false);
}

void SetStatusLinesVisible(TForm_Zentova* f, bool visible) {
  for (TControl* c : std::initializer_list<TControl*>{f->StaticText2, f->StaticText3, f->StaticText4,
                                                      f->StaticText5, f->Shape1, f->Shape2})
    c->SetVisible(visible);
}

void FullRepaint(TForm_Zentova* f) {
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
}

}  // namespace

// ---- Commands.

void TForm_Zentova::EraseSegmentClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::EraseSegmentClickEvent");
  StepBack(this);
  ModeTip(this, 124, 125);
  Arm(this, &TForm_Zentova::eraseseg, true);
}

void TForm_Zentova::Copy1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Copy1Click");
  StepBack(this);
  ModeTip(this, 141, 142);
  Arm(this, &TForm_Zentova::copyseg, true);
}

void TForm_Zentova::Mirror1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Mirror1Click");
  StepBack(this);
  ModeTip(this, 143, 144);
  Arm(this, &TForm_Zentova::mirrorseg, false);
}

void TForm_Zentova::Break1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Break1Click");
  StepBack(this);
  Tip(this, Text(145));
  Arm(this, &TForm_Zentova::breakseg, true);
}

void TForm_Zentova::Rotate1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Rotate1Click");
  StepBack(this);
  ModeTip(this, 146, 147);
  Arm(this, &TForm_Zentova::rotateseg, false);
}

void TForm_Zentova::ScaleClick(TObject* Sender) {
  TRACE("TForm_Zentova::ScaleClick");
  StepBack(this);
  Tip(this, Text(155));
  Arm(this, &TForm_Zentova::scalesel, false);
  AskFactor(this);
}

void TForm_Zentova::Protrusion1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Protrusion1Click");
  StepBack(this);
  MessageBox(Text(539), Text(540), MB_OK);
  refreshrequest = true;
  Tip(this, Text(155));
  Arm(this, &TForm_Zentova::protrusion, false);
  copyseg = drawline = oriset = true;
  pickedobj = -1;
  AskFactor(this);
}

void TForm_Zentova::Attributes1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Attributes1Click");
  StepBack(this);
  ModeTip(this, 171, 183);
  Arm(this, &TForm_Zentova::modify, false);
}

void TForm_Zentova::AutoContOffsetClick(TObject* Sender) {
  TRACE("TForm_Zentova::AutoContOffsetClick");
  StepBack(this);
  Tip(this, Text(508));
  offsetchain.ResetForCommand();
  SetWizardToolCode(-1);
  if (!winchk) {
    DrawObject->NotInDrawingMode();
    drawline = false;
  }
  Arm(this, &TForm_Zentova::offsetauto, false, {&TForm_Zentova::drawline, &TForm_Zentova::copyseg});
  if (winchk) {
    copyseg = drawline = oriset = true;
    pickedobj = -1;
  }
}

void TForm_Zentova::Routs1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Routs1Click");
  StepBack(this);
  ShowRoutNote(this, 254, 255);
  ModeTip(this, 173, 170);
  Arm(this, &TForm_Zentova::eraserout, false);
}

void TForm_Zentova::Rout1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Rout1Click");
  Rout1->SetChecked(!Rout1->Checked());
  StepBack(this);
  ShowRoutNote(this, 252, 253);
  Tip(this, Text(148));
  Arm(this, &TForm_Zentova::routprof, false);
}

void TForm_Zentova::RoutSemiAutoClick(TObject* Sender) {
  TRACE("TForm_Zentova::RoutSemiAutoClick");
  StepBack(this);
  if (!routdirectionshown && machinekind < 16) {
    routdirectionshown = true;
    ShowRoutNote(this, 460, 461);
    MessageBox(Text(499), Text(500), MB_OK);
    refreshrequest = true;
  }
  ModeTip(this, 153, 154);
  Arm(this, &TForm_Zentova::routprofsemiauto, false);
}

// ---- The Draw menu: the entry windows.

void TForm_Zentova::DrawLineClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawLineClickEvent");
  ShowEntryWindow(this, Form_LineParameters);
  Form_LineParameters->FocusFirstField();
}

void TForm_Zentova::DrawArcClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawArcClickEvent");
  maincanvas->Pen->Color = pencolorfunc(clBtnFace, 1);
  maincanvas->MoveTo(orix, oriy);
  maincanvas->LineTo(rubberendx, rubberendy);
  ShowEntryWindow(this, Form_CircleParameters);
  Form_CircleParameters->FocusFirstField();
}

void TForm_Zentova::DrawSpineClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawSpineClickEvent");
  ShowEntryWindow(this, Form_ParabolicParameters);
  if (!Form_ParabolicParameters->usemouse) Form_ParabolicParameters->Edit_X1->SetFocus();
}

void TForm_Zentova::DrawPointClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawPointClickEvent");
  ShowEntryWindow(this, Form_PointParameters);
  if (!Form_PointParameters->usemouse) Form_PointParameters->Edit_X1->SetFocus();
}

// ---- Selection mode.

namespace {

// The picking TIP of the armed command after Select > Segment; 0 none.
int SegmentTip(const TForm_Zentova* f) {
  if (f->eraseseg) return 126;
  if (f->copyseg) return 127;
  if (f->mirrorseg) return 128;
  if (f->rotateseg) return 129;
  if (f->routprofsemiauto) return 130;
  if (f->scalesel) return 131;
  if (f->breakseg) return 133;
  if (f->modify) return 183;
  if (f->eraserout) return 170;
  return 0;
}

// The window TIP of the armed command after Select > Window; 0 none.
int WindowTip(const TForm_Zentova* f) {
  if (f->eraseseg) return 134;
  if (f->copyseg) return 135;
  if (f->mirrorseg) return 136;
  if (f->routprofsemiauto) return 137;
  if (f->scalesel) return 138;
  if (f->rotateseg) return 139;
  if (f->modify) return 171;
  if (f->eraserout) return 173;
  return 0;
}

}  // namespace

void SetSelectionMode(TForm_Zentova* f, bool window) {
  TRACE("SetSelectionMode");
  f->winchk = window;
  StepBack(f);
  if (!f->offsetauto && !f->protrusion) {
    const int tip = window ? WindowTip(f) : SegmentTip(f);
    if (tip) Tip(f, Text(tip));
  }
  f->Segment1->SetChecked(!window);
  f->Window1->SetChecked(window);
}

void TForm_Zentova::Segment1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Segment1Click");
  if (winchk) SetSelectionMode(this, false);
}

void TForm_Zentova::Window1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Window1Click");
  if (!winchk) SetSelectionMode(this, true);
}

// ---- Option toggles.

void TForm_Zentova::Duplicate1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Duplicate1Click");
  duplicate = !duplicate;
  Duplicate1->SetChecked(duplicate);
}

void TForm_Zentova::KeepOut1Click(TObject* Sender) {
  TRACE("TForm_Zentova::KeepOut1Click");
  keepout = !keepout;
  KeepOut1->SetChecked(keepout);
}

void TForm_Zentova::InputRotation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::InputRotation1Click");
  inputrot = !inputrot;
  InputRotation1->SetChecked(inputrot);
}

void TForm_Zentova::InputTranslation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::InputTranslation1Click");
  inputtrans = !inputtrans;
  InputTranslation1->SetChecked(inputtrans);
  // A copy or merge waiting for its base point takes the translation at once.
  if (inputtrans && oriset && drawline && (copysegsel || mergesel)) {
    Tip(this, Text(157));
    copysegsel = pasteseg = true;
    ShowInputParameterWindow();
    oriset = drawline = false;
  }
}

void TForm_Zentova::Tangent2pts1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Tangent2pts1Click");
  tangent2pts = !tangent2pts;
  Tangent2pts1->SetChecked(tangent2pts);
  Label5->SetCaption(Text(tangent2pts ? 502 : 503));
  if (!drawspline) return;
  int tip = 0;
  if (tangent2pts) {
    if (!oriset && !pt2set) tip = 246;
    else if (oriset && !pt2set) tip = 247;
    else if (oriset && pt2set && snapon && !snapgrid) tip = 26;
  } else {
    if (oriset && pt2set) tip = 159;
    else if (oriset) tip = 28;
    else if (!pt2set) tip = 29;
  }
  if (tip) Tip(this, Text(tip));
}

// ---- View commands.

void TForm_Zentova::SnapMenuOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::SnapMenuOnClickEvent");
  Word key = VK_F3;
  EscKeyPressfunc(key);
}

void TForm_Zentova::RedoMenuOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::RedoMenuOnClickEvent");
  RedoClkfunc();
}

void TForm_Zentova::Redo1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Redo1Click");
  RedoClkfunc();
}

void TForm_Zentova::CANCELMenuOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::CANCELMenuOnClickEvent");
  StepBack(this);
}

void TForm_Zentova::Tip1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Tip1Click");
  statuslineshown = !statuslineshown;
  SetStatusLinesVisible(this, statuslineshown);
  FullRepaint(this);
}

void TForm_Zentova::RoutElements1Click(TObject* Sender) {
  TRACE("TForm_Zentova::RoutElements1Click");
  showtoolwidth = !showtoolwidth;
  RoutElements1->SetChecked(showtoolwidth);
  ShowRoutArrow1->SetChecked(false);
  showroutarrows = false;
  FullRepaint(this);
}

void TForm_Zentova::Refresh2Click(TObject* Sender) {
  TRACE("TForm_Zentova::Refresh2Click");
  const bool hide = statuslineshown;
  const bool button = hide && (machinekind == -5 || machinekind == -2);
  if (hide) SetStatusLinesVisible(this, false);
  if (button) BitBtn1->Hide();
  StepBack(this);
  for (Flag c : CommandFlags) this->*c = false;
  for (Flag c : StepFlags) this->*c = false;
  std::fill(std::begin(markerpoints), std::end(markerpoints), -1.0);
  mirrorobj = -1;
  SetWizardToolCode(-1);
  Compute->objectoutcheck();
  FullRepaint(this);
  if (hide) SetStatusLinesVisible(this, true);
  if (button) BitBtn1->Show();
  Tip(this, Text(156));
}

void TForm_Zentova::ZoomExtentClick(TObject* Sender) {
  TRACE("TForm_Zentova::ZoomExtentClick");
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  const double w = workwidth * inch * pixelspercm, h = workheight * inch * pixelspercm;
  const double zx = (ClientWidth() - ScrollBar2->Width()) / w;
  const double zy = (ClientHeight() - ScrollBar1->Height()) / h;
  setzoomfunc(std::min(zx, zy), 0, 0);
}
