// The pocket wizard as the program starts: its values and the boxes the tests touch.
#pragma once

#include "toolpath/Pocket.h"

inline void ResetPocketWizard() {
  TForm_Pocket* p = Form_Pocket;
  static_cast<PocketParameters&>(*p) = PocketParameters();
  p->CheckBox1->SetChecked(false);
  p->CheckBox2->SetChecked(false);
  p->CheckBoxCircPockRng->SetChecked(false);
  p->CheckBoxContPockRng->SetChecked(true);
  p->CircPockRngVal = -1;
  p->ContPockRngVal = 1.0;
  p->PocketPageControl->SetActivePageIndex(0);
  p->Hide();
}
