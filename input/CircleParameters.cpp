/*
 * Lets the user define a circle or arc by typed values or pass the job to a mouse command. Two
 * flags steer it: usemouse says whether the typed fields count, threepointmode which of the two
 * field groups applies. The check box and radio buttons set the flags and switch the groups to
 * match. Continue reads the flags and either arms a main-window command or has the attribute
 * object read, check and convert the chosen group. That object reaches the fields through the
 * global window pointer, so the window must be constructed first.
 */
#include "input/CircleParameters.h"

#include <cmath>
#include <utility>

#include "input/EntryWindows.h"
#include "model/Angles.h"
#include "model/ConstructionFlags.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

TForm_CircleParameters* Form_CircleParameters = nullptr;
static CircleParametersAttributeClass circleattributes;
CircleParametersAttributeClass* CircleParametersAttribute = &circleattributes;

namespace {


}  // namespace

TForm_CircleParameters::TForm_CircleParameters(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_CircleParameters = this;
  TRACE("TForm_CircleParameters::TForm_CircleParameters");
  Hide();
  SetCaption("Circle Parameters");
  SetClientWidth(420);
  SetClientHeight(400);
  Place(this, ChkBox_UseMouse, "ChkBox_UseMouse", 16, 10, 150, 20);
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Place(this, RadBut_3Points, "RadBut_3Points", 16, 38, 200, 20);
  RadBut_3Points->SetCaption("3 Points");
  entry::Caption(this, Lbl_Point1, "Lbl_Point1", 96, 62, "Point 1");
  entry::Caption(this, Lbl_Point2, "Lbl_Point2", 202, 62, "Point 2");
  entry::Caption(this, Lbl_Point3, "Lbl_Point3", 308, 62, "Point 3");
  entry::Caption(this, Lbl_X, "Lbl_X", 16, 88, "X(cm):");
  entry::Caption(this, Lbl_Y, "Lbl_Y", 16, 116, "Y(cm):");
  Place(this, Edit_X1, "Edit_X1", 96, 84, 96, 24);
  Place(this, Edit_Y1, "Edit_Y1", 96, 112, 96, 24);
  Place(this, Edit_X2, "Edit_X2", 202, 84, 96, 24);
  Place(this, Edit_Y2, "Edit_Y2", 202, 112, 96, 24);
  Place(this, Edit_X3, "Edit_X3", 308, 84, 96, 24);
  Place(this, Edit_Y3, "Edit_Y3", 308, 112, 96, 24);
  Place(this, RadBut_CenterPointRadius, "RadBut_CenterPointRadius", 16, 148, 250, 20);
  RadBut_CenterPointRadius->SetCaption("Center Point + Radius");
  entry::Caption(this, Lbl_Center, "Lbl_Center", 96, 174, "Center");
  entry::Caption(this, Lbl_Angle, "Lbl_Angle", 308, 174, "Angle(deg)");
  entry::Caption(this, Lbl2_X, "Lbl2_X", 16, 198, "X(cm):");
  entry::Caption(this, Lbl2_Y, "Lbl2_Y", 16, 226, "Y(cm):");
  entry::Caption(this, Lbl_Radius, "Lbl_Radius", 16, 254, "Radius(cm):");
  entry::Caption(this, Lbl_Begin, "Lbl_Begin", 222, 198, "Begin :");
  entry::Caption(this, Lbl_End, "Lbl_End", 222, 226, "End :");
  Place(this, Edit_XCenter, "Edit_XCenter", 96, 194, 96, 24);
  Place(this, Edit_YCenter, "Edit_YCenter", 96, 222, 96, 24);
  Place(this, Edit_Radius, "Edit_Radius", 96, 250, 96, 24);
  Place(this, Edit_BeginAngle, "Edit_BeginAngle", 308, 194, 96, 24);
  Place(this, Edit_EndAngle, "Edit_EndAngle", 308, 222, 96, 24);
  // The preset angles describe a full circle, so a centre and a radius are enough for one.
  Edit_BeginAngle->SetText("0.0");
  Edit_EndAngle->SetText("360.0");
  Place(this, Label2, "Label2", 16, 284, 390, 32);
  Label2->SetWordWrap(true);
  Label2->SetCaption("A full circle has 360.0 degrees. The Begin Angle is 0.0 and the End Angle is 360.0");
  Place(this, Butn_Continue, "Butn_Continue", 170, 324, 81, 28);
  Butn_Continue->SetCaption("Continue");
  Place(this, Label1, "Label1", 16, 368, 390, 16);
  Label1->SetCaption("Note : Click to clear input fields.");
  // The click handlers are assigned further down, so checking the button here does not run
  // RadBut_3Points_clickEvent; the field groups are set by hand on the next line.
  RadBut_3Points->SetChecked(true);
  // This works through Form_CircleParameters rather than this, and touches the centre fields, so
  // it has to come after the global is set and those edits are placed.
  CircleParametersAttribute->CenterPointPlusRadiusEntryInactive();

  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouse_clickEvent(s); };
  RadBut_3Points->OnClick = [this](TObject* s) { RadBut_3Points_clickEvent(s); };
  RadBut_CenterPointRadius->OnClick = [this](TObject* s) { RadBut_CenterPointRadius_clickEvent(s); };
  Butn_Continue->OnClick = [this](TObject* s) { Butn_Continue_clickEvent(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { ClickEvent(s); };
  // The labels get the same handler as the window's background, so a click on a caption clears the
  // fields too.
  for (TLabel* l : {Lbl_Point1, Lbl_Point2, Lbl_Point3, Lbl_X, Lbl_Y, Lbl_Center, Lbl2_X, Lbl2_Y, Lbl_Radius,
                    Lbl_Angle, Lbl_Begin, Lbl_End, Label2, Label1})
    l->OnClick = [this](TObject* s) { ClickEvent(s); };
}

// Switches its own six fields only. A caller changing modes must also switch the centre group off,
// or both groups would accept input.
void CircleParametersAttributeClass::ThreePointsEntryActive() {
  TRACE("CircleParametersAttributeClass::ThreePointsEntryActive");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2, w->Edit_X3, w->Edit_Y3}, true);
}

