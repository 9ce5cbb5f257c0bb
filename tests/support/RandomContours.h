// Seeded random closed contours of lines and arcs for the milling sweep tests: star-shaped
// about a centre, with corners no sharper than 60 degrees, sides and arcs long and wide
// enough for a tool of 0.3175 cm to follow on either side.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "model/ObjectRecord.h"
#include "model/ThreePointArc.h"

namespace randcontour {

struct Contour {
  std::vector<ObjectRecord> members;  // in order around the centre
  std::vector<bool> fromsecond;       // the member runs from its second end to its first
  double cx = 0, cy = 0;
};

class Maker {
 public:
  explicit Maker(uint32_t seed) : rng_(seed) {}

  int32_t U(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(rng_() % uint32_t(hi - lo + 1)); }

  // A contour that passes the checks; tries again until one does.
  Contour Make() {
    for (;;) {
      Contour c;
      if (Try(c)) return c;
    }
  }

 private:
  struct V {
    double x, y;
  };

  bool Try(Contour& c) {
    const double pi = 3.14159265358979323846;
    c.cx = U(-300000, 300000);
    c.cy = U(-300000, 300000);
    const int n = U(3, 7);
    std::vector<V> v;
    // Corners at least 30 and at most 170 degrees apart about the centre.
    const double base = U(0, 359) * pi / 180, gap = 2 * pi / n;
    const double jitter = std::min(gap - 30 * pi / 180, 170 * pi / 180 - gap);
    for (int i = 0; i < n; ++i) {
      const double a = base + i * gap + (U(0, 1000) / 1000.0 - 0.5) * jitter;
      const double r = U(10000, 30000);
      v.push_back({std::round(c.cx + r * std::cos(a)), std::round(c.cy + r * std::sin(a))});
    }
    for (int i = 0; i < n; ++i) {
      const V a = v[i], b = v[(i + 1) % n];
      const double chord = std::hypot(b.x - a.x, b.y - a.y);
      if (chord < 3000) return false;
      const int kind = U(0, 2);  // a line, an arc bulging out, an arc bulging in
      if (kind == 0) {
        c.members.push_back(LineOf(a, b));
        c.fromsecond.push_back(false);
        continue;
      }
      // The apex beside the chord's middle, away from the centre or towards it.
      const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;
      if (nx * (mx - c.cx) + ny * (my - c.cy) < 0) nx = -nx, ny = -ny;
      const double h = chord * U(5, kind == 1 ? 35 : 20) / 100.0 * (kind == 1 ? 1 : -1);
      const ThreePointArc t = ArcThroughThreePoints(a.x, a.y, std::round(mx + nx * h), std::round(my + ny * h), b.x, b.y);
      ObjectRecord o = blankrecord;
      if (!t.valid || !StoreThreePointArc(t, true, 2, o) || o.r < 2500) return false;
      c.members.push_back(o);
      c.fromsecond.push_back(!(o.x1 == a.x && o.y1 == a.y));
    }
    return CornersOpenEnough(c);
  }

  static ObjectRecord LineOf(V a, V b) {
    ObjectRecord o = blankrecord;
    o.type = otLine;
    o.x1 = static_cast<int32_t>(a.x), o.y1 = static_cast<int32_t>(a.y);
    o.x2 = static_cast<int32_t>(b.x), o.y2 = static_cast<int32_t>(b.y);
    return o;
  }

  // The direction of travel along member m at its start (atstart) or at its end.
  static void Direction(const Contour& c, size_t m, bool atstart, double& dx, double& dy) {
    const ObjectRecord& o = c.members[m];
    const bool forward = !c.fromsecond[m];
    if (o.type != otArc) {
      dx = double(o.x2) - o.x1, dy = double(o.y2) - o.y1;
    } else {
      const double k = 3.14159265358979323846 / 180.0 / 3600.0;
      const double t = (forward == atstart ? o.ti : o.tf) * k;
      dx = -std::sin(t), dy = std::cos(t);  // counter-clockwise tangent
      if (!forward) dx = -dx, dy = -dy;
    }
    const double l = std::hypot(dx, dy);
    dx /= l, dy /= l;
  }

  // Every corner's inside angle lies between 60 and 300 degrees.
  static bool CornersOpenEnough(const Contour& c) {
    const size_t n = c.members.size();
    for (size_t m = 0; m < n; ++m) {
      double ix, iy, ox, oy;
      Direction(c, m, false, ix, iy);
      Direction(c, (m + 1) % n, true, ox, oy);
      const double turn = std::atan2(ix * oy - iy * ox, ix * ox + iy * oy) * 180 / 3.14159265358979323846;
      if (std::fabs(turn) > 120) return false;
    }
    return true;
  }

  std::mt19937 rng_;
};

}  // namespace randcontour
