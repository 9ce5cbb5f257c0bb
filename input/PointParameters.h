// TForm_PointParameters: the point entry window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_PointParameters : public TForm {
 public:
  TForm_PointParameters();
};

extern TForm_PointParameters* Form_PointParameters;
