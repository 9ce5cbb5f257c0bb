/*
 * Holds the steps that the point, line, circle and parabola entry windows have in common. A typed
 * entry is read with a Reader, turned to the internal axes, tested against the work area and
 * handed to AppendAndDraw(), which stores it at the end of the object list and draws it. An entry
 * made with the mouse only arms a command flag. The drawing state lives in the main window passed
 * to each call and in the global object store.
 */
#include "input/Input.h"
#include "input/EntryWindows.h"

#include "input/CircleParameters.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/CommandFlags.h"
#include "model/Conv.h"
#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace entry {

void ReturnToMainWindow(TForm_Zentova& f, TForm* window, bool focus) {
  TRACE("entry::ReturnToMainWindow");
  window->Hide();
  // The main window must be enabled again before it can take the focus, since the Draw menu
  // disables it when it opens an entry window.
  f.SetEnabled(true);
  f.BringToFront();
  if (focus) f.SetFocus();
}

void ArmMouseCommand(TForm_Zentova& f, bool TForm_Zentova::*flag, const String& tip) {
  TRACE("entry::ArmMouseCommand");
  ClearCommandFlags(f, MouseCommands | CommandSteps | OriginSteps);
  // Set after the clearing, so that the flag survives even when it belongs to one of the cleared
  // groups.
  f.*flag = true;
  f.StaticText4->SetCaption(tip);
}

TLabel* Caption(TWinControl* parent, TLabel*& field, const char* name, int left, int top, const char* text) {
  TRACE("entry::Caption");
  Place(parent, field, name, left, top, 110, 16);
  field->SetCaption(text);
  return field;
}

void SetEditsActive(std::initializer_list<TEdit*> edits, bool active) {
  TRACE("entry::SetEditsActive");
  for (TEdit* e : edits) {
    e->SetEnabled(active);
    e->SetColor(active ? clWindow : clInactiveCaption);
  }
  // The focus comes after the loop because a disabled edit cannot take it.
  if (active && edits.size() > 0) (*edits.begin())->SetFocus();
}

void ClearEdits(std::initializer_list<TEdit*> edits) {
  TRACE("entry::ClearEdits");
  for (TEdit* e : edits) e->SetText(String());
}

double Reader::Read(TEdit* edit) {
  TRACE("entry::Reader::Read");
  const String text = edit->Text();
  if (text.isEmpty()) {
    // Nothing here sets valid back to true, so one empty field spoils the whole entry; each entry
    // needs a fresh Reader.
    valid = false;
    return 0;
  }
  return StrToFloat(text);
}

bool InWorkArea(const TForm_Zentova& f, double x, double y) {
  TRACE("entry::InWorkArea");
  return x >= 0 && x <= f.workwidth && y >= 0 && y <= f.workheight;
}

void ToInternalAxes(TForm_Zentova& f, double& x, double& y) {
  TRACE("entry::ToInternalAxes");
  x = f.usertoaxisxdfunc(x);
  y = f.usertoaxisydfunc(y);
}

void Refuse(TForm_Zentova& f, int text, int caption) {
  TRACE("entry::Refuse");
  MessageBox(Attribute->MessageTable[text], Attribute->MessageTable[caption], MB_OK);
  f.refreshrequest = true;
}

bool RoomForOne() {
  TRACE("entry::RoomForOne");
  return Compute->RoomInStores(1);
}

// Does no room test of its own: RoomForOne() has to succeed first, or the write at objnum could
// land past the store.
void AppendAndDraw(TForm_Zentova& f, ObjectRecord rec, double depth, int32_t tap) {
  TRACE("entry::AppendAndDraw");
  rec.tooldiameter = f.drilldiameter;
  rec.depth = depth;
  rec.tap = tap;
  const int32_t i = f.objnum;
  objects[i] = rec;
  // The count is raised before the drawing call, so the new object already belongs to the list
  // when it is drawn.
  f.objnum = i + 1;
  switch (rec.type) {
    case 3: DrawObject->Linefunc(i); break;
    case 4: DrawObject->Circlefunc(i); break;
    case 6: DrawObject->Pointfunc(i); break;
    // Every type other than 3, 4 and 6 is drawn as a spline.
    default: DrawObject->Splinefunc(i); break;
  }
  DrawObject->Undo();
}

double LineDepth(const TForm_Zentova& f) {
  TRACE("entry::LineDepth");
  return f.keepout ? KeepOutDepth : f.depthofcut;
}

}  // namespace entry

namespace input {
void entryunitlabelsfunc(TForm_Zentova& f) {
  TRACE("input::entryunitlabelsfunc");
  const bool metric = Conv->unitmetric;
  const String x = metric ? "X(cm):" : "X(in):";
  const String y = metric ? "Y(cm):" : "Y(in):";
  TForm_PointParameters* point = Form_PointParameters;
  TForm_LineParameters* line = Form_LineParameters;
  TForm_CircleParameters* circle = Form_CircleParameters;
  TForm_ParabolicParameters* parabola = Form_ParabolicParameters;
  // Each window is tested for null, so the unit can be switched before all four have been made.
  if (point) {
    point->Label2->SetCaption(x);
    point->Label3->SetCaption(y);
  }
  if (line) {
    for (TLabel* l : {line->Lbl_X, line->Label1}) l->SetCaption(x);
    for (TLabel* l : {line->Lbl_Y, line->Label2}) l->SetCaption(y);
  }
  if (circle) {
    for (TLabel* l : {circle->Lbl_X, circle->Lbl2_X}) l->SetCaption(x);
    for (TLabel* l : {circle->Lbl_Y, circle->Lbl2_Y}) l->SetCaption(y);
  }
  if (parabola) {
    parabola->Label4->SetCaption(x);
    parabola->Label5->SetCaption(y);
  }
}
}  // namespace input
