// What a pocket's passes leave standing inside its contour that the tool could have
// reached: a point the tool covers from some centre inside the contour that keeps the
// tool radius from every member, yet that no pass comes within the tool radius of.
// Corners tighter than the tool, which no centre reaches, do not count.
#pragma once

#include <functional>
#include <vector>

#include "model/PieceDistance.h"

namespace toolpath {

struct StockLeft {
  double area = 0;  // square machine units, to the raster's cell
  // The box of what is left, machine units.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Any() const { return area > 0; }
};

// The contour as its members, inside(x, y) the test of the side the pocket clears, the
// passes as pieces, the tool radius (machine units). The inside is sampled on a raster
// of at most about 250,000 cells, no coarser than a sixth of the radius where that fits;
// a cell counts only where its centre lies clearly beyond the reach of every pass and
// clearly within the reach of a free centre, so that the raster's own error is never
// told as stock left.
StockLeft ReachableStockLeft(const std::vector<geom::Piece>& contour, const std::function<bool(double, double)>& inside,
                             const std::vector<geom::Piece>& passes, double radius);

}  // namespace toolpath
