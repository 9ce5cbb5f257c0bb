// The main window's input handlers that belong to the wizards and the repeat of the last
// transform, still to be written: each records itself in the call trace and does nothing
// else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::DrawContinuousOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawContinuousOnClickEvent"); }


void TForm_Zentova::HatchOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::HatchOnClickEvent"); }
