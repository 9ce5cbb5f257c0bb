#include "model/DrawingExtent.h"

#include <algorithm>
#include <cmath>

#include "model/GeometryDetail.h"

namespace {

struct Grow {
  DrawingBox& box;
  bool any = false;
  void operator()(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!any) {
      box = {x, y, x, y};
      any = true;
      return;
    }
    box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
    box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
  }
};

// An arc from ti to tf (1/3600 degree, turning from +x to +y): its ends and every
// quarter point the sweep passes.
void ArcExtent(const ObjectRecord& o, Grow& grow) {
  const double r = std::fabs(static_cast<double>(o.r));
  const double a0 = o.ti / 3600.0, a1 = o.tf / 3600.0;
  const bool full = a1 - a0 >= 360.0 - 1e-9 || a1 <= a0;
  auto at = [&](double degrees) {
    const double t = degrees * geom::kRadPerDeg;
    grow(o.xc + r * std::cos(t), o.yc + r * std::sin(t));
  };
  if (full) {
    grow(o.xc - r, o.yc - r);
    grow(o.xc + r, o.yc + r);
    return;
  }
  at(a0);
  at(a1);
  for (double q = std::ceil(a0 / 90.0) * 90.0; q <= a1; q += 90.0) at(q);
}

// A parabola through its three stored points (in its own frame for a rotated one):
// sampled finely from the first point's column to the last one's, each sample put in
// place; points that define no parabola give the three points themselves.
void ParabolaExtent(const ObjectRecord& o, Grow& grow) {
  const geom::Frame frame = o.type == otRotatedParabola ? geom::Frame(o) : geom::Frame();
  auto put = [&](double x, double y) {
    double wx, wy;
    frame.ToWorld(x, y, wx, wy);
    grow(wx, wy);
  };
  put(o.x1, o.y1);
  put(o.xc, o.yc);
  put(o.x2, o.y2);
  const geom::Quadratic q = geom::ThroughStoredPoints(o);
  if (q.a == 0 && q.b == 0 && q.c == 0) return;
  const double lo = std::min<double>(o.x1, o.x2), hi = std::max<double>(o.x1, o.x2);
  constexpr int kSamples = 512;
  for (int k = 0; k <= kSamples; ++k) {
    const double x = lo + (hi - lo) * k / kSamples;
    put(x, q.At(x));
  }
}

}  // namespace

bool DrawingExtent(const ObjectRecord* records, int32_t n, DrawingBox& box) {
  Grow grow{box};
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = records[i];
    switch (o.type) {
      case otPoint: grow(o.x1, o.y1); break;
      case otLine:
        grow(o.x1, o.y1);
        grow(o.x2, o.y2);
        break;
      case otArc: ArcExtent(o, grow); break;
      case otParabola:
      case otRotatedParabola: ParabolaExtent(o, grow); break;
      default: break;
    }
  }
  return grow.any;
}
