// TForm_Leader: the leader wizard.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Leader : public TForm {
 public:
  TForm_Leader();

  // Click step of the leader wizard (0 = waiting for the first point).
  int32_t leaderstep = 0;
};

extern TForm_Leader* Form_Leader;
