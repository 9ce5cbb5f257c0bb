/*
 * Builds the line entry window and turns what is typed into one line object in the main window.
 * The window keeps the mode (two radio buttons plus usemouse), while a separate stateless helper
 * enables the field groups and reads them. The helper holds no window of its own and goes through
 * Form_LineParameters, so the window must exist before any helper call. Continue gives the main
 * window back, then either reads the fields of the chosen mode or arms the mouse drawing command.
 * Typed values pass through parsing, axis conversion, the work area check and conversion to
 * machine units before a record is appended.
 */
#include "input/LineParameters.h"

#include <cmath>

#include "input/EntryWindows.h"
#include "model/Angles.h"
#include "model/Conv.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

TForm_LineParameters* Form_LineParameters = nullptr;
static LineParametersAttributeClass lineattributes;
LineParametersAttributeClass* LineParametersAttribute = &lineattributes;

namespace {



}  // namespace

// The controls are placed first, then the starting mode is set, and the handlers are attached
// last, so setting the first radio button here runs none of them.
TForm_LineParameters::TForm_LineParameters(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_LineParameters = this;
  TRACE("TForm_LineParameters::TForm_LineParameters");
  Hide();
  SetCaption("Line Parameters");
  SetClientWidth(360);
  SetClientHeight(340);
  Place(this, ChkBox_UseMouse, "ChkBox_UseMouse", 16, 10, 150, 20);
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Place(this, RadioButton1, "RadioButton1", 16, 38, 200, 20);
  RadioButton1->SetCaption("2 Points");
  entry::Caption(this, Lbl_Point1, "Lbl_Point1", 96, 64, "Point 1");
  entry::Caption(this, Lbl_Point2, "Lbl_Point2", 206, 64, "Point 2");
  entry::Caption(this, Lbl_X, "Lbl_X", 16, 88, "X(cm):");
  entry::Caption(this, Lbl_Y, "Lbl_Y", 16, 116, "Y(cm):");
  Place(this, Edit_X1, "Edit_X1", 96, 84, 90, 24);
  Place(this, Edit_Y1, "Edit_Y1", 96, 112, 90, 24);
  Place(this, Edit_X2, "Edit_X2", 206, 84, 90, 24);
  Place(this, Edit_Y2, "Edit_Y2", 206, 112, 90, 24);
  Place(this, RadioButton2, "RadioButton2", 16, 148, 250, 20);
  RadioButton2->SetCaption("1st Point + Angle, Length");
  entry::Caption(this, Label3, "Label3", 96, 174, "Point 1");
  entry::Caption(this, Label1, "Label1", 16, 198, "X(cm):");
  entry::Caption(this, Label2, "Label2", 16, 226, "Y(cm):");
  entry::Caption(this, Lbl_Angle, "Lbl_Angle", 200, 198, "Angle(deg)");
  entry::Caption(this, Label4, "Label4", 200, 226, "Length(cm)");
  Place(this, Edit_X, "Edit_X", 96, 194, 90, 24);
  Place(this, Edit_Y, "Edit_Y", 96, 222, 90, 24);
  Place(this, Edit_Angle, "Edit_Angle", 290, 194, 60, 24);
  Place(this, Edit_Length, "Edit_Length", 290, 222, 60, 24);
  Place(this, Butn_Continue, "Butn_Continue", 140, 264, 81, 28);
  Butn_Continue->SetCaption("Continue");
  Place(this, Label5, "Label5", 16, 308, 330, 16);
  Label5->SetCaption("Note : Click to clear input fields.");
  RadioButton1->SetChecked(true);
  // Needs both the global set at the top and the four edits placed above, because the helper finds
  // the fields through Form_LineParameters.
  LineParametersAttribute->OnePointEntryInactive();

  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouse_clickEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  Butn_Continue->OnClick = [this](TObject* s) { Butn_Continue_clickEvent(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { ClickEvent(s); };
  // A click on a label goes to the label and not to the form, so each label gets the clearing
  // handler too.
  for (TLabel* l : {Lbl_Point1, Lbl_Point2, Lbl_X, Lbl_Y, Label3, Label1, Label2, Lbl_Angle, Label4, Label5})
    l->OnClick = [this](TObject* s) { ClickEvent(s); };
}

// The four switching methods touch only their own group; callers pair them so that at most one
// group is active.
void LineParametersAttributeClass::TwoPointsEntryActive() {
  TRACE("LineParametersAttributeClass::TwoPointsEntryActive");
  TForm_LineParameters* w = Form_LineParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2}, true);
}

