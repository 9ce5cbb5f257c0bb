// Where the call trace and the state dumps are written when the user asks for them.
#pragma once

#include "platform/Types.h"

// Diagnostic files of the trace and the state dumps.
extern String tracefilename;
extern bool tracefilechosen;
extern bool statedumpon;
extern bool dumpfileschosen;
// Click-start, click-end, key-start and key-end dump files.
extern String statedumpfiles[4];

#include <cstdio>

// Writes the trace table below tracepos with the mouse and timer runs folded.
void WriteTraceText(FILE* out);
// Key I: empties the trace table; the depth stays that of the caller.
void ClearTrace();
