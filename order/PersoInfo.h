// TForm_PersoInfo: the first order page: the customer's data.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_PersoInfo : public TForm {
 public:
  TForm_PersoInfo();
};

extern TForm_PersoInfo* Form_PersoInfo;
