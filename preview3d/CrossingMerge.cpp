// A column that the edges of two discs cross: it keeps both crossings, both with their
// meeting point, or counts as removed, by where the new crossing lies in what the
// earlier disc left standing.
#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "preview3d/Footprint.h"
#include "preview3d/Rendering3d.h"

using namespace footprint;

void TForm_3DRendering::cubecrossingmerge(int32_t i, int32_t j, int32_t oldcase, int32_t o1x, int32_t o1y,
                                          int32_t o2x, int32_t o2y, int32_t n1x, int32_t n1y, int32_t n2x,
                                          int32_t n2y) {
  TRACE("TForm_3DRendering::cubecrossingmerge");
  if (oldcase < 1 || oldcase > 12) return;
  Cube& c = cube(i, j);
  // The remainder polygon: the old crossing and the corners the old case left standing.
  constexpr int O1 = 4, O2 = 5;
  static constexpr int kRemainder[13][5] = {
      {},
      {NW, O1, O2},         {SW, O1, O2},         {SE, O1, O2},         {NE, O1, O2},
      {NE, O1, O2, NW},     {SW, NW, O1, O2},     {SE, SW, O1, O2},     {NE, SE, O1, O2},
      {NE, SE, O1, O2, NW}, {SW, NW, NE, O1, O2}, {SW, NW, O1, O2, SE}, {SW, O1, O2, NE, SE},
  };
  static constexpr int kCount[13] = {0, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  const int n = kCount[oldcase];
  for (int k = 0; k < n; ++k) {
    const int v = kRemainder[oldcase][k];
    double x, y;
    if (v == O1)
      x = o1x, y = o1y;
    else if (v == O2)
      x = o2x, y = o2y;
    else
      x = CornerX(c, v), y = CornerY(c, v);
    if (oldcase == 12) {
      // Grown by a hair, so that points on its border count as inside.
      x += v == NE || v == SE ? 0.001 : -0.001;
      y += v == SW || v == SE ? -0.001 : 0.001;
    }
    polygonx[k] = x;
    polygony[k] = y;
  }
  const bool inside1 = pointwithinpolygone(n, 0, polygonx, polygony, n1x, n1y) != 0;
  const bool inside2 = pointwithinpolygone(n, 0, polygonx, polygony, n2x, n2y) != 0;
  if (!inside1 && !inside2) {
    c.state = 0;
    c.casecode = 0;
    c.inner2x = c.inner2y = c.inner2copyx = c.inner2copyy = -1;
    c.raypointx = c.raypointy = 0;
    c.traced = c.raymark = false;
    c.visited = 0;
    return;
  }
  SetSidePoint(c, kCrossingSides[oldcase][0], o1x, o1y);
  SetSidePoint(c, kCrossingSides[oldcase][1], o2x, o2y);
  if (inside1 && inside2) return;
  ObjectRecord fresh = blankrecord, old = blankrecord;
  fresh.x1 = n1x, fresh.y1 = n1y, fresh.x2 = n2x, fresh.y2 = n2y;
  old.x1 = o1x, old.y1 = o1y, old.x2 = o2x, old.y2 = o2y;
  if (Compute->FindIntersectionLineLine(fresh, old) < 1.0) {
    c.inner2x = c.inner2copyx = Geo->intersectx1;
    c.inner2y = c.inner2copyy = Geo->intersecty1;
  }
}
