// Small helpers the configuration window's operations share: the looks of an edit, the
// copies between twin controls and the number texts of the window.
#pragma once

#include "platform/Vcl.h"

namespace configcontrols {

constexpr double InchPerCm = 0.3937007874015748;

// Placing a control with its caption or text at its design place.
template <class T>
T* PlaceText(TWinControl* parent, T*& field, const char* name, int left, int top, int width, int height,
             const String& text) {
  Place(parent, field, name, left, top, width, height);
  field->SetCaption(text);
  return field;
}

// Locked: disabled and greyed, with the given text. Open: enabled and white.
void LockEdit(TEdit* e, const String& text);
void OpenEdit(TEdit* e, const String& text);
// Text, then colour, then enabled state.
void FullCopy(TEdit* from, TEdit* to);

// A depth in the display unit: fixed 6/4 in centimetres, 7/5 in inches.
String DepthText(double cm, bool metric);
// A depth that follows the material, as its locked edit shows it: "0.4" in centimetres,
// "0.157" in inches.
String LinkedDepthText(double cm, bool metric);
// A work size in the display unit, fixed 5/1.
String SizeText(double v);
// A rate in the display unit, fixed 5/3.
String RateText(double cmpermin, bool metric);
// A tool diameter in the display unit: fixed 6/8 in centimetres, 7/8 in inches.
String DiameterText(double cm, bool metric);

}  // namespace configcontrols
