// Every entry from the window system into program code (events, timer ticks, menu
// clicks) runs through Guard, so that no exception ever crosses Qt's event loop: an
// exception escaping a handler is shown the way the application shows it, and the
// program goes on. One exception box at a time: an exception raised while the box of
// an earlier one is open (a timer that fails on every tick, say) is dropped, so the
// user closes one box, not a stack of them.
#pragma once

#include <exception>
#include <utility>

#include "platform/Types.h"

// Shows an exception's message (the application's exception box).
void HandleException(const String& message);
// Shows an exception's message through HandleException unless an exception box is
// already open.
void ReportException(const String& message);

template <class F>
void Guard(F&& f) noexcept {
  try {
    std::forward<F>(f)();
  } catch (const Exception& e) {
    ReportException(e.Message);
  } catch (const std::exception& e) {
    ReportException(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportException(QStringLiteral("Unknown exception"));
  }
}
