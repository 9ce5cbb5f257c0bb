// Process-wide texts and switches made once before the windows exist.
#pragma once

#include "platform/Types.h"

constexpr int MaxRoutLines = 100000;

// Version and title texts.
extern String versionstring;   // "1.1.74.6"
extern String producttext;     // "CAD-CAM"
extern String registrytitle;   // names the program's entry in the settings store; never changed
extern String editiontitle;    // rewritten per machine kind at start-up
extern String drillcaption;    // the tool word of several messages ("Drill Diameter")
extern String depthcaption;    // "Depth of Cut and "
extern String tippadding;      // 89 blanks appended to TIP prompts

// Controller hand-over: the four value names and their values.
extern String handovernames[4];
extern String handovervalues[4];

// The command-line text exactly as given (without the program's own name).
extern String commandlinefile;

// The buffered rout-script lines of one chain (G-code export, cost estimate).
extern String* routlinetable;

// Machine kind and the switches it sets at start-up.
extern int32_t machinekind;  // 6 at start; 0 = diagnostic kind; >= 16 design only
extern uint8_t millingmode;
extern uint8_t lathemode;
extern uint8_t designmode;
extern uint8_t torchmode;

// 1 in every machine kind: the modified test is followed by the save prompt.
extern uint8_t asktosave;

// Makes the stores and texts above, the record arrays, the bitmaps and the unit
// converter, in their fixed order. Runs once; later calls do nothing.
void InitializeMainUnitGlobals();
