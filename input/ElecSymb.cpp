#include "input/ElecSymb.h"

#include "platform/Trace.h"

TForm_ElecSymb* Form_ElecSymb = nullptr;

TForm_ElecSymb::TForm_ElecSymb() {
  // The window is reachable through its global while it is being made.
  Form_ElecSymb = this;
  TRACE("TForm_ElecSymb::TForm_ElecSymb");
  Hide();
}
