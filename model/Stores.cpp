#include "model/Stores.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <new>
#include <thread>
#include <vector>

#include "platform/Pages.h"

ObjectRecord* objects = nullptr;
ObjectRecord* savedobjects = nullptr;
ObjectRecord* backupobjects = nullptr;
ObjectRecord* routworkrecords = nullptr;
ObjectRecord* routs = nullptr;
ObjectRecord* transmitrecords = nullptr;
ObjectRecord* savedrouts = nullptr;
ObjectRecord* backuprouts = nullptr;
ObjectRecord* undoobjects[UndoLevels] = {};
ObjectRecord* undorouts[UndoLevels] = {};

namespace {
// The arrays behind the undo levels, one pair per level; undoobjects and undorouts point
// into them.
ObjectRecord* undoobjectarrays[UndoLevels] = {};
ObjectRecord* undoroutarrays[UndoLevels] = {};

// Points slot s of view at one of arrays that no slot points at, when another slot points
// at the same array as s. There always is one: ten slots, ten arrays, two of the slots on
// one array.
void Own(ObjectRecord* (&view)[UndoLevels], ObjectRecord* const (&arrays)[UndoLevels], int s) {
  auto used = [&](const ObjectRecord* a) { return std::find(std::begin(view), std::end(view), a) != std::end(view); };
  bool shared = false;
  for (int t = 0; t < UndoLevels; ++t) shared = shared || (t != s && view[t] == view[s]);
  if (!shared) return;
  for (ObjectRecord* a : arrays) {
    if (used(a)) continue;
    view[s] = a;
    return;
  }
}
}  // namespace

void OwnUndoLevel(int s) {
  Own(undoobjects, undoobjectarrays, s);
  Own(undorouts, undoroutarrays, s);
}

void ShareUndoLevel(int to, int from) {
  undoobjects[to] = undoobjects[from];
  undorouts[to] = undorouts[from];
}

uint8_t routed[MaxObjects];
int32_t routindex[MaxObjects];
uint8_t selected[MaxObjects];
uint8_t copyset[MaxObjects];
uint8_t lastresult[MaxObjects];
uint8_t repeatresult[MaxObjects];
uint8_t revcontour[MaxObjects];
uint8_t chainvisited[MaxObjects];
uint8_t todraw[MaxObjects];
uint8_t todrawprint[MaxObjects];

uint8_t undorouted[UndoLevels][MaxObjects];
int32_t undoroutindex[UndoLevels][MaxObjects];
uint8_t undolastresult[UndoLevels][MaxObjects];
uint8_t undoblank[UndoLevels] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

ObjectRecord UndoObject(int s, int32_t i) { return undoblank[s] ? blankrecord : undoobjects[s][i]; }
ObjectRecord UndoRout(int s, int32_t i) { return undoblank[s] ? blankrecord : undorouts[s][i]; }
uint8_t UndoRouted(int s, int32_t i) { return undoblank[s] ? 0 : undorouted[s][i]; }
int32_t UndoRoutIndex(int s, int32_t i) { return undoblank[s] ? -1 : undoroutindex[s][i]; }
uint8_t UndoLastResult(int s, int32_t i) { return undoblank[s] ? 0 : undolastresult[s][i]; }

namespace {

constexpr std::size_t StoreBytes = sizeof(ObjectRecord) * MaxObjects;

// The stores are as AllocateRecordStores made them: no clear has run since.
bool storesasmade = false;

}  // namespace

void ClearDrawingStores(int32_t used) {
  used = std::clamp(used, 0, MaxObjects);
  // The first full clear finds the stores as they were made, not yet written: the side
  // arrays that are blank when zero keep their zero pages from the kernel. The record
  // stores are written, cut into slices filled by several threads at once: the first
  // touch of the pages is most of the cost. (Mapping blank records over them instead
  // would save their memory until used, but leave them on small pages, which slows every
  // later command over a large drawing.)
  const bool asmade = storesasmade && used == MaxObjects;
  storesasmade = false;
  std::vector<std::function<void()>> jobs;
  std::size_t bytes = 0;
  auto fill = [&](auto* first, auto* last, auto value) {
    const std::ptrdiff_t n = last - first, slice = std::max<std::ptrdiff_t>(1, MaxObjects / 4);
    bytes += static_cast<std::size_t>(n) * sizeof(value);
    for (std::ptrdiff_t k = 0; k < n; k += slice)
      jobs.push_back([=] { std::fill(first + k, first + std::min(n, k + slice), value); });
  };
  std::fill(std::begin(undoblank), std::end(undoblank), uint8_t{1});
  for (ObjectRecord* store : {objects, savedobjects, routworkrecords, routs, savedrouts})
    fill(store, store + used, blankrecord);
  for (uint8_t* side : {routed, selected, copyset, lastresult, repeatresult, revcontour, chainvisited})
    if (!asmade || !ZeroPages(side, MaxObjects)) fill(side, side + used, uint8_t{0});
  fill(routindex, routindex + used, int32_t{-1});
  fill(todraw, todraw + used, uint8_t{1});
  fill(todrawprint, todrawprint + used, uint8_t{1});
  // Threads pay off from a quarter of the five record stores on: below, starting them
  // costs more than the writing (the side arrays alone take a few milliseconds).
  constexpr std::size_t ThreadedBytes = 5 * sizeof(ObjectRecord) * (MaxObjects / 4);
  const unsigned threads =
      bytes < ThreadedBytes ? 1u : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t j; (j = next.fetch_add(1)) < jobs.size();) jobs[j]();
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
}

namespace {

// A store of zero pages from the kernel, on huge-page boundaries and marked for huge pages:
// untouched it costs no memory, and its first use faults in a few large pages instead of
// thousands of small ones.
ObjectRecord* NewArray() {
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer the stores stay on its heap, where it sees their bounds.
  return new ObjectRecord[MaxObjects];
#endif
  void* store = NewLargeBuffer(StoreBytes);
  if (!store) throw std::bad_alloc();
  return static_cast<ObjectRecord*>(store);
}

}  // namespace

void AllocateRecordStores() {
  if (objects) return;
  storesasmade = true;
  objects = NewArray();
  savedobjects = NewArray();
  backupobjects = NewArray();
  routworkrecords = NewArray();
  routs = NewArray();
  transmitrecords = NewArray();
  savedrouts = NewArray();
  backuprouts = NewArray();
  for (int s = 0; s < UndoLevels; ++s) {
    undoobjects[s] = undoobjectarrays[s] = NewArray();
    undorouts[s] = undoroutarrays[s] = NewArray();
  }
}
