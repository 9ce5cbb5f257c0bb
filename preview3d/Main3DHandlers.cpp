// The 3D preview of the View menu: the main window's handlers that are still to be
// written. Each one records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::N3DRendering1Click(TObject* Sender) { TRACE("TForm_Zentova::N3DRendering1Click"); }
