#include "platform/Dispatch.h"

namespace {
// Set while an exception box is open; the box runs its own event loop, in which timer
// ticks and other events keep arriving.
bool exceptionBoxOpen = false;
}  // namespace

void ReportException(const String& message) {
  if (exceptionBoxOpen) return;
  struct Open {
    Open() { exceptionBoxOpen = true; }
    ~Open() { exceptionBoxOpen = false; }
  } open;
  HandleException(message);
}
