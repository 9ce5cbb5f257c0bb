/*
 * Holds the shared state of the call trace and the state dumps, starting at depth -1.
 */
#include "core/Trace.h"

bool tracedisabled = false;
int32_t tracedepth = -1;
int32_t tracepos = 0;
const char* tracenames[TraceTableSize];
int32_t tracedepths[TraceTableSize];

String tracefilename;
bool tracefilechosen = false;
bool statedumpon = false;
bool dumpfileschosen = false;
String statedumpfiles[4];