void LineParametersAttributeClass::TwoPointsEntryInactive() {
  TRACE("LineParametersAttributeClass::TwoPointsEntryInactive");
  TForm_LineParameters* w = Form_LineParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2}, false);
}

void LineParametersAttributeClass::OnePointEntryActive() {
  TRACE("LineParametersAttributeClass::OnePointEntryActive");
  TForm_LineParameters* w = Form_LineParameters;
  entry::SetEditsActive({w->Edit_X, w->Edit_Y, w->Edit_Angle, w->Edit_Length}, true);
}

void LineParametersAttributeClass::OnePointEntryInactive() {
  TRACE("LineParametersAttributeClass::OnePointEntryInactive");
  TForm_LineParameters* w = Form_LineParameters;
  entry::SetEditsActive({w->Edit_X, w->Edit_Y, w->Edit_Angle, w->Edit_Length}, false);
}

// Adds a line from two typed points. Nothing is stored until all four numbers parse, both points
// lie in the work area and there is room for one more object.
void LineParametersAttributeClass::GetTwoPointsData(TForm_Zentova& f) {
  TRACE("LineParametersAttributeClass::GetTwoPointsData");
  TForm_LineParameters* w = Form_LineParameters;
  entry::Reader in;
  double x1 = in.Read(w->Edit_X1), y1 = in.Read(w->Edit_Y1);
  double x2 = in.Read(w->Edit_X2), y2 = in.Read(w->Edit_Y2);
  // The conversion comes before the bounds check because the work area is tested in internal axes,
  // not in the axes the user types in.
  if (in.valid) {
    entry::ToInternalAxes(f, x1, y1);
    entry::ToInternalAxes(f, x2, y2);
  }
  if (!in.valid || !entry::InWorkArea(f, x1, y1) || !entry::InWorkArea(f, x2, y2)) {
    entry::Refuse(f, 248, 249);
    return;
  }
  if (!entry::RoomForOne()) return;
  // The result is picked up from the shared convresult, so it must be copied into the record
  // before another conversion runs. The closing 3 is the line type also stored in the record.
  Conv->UserToMachine(x1, y1, x2, y2, 0, 0, 0, 0, 0, 3);
  const ConvIntRecord& m = convresult.machine;
  // Starting from blankrecord leaves every field a line does not set at its blank value.
  ObjectRecord rec = blankrecord;
  rec.x1 = m.x1, rec.y1 = m.y1, rec.x2 = m.x2, rec.y2 = m.y2, rec.type = 3;
  entry::AppendAndDraw(f, rec, entry::LineDepth(f), 0);
}

// Adds a line from a start point, an angle in degrees and a length, by computing the end point and
// then storing it just like a two-point line.
void LineParametersAttributeClass::GetOnePointData(TForm_Zentova& f) {
  TRACE("LineParametersAttributeClass::GetOnePointData");
  TForm_LineParameters* w = Form_LineParameters;
  entry::Reader in;
  double x1 = in.Read(w->Edit_X), y1 = in.Read(w->Edit_Y);
  double angle = in.Read(w->Edit_Angle);
  const double length = in.Read(w->Edit_Length);
  // The limit applies to the angle as typed, before axis conversion: -360 and 360 pass, 361 is
  // refused.
  bool valid = in.valid && angle >= -360 && angle <= 360;
  double x2 = 0, y2 = 0;
  if (valid) {
    entry::ToInternalAxes(f, x1, y1);
    // The angle is turned into the internal axes, then into radians. With an internal angle of 90,
    // start (5, 5) and length 10, the end is (5, 15); a negative length runs the opposite way.
    angle = f.usertoaxistdfunc(angle) * ProgramPi / 180;
    x2 = x1 + length * std::cos(angle);
    y2 = y1 + length * std::sin(angle);
    // The end point may fall a rounding residue short of the edge.
    valid = entry::InWorkArea(f, x1, y1) && x2 >= -1e-6 && x2 <= f.workwidth && y2 >= -1e-6 && y2 <= f.workheight;
  }
  if (!valid) {
    entry::Refuse(f, 250, 251);
    return;
  }
  if (!entry::RoomForOne()) return;
  Conv->UserToMachine(x1, y1, x2, y2, 0, 0, 0, 0, 0, 3);
  const ConvIntRecord& m = convresult.machine;
  ObjectRecord rec = blankrecord;
  rec.x1 = m.x1, rec.y1 = m.y1, rec.x2 = m.x2, rec.y2 = m.y2, rec.type = 3;
  entry::AppendAndDraw(f, rec, entry::LineDepth(f), 0);
}

