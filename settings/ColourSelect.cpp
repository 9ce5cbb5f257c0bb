#include "settings/ColourSelect.h"

#include "platform/Trace.h"

TForm_ColourSelect* Form_ColourSelect = nullptr;

TForm_ColourSelect::TForm_ColourSelect() {
  // The window is reachable through its global while it is being made.
  Form_ColourSelect = this;
  TRACE("TForm_ColourSelect::TForm_ColourSelect");
  Hide();
}
