// The machine kind and the feature switches it sets at start-up.
#pragma once

#include <cstdint>

extern int32_t machinekind;  // 6 at start; 0 = diagnostic kind; >= 16 design only
extern uint8_t millingmode;
extern uint8_t lathemode;
extern uint8_t designmode;
extern uint8_t torchmode;

// 1 in every machine kind: the modified test is followed by the save prompt.
extern uint8_t asktosave;
