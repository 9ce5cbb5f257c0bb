// Every entry from the window system into program code (events, timer ticks, menu
// clicks) runs through Guard, so that no exception ever crosses Qt's event loop: an
// exception escaping a handler is shown the way the application shows it, and the
// program goes on.
#pragma once

#include <exception>
#include <utility>

#include "platform/Types.h"

// Shows an exception's message (the application's exception box).
void HandleException(const String& message);

template <class F>
void Guard(F&& f) noexcept {
  try {
    std::forward<F>(f)();
  } catch (const Exception& e) {
    HandleException(e.Message);
  } catch (const std::exception& e) {
    HandleException(QString::fromUtf8(e.what()));
  } catch (...) {
    HandleException(QStringLiteral("Unknown exception"));
  }
}
