#include "input/LeaderWizard.h"

#include "platform/Trace.h"

TForm_Leader* Form_Leader = nullptr;

TForm_Leader::TForm_Leader() {
  // The window is reachable through its global while it is being made.
  Form_Leader = this;
  TRACE("TForm_Leader::TForm_Leader");
  Hide();
}
