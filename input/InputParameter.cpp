/*
 * Runs one small window with one or two fields that serves many commands: scale and protrusion
 * factor, work size, tool size, depth of cut, rotation, translation, fillet radius and origin
 * offset. Open() sets the captions and disables the main window; the command flags there, not the
 * window, say what the values mean. Continue picks a handler by those flags, which tests the text
 * and stores the value or refuses it, while closing cancels by a similar chain. Both ways end in
 * ReturnToMain(), which enables the main window again.
 */
#include "input/Input.h"
#include "input/InputParameter.h"

#include <algorithm>
#include <cmath>

#include "core/Hooks.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Material.h"
#include "model/OriginOffset.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/Toolpath.h"

TForm_InputParameter* Form_InputParameter = nullptr;

namespace {

const String& Text(int entry) { return Attribute->MessageTable[entry]; }
void Tip(TForm_Zentova* f, const String& text) { f->StaticText4->SetCaption(text); }

const char* const FilletTip = "TIP : 'click just inside the corner of two connected objects to CREATE a FILLET'";
constexpr const char* InchSign = "\"";

bool Metric() { return Conv->unitmetric; }
// A length typed in the selected unit, in centimetres.
double ToCm(double v) { return Metric() ? v : v * 2.54; }

// Inclusive limits of a length given in centimetres and in inches.
bool Within(double v, double lowcm, double highcm, double lowin, double highin) {
  // The value is compared in the unit it was typed in, with no conversion. With the tool size
  // limits 0.0025 to 26 cm and 0.001 to 10.1 in, a typed 0.002 passes in inches but is refused in
  // centimetres.
  return Metric() ? (v >= lowcm && v <= highcm) : (v >= lowin && v <= highin);
}

// The largest depth of the drawing's objects, in centimetres (0 with none).
double MaxObjectDepth(const TForm_Zentova* f) {
  double deepest = 0;
  // The clamp keeps a negative or too large count from running the loop outside the store.
  const int32_t n = std::clamp<int32_t>(f->objnum, 0, MaxObjects);
  for (int32_t i = 0; i < n; ++i) deepest = std::max(deepest, objects[i].depth);
  return deepest;
}

// Takes back the picked or pending objects of a typed rotation or translation.
void TakeBackPending(TForm_Zentova* f) {
  const int32_t n = std::clamp<int32_t>(f->objnum, 0, MaxObjects);
  std::fill(selected, selected + n, 0);
  std::fill(copyset, copyset + n, 0);
  DrawObject->Undo();
  f->UndoClkfunc();
}

// The right edge of the main window's drawing, in its client pixels: the side panel's
// left edge, or the vertical scroll bar's when the panel is hidden.
int CanvasRight(const TForm_Zentova* f) {
  return f->Panel1->Visible() ? f->Panel1->Left() : f->ScrollBar2->Left();
}

// Does not hide the entry window; the callers do that themselves.
void GiveBackMainWindow(TForm_Zentova* f) {
  f->SetEnabled(true);
  f->BringToFront();
}

}  // namespace

String DepthOfCutCaption(TForm_Zentova& f) {
  TRACE("DepthOfCutCaption");
  // The depth is kept in centimetres and converted only for display: 1.27 gives "1.27" in metric
  // and "0.500" in inches. The unit sign goes into the menu caption but not into the returned
  // text.
  const String number =
      Metric() ? FloatToStrF(f.depthofcut, ffFixed, 4, 2) : FloatToStrF(f.depthofcut / 2.54, ffFixed, 5, 3);
  f.DepthofCut1->SetCaption(Text(433) + number + (Metric() ? "cm" : InchSign));
  return number;
}

