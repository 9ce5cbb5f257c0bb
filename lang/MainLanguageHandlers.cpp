// The Language menu: the main window's handlers that are still to be written. Each one
// records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::English1Click(TObject* Sender) { TRACE("TForm_Zentova::English1Click"); }

void TForm_Zentova::French1Click(TObject* Sender) { TRACE("TForm_Zentova::French1Click"); }

void TForm_Zentova::Spanish1Click(TObject* Sender) { TRACE("TForm_Zentova::Spanish1Click"); }
