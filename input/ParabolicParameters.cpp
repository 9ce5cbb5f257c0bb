#include "input/ParabolicParameters.h"

#include "platform/Trace.h"

TForm_ParabolicParameters* Form_ParabolicParameters = nullptr;

TForm_ParabolicParameters::TForm_ParabolicParameters() {
  // The window is reachable through its global while it is being made.
  Form_ParabolicParameters = this;
  TRACE("TForm_ParabolicParameters::TForm_ParabolicParameters");
  Hide();
}
