// Pieces shared by the editing steps, the drag previews and the repeat.
#pragma once

#include <cstdint>

class TForm_Zentova;

namespace edit {

// The merged rout elements: [0, mergefrontrouts) when they were put in front, else
// [mergebasetracecnt, tracecnt).
void MergedRoutRange(TForm_Zentova& f, int32_t& first, int32_t& end);
bool MergedRoutsNeedSlot(TForm_Zentova& f);
// Moves the merged rout elements by (dx, dy); a parabola that cannot be rebuilt stays.
void TranslateMergedRouts(TForm_Zentova& f, int32_t dx, int32_t dy);
// Moves every selected object (types 2 to 6) in place by (dx, dy), drawing each in red
// when asked; a parabola that cannot be rebuilt stays. True when any was selected.
bool TranslateSelected(TForm_Zentova& f, int32_t dx, int32_t dy, bool draw);
// The paste point: the clicked point, or with a typed translation (in targetx,
// targety from the origin) the drag point goes back to the base point.
void TakePastePoint(TForm_Zentova& f);
// The pointer in client pixels as a machine point.
void PointerToMachine(TForm_Zentova& f, int X, int Y, int32_t& x, int32_t& y);

struct Window;
// Marks the objects in the window (entries below objnum) and counts them.
int32_t MarkWindow(TForm_Zentova& f, const Window& w, uint8_t* mark);
int32_t CountWindow(TForm_Zentova& f, const Window& w);
// A pending copy of every selected object, appended in index order from previewstart
// on; afterwards exactly the pending copies are selected.
void AppendPendingCopies(TForm_Zentova& f);

}  // namespace edit
