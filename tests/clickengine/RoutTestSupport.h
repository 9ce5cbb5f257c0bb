// Checks shared by the routing, offset and pocket tests: the rout elements against their
// objects, and the sweep of the tool disc along the elements over a pocket's region.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"

namespace routtest {

struct Pt {
  double x;
  double y;
};

// The element of object i as the command writes it, reversed or not.
inline void ExpectElement(int k, int32_t i, bool reversed) {
  SCOPED_TRACE(testing::Message() << "element " << k << " of object " << i);
  const ObjectRecord& o = objects[i];
  const ObjectRecord& e = routs[k];
  EXPECT_EQ(routed[i], 1);
  EXPECT_EQ(routindex[i], k);
  EXPECT_EQ(e.type, o.type);
  if (o.type == otPoint) {
    EXPECT_EQ(e.x1, o.x1);
    EXPECT_EQ(e.x2, o.x1);
    EXPECT_EQ(e.y2, o.y1);
    return;
  }
  EXPECT_EQ(e.x1, reversed ? o.x2 : o.x1);
  EXPECT_EQ(e.y1, reversed ? o.y2 : o.y1);
  EXPECT_EQ(e.x2, reversed ? o.x1 : o.x2);
  EXPECT_EQ(e.y2, reversed ? o.y1 : o.y2);
  if (o.type == otArc) {
    EXPECT_EQ(e.ti, reversed ? o.tf : o.ti);
    EXPECT_EQ(e.tf, reversed ? o.ti : o.tf);
  }
}

inline double SegmentDistance(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance from p to a line or arc element.
inline double ElementDistance(const ObjectRecord& o, Pt p) {
  if (o.type != otArc) return SegmentDistance(p, {double(o.x1), double(o.y1)}, {double(o.x2), double(o.y2)});
  const double pi = 3.14159265358979323846;
  double ang = std::atan2(p.y - o.yc, p.x - o.xc) * 180.0 / pi * 3600.0;
  const double lo = std::min(o.ti, o.tf), hi = std::max(o.ti, o.tf);
  while (ang < lo) ang += 1296000.0;
  while (ang - 1296000.0 >= lo) ang -= 1296000.0;
  if (ang <= hi) return std::fabs(std::hypot(p.x - o.xc, p.y - o.yc) - o.r);
  return std::min(std::hypot(p.x - o.x1, p.y - o.y1), std::hypot(p.x - o.x2, p.y - o.y2));
}

// Points along an element, ends included.
inline std::vector<Pt> Samples(const ObjectRecord& o, int n = 32) {
  std::vector<Pt> out;
  const double pi = 3.14159265358979323846;
  for (int k = 0; k <= n; ++k) {
    const double s = double(k) / n;
    if (o.type == otArc) {
      const double a = (o.ti + s * (o.tf - o.ti)) / 3600.0 * pi / 180.0;
      out.push_back({o.xc + o.r * std::cos(a), o.yc + o.r * std::sin(a)});
    } else {
      out.push_back({o.x1 + s * (o.x2 - o.x1), o.y1 + s * (o.y2 - o.y1)});
    }
  }
  return out;
}

// A pocket's region: inside(p) and the distance from p to its border.
struct Region {
  std::function<bool(Pt)> inside;
  std::function<double(Pt)> border;
  double xmin, ymin, xmax, ymax;
};

inline Region Polygon(std::vector<Pt> v) {
  Region g;
  g.xmin = g.ymin = 1e18;
  g.xmax = g.ymax = -1e18;
  for (Pt p : v) {
    g.xmin = std::min(g.xmin, p.x), g.xmax = std::max(g.xmax, p.x);
    g.ymin = std::min(g.ymin, p.y), g.ymax = std::max(g.ymax, p.y);
  }
  g.inside = [v](Pt p) {
    bool in = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
      if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        in = !in;
    return in;
  };
  g.border = [v](Pt p) {
    double d = 1e18;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) d = std::min(d, SegmentDistance(p, v[j], v[i]));
    return d;
  };
  return g;
}

// The ring between radii r0 and r1 about (cx, cy) (r0 0: a disc).
inline Region Ring(double cx, double cy, double r0, double r1) {
  Region g;
  g.xmin = cx - r1, g.xmax = cx + r1, g.ymin = cy - r1, g.ymax = cy + r1;
  g.inside = [=](Pt p) {
    const double d = std::hypot(p.x - cx, p.y - cy);
    return d >= r0 && d <= r1;
  };
  g.border = [=](Pt p) {
    const double d = std::hypot(p.x - cx, p.y - cy);
    return r0 > 0 ? std::min(std::fabs(d - r0), std::fabs(r1 - d)) : std::fabs(r1 - d);
  };
  return g;
}

// The tool disc swept along the rout elements [from, tracecnt): every point of the region
// on a grid is cut, but for the corners a round tool cannot reach (points nearer the
// border than `step`); and no disc reaches beyond the region.
inline void ExpectSweepClears(const Region& g, int from, double step, double grid = 150) {
  const int to = Form_Zentova->tracecnt;
  ASSERT_GT(to, from);
  auto radius = [](const ObjectRecord& e) { return e.tooldiameter * 0.5 * Conv->machineunitspercm; };
  int uncut = 0;
  for (double y = g.ymin + grid / 2; y < g.ymax; y += grid)
    for (double x = g.xmin + grid / 2; x < g.xmax; x += grid) {
      const Pt p{x, y};
      if (!g.inside(p)) continue;
      bool cut = false;
      for (int k = from; k < to && !cut; ++k) cut = ElementDistance(routs[k], p) <= radius(routs[k]) + 2;
      if (!cut && g.border(p) >= step) {
        if (++uncut <= 5) ADD_FAILURE() << "uncut island point (" << x << ", " << y << ")";
      }
    }
  EXPECT_EQ(uncut, 0);
  for (int k = from; k < to; ++k)
    for (Pt p : Samples(routs[k])) {
      EXPECT_TRUE(g.inside(p)) << "element " << k << " leaves the region at (" << p.x << ", " << p.y << ")";
      EXPECT_GE(g.border(p), radius(routs[k]) - 3) << "element " << k << " cuts beyond the region";
    }
}

}  // namespace routtest
