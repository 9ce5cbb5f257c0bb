// TForm_ElecSymb: the symbol wizard.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ElecSymb : public TForm {
 public:
  TForm_ElecSymb();
};

extern TForm_ElecSymb* Form_ElecSymb;
