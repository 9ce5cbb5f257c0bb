// The automatic-offset command's next tool lives in the pocket wizard; the main window
// sets it here.
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "toolpath/Pocket.h"

void TForm_Zentova::SetWizardToolCode(int32_t code) {
  TRACE("TForm_Zentova::SetWizardToolCode");
  if (Form_Pocket) Form_Pocket->WizardToolCode = code;
}
