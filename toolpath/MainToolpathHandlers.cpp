// The automatic-offset command's wizard tool, read by the main window.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "toolpath/Pocket.h"

int32_t TForm_Zentova::wizardtoolcodefunc() {
  TRACE("TForm_Zentova::wizardtoolcodefunc");
  return Form_Pocket ? Form_Pocket->WizardToolCode : -1;
}
