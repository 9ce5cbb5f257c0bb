#include "input/PointParameters.h"

#include "platform/Trace.h"

TForm_PointParameters* Form_PointParameters = nullptr;

TForm_PointParameters::TForm_PointParameters() {
  // The window is reachable through its global while it is being made.
  Form_PointParameters = this;
  TRACE("TForm_PointParameters::TForm_PointParameters");
  Hide();
}
