#include "input/HatchWizard.h"

#include "platform/Trace.h"

TForm_Hatch* Form_Hatch = nullptr;

TForm_Hatch::TForm_Hatch() {
  // The window is reachable through its global while it is being made.
  Form_Hatch = this;
  TRACE("TForm_Hatch::TForm_Hatch");
  Hide();
}
