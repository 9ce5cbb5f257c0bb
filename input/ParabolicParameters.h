// TForm_ParabolicParameters: the parabola entry window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ParabolicParameters : public TForm {
 public:
  TForm_ParabolicParameters();
};

extern TForm_ParabolicParameters* Form_ParabolicParameters;