// The captions set here are placeholders that Open() replaces. The second field starts disabled
// because a mode has to ask for it.
TForm_InputParameter::TForm_InputParameter(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_InputParameter = this;
  TRACE("TForm_InputParameter::TForm_InputParameter");
  Hide();
  SetCaption("Input Parameters");
  SetClientWidth(306);
  SetClientHeight(237);
  Place(this, Lbl_Point1, "Lbl_Point1", 16, 12, 200, 24);
  Lbl_Point1->Font()->SetBold(true);
  Lbl_Point1->Font()->SetHeight(16);
  Lbl_Point1->SetCaption("Parameters");
  Place(this, Label1, "Label1", 16, 60, 110, 16);
  Label1->SetCaption("X :");
  Place(this, Edit_X1, "Edit_X1", 136, 56, 121, 24);
  Place(this, Label2, "Label2", 16, 100, 110, 16);
  Label2->SetCaption("Y :");
  Place(this, Edit_X2, "Edit_X2", 136, 96, 121, 24);
  Edit_X2->SetEnabled(false);
  Edit_X2->SetColor(clInactiveCaption);
  Place(this, Butn_Continue, "Butn_Continue", 112, 160, 81, 28);
  Butn_Continue->SetCaption("Continue");
  Butn_Continue->OnClick = [this](TObject* s) { Butn_ContinueClickEvent(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnShow = [this](TObject* s) { OnShowEvent(s); };
  // Any icon will do; the window goes on without one.
  try {
    TIcon icon;
    icon.LoadFromFile(ProgramFile("ztlogo.ico"));
    SetIcon(&icon);
  } catch (const Exception&) {
  }
}

void TForm_InputParameter::OnShowEvent(TObject* Sender) {
  TRACE("TForm_InputParameter::OnShowEvent");
  // The enabled state decides visibility, so a mode with a single value shows a single field.
  Edit_X2->SetVisible(Edit_X2->Enabled());
}

void TForm_InputParameter::Open(const String& label1, const String& label2, const String& text1,
                                const String& text2) {
  TRACE("TForm_InputParameter::Open");
  // An empty second caption is the sign for a single value; text2 is then ignored and the field
  // emptied.
  const bool two = !label2.isEmpty();
  Label1->SetCaption(label1);
  Label2->SetCaption(label2);
  Edit_X1->SetText(text1);
  Edit_X2->SetText(two ? text2 : String());
  Edit_X2->SetEnabled(two);
  Edit_X2->SetColor(two ? clWindow : clInactiveCaption);
  // Called directly as well as through OnShow, so the second field is right before the window
  // appears.
  OnShowEvent(this);
  // Beside the drawing, so that the objects the values apply to stay in sight.
  PlaceBeside(main_, CanvasRight(&main_));
  Show();
  BringToFront();
  // The focus can only be given once the window is showing.
  Edit_X1->SetFocus();
  // Makes the window behave as modal without blocking the caller, so Open() returns at once and
  // the result arrives later through Continue or closing. Every way out must enable the main
  // window again.
  main_.SetEnabled(false);
}

// Callers test for an empty text first. A text that is not a number raises the conversion error,
// which leaves the Continue path before ReturnToMain(), so the window stays open and the command
// keeps waiting.
double TForm_InputParameter::Value(const String& text) {
  TRACE("TForm_InputParameter::Value");
  return StrToFloat(text);
}

void TForm_InputParameter::ReturnToMain() {
  TRACE("TForm_InputParameter::ReturnToMain");
  Hide();
  GiveBackMainWindow(&main_);
}

void TForm_InputParameter::Refuse(int text, int caption) {
  TRACE("TForm_InputParameter::Refuse");
  MessageBox(Text(text), Text(caption), MB_OK);
  main_.refreshrequest = true;
}

void TForm_InputParameter::Butn_ContinueClickEvent(TObject* Sender) {
  TRACE("TForm_InputParameter::Butn_ContinueClickEvent");
  Butn_ContinueClickEventfunc();
}

void TForm_InputParameter::EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_InputParameter::EnterKeyPress");
  if (Key == 13) {
    // Zeroing the key marks it as handled, so it is not processed further.
    Key = 0;
    Butn_ContinueClickEventfunc();
  } else if (Key == 27) {
    Key = 0;
    CloseWindowClickedfunc();
  }
}

void TForm_InputParameter::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_InputParameter::CloseWindowClicked");
  CloseWindowClickedfunc();
}

