// Seeded random closed contours of lines and arcs for the milling sweep tests: star-shaped
// about a centre, with corners no sharper than 60 degrees, sides and arcs long and wide
// enough for a tool of 0.3175 cm to follow on either side; on request some corners
// between two lines are rounded, many of them tighter than the tool. Rough contours
// add what a drawn part has that the tool does not fit: small bumps and dents (arcs
// tighter than the tool), acute tips pointing out of the part and into it, and lines
// typed in either direction.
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

// The features narrower than the tool a contour was given.
struct Narrow {
  int slivers = 0, notches = 0, scurves = 0, fillets = 0;
  int equalends = 0;  // fillets whose stored ends are one point
  int Total() const { return slivers + notches + scurves + fillets; }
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

  // A contour as Make(true) gives, with some corners left sharp, then some of its lines
  // (those 4000 units long or more) broken by a bump or a dent, an arc through three
  // whole-unit points 300 to 2400 units apart standing 15 to 50 per cent of that out
  // of the line or into it, or by an acute tip, 6 to 35 degrees across, 1000 to 6000
  // units out or in; then each line typed from either end. Tries again until the
  // contour is simple: members apart from their neighbours' shared ends keep 60 units
  // from each other.
  Contour MakeRough() { return Rough(false, nullptr); }

  // What a drawn part has that the tool does not fit, down to a few units: a contour as
  // MakeRough gives (some corners rounded, bumps and dents, acute tips) whose lines may
  // also be broken by a sliver (a tip 3 to 1700 units across at its base, 300 to 8000
  // long), a notch or slot narrower than the tool (3 to 1750 units across) going into the
  // part or a rib as narrow standing out of it, or an S of two arcs meeting at a tangent;
  // then some corners between two lines rounded by fillets of 1 to 40 units (where the
  // points of tangency round to one point, an arc whose ends are equal), and each line
  // typed from either end. Has at least one such feature; tries again until the contour
  // is simple, members apart from their neighbours' shared ends (a tiny fillet between
  // two members counts as a shared end) keeping 2 units from each other. What it was
  // given goes into features.
  Contour MakeNarrow(Narrow* features = nullptr) { return Rough(true, features); }

 private:
  struct V {
    double x, y;
  };

