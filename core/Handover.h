// The controller hand-over: four string values shared with the external machine-control
// program in the per-user settings store: "kelpar1" the main window's Left, "kelpar2"
// its Top, "kelpar3" the hand-over flags in decimal, "kelpar4" the handed-over project
// path or "none".
#pragma once

#include <cstdint>

#include "platform/Types.h"

class SettingsStoreService;

// Bits of the flag word. Every operation that changes it reads it first and changes
// only its own bits.
enum : uint32_t {
  HandoverControllerStarted = 1,  // the machine-control program was started
  HandoverClicked = 2,            // CNC MILL was clicked, or the program ended
  HandoverDrawingRunning = 4,     // this program is running
  HandoverWantWindow = 8,         // bring the drawing window back
  HandoverPathSent = 16,          // "kelpar4" holds a project path
};

// The flag word last read or computed. Whether the values were written (at start-up or
// by the CNC MILL button; the timer polls them only then), the poll count and whether
// CNC MILL minimised the window are in core/Globals.h.
extern uint32_t HandoverFlags;

// The flag word of a "kelpar3" text: an unsigned 32-bit decimal number; a negative
// number in the signed 32-bit range stands for its bit pattern. Empty or other text
// counts as 0.
uint32_t ParseHandoverFlags(const String& text);
// The text form of the flag word: unsigned decimal.
String FormatHandoverFlags(uint32_t flags);

// Reads "kelpar3" when the key exists, into handovervalues[2] (left "0" otherwise),
// and returns whether the key was there. HandoverFlags receives the word.
bool ReadHandoverFlags(SettingsStoreService& store);

// The key of the four values.
String HandoverKey();

// A hand-over value as an integer: decimal digits with an optional sign; anything else
// (empty, text, out of range) counts as 0.
int32_t HandoverInteger(const String& text);

// Reads the four values into handovervalues when the key exists; returns whether it did.
// A missing value reads as empty.
bool ReadHandoverValues();

// ReadHandoverValues for the timer's poll: the store is read only where it may have
// changed since the poll last read it (as the system tells); otherwise the values and
// the answer that read gave are given again.
bool PollHandoverValues();

// The exit's hand-over: the drawing-sent bit set, the start-up and path bits cleared,
// "kelpar4" "none"; written only when the key exists.
void WriteExitHandover();
