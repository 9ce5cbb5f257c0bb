/*
 * Converts lengths between centimetres and the unit on display, looking up the unit at each call,
 * so a field's text must be read back under the unit it was shown in.
 */
#include "clickengine/WizardFields.h"

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace wizardfields {

String ShownLength(double cm) {
  TRACE("wizardfields::ShownLength");
  return FloatToStrF(Conv->unitmetric ? cm : cm * 0.39370078740157479763, ffFixed, 4, 3);
}

double TypedLength(const String& text) {
  TRACE("wizardfields::TypedLength");
  const double v = StrToFloat(text);
  return Conv->unitmetric ? v : v * 2.54;
}

void MarkDriving(std::initializer_list<TEdit*> fields, TEdit* driving) {
  TRACE("wizardfields::MarkDriving");
  // A driving field outside the list leaves every Tag at 0.
  for (TEdit* e : fields) e->Tag = e == driving ? 1 : 0;
}

void ReturnToMainWindow(TForm_Zentova& f) {
  TRACE("wizardfields::ReturnToMainWindow");
  // A disabled window cannot take the focus, so enabling comes first.
  f.SetEnabled(true);
  f.BringToFront();
  f.SetFocus();
}

}  // namespace wizardfields
