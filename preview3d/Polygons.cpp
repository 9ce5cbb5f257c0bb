// Area, centroid and point test of a polygon given by its vertices.
#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "model/ConstructionFlags.h"
#include "model/PointInside.h"
#include "model/PolygonMeasures.h"
#include "preview3d/Rendering3d.h"

// Passes the caller's vertex arrays on to shared polygon routines. The point test can start at
// vertex s, so one contour within a longer array is tested in place.
int32_t TForm_3DRendering::pointwithinpolygone(int32_t n, int32_t s, const double xs[], const double ys[],
                                                double px, double py) {
  TRACE("TForm_3DRendering::pointwithinpolygone");
  // Checked before the cast, since a negative n would become a huge size_t; such input counts as
  // outside.
  if (n <= 0 || s < 0) return 0;
  return geom::InsidePolygon(static_cast<size_t>(n), xs + s, ys + s, px, py) ? 1 : 0;
}

double TForm_3DRendering::areaofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::areaofpolygone");
  return PolygonSignedArea(n, xs, ys);
}

double TForm_3DRendering::cxofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::cxofpolygone");
  const PolygonCentroid c = PolygonCentroidOf(n, xs, ys);
  // Either centroid call overwrites this flag, so it describes the latest one; the coordinate is
  // returned even when invalid.
  invalidcentroid = !c.valid;
  return c.x;
}

double TForm_3DRendering::cyofpolygone(int32_t n, const double xs[], const double ys[]) {
  TRACE("TForm_3DRendering::cyofpolygone");
  const PolygonCentroid c = PolygonCentroidOf(n, xs, ys);
  invalidcentroid = !c.valid;
  return c.y;
}
