// TForm_ManualPageSetup: the page setup window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ManualPageSetup : public TForm {
 public:
  TForm_ManualPageSetup();
};

extern TForm_ManualPageSetup* Form_ManualPageSetup;