  // MakeRough, and with narrow MakeNarrow: the random numbers MakeRough draws are the
  // ones it always drew, so that a seed gives the drawing it gave before.
  Contour Rough(bool narrow, Narrow* features) {
    for (;;) {
      Contour c;
      if (!Try(c, true) || (U(0, 3) > 0 && !RoundCorners(c))) continue;
      Contour r;
      r.cx = c.cx, r.cy = c.cy;
      bool ok = true;
      Narrow made;
      for (size_t m = 0; m < c.members.size() && ok; ++m) {
        const ObjectRecord& o = c.members[m];
        const double len = std::hypot(double(o.x2) - o.x1, double(o.y2) - o.y1);
        const int kind = o.type == otLine && len >= 4000 ? U(0, narrow ? 7 : 4) : 0;
        if (kind <= 1) {
          r.members.push_back(o);
          r.fromsecond.push_back(c.fromsecond[m]);
          continue;
        }
        switch (kind) {
          case 2: ok = Bump(o, len, r); break;
          case 3:
          case 4: ok = narrow && kind == 4 ? Sliver(o, len, r) : Tip(o, len, r); break;
          case 5: ok = Sliver(o, len, r); break;
          case 6: ok = Slot(o, len, r); break;
          default: ok = SCurve(o, len, r); break;
        }
        made.slivers += narrow && (kind == 4 || kind == 5);
        made.notches += kind == 6;
        made.scurves += kind == 7;
      }
      if (!ok) continue;
      if (narrow) {
        const size_t before = r.members.size();
        if (U(0, 2) > 0) RoundCorners(r, true);
        made.fillets = int(r.members.size() - before);
        for (const ObjectRecord& o : r.members) made.equalends += o.type == otArc && o.x1 == o.x2 && o.y1 == o.y2;
        if (made.Total() == 0) continue;
      }
      for (size_t m = 0; m < r.members.size(); ++m) {
        ObjectRecord& o = r.members[m];
        if (o.type != otLine || U(0, 1) == 0) continue;
        std::swap(o.x1, o.x2), std::swap(o.y1, o.y2);
        r.fromsecond[m] = !r.fromsecond[m];
      }
      if (!Simple(r, narrow ? 2.0 : 60.0)) continue;
      if (features) *features = made;
      return r;
    }
  }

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
  // With tiny the fillets are 1 to 40 units in radius (half of them 4 or less), the
  // lines keep 20 units or more
  // and the corners are not checked again.
  bool RoundCorners(Contour& c, bool tiny = false) {
    const size_t n = c.members.size();
    std::vector<ObjectRecord> fillet(n, blankrecord);  // the arc after member m, if any
    for (size_t m = 0; m < n; ++m) {
      const size_t k = (m + 1) % n;
      ObjectRecord &a = c.members[m], &b = c.members[k];
      if (a.type != otLine || b.type != otLine || U(0, 3) == 0) continue;
      V t1, t2;
      ObjectRecord o = blankrecord;
      const int32_t radius = !tiny ? U(40, 1400) : U(0, 1) ? U(1, 4) : U(5, 40);
      if (!Fillet(a, b, radius, o, t1, t2, tiny)) continue;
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
    return tiny || CornersOpenEnough(c);
  }

  // The arc of about the radius asked that rounds the corner where line a runs into
  // line b, tangent to both within a small part of a unit as whole units allow: the
  // centre and radius of a few whole-unit choices near the exact ones that the lines,
  // shortened to whole-unit points t1 and t2 where the arc meets them, miss the least.
  // False where the corner turns less than 10 degrees, the arc's ends would lie less
  // than 200 units apart or the lines would keep less than 1500 units. A tiny fillet
  // rounds no corner sharper than 30 degrees, may have ends a unit apart or one point (its
  // angles then those of the exact points of tangency), misses tangency by half a unit
  // at most and leaves the lines 20 units.
  static bool Fillet(const ObjectRecord& a, const ObjectRecord& b, double radius, ObjectRecord& o, V& t1, V& t2,
                     bool tiny = false) {
    const double pi = 3.14159265358979323846;
    const double la = std::hypot(double(a.x2) - a.x1, double(a.y2) - a.y1);
    const double lb = std::hypot(double(b.x2) - b.x1, double(b.y2) - b.y1);
    const double ux = (a.x2 - a.x1) / la, uy = (a.y2 - a.y1) / la, wx = (b.x2 - b.x1) / lb, wy = (b.y2 - b.y1) / lb;
    // The inside angle at the corner, the tangent length and the bisector into it.
    const double inside = std::acos(std::clamp(-(ux * wx + uy * wy), -1.0, 1.0));
    if (inside > 170 * pi / 180 || (tiny && inside < 30 * pi / 180)) return false;
    const double tangent = radius / std::tan(inside / 2);
    const double keep = tiny ? 20 : 1500;
    if (la - tangent < keep || lb - tangent < keep) return false;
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
    if (best > (tiny ? 0.5 : 0.25) || r < 1 || (!tiny && std::hypot(f1.x - f2.x, f1.y - f2.y) < 200)) return false;
    // Counter-clockwise from the first point of tangency where the corner turns left.
    const bool left = ux * wy - uy * wx > 0;
    const V s = left ? f1 : f2, e = left ? f2 : f1;
    const double k = 180.0 / pi * 3600.0;
    double ts = std::atan2(s.y - centre.y, s.x - centre.x) * k, te = std::atan2(e.y - centre.y, e.x - centre.x) * k;
    if (tiny && std::hypot(f1.x - f2.x, f1.y - f2.y) < 1.5) {
      // Ends one point or a unit apart: the sweep of the exact points of tangency.
      const V x1{corner.x - ux * tangent, corner.y - uy * tangent};
      const V x2{corner.x + wx * tangent, corner.y + wy * tangent};
      const V xs = left ? x1 : x2, xe = left ? x2 : x1;
      ts = std::atan2(xs.y - centre.y, xs.x - centre.x) * k, te = std::atan2(xe.y - centre.y, xe.x - centre.x) * k;
    }
    if (te <= ts) te += 1296000.0;
    o.type = otArc;
    o.xc = int32_t(centre.x), o.yc = int32_t(centre.y), o.r = int32_t(r);
    o.ti = int32_t(std::lround(ts)), o.tf = int32_t(std::lround(te));
    o.x1 = int32_t(s.x), o.y1 = int32_t(s.y), o.x2 = int32_t(e.x), o.y2 = int32_t(e.y);
    t1 = f1, t2 = f2;
    return true;
  }

  // The whole-unit point at s along line o (from its first end) and h units to its left.
  static V Along(const ObjectRecord& o, double len, double s, double h) {
    const double ux = (o.x2 - o.x1) / len, uy = (o.y2 - o.y1) / len;
    return {std::round(o.x1 + s * ux - h * uy), std::round(o.y1 + s * uy + h * ux)};
  }

  // Line o (from its first end to its second) broken by an arc standing out to either
  // side; false where the three points give no arc that stores.
  bool Bump(const ObjectRecord& o, double len, Contour& r) {
    const double w = U(300, 2400), at = U(1000, int32_t(len) - 1000 - int32_t(w));
    if (at < 1000) return false;
    const double h = w * U(15, 50) / 100.0 * (U(0, 1) ? 1 : -1);
    const V a = Along(o, len, at, 0), b = Along(o, len, at + w / 2, h), e = Along(o, len, at + w, 0);
    ObjectRecord arc = blankrecord;
    bool flipped = false;
    if (!ArcThrough(a, b, e, arc, flipped)) return false;
    r.members.push_back(LineOf({double(o.x1), double(o.y1)}, a));
    r.fromsecond.push_back(false);
    r.members.push_back(arc);
    r.fromsecond.push_back(flipped);
    r.members.push_back(LineOf(e, {double(o.x2), double(o.y2)}));
    r.fromsecond.push_back(false);
    return true;
  }

  // The arc through three whole-unit points whose stored ends are the first and the last
  // (flipped: it is stored from the last), so that the corners are shared; false where
  // the points give no arc that stores so.
  static bool ArcThrough(V a, V b, V e, ObjectRecord& arc, bool& flipped) {
    const ThreePointArc t = ArcThroughThreePoints(a.x, a.y, b.x, b.y, e.x, e.y);
    arc = blankrecord;
    if (!t.valid || !StoreThreePointArc(t, true, 2, arc)) return false;
    flipped = !(arc.x1 == a.x && arc.y1 == a.y);
    const V s = flipped ? V{double(arc.x2), double(arc.y2)} : V{double(arc.x1), double(arc.y1)};
    const V f = flipped ? V{double(arc.x1), double(arc.y1)} : V{double(arc.x2), double(arc.y2)};
    return std::hypot(s.x - a.x, s.y - a.y) == 0 && std::hypot(f.x - e.x, f.y - e.y) == 0;
  }

  // Line o broken by lines through the given whole-unit points, in order.
  static void Polyline(const ObjectRecord& o, const std::vector<V>& points, Contour& r) {
    V from{double(o.x1), double(o.y1)};
    for (const V& p : points) {
      r.members.push_back(LineOf(from, p));
      r.fromsecond.push_back(false);
      from = p;
    }
    r.members.push_back(LineOf(from, {double(o.x2), double(o.y2)}));
    r.fromsecond.push_back(false);
  }

  // Line o broken by a sliver: two lines out to an apex and back, 3 to 1700 units apart
  // where they leave the line, to either side.
  bool Sliver(const ObjectRecord& o, double len, Contour& r) {
    const double w = U(3, 1700), h = U(300, 8000), at = U(1000, int32_t(len - 1000 - w));
    const double side = U(0, 1) ? 1 : -1;
    Polyline(o, {Along(o, len, at, 0), Along(o, len, at + w / 2, side * h), Along(o, len, at + w, 0)}, r);
    return true;
  }

  // Line o broken by a notch or slot 3 to 1750 units across and 200 to 6000 deep, or a
  // rib as narrow standing out: square corners, to either side.
  bool Slot(const ObjectRecord& o, double len, Contour& r) {
    const double w = U(3, 1750), h = U(200, 6000), at = U(1000, int32_t(len - 1000 - w));
    const double side = U(0, 1) ? 1 : -1;
    Polyline(o,
             {Along(o, len, at, 0), Along(o, len, at, side * h), Along(o, len, at + w, side * h),
              Along(o, len, at + w, 0)},
             r);
    return true;
  }

  // Part of line o replaced by two arcs meeting at a tangent in its middle, the first
  // standing out to one side, the second as far to the other.
  bool SCurve(const ObjectRecord& o, double len, Contour& r) {
    const double w = U(1000, int32_t(std::min(len - 2000, 16000.0))), at = U(1000, int32_t(len - 1000 - w));
    const double h = w / 4 * U(5, 45) / 100.0 * (U(0, 1) ? 1 : -1);
    const V a = Along(o, len, at, 0), m = Along(o, len, at + w / 2, 0), e = Along(o, len, at + w, 0);
    ObjectRecord first, second;
    bool f1 = false, f2 = false;
    if (!ArcThrough(a, Along(o, len, at + w / 4, h), m, first, f1) ||
        !ArcThrough(m, Along(o, len, at + 3 * w / 4, -h), e, second, f2))
      return false;
    r.members.push_back(LineOf({double(o.x1), double(o.y1)}, a));
    r.members.push_back(first);
    r.members.push_back(second);
    r.members.push_back(LineOf(e, {double(o.x2), double(o.y2)}));
    r.fromsecond.insert(r.fromsecond.end(), {false, f1, f2, false});
    return true;
  }

  // Line o broken by an acute tip: two lines out to an apex and back.
  bool Tip(const ObjectRecord& o, double len, Contour& r) {
    const double pi = 3.14159265358979323846;
    const double h = U(1000, 6000), across = U(6, 35) * pi / 180, w = 2 * h * std::tan(across / 2);
    if (w < 60 || len - w < 2000) return false;
    const double at = U(1000, int32_t(len - 1000 - w));
    const double side = U(0, 1) ? 1 : -1;
    const V a = Along(o, len, at, 0), apex = Along(o, len, at + w / 2, side * h), e = Along(o, len, at + w, 0);
    r.members.push_back(LineOf({double(o.x1), double(o.y1)}, a));
    r.members.push_back(LineOf(a, apex));
    r.members.push_back(LineOf(apex, e));
    r.members.push_back(LineOf(e, {double(o.x2), double(o.y2)}));
    r.fromsecond.insert(r.fromsecond.end(), 4, false);
    return true;
  }

  // Points along a member, its ends included.
  static std::vector<V> Trace(const ObjectRecord& o) {
    std::vector<V> p;
    if (o.type != otArc) return {{double(o.x1), double(o.y1)}, {double(o.x2), double(o.y2)}};
    const double k = 3.14159265358979323846 / 180.0 / 3600.0;
    const int n = 32;
    p.push_back({double(o.x1), double(o.y1)});
    for (int i = 1; i < n; ++i) {
      const double t = (o.ti + (o.tf - o.ti) * double(i) / n) * k;
      p.push_back({o.xc + o.r * std::cos(t), o.yc + o.r * std::sin(t)});
    }
    p.push_back({double(o.x2), double(o.y2)});
    return p;
  }

  static double SegDist(V p, V a, V b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
  }
  static double SegSeg(V a, V b, V c, V d) {
    auto cross = [](V o, V p, V q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0) return 0;
    return std::min({SegDist(a, c, d), SegDist(b, c, d), SegDist(c, a, b), SegDist(d, a, b)});
  }

  // Members that are not neighbours keep gap units apart; neighbours meet only at their
  // shared corner: pieces of their traces touching it are passed over, the rest do not
  // cross. Two members with only members shorter than 60 units between them (tiny
  // fillets) are neighbours too, their corner as wide as what lies between.
  static bool Simple(const Contour& c, double gap = 60.0) {
    const size_t n = c.members.size();
    std::vector<std::vector<V>> t;
    std::vector<double> chord;
    for (const ObjectRecord& o : c.members) {
      t.push_back(Trace(o));
      chord.push_back(std::hypot(double(o.x2) - o.x1, double(o.y2) - o.y1));
    }
    // The length of the members strictly between i and j going forward from i, or -1
    // where one of them is 60 units or longer.
    auto between = [&](size_t i, size_t j) {
      double l = 0;
      for (size_t k = (i + 1) % n; k != j; k = (k + 1) % n) {
        if (chord[k] >= 60) return -1.0;
        l += chord[k];
      }
      return l;
    };
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = i + 1; j < n; ++j) {
        double apart = between(i, j);
        if (apart < 0) apart = between(j, i);
        const bool neighbours = apart >= 0;
        const double reach = neighbours ? apart + 2 : 0;
        auto touches = [&](V a, V b, V p) {
          return std::hypot(a.x - p.x, a.y - p.y) < reach || std::hypot(b.x - p.x, b.y - p.y) < reach;
        };
        V corner{1e300, 1e300};
        if (neighbours)
          for (V p : {t[i].front(), t[i].back()})
            for (V q : {t[j].front(), t[j].back()})
              if (std::hypot(p.x - q.x, p.y - q.y) < reach) corner = p;
        for (size_t a = 0; a + 1 < t[i].size(); ++a)
          for (size_t b = 0; b + 1 < t[j].size(); ++b) {
            if (neighbours && touches(t[i][a], t[i][a + 1], corner) && touches(t[j][b], t[j][b + 1], corner)) continue;
            if (SegSeg(t[i][a], t[i][a + 1], t[j][b], t[j][b + 1]) <= (neighbours ? 0.0 : gap)) return false;
          }
      }
    }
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
