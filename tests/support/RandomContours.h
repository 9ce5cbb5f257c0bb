// Seeded random closed contours of lines and arcs for the milling sweep tests: star-shaped
// about a centre, with corners no sharper than 60 degrees, sides and arcs long and wide
// enough for a tool of 0.3175 cm to follow on either side; on request some corners
// between two lines are rounded, many of them tighter than the tool.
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

  // A contour that passes the checks; tries again until one does. With roundcorners
  // three sides in five are lines, and three in four corners between two lines become
  // arcs tangent to both, of radius 40 to 1400 units (the tool's is 900), where the
  // corner turns by 10 degrees or more, the arc spans 200 units or more and the lines
  // stay 1500 units long or more.
  Contour Make(bool roundcorners = false) {
    for (;;) {
      Contour c;
      if (Try(c, roundcorners) && (!roundcorners || RoundCorners(c))) return c;
    }
  }

 private:
  struct V {
    double x, y;
  };

  // With morelines three sides in five are lines, else one in three.
  bool Try(Contour& c, bool morelines) {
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
      // A line, an arc bulging out, an arc bulging in.
      const int kind = morelines ? std::max(0, U(0, 4) - 2) : U(0, 2);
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

  // Rounds corners between two lines; false when the rounded contour fails the checks.
  bool RoundCorners(Contour& c) {
    const size_t n = c.members.size();
    std::vector<ObjectRecord> fillet(n, blankrecord);  // the arc after member m, if any
    for (size_t m = 0; m < n; ++m) {
      const size_t k = (m + 1) % n;
      ObjectRecord &a = c.members[m], &b = c.members[k];
      if (a.type != otLine || b.type != otLine || U(0, 3) == 0) continue;
      V t1, t2;
      ObjectRecord o = blankrecord;
      if (!Fillet(a, b, U(40, 1400), o, t1, t2)) continue;
      a.x2 = int32_t(t1.x), a.y2 = int32_t(t1.y);
      b.x1 = int32_t(t2.x), b.y1 = int32_t(t2.y);
      fillet[m] = o;
    }
    Contour r;
    r.cx = c.cx, r.cy = c.cy;
    for (size_t m = 0; m < n; ++m) {
      r.members.push_back(c.members[m]);
      r.fromsecond.push_back(c.fromsecond[m]);
      const ObjectRecord& o = fillet[m];
      if (o.type != otArc) continue;
      r.members.push_back(o);
      r.fromsecond.push_back(!(o.x1 == c.members[m].x2 && o.y1 == c.members[m].y2));
    }
    c = r;
    return CornersOpenEnough(c);
  }

  // The arc of about the radius asked that rounds the corner where line a runs into
  // line b, tangent to both within a small part of a unit as whole units allow: the
  // centre and radius of a few whole-unit choices near the exact ones that the lines,
  // shortened to whole-unit points t1 and t2 where the arc meets them, miss the least.
  // False where the corner turns less than 10 degrees, the arc's ends would lie less
  // than 200 units apart or the lines would keep less than 1500 units.
  static bool Fillet(const ObjectRecord& a, const ObjectRecord& b, double radius, ObjectRecord& o, V& t1, V& t2) {
    const double pi = 3.14159265358979323846;
    const double la = std::hypot(double(a.x2) - a.x1, double(a.y2) - a.y1);
    const double lb = std::hypot(double(b.x2) - b.x1, double(b.y2) - b.y1);
    const double ux = (a.x2 - a.x1) / la, uy = (a.y2 - a.y1) / la, wx = (b.x2 - b.x1) / lb, wy = (b.y2 - b.y1) / lb;
    // The inside angle at the corner, the tangent length and the bisector into it.
    const double inside = std::acos(std::clamp(-(ux * wx + uy * wy), -1.0, 1.0));
    if (inside > 170 * pi / 180) return false;
    const double tangent = radius / std::tan(inside / 2);
    if (la - tangent < 1500 || lb - tangent < 1500) return false;
    const double bl = std::hypot(wx - ux, wy - uy);
    const double bx = (wx - ux) / bl, by = (wy - uy) / bl, along = radius / std::sin(inside / 2);
    const V corner{double(a.x2), double(a.y2)};
    // The foot of (x, y) on the line through p with direction (dx, dy), rounded.
    auto foot = [](double x, double y, V p, double dx, double dy) {
      const double s = (x - p.x) * dx + (y - p.y) * dy;
      return V{std::round(p.x + s * dx), std::round(p.y + s * dy)};
    };
    auto miss = [](double x, double y, V p, V q, double r) {
      const double dx = q.x - p.x, dy = q.y - p.y;
      return std::fabs(std::fabs((x - p.x) * dy - (y - p.y) * dx) / std::hypot(dx, dy) - r);
    };
    const V from{double(a.x1), double(a.y1)}, to{double(b.x2), double(b.y2)};
    double best = INFINITY;
    V centre{}, f1{}, f2{};
    double r = 0;
    for (int i = -2; i <= 2; ++i) {
      for (int j = -2; j <= 2; ++j) {
        const double x = std::round(corner.x + bx * along) + i, y = std::round(corner.y + by * along) + j;
        const V p1 = foot(x, y, corner, ux, uy), p2 = foot(x, y, corner, wx, wy);
        const double rr = std::round((std::hypot(p1.x - x, p1.y - y) + std::hypot(p2.x - x, p2.y - y)) / 2);
        const double e = std::max(miss(x, y, from, p1, rr), miss(x, y, p2, to, rr));
        if (e < best) best = e, centre = {x, y}, f1 = p1, f2 = p2, r = rr;
      }
    }
    // A corner whose arc is shorter than twice the end tolerance would be passed over by
    // the chain walks, which join ends closer than that.
    if (best > 0.25 || r < 1 || std::hypot(f1.x - f2.x, f1.y - f2.y) < 200) return false;
    // Counter-clockwise from the first point of tangency where the corner turns left.
    const bool left = ux * wy - uy * wx > 0;
    const V s = left ? f1 : f2, e = left ? f2 : f1;
    const double k = 180.0 / pi * 3600.0;
    double ts = std::atan2(s.y - centre.y, s.x - centre.x) * k, te = std::atan2(e.y - centre.y, e.x - centre.x) * k;
    if (te <= ts) te += 1296000.0;
    o.type = otArc;
    o.xc = int32_t(centre.x), o.yc = int32_t(centre.y), o.r = int32_t(r);
    o.ti = int32_t(std::lround(ts)), o.tf = int32_t(std::lround(te));
    o.x1 = int32_t(s.x), o.y1 = int32_t(s.y), o.x2 = int32_t(e.x), o.y2 = int32_t(e.y);
    t1 = f1, t2 = f2;
    return true;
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