void CircleParametersAttributeClass::ThreePointsEntryInactive() {
  TRACE("CircleParametersAttributeClass::ThreePointsEntryInactive");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2, w->Edit_X3, w->Edit_Y3}, false);
}

void CircleParametersAttributeClass::CenterPointPlusRadiusEntryActive() {
  TRACE("CircleParametersAttributeClass::CenterPointPlusRadiusEntryActive");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::SetEditsActive({w->Edit_XCenter, w->Edit_YCenter, w->Edit_Radius, w->Edit_BeginAngle, w->Edit_EndAngle},
                        true);
}

void CircleParametersAttributeClass::CenterPointPlusRadiusEntryInactive() {
  TRACE("CircleParametersAttributeClass::CenterPointPlusRadiusEntryInactive");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::SetEditsActive({w->Edit_XCenter, w->Edit_YCenter, w->Edit_Radius, w->Edit_BeginAngle, w->Edit_EndAngle},
                        false);
}

// Reads all six fields before judging any, then converts and checks point by point. The object
// store is not touched until the input has passed and there is room for one more object.
void CircleParametersAttributeClass::GetThreePointsData(TForm_Zentova& f) {
  TRACE("CircleParametersAttributeClass::GetThreePointsData");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::Reader in;
  double x[3], y[3];
  TEdit* const edits[3][2] = {{w->Edit_X1, w->Edit_Y1}, {w->Edit_X2, w->Edit_Y2}, {w->Edit_X3, w->Edit_Y3}};
  for (int k = 0; k < 3; ++k) {
    x[k] = in.Read(edits[k][0]);
    y[k] = in.Read(edits[k][1]);
  }
  bool valid = in.valid;
  // The loop ends at the first point outside the work area; after a failed read it does not run at
  // all, so unusable numbers are never converted.
  for (int k = 0; k < 3 && valid; ++k) {
    entry::ToInternalAxes(f, x[k], y[k]);
    valid = entry::InWorkArea(f, x[k], y[k]);
  }
  if (!valid) {
    entry::Refuse(f, 258, 259);
    return;
  }
  if (!entry::RoomForOne()) return;
  ObjectRecord& slot = objects[f.objnum];
  // Tool diameter, depth and tap are put into the record at objnum before the arc is made, since
  // ArcUsing3Points is given only the coordinates.
  slot.tooldiameter = f.drilldiameter;
  slot.depth = entry::LineDepth(f);
  slot.tap = 0;
  DrawObject->ArcUsing3Points(x[0], y[0], x[1], y[1], x[2], y[2], false);
  if (invalidarc)
    invalidarc = false;
  else
    DrawObject->Undo();
}

