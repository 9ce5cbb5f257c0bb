// The work area: the two presets in each unit, the size range a typed size must lie in,
// the size applied with its extent on screen, and the menu mark of the size in force.
#pragma once

#include "model/WorkPreset.h"
#include "platform/Types.h"

class TForm_Zentova;

// 1 to 10000 cm, or 0.4 to 4000 in.
bool WorkSizeInRange(double v, bool metric);
// workwidth and workheight := the custom size; the extent in pixels; a full repaint.
void ApplyWorkSize(TForm_Zentova* f);
// The extent of the work area on screen from the size in force and the scale.
void ComputeWorkPixels(TForm_Zentova* f);
// Checks the preset item the size in force matches (MatchingWorkPreset), or the custom
// item with a caption of the size.
void CheckWorkAreaPreset(TForm_Zentova* f);
// Applies a preset with its menu mark, as the two preset items do.
void ApplyWorkPreset(TForm_Zentova* f, const WorkPreset& preset);
