#include "order/AdditionalInfo.h"

#include "platform/Trace.h"

TForm_AdditionalInfo* Form_AdditionalInfo = nullptr;

TForm_AdditionalInfo::TForm_AdditionalInfo() {
  // The window is reachable through its global while it is being made.
  Form_AdditionalInfo = this;
  TRACE("TForm_AdditionalInfo::TForm_AdditionalInfo");
  Hide();
}
