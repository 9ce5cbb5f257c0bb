// Puts a small drawing straight into the stores for a test.
#pragma once

#include <algorithm>
#include <vector>

#include "core/Zentova1.h"
#include "model/Stores.h"

// Replaces the drawing by these records, none routed, nothing selected. Only the first
// used slots are emptied: the caller knows no later slot was written.
inline void PutDrawing(const std::vector<ObjectRecord>& recs, int32_t used = MaxObjects) {
  used = std::clamp<int32_t>(used, 0, MaxObjects);
  std::fill(objects, objects + used, blankrecord);
  std::fill(routs, routs + used, blankrecord);
  std::fill(routed, routed + used, 0);
  std::fill(routindex, routindex + used, -1);
  std::fill(selected, selected + used, 0);
  std::copy(recs.begin(), recs.end(), objects);
  Form_Zentova->objnum = static_cast<int32_t>(recs.size());
  Form_Zentova->tracecnt = 0;
}

// Routes object i as it stands: appends its record as the next rout element.
inline void RouteAsIs(int32_t i) {
  TForm_Zentova* f = Form_Zentova;
  routs[f->tracecnt] = objects[i];
  routed[i] = 1;
  routindex[i] = f->tracecnt++;
}
