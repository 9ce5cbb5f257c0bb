/*
 * Maps the stock's material kind to a depth limit or a slot; both accessors go through the same
 * slot function, so reads and writes agree.
 */
#include "model/Material.h"

#include <algorithm>

#include "model/MainState.h"
#include "model/Tool.h"

double MaterialMaximumDepth(const DesignAttributes& stock, double tooldiametercm) {
  switch (stock.materialkind) {
    case 1:
      return 1.4;
    case 2:
    case 5:
      return 1.0;
    case 3:
      return StandardToolOf(tooldiametercm) != StandardTool::None ? 2.54 : 6.0;
    default:
      // Thickness decides only above 5 cm: 8 gives 9, while 3 gives 6.
      return std::max(6.0, stock.materialthickness + 1.0);
  }
}

int MaterialSingleCutSlot(int32_t materialkind) {
  switch (materialkind) {
    case 1:
      return 0;
    case 2:
    case 5:
      return 1;
    case 3:
      return 2;
    default:
      return 3;
  }
}

double& MaterialSingleCut(ZentovaMainState& s) {
  // A reference into s: assigning through it while kind 2 is current also changes kind 5's depth.
  return s.materialsinglecut[MaterialSingleCutSlot(s.currentdesign.materialkind)];
}

double MaterialSingleCut(const ZentovaMainState& s) {
  return s.materialsinglecut[MaterialSingleCutSlot(s.currentdesign.materialkind)];
}
