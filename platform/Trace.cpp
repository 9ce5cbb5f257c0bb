/*
 * Defines the single shared copy of the trace's switch, counters and table.
 */
#include "platform/Trace.h"

bool tracedisabled = false;
int32_t tracedepth = -1;
int32_t tracepos = 0;
const char* tracenames[TraceTableSize];
int32_t tracedepths[TraceTableSize];
