// Puts a small drawing straight into the stores for a test.
#pragma once

#include <algorithm>
#include <vector>

#include "core/Zentova1.h"
#include "model/Stores.h"

// Replaces the drawing by these records, none routed, nothing selected.
inline void PutDrawing(const std::vector<ObjectRecord>& recs) {
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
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
