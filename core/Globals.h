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

// The machine kind offers Machine > "Smooth Rough Edges and Clean"; project files then
// restore the option.
extern uint8_t smoothedgesmode;

// The current project path was handed over to the machine-control program; the project
// commands clear it when the project changes, so that it is handed over again.
extern bool handoverfilesent;

// The stock the design is cut from: material, thickness and colour, and their texts as
// shown.
struct DesignAttributes {
  int32_t materialcolour = 0;  // -1 none, 1 to 12 the plastic colours
  String colourname;
  int32_t materialkind = 0;  // 1 plastic, 2 aluminium 6061-T6, 3 wood, 4 other, 5 aluminium 2024-T3
  String materialname;
  double materialthickness = 0;  // cm
  String thicknesstextin;
  String thicknesstextcm;
};
extern DesignAttributes currentdesign;

// 1 in every machine kind: the modified test is followed by the save prompt.
extern uint8_t asktosave;

// Makes the stores and texts above, the record arrays, the bitmaps and the unit
// converter, in their fixed order. Runs once; later calls do nothing.
void InitializeMainUnitGlobals();
