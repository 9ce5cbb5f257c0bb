// TForm_LineParameters: the line entry window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_LineParameters : public TForm {
 public:
  TForm_LineParameters();
};

extern TForm_LineParameters* Form_LineParameters;
