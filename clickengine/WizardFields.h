// What the text and leader wizards share: their lengths shown and typed in the current
// unit, the driving field among the size fields, and the way back to the main window.
#pragma once

#include <initializer_list>

#include "platform/Vcl.h"

class TForm_Zentova;

namespace wizardfields {

// A length in cm as the fields show it: fixed, 4 significant digits and 3 decimals, in
// inches when the imperial unit is on.
String ShownLength(double cm);
// A typed length in cm (inches times 2.54); a text that is not a number raises the
// conversion error.
double TypedLength(const String& text);
// The field that was clicked or entered drives the others: its Tag 1, theirs 0.
void MarkDriving(std::initializer_list<TEdit*> fields, TEdit* driving);
// The main window f enabled, in front and focused.
void ReturnToMainWindow(TForm_Zentova& f);

}  // namespace wizardfields
