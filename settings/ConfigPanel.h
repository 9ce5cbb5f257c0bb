// TForm_ConfigPanel: the configuration panel.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ConfigPanel : public TForm {
 public:
  TForm_ConfigPanel();
};

extern TForm_ConfigPanel* Form_ConfigPanel;
