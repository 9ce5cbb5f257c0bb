#include "model/Stores.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <new>
#include <thread>
#include <vector>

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

void ClearDrawingStores(int32_t used) {
  used = std::clamp(used, 0, MaxObjects);
  // Each store is cut into slices filled by several threads at once: the first touch of
  // the stores' pages is most of the program's start.
  std::vector<std::function<void()>> jobs;
  auto fill = [&](auto* first, auto* last, auto value) {
    const std::ptrdiff_t n = last - first, slice = std::max<std::ptrdiff_t>(1, MaxObjects / 4);
    for (std::ptrdiff_t k = 0; k < n; k += slice)
      jobs.push_back([=] { std::fill(first + k, first + std::min(n, k + slice), value); });
  };
  std::fill(std::begin(undoblank), std::end(undoblank), uint8_t{1});
  fill(objects, objects + used, blankrecord);
  fill(savedobjects, savedobjects + used, blankrecord);
  fill(routworkrecords, routworkrecords + used, blankrecord);
  fill(routed, routed + used, uint8_t{0});
  fill(routs, routs + used, blankrecord);
  fill(savedrouts, savedrouts + used, blankrecord);
  fill(routindex, routindex + used, int32_t{-1});
  for (uint8_t* side : {selected, copyset, lastresult, repeatresult, revcontour, chainvisited})
    fill(side, side + used, uint8_t{0});
  fill(todraw, todraw + used, uint8_t{1});
  fill(todrawprint, todrawprint + used, uint8_t{1});
  const unsigned threads =
      used < MaxObjects / 4 ? 1u : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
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

constexpr std::size_t StoreBytes = sizeof(ObjectRecord) * MaxObjects;
constexpr std::size_t HugePage = std::size_t{2} << 20;

// A store of zero pages from the kernel, on huge-page boundaries and marked for huge pages:
// untouched it costs no memory, and its first use faults in a few large pages instead of
// thousands of small ones.
ObjectRecord* NewArray() {
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer the stores stay on its heap, where it sees their bounds.
  return new ObjectRecord[MaxObjects];
#endif
  const std::size_t bytes = StoreBytes + HugePage;
  void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) throw std::bad_alloc();
  const auto start = (reinterpret_cast<std::uintptr_t>(base) + HugePage - 1) & ~(HugePage - 1);
  madvise(reinterpret_cast<void*>(start), StoreBytes, MADV_HUGEPAGE);
  return reinterpret_cast<ObjectRecord*>(start);
}

}  // namespace

void AllocateRecordStores() {
  if (objects) return;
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
