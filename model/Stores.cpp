#include "model/Stores.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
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

namespace {

constexpr int32_t BlockCount = (MaxObjects + UndoBlockRecords - 1) / UndoBlockRecords;

// Records a block of block index c holds (the last block is shorter).
int32_t BlockLength(int32_t c) { return std::min(UndoBlockRecords, MaxObjects - c * UndoBlockRecords); }

struct Block {
  ObjectRecord records[UndoBlockRecords];
  int32_t refs;  // slots (objects or routs tables) pointing at it
};

// The blocks of each slot's objects (table 0) and routs (table 1); null is a block of
// blank records.
Block* blocks[2][UndoLevels][BlockCount] = {};

// Blocks no slot points at, kept for later levels. Like the stores, the blocks live as
// long as the program: the list is never destroyed.
std::vector<Block*>& freeblocks = *new std::vector<Block*>;

// A block of records of one's own to write: a free one, else a new slab's first. Slabs
// are of at least one store's worth of blocks, on huge pages where there are, and taken
// from in order: the blocks past a store's worth fill the rest of the last huge page,
// which writing the last of those faulted in already, so that the first levels written
// after an import (which takes a store's worth) touch no fresh memory.
Block* TakeBlock() {
  if (freeblocks.empty()) {
#if defined(__SANITIZE_ADDRESS__)
    const int32_t count = BlockCount;
    Block* slab = new Block[count];
#else
    constexpr std::size_t bytes = sizeof(Block) * BlockCount;
    void* memory = NewLargeBuffer(bytes);
    if (!memory) throw std::bad_alloc();
    const auto count = static_cast<int32_t>(LargeBufferBytes(bytes) / sizeof(Block));
    Block* slab = static_cast<Block*>(memory);
#endif
    for (int32_t k = count; k-- > 0;) freeblocks.push_back(slab + k);
  }
  Block* b = freeblocks.back();
  freeblocks.pop_back();
  b->refs = 0;
  return b;
}

void Hold(Block* b) {
  if (b) ++b->refs;
}

void Release(Block* b) {
  if (b && --b->refs == 0) freeblocks.push_back(b);
}

// Points table entry at b, holding it and releasing what it pointed at.
void Point(Block*& entry, Block* b) {
  Hold(b);
  Release(entry);
  entry = b;
}

bool Blank(const ObjectRecord* from, int32_t n) {
  static const std::vector<ObjectRecord> blanks(UndoBlockRecords, blankrecord);
  return std::memcmp(from, blanks.data(), sizeof(ObjectRecord) * n) == 0;
}

// Table t of slot s takes the records at from, block by block.
void WriteTable(int t, int s, const ObjectRecord* from, int like) {
  for (int32_t c = 0; c < BlockCount; ++c) {
    const int32_t n = BlockLength(c);
    const ObjectRecord* src = from + static_cast<std::ptrdiff_t>(c) * UndoBlockRecords;
    const std::size_t bytes = sizeof(ObjectRecord) * n;
    Block*& entry = blocks[t][s][c];
    // The block of slot like (or, without one, the blank block) when it holds the same.
    Block* same = like >= 0 ? blocks[t][like][c] : nullptr;
    if (same ? std::memcmp(src, same->records, bytes) == 0 : Blank(src, n)) {
      Point(entry, same);
      continue;
    }
    if (entry && std::memcmp(src, entry->records, bytes) == 0) continue;
    if (same && Blank(src, n)) {
      Point(entry, nullptr);
      continue;
    }
    // A block the slot alone holds is written over; a shared one stays with the others.
    if (!entry || entry->refs > 1) Point(entry, TakeBlock());
    std::memcpy(entry->records, src, bytes);
  }
}

void ReadTable(int t, int s, ObjectRecord* to) {
  for (int32_t c = 0; c < BlockCount; ++c) {
    ObjectRecord* dst = to + static_cast<std::ptrdiff_t>(c) * UndoBlockRecords;
    const Block* b = blocks[t][s][c];
    if (b)
      std::memcpy(dst, b->records, sizeof(ObjectRecord) * BlockLength(c));
    else
      std::fill(dst, dst + BlockLength(c), blankrecord);
  }
}

ObjectRecord TableRecord(int t, int s, int32_t i) {
  const Block* b = blocks[t][s][i / UndoBlockRecords];
  return b ? b->records[i % UndoBlockRecords] : blankrecord;
}

}  // namespace

void WriteUndoRecords(int s, const ObjectRecord* objs, const ObjectRecord* rts, int like) {
  WriteTable(0, s, objs, like);
  WriteTable(1, s, rts, like);
}

void ReadUndoRecords(int s, ObjectRecord* objs, ObjectRecord* rts) {
  ReadTable(0, s, objs);
  ReadTable(1, s, rts);
}

void ShareUndoLevel(int to, int from) {
  if (to == from) return;
  for (int t = 0; t < 2; ++t)
    for (int32_t c = 0; c < BlockCount; ++c) Point(blocks[t][to][c], blocks[t][from][c]);
}

void BlankUndoRouts(int s) {
  for (Block*& entry : blocks[1][s]) Point(entry, nullptr);
}

void BlankUndoRecords() {
  for (auto& table : blocks)
    for (auto& slot : table)
      for (Block*& entry : slot) Point(entry, nullptr);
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

uint8_t (*undorouted)[MaxObjects] = nullptr;
int32_t (*undoroutindex)[MaxObjects] = nullptr;
uint8_t (*undolastresult)[MaxObjects] = nullptr;
uint8_t undoblank[UndoLevels] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

ObjectRecord UndoObject(int s, int32_t i) { return undoblank[s] ? blankrecord : TableRecord(0, s, i); }
ObjectRecord UndoRout(int s, int32_t i) { return undoblank[s] ? blankrecord : TableRecord(1, s, i); }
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
  BlankUndoRecords();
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
  // The undo levels' side arrays, zero like the records' room: the first import writes
  // all ten levels of them, a few large pages instead of some fifteen hundred small ones.
  struct UndoSides {
    uint8_t routed[UndoLevels][MaxObjects];
    int32_t routindex[UndoLevels][MaxObjects];
    uint8_t lastresult[UndoLevels][MaxObjects];
  };
#if defined(__SANITIZE_ADDRESS__)
  UndoSides* sides = new UndoSides();
#else
  void* memory = NewLargeBuffer(sizeof(UndoSides));
  if (!memory) throw std::bad_alloc();
  UndoSides* sides = static_cast<UndoSides*>(memory);
#endif
  undorouted = sides->routed;
  undoroutindex = sides->routindex;
  undolastresult = sides->lastresult;
}
