// The undo ring: ten levels, each a full copy of the drawing and the toolpath with their
// counts, the rout links and the last-result marks. A push goes to the next level; an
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

void CopyRecords(ObjectRecord* to, const ObjectRecord* from) {
  std::memcpy(to, from, sizeof(ObjectRecord) * MaxObjects);
}

template <typename T>
void CopySide(T* to, const T* from) {
  std::memcpy(to, from, sizeof(T) * MaxObjects);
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
  undoblank[s] = 0;
  OwnUndoLevel(s);
  CopyRecords(undoobjects[s], objects);
  f->undoobjnum[s] = f->objnum;
  CopyRecords(undorouts[s], routs);
  f->undotracecnt[s] = f->tracecnt;
  CopySide(undorouted[s], routed);
  CopySide(undoroutindex[s], routindex);
  CopySide(undolastresult[s], lastresult);
}

void DrawObjectClass::FillUndoRing() {
  TRACE("DrawObjectClass::FillUndoRing");
  ZentovaMainState* f = MainState;
  // Every level takes level 1's arrays, written once.
  for (int s = 1; s < UndoLevels; ++s) ShareUndoLevel(s, 0);
  CopyRecords(undoobjects[0], objects);
  CopyRecords(undorouts[0], routs);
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
    CopyRecords(objects, undoobjects[sp]);
    CopyRecords(routs, undorouts[sp]);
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
