#include "model/Stores.h"

#include <initializer_list>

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
