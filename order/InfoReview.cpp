#include "order/InfoReview.h"

#include "platform/Trace.h"

TForm_InfoReview* Form_InfoReview = nullptr;

TForm_InfoReview::TForm_InfoReview() {
  // The window is reachable through its global while it is being made.
  Form_InfoReview = this;
  TRACE("TForm_InfoReview::TForm_InfoReview");
  Hide();
}
