// TForm_CircleParameters: the circle and arc entry window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_CircleParameters : public TForm {
 public:
  TForm_CircleParameters();
};

extern TForm_CircleParameters* Form_CircleParameters;
