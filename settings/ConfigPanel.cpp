#include "settings/ConfigPanel.h"

#include "platform/Trace.h"

TForm_ConfigPanel* Form_ConfigPanel = nullptr;

TForm_ConfigPanel::TForm_ConfigPanel() {
  // The window is reachable through its global while it is being made.
  Form_ConfigPanel = this;
  TRACE("TForm_ConfigPanel::TForm_ConfigPanel");
  Hide();
}
