// TForm_Text: the text wizard.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Text : public TForm {
 public:
  TForm_Text();
};

extern TForm_Text* Form_Text;
