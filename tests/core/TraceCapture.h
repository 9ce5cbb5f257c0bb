// Switches the call trace on for the life of the object, from an empty table, and tells
// which functions ran. The trace's previous state comes back afterwards.
#pragma once

#include <cstring>

#include "platform/Trace.h"

class TraceCapture {
 public:
  TraceCapture() : disabled_(tracedisabled), pos_(tracepos), depth_(tracedepth) {
    tracedisabled = false;
    Clear();
  }
  ~TraceCapture() {
    tracedisabled = disabled_;
    tracepos = pos_;
    tracedepth = depth_;
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  void Clear() {
    tracepos = 0;
    tracedepth = -1;
  }
  // The number of functions recorded since the last Clear.
  int Count() const { return tracepos < TraceTableSize ? tracepos : TraceTableSize; }
  bool Saw(const char* name) const {
    for (int i = 0; i < Count(); ++i)
      if (std::strcmp(tracenames[i], name) == 0) return true;
    return false;
  }

 private:
  bool disabled_;
  int32_t pos_;
  int32_t depth_;
};