// The order of the tests matters because flags overlap. Protrusion also sets copyseg, so with
// typed translation switched on it would be taken for a translation if the factor test did not
// come first.
void TForm_InputParameter::Butn_ContinueClickEventfunc() {
  TRACE("TForm_InputParameter::Butn_ContinueClickEventfunc");
  TForm_Zentova* f = &main_;
  if (f->scalesel || f->protrusion)
    FactorContinue();
  else if (f->workcustomsel)
    WorkSizeContinue();
  else if (f->drillcustomsel)
    ToolSizeContinue();
  else if (f->depthofcutsel)
    DepthContinue();
  else if (f->inputrot && f->rotateseg)
    RotationContinue();
  else if (f->inputtrans && f->copyseg)
    TranslationContinue();
  else if (f->offsetauto && f->wizardtoolcodefunc() == 4)
    FilletContinue();
  else if (f->shiftallsel)
    OffsetContinue();
  // Leaves the window in its single-field state for every mode, including those whose handler
  // returned early.
  Edit_X2->SetEnabled(false);
  Label2->SetCaption(String());
  // fullrefresh is raised only around this one repaint.
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  ReturnToMain();
}

// The factor is a percentage above 0 and up to 1000: 150 and 1000 pass, 0 and 1001 are refused. An
// empty field is refused even when paramfactor still holds a good value from an earlier use. On
// success the command flag stays set, since the objects are yet to be picked or placed.
void TForm_InputParameter::FactorContinue() {
  TRACE("TForm_InputParameter::FactorContinue");
  TForm_Zentova* f = &main_;
  valuetext = Edit_X1->Text();
  if (!valuetext.isEmpty()) f->paramfactor = Value(valuetext);
  Tip(f, Text(f->protrusion ? 407 : f->winchk ? 160 : 161));
  if (!valuetext.isEmpty() && f->paramfactor > 0 && f->paramfactor <= 1000) return;
  // Hidden before the message box so that the window does not stay up behind it. ReturnToMain()
  // repeats the hiding and enabling afterwards, which changes nothing.
  Hide();
  Refuse(228, 229);
  GiveBackMainWindow(f);
  if (f->scalesel) {
    f->scalesel = false;
    Tip(f, Text(91));
  }
  if (f->protrusion) {
    // Protrusion was armed together with these step flags, so they have to fall with it.
    f->protrusion = f->copyseg = f->drawline = f->oriset = false;
    Tip(f, Text(91));
  }
}

void TForm_InputParameter::WorkSizeContinue() {
  TRACE("TForm_InputParameter::WorkSizeContinue");
  TForm_Zentova* f = &main_;
  widthtext = Edit_X1->Text();
  heighttext = Edit_X2->Text();
  // The work size stays in the selected unit, unlike the tool size and the depth, which are
  // converted to centimetres.
  if (!widthtext.isEmpty()) f->workcustomx = Value(widthtext);
  if (!heighttext.isEmpty()) f->workcustomy = Value(heighttext);
  const bool accepted = !widthtext.isEmpty() && !heighttext.isEmpty() &&
                        Within(f->workcustomx, 1, 10000, 0.4, 4000) && Within(f->workcustomy, 1, 10000, 0.4, 4000);
  if (accepted) {
    static const char* const prefixes[3] = {"Custom : ", "Utilisateur : ", "Trabajo : "};
    // The clamp keeps an unexpected language number inside the three prefixes.
    const String prefix = prefixes[std::clamp(f->language, 0, 2)];
    f->WorkCustom2->SetCaption(Metric() ? prefix + widthtext + "cmx" + heighttext + "cm"
                                        : prefix + widthtext + InchSign + "x" + heighttext + InchSign);
    Compute->worksize();
    // The three work size items exclude one another, so the marks of the fixed sizes are taken off
    // by hand.
    f->Work12x16->SetChecked(false);
    f->Work24x32->SetChecked(false);
    f->WorkCustom2->SetChecked(true);
  } else {
    Beep();
    Refuse(175, 176);
  }
  Edit_X2->SetEnabled(false);
  Edit_X2->SetColor(clInactiveCaption);
  Tip(f, Attribute->savedtiptext);
  f->workcustomsel = false;
}

