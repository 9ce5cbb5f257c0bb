#include "order/PersoInfo.h"

#include "platform/Trace.h"

TForm_PersoInfo* Form_PersoInfo = nullptr;

TForm_PersoInfo::TForm_PersoInfo() {
  // The window is reachable through its global while it is being made.
  Form_PersoInfo = this;
  TRACE("TForm_PersoInfo::TForm_PersoInfo");
  Hide();
}
