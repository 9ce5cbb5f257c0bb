// Cost estimate and project transmission: the main window's handlers that are still to
// be written. Each one records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::ComputeCost1Click(TObject* Sender) { TRACE("TForm_Zentova::ComputeCost1Click"); }

void TForm_Zentova::SendFile1Click(TObject* Sender) { TRACE("TForm_Zentova::SendFile1Click"); }
