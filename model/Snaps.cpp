// Snap points: the intersection of the object under the cursor with the next nearest
// object, and the nearest grid corner.
#include <cmath>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "model/Stores.h"
#include "platform/Numbers.h"

namespace {
constexpr int32_t kSnapPreset = 1000000;  // the second point before the pair routine runs
}

double ComputeClass::FindIntersectionConsideringAllObjects(double x, double y) {
  TRACE("ComputeClass::FindIntersectionConsideringAllObjects");
  ZentovaMainState* f = MainState;
  GeometryResults& g = *Geo;
  if (f->objnum < 2) return geom::kNone;
  const int32_t first = f->nearobj;
  if (first < 0 || first >= f->objnum || first >= MaxObjects || !std::isfinite(x) || !std::isfinite(y))
    return geom::kNone;

  // The next nearest object, the first one left out; nearobj stays the first.
  g.intersectobj1 = first;
  NearestSearch(TruncSat(x), TruncSat(y), true, 0, first);
  g.intersectobj2 = f->nearobj;
  f->nearobj = g.intersectobj1;
  g.intersectx2 = g.intersecty2 = kSnapPreset;

  // When no other object qualified the search leaves the first one: an object does not
  // cross itself.
  if (g.intersectobj2 == g.intersectobj1) return geom::kNone;

  const ObjectRecord& a = objects[g.intersectobj1];
  const ObjectRecord& b = objects[g.intersectobj2];
  double result = geom::kNone;
  bool twopoints = false;  // the routine reports a second crossing
  switch (a.type) {
    case otLine:
      switch (b.type) {
        case otLine: result = FindIntersectionLineLine(a, b); break;
        case otArc: result = FindIntersectionLineArc(a, b, x, y); twopoints = true; break;
        case otParabola: result = FindIntersectionLineSpline(a, b, x, y); twopoints = true; break;
        case otRotatedParabola: result = FindIntersectionLineRotatedSpline(a, b, x, y); twopoints = true; break;
      }
      break;
    case otArc:
      switch (b.type) {
        case otLine: result = FindIntersectionLineArc(b, a, x, y); twopoints = true; break;
        case otArc: result = FindIntersectionArcArc(a, b, x, y); break;
        case otParabola: result = FindIntersectionArcSpline(a, b, x, y); break;
        case otRotatedParabola: result = FindIntersectionArcRotatedSpline(a, b, x, y); break;
      }
      break;
    case otParabola:
      switch (b.type) {
        case otLine: result = FindIntersectionLineSpline(b, a, x, y); twopoints = true; break;
        case otArc: result = FindIntersectionArcSpline(b, a, x, y); break;
        case otParabola: result = FindIntersectionSplineSpline(a, b, x, y); break;
        case otRotatedParabola: result = FindIntersectionRotatedSplineSpline(b, a, x, y); break;
      }
      break;
    case otRotatedParabola:
      switch (b.type) {
        case otLine: result = FindIntersectionLineRotatedSpline(b, a, x, y); twopoints = true; break;
        case otArc: result = FindIntersectionArcRotatedSpline(b, a, x, y); break;
        case otParabola: result = FindIntersectionRotatedSplineSpline(a, b, x, y); break;
        case otRotatedParabola: result = FindIntersectionRotatedSplineRotatedSpline(a, b, x, y); break;
      }
      break;
  }

  // The nearer of the two points; ties go to the second. Only a second point that the
  // routine reported takes part: the preset and the no-point marker are not points.
  const bool secondreal = twopoints && !(g.intersectx2 == geom::kNoPoint && g.intersecty2 == geom::kNoPoint);
  if (secondreal) {
    const double d1 = geom::Dist(g.intersectx1, g.intersecty1, x, y);
    const double d2 = geom::Dist(g.intersectx2, g.intersecty2, x, y);
    if (!(d1 < d2)) {
      g.intersectx1 = g.intersectx2;
      g.intersecty1 = g.intersecty2;
    }
  }
  if (result < 1.0) return geom::Dist(g.intersectx1, g.intersecty1, x, y);
  return result;
}

void ComputeClass::ClosestGridPoint(int32_t px, int32_t py, int32_t step) {
  TRACE("ComputeClass::ClosestGridPoint");
  ZentovaMainState* f = MainState;
  GeometryResults& g = *Geo;
  const double zoom = f->zoom;
  if (step <= 0 || !(zoom > 0) || !std::isfinite(zoom) || !std::isfinite(f->vieworiginx) ||
      !std::isfinite(f->vieworiginy))
    return;

  // Phase of the grid lines against the scrolled pixels.
  auto phase = [&](double origin, int32_t& quotient, int32_t& remainder) {
    const int64_t o = TruncSat(origin);
    quotient = static_cast<int32_t>(o / step);
    remainder = static_cast<int32_t>(o % step);
    return remainder != 0 ? (static_cast<double>(step) * (static_cast<double>(quotient) + 1) - origin) * zoom : 0.0;
  };
  const double phasex = phase(f->vieworiginx + f->gridshiftx(step), f->griddiv[0], f->griddiv[1]);
  const double phasey = phase(f->vieworiginy + f->gridshifty(step), f->griddiv[0], f->griddiv[1]);

  const double c = step * zoom;
  const double X = static_cast<double>(px) + f->scrollx;
  const double Y = static_cast<double>(py) + f->scrolly;
  const double x0 = c * std::trunc(X / c) + phasex;
  const double x1 = x0 + c;
  const double y0 = c * std::trunc(Y / c) + phasey;
  const double y1 = y0 + c;

  const double corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  int best = 0;
  double bd = geom::Dist(X, Y, x0, y0);
  for (int k = 1; k < 4; ++k) {
    const double d = geom::Dist(X, Y, corners[k][0], corners[k][1]);
    if (d < bd) {
      bd = d;
      best = k;
    }
  }
  const double cx = corners[best][0];
  const double cy = corners[best][1];
  g.gridpointrealx = cx - f->scrollx;
  g.gridpointrealy = cy - f->scrolly;
  // Rounded up at one half: truncate, then add 1 when the fraction is at least 0.5.
  auto roundup = [](double v) {
    int32_t t = TruncSat(v);
    if (v - t >= 0.5 && t < INT32_MAX) ++t;
    return t;
  };
  g.gridpointx = static_cast<int32_t>(static_cast<int64_t>(roundup(cx)) - f->scrollx);
  g.gridpointy = static_cast<int32_t>(static_cast<int64_t>(roundup(cy)) - f->scrolly);
}
