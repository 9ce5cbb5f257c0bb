#include "model/Stores.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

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

void ClearDrawingStores() {
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::copy(objects, objects + MaxObjects, savedobjects);
  std::fill(routworkrecords, routworkrecords + MaxObjects, blankrecord);
  for (ObjectRecord* level : undoobjects) std::fill(level, level + MaxObjects, blankrecord);
  std::fill(std::begin(routed), std::end(routed), 0);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::copy(routs, routs + MaxObjects, savedrouts);
  for (auto& level : undorouted) std::fill(std::begin(level), std::end(level), 0);
  for (ObjectRecord* level : undorouts) std::fill(level, level + MaxObjects, blankrecord);
  std::fill(std::begin(routindex), std::end(routindex), -1);
  for (auto& level : undoroutindex) std::fill(std::begin(level), std::end(level), -1);
  for (auto& level : undolastresult) std::fill(std::begin(level), std::end(level), 0);
  for (uint8_t* side : {selected, copyset, lastresult, repeatresult, revcontour, chainvisited})
    std::fill(side, side + MaxObjects, 0);
  std::fill(std::begin(todraw), std::end(todraw), 1);
  std::fill(std::begin(todrawprint), std::end(todrawprint), 1);
}

namespace {
ObjectRecord* NewArray() { return new ObjectRecord[MaxObjects]; }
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
  for (auto& a : undoobjects) a = NewArray();
  for (auto& a : undorouts) a = NewArray();
}

void ReleaseRecordStores() {
  for (ObjectRecord** a : {&objects, &savedobjects, &backupobjects, &routworkrecords, &routs, &transmitrecords,
                           &savedrouts, &backuprouts}) {
    delete[] *a;
    *a = nullptr;
  }
  for (auto& a : undoobjects) {
    delete[] a;
    a = nullptr;
  }
  for (auto& a : undorouts) {
    delete[] a;
    a = nullptr;
  }
}

bool RecordStoresAllocated() { return objects != nullptr; }