// Builds the arc from centre, radius and two angles. The end points are computed here, in internal
// axes, and the finished record is appended in one step, unlike the three-point form, which fills
// its slot in place.
void CircleParametersAttributeClass::GetCenterPointPlusRadiusData(TForm_Zentova& f) {
  TRACE("CircleParametersAttributeClass::GetCenterPointPlusRadiusData");
  TForm_CircleParameters* w = Form_CircleParameters;
  entry::Reader in;
  double xc = in.Read(w->Edit_XCenter), yc = in.Read(w->Edit_YCenter);
  const double r = in.Read(w->Edit_Radius);
  double begin = in.Read(w->Edit_BeginAngle), end = in.Read(w->Edit_EndAngle);
  // Each angle is limited on its own here, which still lets through pairs such as -300 and 300;
  // their span is tested after conversion. A zero or negative radius is refused.
  bool valid = in.valid && begin >= -360 && begin <= 360 && end >= -360 && end <= 360 && r > 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (valid) {
    entry::ToInternalAxes(f, xc, yc);
    begin = f.usertoaxistdfunc(begin);
    end = f.usertoaxistdfunc(end);
    // Conversion or the typed order can leave begin above end. Converted angles of 90 and 0 become
    // 0 and 90, so the arc is that quarter turn and not the other three quarters.
    if (begin > end) std::swap(begin, end);
    // The centre and angles must already be converted here. With centre (10, 5), radius 2 and
    // converted angles 0 and 90, the start is (12, 5) and the end (10, 7).
    x1 = xc + r * std::cos(begin * ProgramPi / 180), y1 = yc + r * std::sin(begin * ProgramPi / 180);
    x2 = xc + r * std::cos(end * ProgramPi / 180), y2 = yc + r * std::sin(end * ProgramPi / 180);
    // An arc turns at most once around.
    valid = end - begin <= 360 && entry::InWorkArea(f, x1, y1) && entry::InWorkArea(f, x2, y2) &&
            entry::InWorkArea(f, xc, yc);
  }
  if (!valid) {
    entry::Refuse(f, 256, 257);
    return;
  }
  if (!entry::RoomForOne()) return;
  // The result arrives in the shared convresult, so it is copied into the record right after the
  // call, before another conversion can replace it. The 4 passed here is also the record's type;
  // the two must agree.
  Conv->UserToMachine(x1, y1, x2, y2, xc, yc, r, begin, end, 4);
  const ConvIntRecord& m = convresult.machine;
  // Starting from blankrecord gives the fields not assigned below its values instead of leftovers.
  ObjectRecord rec = blankrecord;
  rec.x1 = m.x1, rec.y1 = m.y1, rec.x2 = m.x2, rec.y2 = m.y2;
  rec.xc = m.xc, rec.yc = m.yc, rec.r = m.r, rec.ti = m.ti, rec.tf = m.tf, rec.type = 4;
  entry::AppendAndDraw(f, rec, entry::LineDepth(f), 0);
}

// Does nothing in mouse mode, where both field groups are inactive.
void TForm_CircleParameters::FocusFirstField() {
  TRACE("TForm_CircleParameters::FocusFirstField");
  if (usemouse) return;
  if (RadBut_3Points->Checked())
    Edit_X1->SetFocus();
  else
    Edit_XCenter->SetFocus();
}

