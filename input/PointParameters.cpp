/*
 * Takes the position of a point object from two typed fields or passes the placing to the mouse.
 * Both the button and Enter run the same routine, which first returns to the main window, then
 * arms the mouse command or reads, checks and converts the position and appends a record. The
 * check box switches between the two ways and sets the edits active or inactive to match.
 */
#include "input/PointParameters.h"

#include "input/EntryWindows.h"
#include "model/Conv.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

TForm_PointParameters* Form_PointParameters = nullptr;
static PointParametersAttributeClass pointattributes;
// Points to a static object, so it needs no allocation; the methods behind it still require
// Form_PointParameters to be set.
PointParametersAttributeClass* PointParametersAttribute = &pointattributes;

TForm_PointParameters::TForm_PointParameters(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_PointParameters = this;
  TRACE("TForm_PointParameters::TForm_PointParameters");
  Hide();
  SetCaption("Point Parameters");
  SetClientWidth(260);
  SetClientHeight(220);
  Place(this, ChkBox_UseMouse, "ChkBox_UseMouse", 16, 10, 150, 20);
  ChkBox_UseMouse->SetCaption("Use Mouse");
  entry::Caption(this, Label1, "Lbl_Point1", 110, 44, "Point");
  entry::Caption(this, Label2, "Lbl_X", 16, 70, "X(cm):");
  entry::Caption(this, Label3, "Lbl_Y", 16, 98, "Y(cm):");
  Place(this, Edit_X1, "Edit_X1", 110, 66, 90, 24);
  Place(this, Edit_Y1, "Edit_Y1", 110, 94, 90, 24);
  Place(this, Butn_Continue, "Butn_Continue", 90, 136, 81, 28);
  Butn_Continue->SetCaption("Continue");
  Place(this, Label_Note, "Label_Note", 16, 184, 230, 16);
  Label_Note->SetCaption("Note : Click to clear input fields.");

  // Wired last, since the control pointers are usable only after the controls have been placed.
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouseClickEvent(s); };
  Butn_Continue->OnClick = [this](TObject* s) { Butn_ContinueClickEvent(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { ClickEvent(s); };
  // Labels receive their own clicks, so they share the form's handler and clear the fields too.
  for (TLabel* l : {Label1, Label2, Label3, Label_Note}) l->OnClick = [this](TObject* s) { ClickEvent(s); };
}

void PointParametersAttributeClass::PointEntryActive() {
  TRACE("PointParametersAttributeClass::PointEntryActive");
  entry::SetEditsActive({Form_PointParameters->Edit_X1, Form_PointParameters->Edit_Y1}, true);
}

void PointParametersAttributeClass::PointEntryInactive() {
  TRACE("PointParametersAttributeClass::PointEntryInactive");
  entry::SetEditsActive({Form_PointParameters->Edit_X1, Form_PointParameters->Edit_Y1}, false);
}

void TForm_PointParameters::ChkBox_UseMouseClickEvent(TObject* Sender) {
  TRACE("TForm_PointParameters::ChkBox_UseMouseClickEvent");
  // Flipped, not read from the box: from the initial false, one click gives mouse mode and a
  // second gives typed entry again.
  usemouse = !usemouse;
  if (usemouse)
    PointParametersAttribute->PointEntryInactive();
  else
    PointParametersAttribute->PointEntryActive();
}

void TForm_PointParameters::Butn_ContinueClickEvent(TObject* Sender) {
  TRACE("TForm_PointParameters::Butn_ContinueClickEvent");
  Butn_ContinueClickEventfunc();
}

void TForm_PointParameters::Butn_ContinueClickEventfunc() {
  TRACE("TForm_PointParameters::Butn_ContinueClickEventfunc");
  TForm_Zentova& f = main_;
  // The edits are read after this call, so returning to the main window must leave the controls
  // and their text in place. Continue, Escape and closing the window all pass true here.
  entry::ReturnToMainWindow(main_, this, true);
  if (usemouse) {
    entry::ArmMouseCommand(main_, &TForm_Zentova::drawpoint, Attribute->MessageTable[182]);
    return;
  }
  entry::Reader in;
  double x = in.Read(Edit_X1), y = in.Read(Edit_Y1);
  // Conversion comes before the work area test, which is made on the converted position. After a
  // failed read both are skipped, as the || below stops at the first true operand.
  if (in.valid) entry::ToInternalAxes(f, x, y);
  if (!in.valid || !entry::InWorkArea(f, x, y)) {
    entry::Refuse(f, 244, 245);
    return;
  }
  // Checked before the conversion and the append, so a full table leaves the objects unchanged.
  if (!entry::RoomForOne()) return;
  // The same position is given as both ends, with zeros for the values a point does not use. The
  // result arrives in the shared convresult, so it has to be copied out before another conversion
  // runs.
  Conv->UserToMachine(x, y, x, y, 0, 0, 0, 0, 0, 6);
  // Starting from blankrecord gives the fields not set here their blank values.
  ObjectRecord rec = blankrecord;
  // A point is stored with its two ends equal: machine x of 500 gives x1 = x2 = 500, and y
  // likewise.
  rec.x1 = rec.x2 = convresult.machine.x1;
  rec.y1 = rec.y2 = convresult.machine.y1;
  rec.type = 6;
  // Never a keep-out object: the depth is the depth of cut.
  entry::AppendAndDraw(f, rec, f.depthofcut, f.tapnumber);
}

void TForm_PointParameters::EnterKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_PointParameters::EnterKeyPress");
  if (Key == 13) {
    Key = 0;
    Butn_ContinueClickEventfunc();
  } else if (Key == 27) {
    // Cleared so the VCL treats Escape as handled; no point is added on this way out.
    Key = 0;
    entry::ReturnToMainWindow(main_, this, true);
  }
}

void TForm_PointParameters::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_PointParameters::CloseWindowClicked");
  entry::ReturnToMainWindow(main_, this, true);
}

void TForm_PointParameters::ClickEvent(TObject* Sender) {
  TRACE("TForm_PointParameters::ClickEvent");
  entry::ClearEdits({Edit_X1, Edit_Y1});
  // Typing can start again at X straight after clearing, but only when typed entry is in use.
  if (!usemouse) Edit_X1->SetFocus();
}
