// TForm_InputParameter: the Input Parameters window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_InputParameter : public TForm {
 public:
  TForm_InputParameter();
};

extern TForm_InputParameter* Form_InputParameter;
