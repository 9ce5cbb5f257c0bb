#include "input/InputParameter.h"

#include "platform/Trace.h"

TForm_InputParameter* Form_InputParameter = nullptr;

TForm_InputParameter::TForm_InputParameter() {
  // The window is reachable through its global while it is being made.
  Form_InputParameter = this;
  TRACE("TForm_InputParameter::TForm_InputParameter");
  Hide();
}
