// TForm_InfoReview: the fourth order page: review.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_InfoReview : public TForm {
 public:
  TForm_InfoReview();
};

extern TForm_InfoReview* Form_InfoReview;
