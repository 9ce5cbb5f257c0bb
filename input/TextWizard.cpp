#include "input/TextWizard.h"

#include "platform/Trace.h"

TForm_Text* Form_Text = nullptr;

TForm_Text::TForm_Text() {
  // The window is reachable through its global while it is being made.
  Form_Text = this;
  TRACE("TForm_Text::TForm_Text");
  Hide();
}
