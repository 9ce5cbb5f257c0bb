// ComputeClass: the operations of the drawing model on the stores: deletion, capacity,
// store checks, distances, nearest objects, intersections and snap points.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

class ComputeClass {
 public:
  double distance = 0;
  double mindistance = 0;

  // ---- Object stores
  // Removes object i: objects and the selection side arrays move down by one; objnum - 1.
  // The rout links are not touched.
  void DeleteObjectFromArray(int32_t i);
  // Removes rout element ri; with fixrefs the links of object obj onward move down by one
  // and every link above ri is decremented; tracecnt - 1.
  void DeleteRoutObjectFromArray(int32_t ri, int32_t obj, bool fixrefs);
  // True when objectsNeeded more drawing objects and routsNeeded more rout elements fit
  // in the stores (a builder's work slot counts as one object). Otherwise beeps, says
  // so and returns false: the caller then refuses the command.
  bool RoomInStores(int32_t objectsNeeded, int32_t routsNeeded = 0);

  // ---- Trace markers: close each mouse move and each timer tick in the call trace.
  void endofmousemove();
  void endoftimer();

#include "model/ComputeChecks.inc"
#include "model/ComputeGeometry.inc"
};

extern ComputeClass* Compute;
