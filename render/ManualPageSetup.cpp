#include "render/ManualPageSetup.h"

#include "platform/Trace.h"

TForm_ManualPageSetup* Form_ManualPageSetup = nullptr;

TForm_ManualPageSetup::TForm_ManualPageSetup() {
  // The window is reachable through its global while it is being made.
  Form_ManualPageSetup = this;
  TRACE("TForm_ManualPageSetup::TForm_ManualPageSetup");
  Hide();
}
