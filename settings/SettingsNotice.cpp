// The configuration window's notice that the current settings differ from the saved
// ones, for the windows that change a setting outside the configuration window.
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "settings/ConfigPanel.h"

void TForm_Zentova::settingsnotsavedfunc() {
  TRACE("TForm_Zentova::settingsnotsavedfunc");
  if (Form_ConfigPanel) Form_ConfigPanel->savesettingtext(false);
}
