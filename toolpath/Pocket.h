// TForm_Pocket: the pocket wizard.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Pocket : public TForm {
 public:
  TForm_Pocket();

  // What the automatic-offset command does on its next clicks (-1 automatic offset,
  // 0..13 the wizard tools, 15 background picture placement).
  int32_t WizardToolCode = -1;
  // Lathe contour-of-revolution parameters.
  double DepthRoughContRev = 0;
  double DepthFinishContRev = 0;
  double OutMatClearContRev = 0;
  double NumFinishPass = 0;
};

extern TForm_Pocket* Form_Pocket;
