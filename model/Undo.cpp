// The undo ring: ten levels, each a full copy of the drawing and the toolpath with their
// counts, the rout links and the last-result marks. A push goes to the next level; an
// undo restores the level before the newest and fills the undone level with the oldest
// one, so the ring keeps no redo and never wraps back to newer states.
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

}  // namespace

void DrawObjectClass::Undo() {
  TRACE("DrawObjectClass::Undo");
  ZentovaMainState* f = MainState;
  int k = f->undolevel + 1;
  if (k > UndoLevels || k < 1) k = 1;
  f->undolevel = k;
  const int s = Slot(k);
  CopyRecords(undoobjects[s], objects);
  f->undoobjnum[s] = f->objnum;
  CopyRecords(undorouts[s], routs);
  f->undotracecnt[s] = f->tracecnt;
  CopySide(undorouted[s], routed);
  CopySide(undoroutindex[s], routindex);
  CopySide(undolastresult[s], lastresult);
}

void ZentovaMainState::UndoClkfunc() {
  TRACE("TForm_Zentova::UndoClkfunc");
  if (mergesel) return;
  if (undolevel < 1 || undolevel > UndoLevels) {
    FullRepaint();
    return;
  }
  const int k = undolevel;
  const int p = k == 1 ? UndoLevels : k - 1;
  const int n = k == UndoLevels ? 1 : k + 1;
  const int sk = Slot(k), sp = Slot(p), sn = Slot(n);

  CopyRecords(objects, undoobjects[sp]);
  CopyRecords(undoobjects[sk], undoobjects[sn]);
  objnum = undoobjnum[sp];
  undoobjnum[sk] = undoobjnum[sn];

  CopyRecords(routs, undorouts[sp]);
  tracecnt = undotracecnt[sp];
  CopySide(routed, undorouted[sp]);
  CopyRecords(undorouts[sk], undorouts[sn]);
  undotracecnt[sk] = undotracecnt[sn];
  CopySide(undorouted[sk], undorouted[sn]);

  CopySide(routindex, undoroutindex[sp]);
  CopySide(undoroutindex[sk], undoroutindex[sn]);

  CopySide(lastresult, undolastresult[sp]);
  CopySide(undolastresult[sk], undolastresult[sn]);

  undolevel = p;
  FullRepaint();
}
