// G-code import and the two exports: the main window's handlers that are still to be
// written. Each one records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::ImportGCode1Click(TObject* Sender) { TRACE("TForm_Zentova::ImportGCode1Click"); }

void TForm_Zentova::Export1Click(TObject* Sender) { TRACE("TForm_Zentova::Export1Click"); }

void TForm_Zentova::Export2Click(TObject* Sender) { TRACE("TForm_Zentova::Export2Click"); }
