/*
 * Closes the gap in the parallel store arrays when an entry is removed, and tells whether more
 * entries would fit. Both removals read their count from the main state, ignore an index outside
 * it, shift the arrays down and lower the count last. Object removal leaves the links in routed
 * and routindex as they are; rout removal moves them when asked.
 */
#include "model/Compute.h"

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "model/Messages.h"

ComputeClass* Compute = nullptr;

void ComputeClass::DeleteObjectFromArray(int32_t i) {
  TRACE("ComputeClass::DeleteObjectFromArray");
  ZentovaMainState* f = MainState;
  const int32_t n = f->objnum;
  if (i < 0 || i >= n) return;
  // These arrays share one index, so they must shift together. With n = 5 and i = 1, entries 2 to
  // 4 move to 1 to 3.
  for (int32_t j = i; j < n - 1; ++j) {
    objects[j] = objects[j + 1];
    selected[j] = selected[j + 1];
    copyset[j] = copyset[j + 1];
    lastresult[j] = lastresult[j + 1];
    repeatresult[j] = repeatresult[j + 1];
  }
  // The vacated last entry takes the free slot after it; at full capacity there is
  // none, and it becomes a blank slot.
  const int32_t last = n - 1;
  if (n < MaxObjects) {
    objects[last] = objects[n];
    selected[last] = selected[n];
    copyset[last] = copyset[n];
    lastresult[last] = lastresult[n];
    repeatresult[last] = repeatresult[n];
  } else {
    objects[last] = blankrecord;
    selected[last] = copyset[last] = lastresult[last] = repeatresult[last] = 0;
  }
  f->objnum = n - 1;
}

void ComputeClass::DeleteRoutObjectFromArray(int32_t ri, int32_t obj, bool fixrefs) {
  TRACE("ComputeClass::DeleteRoutObjectFromArray");
  ZentovaMainState* f = MainState;
  const int32_t t = f->tracecnt;
  if (ri < 0 || ri >= t) return;
  for (int32_t j = ri; j < t - 1; ++j) routs[j] = routs[j + 1];
  routs[t - 1] = t < MaxObjects ? routs[t] : blankrecord;
  if (fixrefs && obj >= 0) {
    const int32_t n = f->objnum;
    for (int32_t j = obj; j < n && j < MaxObjects; ++j) routed[j] = j + 1 < MaxObjects ? routed[j + 1] : 0;
    for (int32_t j = obj; j < n && j < MaxObjects; ++j) routindex[j] = j + 1 < MaxObjects ? routindex[j + 1] : -1;
    // Runs after the shift, so the removed object's own link is already overwritten. With ri = 3 a
    // link of 5 becomes 4, while -1 stays.
    for (int32_t j = 0; j < n && j < MaxObjects; ++j)
      if (routindex[j] > ri) routindex[j] -= 1;
  }
  f->tracecnt = t - 1;
}

bool ComputeClass::RoomInStores(int32_t objectsNeeded, int32_t routsNeeded) {
  TRACE("ComputeClass::RoomInStores");
  ZentovaMainState* f = MainState;
  // Summed in 64 bits, so a huge request cannot wrap round and pass the test.
  const int64_t objs = static_cast<int64_t>(f->objnum) + objectsNeeded;
  const int64_t rts = static_cast<int64_t>(f->tracecnt) + routsNeeded;
  if (objs <= MaxObjects && rts <= MaxObjects) return true;
  Beep();
  ShowMessage(MessageTable[415]);
  f->refreshrequest = true;
  return false;
}

void ComputeClass::endofmousemove() { TRACE("ComputeClass::endofmousemove"); }

void ComputeClass::endoftimer() { TRACE("ComputeClass::endoftimer"); }