// Flips usemouse instead of reading the box, so flag and tick agree only while each click runs
// this once. Leaving mouse mode wakes just the group threepointmode names; entering it silences
// both, whichever was active.
void TForm_CircleParameters::ChkBox_UseMouse_clickEvent(TObject* Sender) {
  TRACE("TForm_CircleParameters::ChkBox_UseMouse_clickEvent");
  if (usemouse) {
    usemouse = false;
    if (threepointmode)
      CircleParametersAttribute->ThreePointsEntryActive();
    else
      CircleParametersAttribute->CenterPointPlusRadiusEntryActive();
  } else {
    usemouse = true;
    CircleParametersAttribute->ThreePointsEntryInactive();
    CircleParametersAttribute->CenterPointPlusRadiusEntryInactive();
  }
  main_.drawcircle = true;
}

void TForm_CircleParameters::RadBut_3Points_clickEvent(TObject* Sender) {
  TRACE("TForm_CircleParameters::RadBut_3Points_clickEvent");
  // The mode is stored before the mouse test, so a choice made in mouse mode still counts:
  // Continue arms the matching command, and clearing Use Mouse later activates the right fields.
  threepointmode = true;
  if (usemouse) return;
  CircleParametersAttribute->CenterPointPlusRadiusEntryInactive();
  CircleParametersAttribute->ThreePointsEntryActive();
}

void TForm_CircleParameters::RadBut_CenterPointRadius_clickEvent(TObject* Sender) {
  TRACE("TForm_CircleParameters::RadBut_CenterPointRadius_clickEvent");
  // Stored first for the same reason as in the three-point handler.
  threepointmode = false;
  if (usemouse) return;
  CircleParametersAttribute->ThreePointsEntryInactive();
  CircleParametersAttribute->CenterPointPlusRadiusEntryActive();
}

void TForm_CircleParameters::Butn_Continue_clickEvent(TObject* Sender) {
  TRACE("TForm_CircleParameters::Butn_Continue_clickEvent");
  Butn_Continue_clickEventfunc();
}

// Shared by the button and the Enter key. The flags give four outcomes: with the mouse, three
// points arms drawarc and the centre form drawcircle; without it, the matching group of fields is
// read.
void TForm_CircleParameters::Butn_Continue_clickEventfunc() {
  TRACE("TForm_CircleParameters::Butn_Continue_clickEventfunc");
  // Runs before the fields are read, so it must leave their text as typed.
  entry::ReturnToMainWindow(main_, this);
  if (usemouse) {
    if (threepointmode)
      entry::ArmMouseCommand(main_, &TForm_Zentova::drawarc, Attribute->MessageTable[186]);
    else
      entry::ArmMouseCommand(main_, &TForm_Zentova::drawcircle, Attribute->MessageTable[187]);
  } else if (threepointmode) {
    CircleParametersAttribute->GetThreePointsData(main_);
  } else {
    CircleParametersAttribute->GetCenterPointPlusRadiusData(main_);
  }
}

// Enter (13) acts as Continue and Escape (27) leaves without reading anything. Key is zeroed to
// mark the press as handled; other keys pass through unchanged.
void TForm_CircleParameters::EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_CircleParameters::EnterKeyPress");
  if (Key == 13) {
    Key = 0;
    Butn_Continue_clickEventfunc();
  } else if (Key == 27) {
    Key = 0;
    entry::ReturnToMainWindow(main_, this);
  }
}

// Closing the window takes the same way back as Escape: no field is read and no command armed.
// Action keeps the value it came with.
void TForm_CircleParameters::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_CircleParameters::CloseWindowClicked");
  entry::ReturnToMainWindow(main_, this);
}

// Empties both groups, whichever is active. The preset angles 0.0 and 360.0 go as well and are not
// put back.
void TForm_CircleParameters::ClickEvent(TObject* Sender) {
  TRACE("TForm_CircleParameters::ClickEvent");
  entry::ClearEdits({Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X3, Edit_Y3, Edit_XCenter, Edit_YCenter, Edit_Radius,
                     Edit_BeginAngle, Edit_EndAngle});
  FocusFirstField();
}
