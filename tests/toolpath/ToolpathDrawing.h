// Drawings for the toolpath tests: records put straight into the stores, and the
// geometry the checks measure with.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/Zentova1.h"
#include "model/GeometryRecords.h"
#include "model/Stores.h"
#include "support/DrawingStores.h"

namespace tpdraw {

using georec::Arc;
using georec::Circle;
using georec::Line;
using georec::Parabola;
using georec::Point;

// Replaces the drawing by these records, none routed.
inline void Put(const std::vector<ObjectRecord>& recs) { PutDrawing(recs); }

inline void SelectAll() { std::fill(selected, selected + Form_Zentova->objnum, 1); }

struct P {
  double x;
  double y;
};

inline double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline double AngleDeg(const ObjectRecord& arc, P p) {
  return std::atan2(p.y - arc.yc, p.x - arc.xc) * 180.0 / 3.14159265358979323846;
}

// Distance from p to the carrier of a source: its infinite line, or its whole circle.
inline double CarrierDistance(const ObjectRecord& o, P p) {
  if (o.type == otArc) return std::fabs(std::hypot(p.x - o.xc, p.y - o.yc) - o.r);
  const double dx = o.x2 - o.x1, dy = o.y2 - o.y1;
  return std::fabs((p.x - o.x1) * dy - (p.y - o.y1) * dx) / std::hypot(dx, dy);
}

// Distance from p to the source itself: the segment, or the arc between its angles.
inline double SegmentDistance(const ObjectRecord& o, P p) {
  const P a{double(o.x1), double(o.y1)}, b{double(o.x2), double(o.y2)};
  if (o.type == otArc) {
    double ang = AngleDeg(o, p) * 3600.0;
    const double lo = o.ti, hi = o.tf;
    while (ang < lo) ang += 1296000.0;
    while (ang - 1296000.0 >= lo) ang -= 1296000.0;
    if (ang <= hi) return std::fabs(std::hypot(p.x - o.xc, p.y - o.yc) - o.r);
    return std::min(Dist(p, a), Dist(p, b));
  }
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// Points along a line or arc record, ends included.
inline std::vector<P> Samples(const ObjectRecord& o, int n = 24) {
  std::vector<P> out;
  for (int k = 0; k <= n; ++k) {
    const double s = double(k) / n;
    if (o.type == otArc) {
      const double a = (o.ti + s * (o.tf - o.ti)) / 3600.0 * 3.14159265358979323846 / 180.0;
      out.push_back({o.xc + o.r * std::cos(a), o.yc + o.r * std::sin(a)});
    } else {
      out.push_back({o.x1 + s * (o.x2 - o.x1), o.y1 + s * (o.y2 - o.y1)});
    }
  }
  return out;
}

}  // namespace tpdraw
