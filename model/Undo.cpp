// The undo ring: ten levels, each the drawing and the toolpath with their counts (their
// records in blocks shared between levels where they are the same), the rout links and
// the last-result marks. A push goes to the next level; an
// undo restores the level before the newest and fills the undone level with the oldest
// one, so the ring keeps no redo and never wraps back to newer states.
#include <algorithm>
#include <cstring>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Repaint.h"
#include "model/Stores.h"
#include "model/DrawObject.h"

namespace {

// Writes only the pages that differ: a level's side arrays mostly hold what they are
// given already (an import's levels, all links -1 and marks 0; a click's push), and pages
// never written cost no memory.
template <typename T>
void CopySide(T* to, const T* from) {
  constexpr std::size_t page = 4096 / sizeof(T);
  for (std::size_t i = 0; i < MaxObjects; i += page) {
    const std::size_t bytes = sizeof(T) * std::min<std::size_t>(page, MaxObjects - i);
    if (std::memcmp(to + i, from + i, bytes) != 0) std::memcpy(to + i, from + i, bytes);
  }
}

// Level k (1 to 10) lives at index k - 1.
int Slot(int level) { return level - 1; }

// Slot to takes what slot from holds; the records are shared, not copied.
void CopyLevel(int to, int from) {
  undoblank[to] = undoblank[from];
  if (undoblank[from]) return;
  ShareUndoLevel(to, from);
  CopySide(undorouted[to], undorouted[from]);
  CopySide(undoroutindex[to], undoroutindex[from]);
  CopySide(undolastresult[to], undolastresult[from]);
}

}  // namespace

void DrawObjectClass::Undo() {
  TRACE("DrawObjectClass::Undo");
  ZentovaMainState* f = MainState;
  int k = f->undolevel + 1;
  if (k > UndoLevels || k < 1) k = 1;
  f->undolevel = k;
  const int s = Slot(k);
  // The level before, written by the last push, shares all but the blocks this change
  // made.
  const int before = k == 1 ? Slot(UndoLevels) : Slot(k - 1);
  WriteUndoRecords(s, objects, routs, undoblank[before] ? -1 : before);
  undoblank[s] = 0;
  f->undoobjnum[s] = f->objnum;
  f->undotracecnt[s] = f->tracecnt;
  CopySide(undorouted[s], routed);
  CopySide(undoroutindex[s], routindex);
  CopySide(undolastresult[s], lastresult);
}

void DrawObjectClass::FillUndoRing() {
  TRACE("DrawObjectClass::FillUndoRing");
  ZentovaMainState* f = MainState;
  // Every level takes level 1's records, written once.
  WriteUndoRecords(0, objects, routs, -1);
  for (int s = 1; s < UndoLevels; ++s) ShareUndoLevel(s, 0);
  for (int s = 0; s < UndoLevels; ++s) {
    undoblank[s] = 0;
    f->undoobjnum[s] = f->objnum;
    f->undotracecnt[s] = f->tracecnt;
    CopySide(undorouted[s], routed);
    CopySide(undoroutindex[s], routindex);
    CopySide(undolastresult[s], lastresult);
  }
}

void ZentovaMainState::UndoClkfunc() {
  TRACE("ZentovaMainState::UndoClkfunc");
  if (mergesel) return;
  if (undolevel < 1 || undolevel > UndoLevels) {
    FullRepaint();
    return;
  }
  const int k = undolevel;
  const int p = k == 1 ? UndoLevels : k - 1;
  const int n = k == UndoLevels ? 1 : k + 1;
  const int sk = Slot(k), sp = Slot(p), sn = Slot(n);

  if (undoblank[sp]) {
    std::fill(objects, objects + MaxObjects, blankrecord);
    std::fill(routs, routs + MaxObjects, blankrecord);
    std::fill(routed, routed + MaxObjects, uint8_t{0});
    std::fill(routindex, routindex + MaxObjects, int32_t{-1});
    std::fill(lastresult, lastresult + MaxObjects, uint8_t{0});
  } else {
    ReadUndoRecords(sp, objects, routs);
    CopySide(routed, undorouted[sp]);
    CopySide(routindex, undoroutindex[sp]);
    CopySide(lastresult, undolastresult[sp]);
  }
  objnum = undoobjnum[sp];
  tracecnt = undotracecnt[sp];
  CopyLevel(sk, sn);
  undoobjnum[sk] = undoobjnum[sn];
  undotracecnt[sk] = undotracecnt[sn];

  undolevel = p;
  FullRepaint();
}
