// The configuration window's notice that the current settings differ from the saved
// ones, for the windows that change a setting outside the configuration window.
#include "settings/Settings.h"
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "settings/ConfigPanel.h"

namespace settings {
void settingsnotsavedfunc() {
  TRACE("settings::settingsnotsavedfunc");
  if (Form_ConfigPanel) Form_ConfigPanel->savesettingtext(false);
}
}  // namespace settings