void TForm_LineParameters::FocusFirstField() {
  TRACE("TForm_LineParameters::FocusFirstField");
  // With the mouse in use both field groups are inactive, so none takes the focus.
  if (usemouse) return;
  if (RadioButton1->Checked())
    Edit_X1->SetFocus();
  else
    Edit_X->SetFocus();
}

// Flips usemouse instead of reading the check box, so the two agree only while each click runs
// this once.
void TForm_LineParameters::ChkBox_UseMouse_clickEvent(TObject* Sender) {
  TRACE("TForm_LineParameters::ChkBox_UseMouse_clickEvent");
  if (usemouse) {
    usemouse = false;
    RadioButton2->SetEnabled(true);
    if (RadioButton1->Checked())
      LineParametersAttribute->TwoPointsEntryActive();
    else
      LineParametersAttribute->OnePointEntryActive();
  } else {
    // Set before the radio button is changed, so that RadioButton1Click, should the change trigger
    // it, returns at once and does not reactivate the fields.
    usemouse = true;
    LineParametersAttribute->TwoPointsEntryInactive();
    LineParametersAttribute->OnePointEntryInactive();
    RadioButton1->SetChecked(true);
    RadioButton2->SetEnabled(false);
  }
}

void TForm_LineParameters::RadioButton1Click(TObject* Sender) {
  TRACE("TForm_LineParameters::RadioButton1Click");
  if (usemouse) return;
  LineParametersAttribute->OnePointEntryInactive();
  LineParametersAttribute->TwoPointsEntryActive();
}

void TForm_LineParameters::RadioButton2Click(TObject* Sender) {
  TRACE("TForm_LineParameters::RadioButton2Click");
  if (usemouse) return;
  LineParametersAttribute->TwoPointsEntryInactive();
  LineParametersAttribute->OnePointEntryActive();
}

void TForm_LineParameters::Butn_Continue_clickEvent(TObject* Sender) {
  TRACE("TForm_LineParameters::Butn_Continue_clickEvent");
  Butn_Continue_clickEventfunc();
}

void TForm_LineParameters::Butn_Continue_clickEventfunc() {
  TRACE("TForm_LineParameters::Butn_Continue_clickEventfunc");
  // Comes first, so reading the fields, a refusal message and the drawing all happen after the
  // main window is back.
  entry::ReturnToMainWindow(main_, this);
  if (!usemouse && RadioButton1->Checked())
    LineParametersAttribute->GetTwoPointsData(main_);
  else if (!usemouse && RadioButton2->Checked())
    LineParametersAttribute->GetOnePointData(main_);
  else
    entry::ArmMouseCommand(main_, &TForm_Zentova::drawline, Attribute->MessageTable[184]);
}

// Enter acts as Continue and Escape leaves without adding a line. Zeroing Key marks the keystroke
// as handled.
void TForm_LineParameters::EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_LineParameters::EnterKeyPress");
  if (Key == 13) {
    Key = 0;
    Butn_Continue_clickEventfunc();
  } else if (Key == 27) {
    Key = 0;
    entry::ReturnToMainWindow(main_, this);
  }
}

void TForm_LineParameters::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_LineParameters::CloseWindowClicked");
  entry::ReturnToMainWindow(main_, this);
}

// Empties the fields of both modes, including the inactive group, then puts the cursor back at the
// start of the current one.
void TForm_LineParameters::ClickEvent(TObject* Sender) {
  TRACE("TForm_LineParameters::ClickEvent");
  entry::ClearEdits({Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X, Edit_Y, Edit_Angle, Edit_Length});
  FocusFirstField();
}