void TForm_InputParameter::ToolSizeContinue() {
  TRACE("TForm_InputParameter::ToolSizeContinue");
  TForm_Zentova* f = &main_;
  sizetext = Edit_X1->Text();
  if (!sizetext.isEmpty()) f->drillcustom = Value(sizetext);
  const bool accepted = !sizetext.isEmpty() && Within(f->drillcustom, 0.0025, 26, 0.001, 10.1);
  // A refused entry falls back to the current tool diameter, so the caption below shows the tool
  // still in force. With inches selected, a typed 0.25 becomes 0.635 cm for the tool and "0.2500"
  // with the inch sign for the caption.
  const double diameter = accepted ? ToCm(f->drillcustom) : f->drilldiameter;
  sizetext = Metric() ? FloatToStrF(diameter, ffFixed, 5, 4) : FloatToStrF(diameter / 2.54, ffFixed, 5, 4);
  const String size = sizetext + (Metric() ? "cm" : InchSign);
  if (accepted) {
    toolpath::settoolfunc(*f, f->DrillCustom1, diameter, size);
  } else {
    f->DrillCustom1->SetCaption(Text(432) + size);
    Beep();
    Refuse(238, 239);
  }
  Tip(f, Attribute->savedtiptext);
  f->drillcustomsel = false;
}

void TForm_InputParameter::DepthContinue() {
  TRACE("TForm_InputParameter::DepthContinue");
  TForm_Zentova* f = &main_;
  // The maximum comes in centimetres and depends on the design and the tool diameter; limit is the
  // same depth in the selected unit, for comparing with the typed text.
  const double maximum = MaterialMaximumDepth(f->currentdesign, f->drilldiameter);
  const double limit = Metric() ? maximum : maximum / 2.54;
  depthtext = Edit_X1->Text();
  if (!depthtext.isEmpty()) f->depthofcutcustom = Value(depthtext);
  const double depth = f->depthofcutcustom;
  const bool depthok = !depthtext.isEmpty() && depth >= 0 && depth <= limit;
  // A depth beyond the limit is cut down to the maximum but still ends in the refusal below. With
  // a maximum of 2.54 cm and inches selected, 0.5 sets 1.27 cm, while 1.5 sets 2.54 cm and is
  // refused. An empty or negative entry leaves the depth as it was.
  if (depthok)
    f->depthofcut = ToCm(depth);
  else if (!depthtext.isEmpty() && depth > limit)
    f->depthofcut = maximum;
  depthtext = DepthOfCutCaption(*f);

  singledepthtext = Edit_X2->Text();
  // The single cut is converted only after a good depth, so the second field cannot raise a
  // conversion error when the first was already refused.
  if (depthok && !singledepthtext.isEmpty()) f->singlecutcustom = Value(singledepthtext);
  const double single = f->singlecutcustom;
  const bool singleok = !singledepthtext.isEmpty() && single >= (Metric() ? 0.001 : 0.0004) && single <= limit;
  if (depthok && singleok) {
    f->depthofsinglecut = ToCm(single);
    // MaterialSingleCut() gives a reference, so this assignment stores the value behind it too.
    MaterialSingleCut(*f) = f->depthofsinglecut;
    Tip(f, Text(163));
    // Both links are cut because the finish values are now set here explicitly. The finish depth
    // is the larger of the deepest object and the new depth: with objects down to 1.0 cm and a
    // depth of 0.6 cm it becomes 1.0 cm.
    f->finishsinglecutlinked = false;
    f->finishdepthlinked = false;
    f->finishsinglecut = f->depthofsinglecut;
    f->finishdepth = std::max(MaxObjectDepth(f), f->depthofcut);
    // The flag keeps the notice from appearing again at each later change of depth.
    if (!f->finishnoticeshown) {
      MessageBox(
          "The finish cycle depth of cut has been automatically set to the same value as \nthe maximum objects "
          "depth. This implies that there will be no finish cycle.\n\nIf you would like to have a finish cycle, "
          "go to the [Configuration Panel]\nand set the finish depth of cut to a value less than the maximum "
          "objects depth.",
          "Take Notice !", MB_OK);
      f->finishnoticeshown = true;
    }
  } else {
    Refuse(240, 241);
  }
  Tip(f, Attribute->savedtiptext);
  f->depthofcutsel = false;
}

