#include "toolpath/Pocket.h"

#include "platform/Trace.h"

TForm_Pocket* Form_Pocket = nullptr;

TForm_Pocket::TForm_Pocket() {
  // The window is reachable through its global while it is being made.
  Form_Pocket = this;
  TRACE("TForm_Pocket::TForm_Pocket");
  Hide();
}
