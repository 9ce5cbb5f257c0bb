// Process-wide texts and switches made once before the windows exist.
#pragma once

#include "model/MachineKind.h"
#include "platform/Types.h"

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

// The current project path was handed over to the machine-control program; the project
// commands clear it when the project changes, so that it is handed over again.
extern bool handoverfilesent;

// The hand-over values were written by the start-up write or by a CNC MILL click; the
// timer polls them only while this is set.
extern bool handoverwritten;
// Timer ticks since the last poll of the hand-over values; a click resets it too.
extern int32_t handoverpollcount;
// A CNC MILL click minimised the main window; the poll restores only such a window and
// clears this when it does.
extern bool handoverminimised;

// Makes the stores and texts above, the record arrays, the bitmaps and the unit
// converter, in their fixed order. Runs once; later calls do nothing.
void InitializeMainUnitGlobals();
// Releases, in the reverse order, the texts and the rout-line table it made, when the
// message loop returns normally (the program's own exits end the process before).
void FinalizeMainUnitGlobals();

// 1 while the running command has its first point placed and the mouse-move handler
// draws a rubber band from it; the timer's first paint waits for it to clear.
extern bool rubberbandlive;
// The timer's scroll redraw ran within the last ticks (counted in scrollredrawticks).
extern bool scrollredrawlatch;
extern int32_t scrollredrawticks;
// Ticks in a row that found nothing to do; after two the timer rests until the next event.
extern int32_t quietticks;
