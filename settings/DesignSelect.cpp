#include "settings/DesignSelect.h"

#include "platform/Trace.h"

TForm_DesignSelect* Form_DesignSelect = nullptr;

TForm_DesignSelect::TForm_DesignSelect() {
  // The window is reachable through its global while it is being made.
  Form_DesignSelect = this;
  TRACE("TForm_DesignSelect::TForm_DesignSelect");
  Hide();
}
