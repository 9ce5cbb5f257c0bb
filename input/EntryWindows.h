// What the four point entry windows (circle, line, parabola, point) share: giving the
// main window back, arming the mouse command, reading the fields, the work-area test,
// the refusal box and the appending of the typed object.
#pragma once

#include <initializer_list>

#include "core/Zentova1.h"
#include "model/ObjectRecord.h"
#include "platform/Vcl.h"

namespace entry {

// Hides the window and enables the main window in front; with focus also gives it the
// keyboard focus.
void ReturnToMainWindow(TForm_Zentova& f, TForm* window, bool focus = false);

// Use Mouse: arms the window's command flag with the clear list of the entry windows and
// sets the TIP; no ESC runs.
void ArmMouseCommand(TForm_Zentova& f, bool TForm_Zentova::*flag, const String& tip);

// A caption placed on the window.
TLabel* Caption(TWinControl* parent, TLabel*& field, const char* name, int left, int top, const char* text);

// Enables the edits (window colour, focus on the first) or disables them (inactive
// colour).
void SetEditsActive(std::initializer_list<TEdit*> edits, bool active);
void ClearEdits(std::initializer_list<TEdit*> edits);

// Reads the fields of one entry in order: an empty field makes the entry invalid and
// reads as 0; a text that is not a number raises the conversion error.
struct Reader {
  bool valid = true;
  double Read(TEdit* edit);
};

// A point (selected unit, internal axes) lies in the work area, edges included.
bool InWorkArea(const TForm_Zentova& f, double x, double y);
// The point from the user's axes to the internal axes.
void ToInternalAxes(TForm_Zentova& f, double& x, double& y);

// The refusal box of an entry (text and caption entries of the message table).
void Refuse(TForm_Zentova& f, int text, int caption);

// Room for one more object; otherwise the stores' refusal has been shown.
bool RoomForOne();

// Appends rec (machine units) with the current tool, the given depth and tap, draws it
// and pushes an undo level.
void AppendAndDraw(TForm_Zentova& f, ObjectRecord rec, double depth, int32_t tap);

// The depth of a typed line or circle: keep-out when Keep Out of Routing is on.
double LineDepth(const TForm_Zentova& f);

}  // namespace entry
