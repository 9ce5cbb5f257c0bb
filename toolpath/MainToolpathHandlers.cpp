// The machining parameters of the Machine menu: the main window's handlers that are
// still to be written. Each one records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "toolpath/Pocket.h"

void TForm_Zentova::MachineMenuClicked(TObject* Sender) { TRACE("TForm_Zentova::MachineMenuClicked"); }

void TForm_Zentova::DrillDiameter04763cm1Click(TObject* Sender) { TRACE("TForm_Zentova::DrillDiameter04763cm1Click"); }

void TForm_Zentova::DepthofCut500cm1Click(TObject* Sender) { TRACE("TForm_Zentova::DepthofCut500cm1Click"); }

void TForm_Zentova::none1Click(TObject* Sender) { TRACE("TForm_Zentova::none1Click"); }

void TForm_Zentova::Tap11Click(TObject* Sender) { TRACE("TForm_Zentova::Tap11Click"); }

void TForm_Zentova::Tap21Click(TObject* Sender) { TRACE("TForm_Zentova::Tap21Click"); }

void TForm_Zentova::Tap31Click(TObject* Sender) { TRACE("TForm_Zentova::Tap31Click"); }

void TForm_Zentova::Tap41Click(TObject* Sender) { TRACE("TForm_Zentova::Tap41Click"); }

void TForm_Zentova::Tap51Click(TObject* Sender) { TRACE("TForm_Zentova::Tap51Click"); }

void TForm_Zentova::Tap61Click(TObject* Sender) { TRACE("TForm_Zentova::Tap61Click"); }

void TForm_Zentova::Tap71Click(TObject* Sender) { TRACE("TForm_Zentova::Tap71Click"); }

void TForm_Zentova::Tap81Click(TObject* Sender) { TRACE("TForm_Zentova::Tap81Click"); }

void TForm_Zentova::Tap91Click(TObject* Sender) { TRACE("TForm_Zentova::Tap91Click"); }

void TForm_Zentova::Tap101Click(TObject* Sender) { TRACE("TForm_Zentova::Tap101Click"); }

void TForm_Zentova::Tap111Click(TObject* Sender) { TRACE("TForm_Zentova::Tap111Click"); }

void TForm_Zentova::Tap121Click(TObject* Sender) { TRACE("TForm_Zentova::Tap121Click"); }

void TForm_Zentova::Tap131Click(TObject* Sender) { TRACE("TForm_Zentova::Tap131Click"); }

void TForm_Zentova::Tap141Click(TObject* Sender) { TRACE("TForm_Zentova::Tap141Click"); }

void TForm_Zentova::Tap151Click(TObject* Sender) { TRACE("TForm_Zentova::Tap151Click"); }

void TForm_Zentova::Tap161Click(TObject* Sender) { TRACE("TForm_Zentova::Tap161Click"); }

void TForm_Zentova::Tap171Click(TObject* Sender) { TRACE("TForm_Zentova::Tap171Click"); }

void TForm_Zentova::Tap181Click(TObject* Sender) { TRACE("TForm_Zentova::Tap181Click"); }

void TForm_Zentova::SmoothEdges1Click(TObject* Sender) { TRACE("TForm_Zentova::SmoothEdges1Click"); }

int32_t TForm_Zentova::wizardtoolcodefunc() {
  TRACE("TForm_Zentova::wizardtoolcodefunc");
  return Form_Pocket ? Form_Pocket->WizardToolCode : -1;
}
