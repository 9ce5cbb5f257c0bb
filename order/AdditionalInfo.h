// TForm_AdditionalInfo: the second order page: additional information.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_AdditionalInfo : public TForm {
 public:
  TForm_AdditionalInfo();
};

extern TForm_AdditionalInfo* Form_AdditionalInfo;
