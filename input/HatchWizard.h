// TForm_Hatch: the hatch wizard.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Hatch : public TForm {
 public:
  TForm_Hatch();
};

extern TForm_Hatch* Form_Hatch;