void TForm_InputParameter::RotationContinue() {
  TRACE("TForm_InputParameter::RotationContinue");
  TForm_Zentova* f = &main_;
  valuetext = Edit_X1->Text();
  // The angle is a turn on the screen, clockwise positive as the TIP asks for it, in
  // every frame: it is not a direction of the user's axes.
  if (!valuetext.isEmpty()) f->paramfactor = Value(valuetext);
  // Both ends are included, so -360 and 360 pass. inputrotenter records that a typed angle is
  // ready, and the handler leaves the other flags alone for the rest of the command.
  if (!valuetext.isEmpty() && f->paramfactor >= -360 && f->paramfactor <= 360) {
    f->inputrotenter = true;
    Tip(f, Text(164));
    return;
  }
  // rotateseg is not in this list: the steps are dropped and the pending objects taken back, but
  // the choice of command is left alone, and the TIP set below follows the selection mode.
  f->copyseg = f->drawline = f->oriset = f->pasteseg = f->inputrotenter = f->mirrorsegsel = false;
  TakeBackPending(f);
  f->mirrorobj = -1;
  Hide();
  Refuse(230, 231);
  GiveBackMainWindow(f);
  Tip(f, Text(f->winchk ? 165 : 166));
}

void TForm_InputParameter::TranslationContinue() {
  TRACE("TForm_InputParameter::TranslationContinue");
  TForm_Zentova* f = &main_;
  valuetext = Edit_X1->Text();
  // A single empty field counts as 0, so 5 in X with nothing in Y moves along x only.
  const double dx = valuetext.isEmpty() ? 0.0 : Value(valuetext);
  const bool xempty = valuetext.isEmpty();
  valuetext = Edit_X2->Text();
  const double dy = valuetext.isEmpty() ? 0.0 : Value(valuetext);
  const bool yempty = valuetext.isEmpty();
  // Two empty fields are refused for a copy, but a merge accepts them as no displacement at all.
  if ((xempty && yempty) && !f->mergesel) {
    f->inputtransenter = f->copysegsel = f->pasteseg = false;
    TakeBackPending(f);
    Hide();
    Refuse(232, 233);
    GiveBackMainWindow(f);
    Tip(f, Text(f->winchk ? 168 : 169));
    return;
  }
  // A displacement in the user's axes: only the direction of y depends on them.
  f->inputtransenter = true;
  Conv->UserToMachine(dx, f->lefthanded ? dy : -dy, 0, 0, 0, 0, 0, 0, 0, 3);
  // The displacement is expressed as a move from a base point at the origin to a target point, the
  // same form two clicked points would give.
  f->basex = f->basey = 0;
  f->targetx = convresult.machine.x1;
  f->targety = convresult.machine.y1;
  // Runs the click handling in place of a real click, at the last mouse position. inputtransenter
  // and both points have to be set before this call.
  CallHook(programhooks.click, *f, f->lastmousepos.x, f->lastmousepos.y);
}

void TForm_InputParameter::FilletContinue() {
  TRACE("TForm_InputParameter::FilletContinue");
  TForm_Zentova* f = &main_;
  sizetext = Edit_X1->Text();
  // The empty test comes first, so Value() is never given an empty text.
  const bool accepted = !sizetext.isEmpty() && Within(Value(sizetext), 0.0025, 2600, 0.001, 1000.1);
  if (accepted) {
    f->filletradius = ToCm(Value(sizetext));
  } else {
    Beep();
    // A refused radius does not keep the previous one but becomes 1.0 cm. An accepted one is
    // converted: 0.5 typed in inches is stored as 1.27.
    f->filletradius = 1.0;
    MessageBox("Fillet radius outside limits or Entry Invalid.\nFillet radius set to default value.", "Warning !",
               MB_OK);
    f->refreshrequest = true;
  }
  Tip(f, FilletTip);
}

