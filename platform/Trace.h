// The call trace: while it is on, every function of the program's classes records its
// qualified name and nesting depth on entry in a table of 100,000 entries. The record is
// inline, so with the trace off it costs one test on entry and one on the way out.
#pragma once

#include <cstdint>

constexpr int TraceTableSize = 100000;

extern bool tracedisabled;              // 1 = the trace is off
extern int32_t tracedepth;              // current nesting depth, -1 outside every function
extern int32_t tracepos;                // next entry; counts on past the table until wrapped
extern const char* tracenames[TraceTableSize];
extern int32_t tracedepths[TraceTableSize];

// Records one function for as long as it runs.
class TraceScope {
 public:
  explicit TraceScope(const char* name) noexcept : on_(!tracedisabled) {
    if (!on_) return;
    ++tracedepth;
    if (tracepos >= 0 && tracepos < TraceTableSize) {
      tracenames[tracepos] = name;
      tracedepths[tracepos] = tracedepth;
    }
    if (tracepos < INT32_MAX) ++tracepos;
  }
  ~TraceScope() {
    if (on_) --tracedepth;
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  bool on_;
};

// First statement of every function: TRACE("ClassName::Method");
#define TRACE(name) TraceScope trace_scope_(name)
