// TForm_ColourSelect: the colour selection window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_ColourSelect : public TForm {
 public:
  TForm_ColourSelect();
};

extern TForm_ColourSelect* Form_ColourSelect;
