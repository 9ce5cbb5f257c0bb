/*
 * Takes a parabola either as three typed points or by handing the work to the mouse. The
 * constructor builds the window and wires its events; Enter and the Continue button meet in one
 * routine, which goes back to the main window and then arms the mouse command or reads the six
 * edits. The typed path checks the points before it writes to the shared objects table. The
 * horizontal choice is kept in the main window, not here.
 */
#include "input/ParabolicParameters.h"

#include "input/EntryWindows.h"
#include "model/ConstructionFlags.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

TForm_ParabolicParameters* Form_ParabolicParameters = nullptr;
static ParabolicParametersAttributeClass parabolaattributes;
// The helper is a static object, so this pointer is valid before a window exists, but its methods
// go through Form_ParabolicParameters and need the window to have been built.
ParabolicParametersAttributeClass* ParabolicParametersAttribute = &parabolaattributes;

TForm_ParabolicParameters::TForm_ParabolicParameters(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_ParabolicParameters = this;
  TRACE("TForm_ParabolicParameters::TForm_ParabolicParameters");
  Hide();
  SetCaption("Parabolic Parameters");
  SetClientWidth(420);
  SetClientHeight(240);
  Place(this, ChkBox_UseMouse, "ChkBox_UseMouse", 16, 10, 150, 20);
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Place(this, CheckBox1HoriPara, "CheckBox1HoriPara", 200, 10, 200, 20);
  CheckBox1HoriPara->SetCaption("Horizontal Parabola");
  entry::Caption(this, Label1, "Lbl_Point1", 110, 44, "Point 1");
  entry::Caption(this, Label2, "Lbl_Point2", 210, 44, "Point 2");
  entry::Caption(this, Label3, "Lbl_Point3", 310, 44, "Point 3");
  entry::Caption(this, Label4, "Lbl_X", 16, 70, "X(cm):");
  entry::Caption(this, Label5, "Lbl_Y", 16, 98, "Y(cm):");
  // One column per point, 100 pixels apart: the edits start at 110, 210 and 310 and are 90 wide,
  // so the last ends at 400 inside the client width of 420.
  Place(this, Edit_X1, "Edit_X1", 110, 66, 90, 24);
  Place(this, Edit_Y1, "Edit_Y1", 110, 94, 90, 24);
  Place(this, Edit_X2, "Edit_X2", 210, 66, 90, 24);
  Place(this, Edit_Y2, "Edit_Y2", 210, 94, 90, 24);
  Place(this, Edit_X3, "Edit_X3", 310, 66, 90, 24);
  Place(this, Edit_Y3, "Edit_Y3", 310, 94, 90, 24);
  Place(this, Butn_Continue, "Butn_Continue", 170, 140, 81, 28);
  Butn_Continue->SetCaption("Continue");
  Place(this, Label_Note, "Label_Note", 16, 190, 390, 16);
  Label_Note->SetCaption("Note : Click to clear input fields.");

  // The handlers are attached after the controls are placed, because these assignments go through
  // the control pointers.
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouseClickEvent(s); };
  CheckBox1HoriPara->OnClick = [this](TObject* s) { ChkBox_HoriParabolaClickEvent(s); };
  Butn_Continue->OnClick = [this](TObject* s) { Butn_ContinueClickEvent(s); };
  // The key is passed on by reference, so that EnterKeyPress can set it to 0 for the caller.
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { ClickEvent(s); };
  // A click on a label goes to the label and not to the form, so the labels need the same handler
  // for the whole background to clear the fields.
  for (TLabel* l : {Label1, Label2, Label3, Label4, Label5, Label_Note})
    l->OnClick = [this](TObject* s) { ClickEvent(s); };
}

void ParabolicParametersAttributeClass::ThreePointsEntryActive() {
  TRACE("ParabolicParametersAttributeClass::ThreePointsEntryActive");
  TForm_ParabolicParameters* w = Form_ParabolicParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2, w->Edit_X3, w->Edit_Y3}, true);
}

void ParabolicParametersAttributeClass::ThreePointsEntryInactive() {
  TRACE("ParabolicParametersAttributeClass::ThreePointsEntryInactive");
  TForm_ParabolicParameters* w = Form_ParabolicParameters;
  entry::SetEditsActive({w->Edit_X1, w->Edit_Y1, w->Edit_X2, w->Edit_Y2, w->Edit_X3, w->Edit_Y3}, false);
}

