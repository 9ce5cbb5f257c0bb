// The machine kind and the feature switches it sets at start-up.
#pragma once

#include <cstdint>

extern int32_t machinekind;  // 6 at start; 0 = diagnostic kind; FirstDesignKind and up design only

// The first of the design-only machine kinds: every kind from here on draws and prints
// but does not machine.
constexpr int32_t FirstDesignKind = 16;
extern uint8_t millingmode;
extern uint8_t lathemode;
extern uint8_t designmode;
extern uint8_t torchmode;

// The milling kind with the torch on cuts a kerf with a plasma torch, and says so.
inline bool PlasmaWording() { return millingmode && !lathemode && torchmode; }

// The machine kind offers Machine > "Smooth Rough Edges and Clean"; project files then
// restore the option.
extern uint8_t smoothedgesmode;

// 1 in every machine kind: the modified test is followed by the save prompt.
extern uint8_t asktosave;

// Features every machine kind offers (1): File > Print Setup and Print are enabled,
// File > Export .DXF is captioned and enabled, View > 3D Rendering opens the 3D window,
// File > Import G-Code reads G-code files.
extern uint8_t printmode;
extern uint8_t dxfexportmode;
extern uint8_t render3dmode;
extern uint8_t gcodeimportmode;
