#include "input/LineParameters.h"

#include "platform/Trace.h"

TForm_LineParameters* Form_LineParameters = nullptr;

TForm_LineParameters::TForm_LineParameters() {
  // The window is reachable through its global while it is being made.
  Form_LineParameters = this;
  TRACE("TForm_LineParameters::TForm_LineParameters");
  Hide();
}
