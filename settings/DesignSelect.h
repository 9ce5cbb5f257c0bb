// TForm_DesignSelect: the material selection window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_DesignSelect : public TForm {
 public:
  TForm_DesignSelect();
};

extern TForm_DesignSelect* Form_DesignSelect;
