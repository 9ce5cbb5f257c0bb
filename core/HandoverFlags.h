// The values shared with the machine-control program: four strings in the settings
// store under the program's entry, key "ztkey". "kelpar3" carries the flag word; every
// operation that changes it reads it first and changes only its own bits.
#pragma once

#include <cstdint>

#include "platform/Types.h"

class SettingsStoreService;

// Bits of the flag word.
enum : uint32_t {
  HandoverControllerStarted = 1,  // the machine-control program was started
  HandoverClicked = 2,            // CNC MILL was clicked, or the program ended
  HandoverDrawingRunning = 4,     // this program is running
  HandoverWantWindow = 8,         // bring the drawing window back
  HandoverPathSent = 16,          // "kelpar4" holds a project path
};

// The flag word last read or computed.
extern uint32_t HandoverFlags;

// The key of the hand-over values: the program's entry, then "ztkey".
String HandoverKey();

// The flag word of a "kelpar3" text: an unsigned 32-bit decimal number; a negative
// number in the signed 32-bit range stands for its bit pattern. Empty or other text
// counts as 0.
uint32_t ParseHandoverFlags(const String& text);
// The text form of the flag word: unsigned decimal.
String FormatHandoverFlags(uint32_t flags);

// Reads "kelpar3" when the key exists, into handovervalues[2] (left "0" otherwise),
// and returns whether the key was there. HandoverFlags receives the word.
bool ReadHandoverFlags(SettingsStoreService& store);
