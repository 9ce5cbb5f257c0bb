// The keyboard commands' shared names: the diagnostic letter keys, the places in the
// zoom window's saved command flags, the state-dump files and the ESC step-back.
#pragma once

#include "platform/Types.h"

class TForm_Zentova;

enum : Word { KeyC = 67, KeyI = 73, KeyT = 84 };

// Places in savedcmdflags: breakseg, breaksegsel, mirrorseg, mirrorsegsel, copyseg,
// copysegsel, pasteseg, eraseseg, drawpoint, drawline, ...
enum : int { SavedCopyseg = 4, SavedDrawline = 9 };

// The state-dump files, in the order of statedumpfiles.
enum : int { DumpClickStart = 0, DumpClickEnd = 1, DumpKeyStart = 2, DumpKeyEnd = 3 };

// ESC's step back of the running command to its first step: the rules that hold, in
// order, then the first ending that applies.
void EscStepBack(TForm_Zentova* f);

// The marks of the running command's points (green crosses) drawn over the drawing.
void DrawMarks(TForm_Zentova* f);
