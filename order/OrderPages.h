// What the four order pages share: placing their controls and giving the main window
// back when the customer leaves them.
#pragma once

#include "platform/Vcl.h"

namespace orderpages {

// Makes a control on its parent, names it after its member and puts it in place.
template <class T>
T* Place(TWinControl* parent, T*& field, const char* name, int left, int top, int width, int height) {
  field = new T(parent);
  field->Name = name;
  field->SetBounds(left, top, width, height);
  return field;
}

template <class T>
T* PlaceText(TWinControl* parent, T*& field, const char* name, int left, int top, int width, int height,
             const String& caption) {
  Place(parent, field, name, left, top, width, height);
  field->SetCaption(caption);
  return field;
}

// The main window enabled, its timer running, and in front.
void ReturnToMainWindow();

// A text entry of the message table in the current language.
String Text(int entry);

}  // namespace orderpages