// Builds a parabola from the six edits. A bad number or a point outside the work area refuses the
// whole entry before the objects table is touched.
void ParabolicParametersAttributeClass::GetThreePointsData(TForm_Zentova& f) {
  TRACE("ParabolicParametersAttributeClass::GetThreePointsData");
  TForm_ParabolicParameters* w = Form_ParabolicParameters;
  entry::Reader in;
  double x[3], y[3];
  TEdit* const edits[3][2] = {{w->Edit_X1, w->Edit_Y1}, {w->Edit_X2, w->Edit_Y2}, {w->Edit_X3, w->Edit_Y3}};
  for (int k = 0; k < 3; ++k) {
    x[k] = in.Read(edits[k][0]);
    y[k] = in.Read(edits[k][1]);
  }
  bool valid = in.valid;
  // Stops at the first point that fails: if point 2 is outside, the loop ends after k = 1 and
  // point 3 is not converted.
  for (int k = 0; k < 3 && valid; ++k) {
    entry::ToInternalAxes(f, x[k], y[k]);
    valid = entry::InWorkArea(f, x[k], y[k]);
  }
  if (!valid) {
    entry::Refuse(f, 262, 263);
    return;
  }
  // Must come before the slot is taken, since objects is indexed with objnum, the next free place.
  if (!entry::RoomForOne()) return;
  // Never a keep-out object: the depth is the depth of cut.
  ObjectRecord& slot = objects[f.objnum];
  // The tool diameter, depth and tap are set in the slot beforehand, because the build call below
  // receives only the points and two flags.
  slot.tooldiameter = f.drilldiameter;
  slot.depth = f.depthofcut;
  slot.tap = 0;
  DrawObject->SpineUsing3Points(x[0], y[0], x[1], y[1], x[2], y[2], false, f.horizontalparabola);
  // The build reports failure through this global. It is cleared here so that the next entry does
  // not see an old failure, and nothing is drawn.
  if (invalidparabola) {
    invalidparabola = false;
    return;
  }
  // The index is taken after the build: with objnum gone from 5 to 6, it names slot 5, the one
  // filled above.
  DrawObject->Splinefunc(f.objnum - 1);
  DrawObject->Undo();
}

void TForm_ParabolicParameters::ChkBox_UseMouseClickEvent(TObject* Sender) {
  TRACE("TForm_ParabolicParameters::ChkBox_UseMouseClickEvent");
  // The flag starts false and flips with each click event, so the first click selects the mouse
  // and turns the edits off.
  usemouse = !usemouse;
  if (usemouse)
    ParabolicParametersAttribute->ThreePointsEntryInactive();
  else
    ParabolicParametersAttribute->ThreePointsEntryActive();
}

// GetThreePointsData reads this flag only on Continue, so the box may be changed before or after
// the points are typed.
void TForm_ParabolicParameters::ChkBox_HoriParabolaClickEvent(TObject* Sender) {
  TRACE("TForm_ParabolicParameters::ChkBox_HoriParabolaClickEvent");
  // A change from code fires this too: the flag always follows the box.
  main_.horizontalparabola = CheckBox1HoriPara->Checked();
}

void TForm_ParabolicParameters::Butn_ContinueClickEvent(TObject* Sender) {
  TRACE("TForm_ParabolicParameters::Butn_ContinueClickEvent");
  Butn_ContinueClickEventfunc();
}

void TForm_ParabolicParameters::Butn_ContinueClickEventfunc() {
  TRACE("TForm_ParabolicParameters::Butn_ContinueClickEventfunc");
  entry::ReturnToMainWindow(main_, this);
  // In mouse mode the typed fields are ignored; tangent2pts only selects which message accompanies
  // the command.
  if (usemouse)
    entry::ArmMouseCommand(main_, &TForm_Zentova::drawspline,
                           Attribute->MessageTable[main_.tangent2pts ? 246 : 190]);
  else
    ParabolicParametersAttribute->GetThreePointsData(main_);
}

void TForm_ParabolicParameters::EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_ParabolicParameters::EnterKeyPress");
  if (Key == 13) {
    // Setting the key to 0 marks it as handled, so the VCL does not process it further. Enter acts
    // as Continue, Escape leaves without reading the fields.
    Key = 0;
    Butn_ContinueClickEventfunc();
  } else if (Key == 27) {
    Key = 0;
    entry::ReturnToMainWindow(main_, this);
  }
}

void TForm_ParabolicParameters::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_ParabolicParameters::CloseWindowClicked");
  entry::ReturnToMainWindow(main_, this);
}

void TForm_ParabolicParameters::ClickEvent(TObject* Sender) {
  TRACE("TForm_ParabolicParameters::ClickEvent");
  entry::ClearEdits({Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X3, Edit_Y3});
  // In mouse mode the edits are inactive, so the focus is left where it is.
  if (!usemouse) Edit_X1->SetFocus();
}
