// The main window's input handlers that belong to the wizards and the repeat of the last
// transform, still to be written: each records itself in the call trace and does nothing
// else.
#include "input/Input.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"

namespace input {
void DrawContinuousOnClickEvent(TObject* Sender) { TRACE("input::DrawContinuousOnClickEvent"); }

void HatchOnClickEvent(TObject* Sender) { TRACE("input::HatchOnClickEvent"); }
}  // namespace input
