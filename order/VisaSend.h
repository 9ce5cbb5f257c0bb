// TForm_VisaSend: the third order page: payment and sending.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_VisaSend : public TForm {
 public:
  TForm_VisaSend();
};

extern TForm_VisaSend* Form_VisaSend;
