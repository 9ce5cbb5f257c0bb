// The undo ring: ten levels, each a full copy of the drawing and the toolpath with their
// counts, the rout links and the last-result marks. A push goes to the next level; an
// undo restores the level before the newest and fills the undone level with the oldest
// one, so the ring keeps no redo and never wraps back to newer states.
#include <cstring>

#include "core/Trace.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "render/DrawObject.h"
#include "render/ZentovaAttribute.h"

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

void Repaint(TForm_Zentova* f) {
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
}

}  // namespace

void DrawObjectClass::Undo() {
  TRACE("DrawObjectClass::Undo");
  TForm_Zentova* f = Form_Zentova;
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

void TForm_Zentova::UndoClkfunc() {
  TRACE("TForm_Zentova::UndoClkfunc");
  if (mergesel) return;
  if (undolevel < 1 || undolevel > UndoLevels) {
    Repaint(this);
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
  Repaint(this);
}

void TForm_Zentova::Undo2Click(TObject* Sender) {
  TRACE("TForm_Zentova::Undo2Click");
  UndoClkfunc();
}
