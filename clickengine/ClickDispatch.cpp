// The click machine of the drawing area: every left click advances the armed command.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::MseDwnClkEventfunc(int X, int Y) { TRACE("TForm_Zentova::MseDwnClkEventfunc"); }
