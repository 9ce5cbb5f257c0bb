// What the four order pages share: placing their controls and giving the main window
// back when the customer leaves them.
#pragma once

#include "platform/Vcl.h"

class TForm_Zentova;

namespace orderpages {

using ::Place;

template <class T>
T* PlaceText(TWinControl* parent, T*& field, const char* name, int left, int top, int width, int height,
             const String& caption) {
  Place(parent, field, name, left, top, width, height);
  field->SetCaption(caption);
  return field;
}

// The main window f enabled, its timer running, and in front.
void ReturnToMainWindow(TForm_Zentova& f);

// A text entry of the message table in the current language.
String Text(int entry);

}  // namespace orderpages
