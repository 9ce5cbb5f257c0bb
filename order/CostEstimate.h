// The cost estimate: the price of cutting one rout array from stock of a given
// material, size and colour. The machining time comes from a simulation of the milling
// job: the routs are chained by the Z-hold distance, cut in depth passes, and every move
// is timed with the material's speed and acceleration limits for the Z axis and the XY
// plane.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

struct ZentovaMainState;

// Everything the estimate reads besides the records.
struct CostEstimateInput {
  const ObjectRecord* records = nullptr;
  int32_t count = 0;
  bool smoothedges = false;
  // The stock size is in cm whatever the unit; otherwise it is in the selected unit.
  bool sizesincm = false;
  bool unitmetric = true;
  // The material kind whose depth of a single cut the passes use.
  int32_t passmaterialkind = 0;
};

// Prices the records with the cost inputs and rates of state. With at least one
// record it also sets state.machiningtime (seconds) and state.depthofsinglecut (the
// single cut of passmaterialkind, when that kind has one).
long double EstimateCost(ZentovaMainState& state, const CostEstimateInput& in);

// The material price alone: the stock of the cost inputs at the rates of state.
long double MaterialPrice(const ZentovaMainState& state, bool sizesincm, bool unitmetric);

// The length of the parabola through three points, never below 0.001 and never NaN
// or infinite. Computed relative to the first point, so that far-out parabolas keep
// their precision.
double ParabolaLength(double x1, double y1, double xc, double yc, double x2, double y2);

class TForm_Zentova;

// The price of the given rout array for the current drawing's stock selection and unit.
long double ComputeCostfunc(TForm_Zentova* mainwindow, const ObjectRecord* records, int32_t count, bool smoothedges,
                            bool sizesincm);
