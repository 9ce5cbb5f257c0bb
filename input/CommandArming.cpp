// The menu items and keys that arm a command for the click machine, the Draw menu's
// entry windows, the selection mode, the option toggles and the view commands that
// belong to command input.
#include "input/Input.h"
#include <algorithm>

#include "core/Zentova1.h"
#include "input/Arming.h"
#include "input/CircleParameters.h"
#include "input/InputParameter.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/CommandFlags.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"

namespace {

using Flag = CommandFlag;

const String& Text(int entry) { return Attribute->MessageTable[entry]; }

// What an arming or a cancel clears.
constexpr unsigned ArmingClears = MouseCommands | TypedShift | CommandSteps;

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
  ClearCommandFlags(*f, ArmingClears, kept);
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
  input::ShowInputParameterWindowFor(f->language == 1 ? "Facteur(%):" : "Factor(%):", String(), String(), String());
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

namespace input {
void EraseSegmentClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::EraseSegmentClickEvent");
  StepBack(&f);
  ModeTip(&f, 124, 125);
  Arm(&f, &TForm_Zentova::eraseseg, true);
}

void Copy1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Copy1Click");
  StepBack(&f);
  ModeTip(&f, 141, 142);
  Arm(&f, &TForm_Zentova::copyseg, true);
}

void Mirror1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Mirror1Click");
  StepBack(&f);
  ModeTip(&f, 143, 144);
  Arm(&f, &TForm_Zentova::mirrorseg, false);
}

void Break1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Break1Click");
  StepBack(&f);
  Tip(&f, Text(145));
  Arm(&f, &TForm_Zentova::breakseg, true);
}

void Rotate1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Rotate1Click");
  StepBack(&f);
  ModeTip(&f, 146, 147);
  Arm(&f, &TForm_Zentova::rotateseg, false);
}

void ScaleClick(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::ScaleClick");
  StepBack(&f);
  Tip(&f, Text(155));
  Arm(&f, &TForm_Zentova::scalesel, false);
  AskFactor(&f);
}

void Protrusion1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Protrusion1Click");
  StepBack(&f);
  MessageBox(Text(539), Text(540), MB_OK);
  f.refreshrequest = true;
  Tip(&f, Text(155));
  Arm(&f, &TForm_Zentova::protrusion, false);
  f.copyseg = f.drawline = f.oriset = true;
  f.pickedobj = -1;
  AskFactor(&f);
}

void Attributes1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Attributes1Click");
  StepBack(&f);
  ModeTip(&f, 171, 183);
  Arm(&f, &TForm_Zentova::modify, false);
}

void AutoContOffsetClick(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::AutoContOffsetClick");
  StepBack(&f);
  Tip(&f, Text(508));
  f.offsetchain.ResetForCommand();
  f.SetWizardToolCode(-1);
  if (!f.winchk) {
    DrawObject->NotInDrawingMode();
    f.drawline = false;
  }
  Arm(&f, &TForm_Zentova::offsetauto, false, {&TForm_Zentova::drawline, &TForm_Zentova::copyseg});
  if (f.winchk) {
    f.copyseg = f.drawline = f.oriset = true;
    f.pickedobj = -1;
  }
}

void Routs1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Routs1Click");
  StepBack(&f);
  ShowRoutNote(&f, 254, 255);
  ModeTip(&f, 173, 170);
  Arm(&f, &TForm_Zentova::eraserout, false);
}

void Rout1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Rout1Click");
  StepBack(&f);
  ShowRoutNote(&f, 252, 253);
  Tip(&f, Text(148));
  Arm(&f, &TForm_Zentova::routprof, false);
  // Checked while the command waits for its clicks; the timer clears the mark when the
  // command ends.
  f.Rout1->SetChecked(f.routprof);
}

void RoutSemiAutoClick(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::RoutSemiAutoClick");
  StepBack(&f);
  if (!f.routdirectionshown && machinekind < FirstDesignKind) {
    f.routdirectionshown = true;
    ShowRoutNote(&f, 460, 461);
    MessageBox(Text(499), Text(500), MB_OK);
    f.refreshrequest = true;
  }
  ModeTip(&f, 153, 154);
  Arm(&f, &TForm_Zentova::routprofsemiauto, false);
}
}  // namespace input

// ---- The Draw menu: the entry windows.

namespace input {
void DrawLineClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DrawLineClickEvent");
  ShowEntryWindow(&f, Form_LineParameters);
  Form_LineParameters->FocusFirstField();
}

void DrawArcClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DrawArcClickEvent");
  f.maincanvas->Pen->Color = f.pencolorfunc(clBtnFace, 1);
  f.maincanvas->MoveTo(f.orix, f.oriy);
  f.maincanvas->LineTo(f.rubberendx, f.rubberendy);
  ShowEntryWindow(&f, Form_CircleParameters);
  Form_CircleParameters->FocusFirstField();
}

void DrawSpineClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DrawSpineClickEvent");
  ShowEntryWindow(&f, Form_ParabolicParameters);
  if (!Form_ParabolicParameters->usemouse) Form_ParabolicParameters->Edit_X1->SetFocus();
}

void DrawPointClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DrawPointClickEvent");
  ShowEntryWindow(&f, Form_PointParameters);
  if (!Form_PointParameters->usemouse) Form_PointParameters->Edit_X1->SetFocus();
}
}  // namespace input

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

namespace input {
void Segment1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Segment1Click");
  if (f.winchk) SetSelectionMode(&f, false);
}

void Window1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Window1Click");
  if (!f.winchk) SetSelectionMode(&f, true);
}
}  // namespace input

// ---- Option toggles.

namespace input {
void Duplicate1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Duplicate1Click");
  f.duplicate = !f.duplicate;
  f.Duplicate1->SetChecked(f.duplicate);
}

void KeepOut1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::KeepOut1Click");
  f.keepout = !f.keepout;
  f.KeepOut1->SetChecked(f.keepout);
}

void InputRotation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::InputRotation1Click");
  f.inputrot = !f.inputrot;
  f.InputRotation1->SetChecked(f.inputrot);
}

void InputTranslation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::InputTranslation1Click");
  f.inputtrans = !f.inputtrans;
  f.InputTranslation1->SetChecked(f.inputtrans);
  // A copy or merge waiting for its base point takes the translation at once.
  if (f.inputtrans && f.oriset && f.drawline && (f.copysegsel || f.mergesel)) {
    Tip(&f, Text(157));
    f.copysegsel = f.pasteseg = true;
    ShowInputParameterWindow();
    f.oriset = f.drawline = false;
  }
}

void Tangent2pts1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Tangent2pts1Click");
  f.tangent2pts = !f.tangent2pts;
  f.Tangent2pts1->SetChecked(f.tangent2pts);
  f.Label5->SetCaption(Text(f.tangent2pts ? 502 : 503));
  if (!f.drawspline) return;
  int tip = 0;
  if (f.tangent2pts) {
    if (!f.oriset && !f.pt2set) tip = 246;
    else if (f.oriset && !f.pt2set) tip = 247;
    else if (f.oriset && f.pt2set && f.snapon && !f.snapgrid) tip = 26;
  } else {
    if (f.oriset && f.pt2set) tip = 159;
    else if (f.oriset) tip = 28;
    else if (!f.pt2set) tip = 29;
  }
  if (tip) Tip(&f, Text(tip));
}
}  // namespace input

// ---- View commands.

namespace input {
void SnapMenuOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::SnapMenuOnClickEvent");
  Word key = VK_F3;
  f.EscKeyPressfunc(key);
}

void CANCELMenuOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::CANCELMenuOnClickEvent");
  StepBack(&f);
}

void Tip1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Tip1Click");
  f.statuslineshown = !f.statuslineshown;
  SetStatusLinesVisible(&f, f.statuslineshown);
  FullRepaint(&f);
}

void RoutElements1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::RoutElements1Click");
  f.showtoolwidth = !f.showtoolwidth;
  f.RoutElements1->SetChecked(f.showtoolwidth);
  f.ShowRoutArrow1->SetChecked(false);
  f.showroutarrows = false;
  FullRepaint(&f);
}

void Refresh2Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Refresh2Click");
  const bool hide = f.statuslineshown;
  const bool button = hide && (machinekind == -5 || machinekind == -2);
  if (hide) SetStatusLinesVisible(&f, false);
  if (button) f.BitBtn1->Hide();
  StepBack(&f);
  ClearCommandFlags(f, ArmingClears);
  std::fill(std::begin(f.markerpoints), std::end(f.markerpoints), -1.0);
  f.mirrorobj = -1;
  f.SetWizardToolCode(-1);
  Compute->objectoutcheck();
  FullRepaint(&f);
  if (hide) SetStatusLinesVisible(&f, true);
  if (button) f.BitBtn1->Show();
  Tip(&f, Text(156));
}

void ZoomExtentClick(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::ZoomExtentClick");
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  const double w = f.workwidth * inch * f.pixelspercm, h = f.workheight * inch * f.pixelspercm;
  // The whole work area, its border included, inside what the drawing area shows: left
  // of the options panel while it shows (else of the vertical scroll bar) and above the
  // status lines while they show (else above the horizontal bar).
  const DrawingWindow shown = CurrentDrawingWindow();
  const int right = f.Panel1->Visible() ? std::min(shown.w, f.Panel1->Left()) : shown.w;
  const double zx = (right - 1) / w;
  const double zy = (shown.h - 1) / h;
  f.setzoomfunc(std::min(zx, zy), 0, 0);
}
}  // namespace input
