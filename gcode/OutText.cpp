/*
 * Formats text and passes it on in blocks; the first failed write is remembered, and later blocks
 * are dropped instead of written.
 */
#include "gcode/OutText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/Trace.h"

void OutText::Put(const char* s) {
  TRACE("OutText::Put");
  Put(s, std::strlen(s));
}

void OutText::Printf(const char* fmt, ...) {
  TRACE("OutText::Printf");
  // The program runs in the C numeric locale, so "%f" writes a point.
  char local[512];
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vsnprintf(local, sizeof local, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof local) {
    Put(local, static_cast<std::size_t>(n));
    return;
  }
  // One byte more for the terminator, which Put then leaves out.
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  // Started again, because the first vsnprintf used up the argument list.
  va_start(ap, fmt);
  std::vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  Put(big.data(), static_cast<std::size_t>(n));
}

bool OutText::Flush() {
  TRACE("OutText::Flush");
  if (!writer_) return !failed_;
  if (!buffer_.empty() && !failed_) {
    if (!writer_(buffer_.data(), buffer_.size())) failed_ = true;
  }
  buffer_.clear();
  return !failed_;
}
