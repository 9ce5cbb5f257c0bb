#include "input/CircleParameters.h"

#include "platform/Trace.h"

TForm_CircleParameters* Form_CircleParameters = nullptr;

TForm_CircleParameters::TForm_CircleParameters() {
  // The window is reachable through its global while it is being made.
  Form_CircleParameters = this;
  TRACE("TForm_CircleParameters::TForm_CircleParameters");
  Hide();
}
