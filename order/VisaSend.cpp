#include "order/VisaSend.h"

#include "platform/Trace.h"

TForm_VisaSend* Form_VisaSend = nullptr;

TForm_VisaSend::TForm_VisaSend() {
  // The window is reachable through its global while it is being made.
  Form_VisaSend = this;
  TRACE("TForm_VisaSend::TForm_VisaSend");
  Hide();
}
