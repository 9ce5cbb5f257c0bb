#include "model/Material.h"

#include <algorithm>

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
      return std::max(6.0, stock.materialthickness + 1.0);
  }
}