void TForm_InputParameter::OffsetContinue() {
  TRACE("TForm_InputParameter::OffsetContinue");
  TForm_Zentova* f = &main_;
  valuetext = Edit_X1->Text();
  const bool xempty = valuetext.isEmpty();
  const double x = xempty ? 0.0 : Value(valuetext);
  valuetext = Edit_X2->Text();
  const bool yempty = valuetext.isEmpty();
  const double y = yempty ? 0.0 : Value(valuetext);
  // One empty field means no shift along that axis; only two empty fields are refused, and the
  // origin then stays where it is. The mode ends in either case.
  if (xempty && yempty) {
    MessageBox(Text(232), Text(233), MB_OK);
  } else {
    // The origin moves by (x, y) of the user's axes: only the direction of y depends on
    // them.
    Conv->UserToMachine(x, f->lefthanded ? y : -y, 0, 0, 0, 0, 0, 0, 0, 3);
    OffsetDrawingOrigin(*f, convresult.machine.x1, convresult.machine.y1);
  }
  Tip(f, Text(91));
  f->refreshrequest = true;
  f->shiftallsel = false;
}

// Reached from Esc and from the window's close event. The flags are tested one after another as in
// Continue, and only the first match is cancelled, so protrusion is again tested ahead of the
// translation, whose copyseg flag it shares.
void TForm_InputParameter::CloseWindowClickedfunc() {
  TRACE("TForm_InputParameter::CloseWindowClickedfunc");
  TForm_Zentova* f = &main_;
  if (f->protrusion) {
    f->protrusion = f->copyseg = f->drawline = f->oriset = false;
    Tip(f, Text(91));
  } else if (f->scalesel) {
    f->scalesel = false;
    Tip(f, Text(91));
  } else if (f->workcustomsel) {
    Tip(f, Attribute->savedtiptext);
    f->workcustomsel = false;
  } else if (f->drillcustomsel) {
    Tip(f, Attribute->savedtiptext);
    f->drillcustomsel = false;
  } else if (f->depthofcutsel) {
    // Writes the menu caption again from the depth in force; nothing typed in the window has been
    // read on this path.
    depthtext = DepthOfCutCaption(*f);
    Tip(f, Attribute->savedtiptext);
    f->depthofcutsel = false;
  } else if (f->inputrot && f->rotateseg) {
    f->copyseg = f->drawline = f->oriset = f->pasteseg = f->inputrotenter = f->mirrorsegsel = false;
    TakeBackPending(f);
    f->mirrorobj = -1;
    // As after a refused angle, rotateseg is not cleared here.
    Tip(f, Text(f->winchk ? 180 : 181));
  } else if (f->mergesel) {
    Word key = 27;
    f->EscKeyPressfunc(key);
  } else if (f->inputtrans && f->copyseg) {
    f->inputtransenter = f->copysegsel = f->pasteseg = false;
    TakeBackPending(f);
    Tip(f, Text(f->winchk ? 135 : 46));
  } else if (f->offsetauto && f->wizardtoolcodefunc() == 4) {
    Tip(f, FilletTip);
    Beep();
    // Closing without a value also sets the default radius of 1.0 cm, so an earlier radius does
    // not carry over.
    f->filletradius = 1.0;
    MessageBox("Fillet radius set to default value.", "Warning !", MB_OK);
    f->refreshrequest = true;
  } else if (f->shiftallsel) {
    Tip(f, Text(91));
    f->refreshrequest = true;
    f->shiftallsel = false;
  }
  Edit_X2->SetEnabled(false);
  Label2->SetCaption(String());
  ReturnToMain();
}

// ---- The main window's openers of the window.

namespace input {
void ShowInputParameterWindow() {
  TRACE("input::ShowInputParameterWindow");
  const bool metric = Conv->unitmetric;
  // Both fields start empty, so pressing Continue straight away gives the refusal for a copy.
  Form_InputParameter->Open(metric ? "X(cm):" : "X(in):", metric ? "Y(cm):" : "Y(in):", String(), String());
}

void ShowInputParameterWindowFor(const String& label1, const String& label2, const String& text1, const String& text2) {
  TRACE("input::ShowInputParameterWindowFor");
  Form_InputParameter->Open(label1, label2, text1, text2);
}
}  // namespace input
