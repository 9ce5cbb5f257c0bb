// The controller hand-over: four string values shared with the external machine-control
// program in the per-user settings store: "kelpar1" the main window's Left, "kelpar2"
// its Top, "kelpar3" the hand-over flags in decimal, "kelpar4" the handed-over project
// path or "none".
#pragma once

#include <cstdint>

#include "platform/Types.h"

// Bits of the hand-over flags.
enum : int32_t {
  HandoverControllerStarted = 1,
  HandoverDrawingSent = 2,
  HandoverStartup4 = 4,
  HandoverWantWindow = 8,
  HandoverHasPath = 16,
};

extern int32_t HandoverFlags;
// The values were written (at start-up or by the CNC MILL button); the timer polls them
// only while this is set.
extern bool handoverwritten;
extern int32_t handoverpollcount;

// The key of the four values.
String HandoverKey();

// A hand-over value as an integer: decimal digits with an optional sign; anything else
// (empty, text, out of range) counts as 0.
int32_t HandoverInteger(const String& text);

// Reads the four values into handovervalues when the key exists; returns whether it did.
// A missing value reads as empty.
bool ReadHandoverValues();

// The exit's hand-over: the drawing-sent bit set, the start-up and path bits cleared,
// "kelpar4" "none"; written only when the key exists.
void WriteExitHandover();
