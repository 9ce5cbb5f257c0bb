#include "support/LatheProfiles.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

namespace lathe {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kUnitsPerCm = kUnitsPerMm * 10;

double Round4(double v) { return std::round(v * 10000) / 10000; }

class Maker {
 public:
  // Near upright: arcs begin or end on an upright tangent and upright faces lean back by
  // at most two units, drawn from a stream of their own, so that a seed's profile keeps
  // its shape otherwise.
  Maker(uint32_t seed, bool nearupright) : rng_(seed), near_(seed ^ 0x9e3779b9u), nearupright_(nearupright) {}

  double U(double lo, double hi) { return lo + (hi - lo) * (rng_() / 4294967296.0); }
  int I(int lo, int hi) { return lo + static_cast<int>(rng_() % uint32_t(hi - lo + 1)); }

  Profile Make() {
    Profile p;
    p.nearupright = nearupright_;
    const double rmin = 0.3, rmax = 3.0;
    // Typed coordinates lie in the work area, which starts at the origin.
    cur_ = {Round4(U(0.5, 30)), Round4(U(0.8, 2.6))};
    if (I(0, 2) == 0) {
      const TypedPt top = cur_;
      cur_.r = 0;
      To(top, p);
    }
    // An undercut profile gets one leaning member somewhere in the middle.
    p.undercut = I(0, 7) == 0;
    const int n = I(2, 6), leaning = p.undercut ? I(0, n - 1) : -1;
    for (int k = 0; k < n; ++k) {
      if (k == leaning) {
        Undercut(rmax, p);
        continue;
      }
      const int kind = I(0, 5);
      switch (kind) {
        case 0:  // a step to another radius, then a run
          if (const double to = Round4(U(rmin, rmax)); to != cur_.r) To({Lean(cur_.z), to}, p);
          To({Round4(cur_.z + U(0.3, 2)), cur_.r}, p);
          break;
        case 1:  // a taper
          To({Round4(cur_.z + U(0.2, 2)), Round4(U(rmin, rmax))}, p);
          break;
        case 2:  // a convex arc
        case 3:  // a concave arc
          if (!Arc(kind == 2, rmin, rmax, p)) To({Round4(cur_.z + U(0.3, 1.5)), cur_.r}, p);
          break;
        case 4:  // a groove with upright walls, narrower or wider than the tool
          if (cur_.r - rmin > 0.1) {
            const double back = cur_.r, width = I(0, 1) ? U(0.02, 0.15) : U(0.4, 1.5);
            To({Lean(cur_.z), Round4(cur_.r - U(0.05, cur_.r - rmin))}, p);
            To({Round4(cur_.z + width), cur_.r}, p);
            To({Lean(cur_.z), back}, p);
          }
          To({Round4(cur_.z + U(0.3, 1.5)), cur_.r}, p);
          break;
        default:
          To({Round4(cur_.z + U(0.3, 2)), cur_.r}, p);
          break;
      }
    }
    if (I(0, 2) == 0) To({cur_.z, 0}, p);

    // Typed from either end, members in either direction, sometimes in no order.
    p.drawn = p.pieces;
    for (Piece& d : p.drawn)
      if (I(0, 1)) d = d.Reversed();
    if (I(0, 1)) std::reverse(p.drawn.begin(), p.drawn.end());
    if (I(0, 3) == 0) std::shuffle(p.drawn.begin(), p.drawn.end(), rng_);
    p.click = I(0, static_cast<int>(p.drawn.size()) - 1);
    p.rough = Round4(U(0.1, 0.6));
    p.clearance = Round4(U(0.1, 0.6));
    p.passes = I(0, 3);
    p.finish = p.passes > 0 ? Round4(U(0.02, 0.1)) : 0;
    return p;
  }

 private:
  // The far end of an upright face: near upright, one in two leans back over the part
  // by 1 to 3 ten-thousandths of a cm (0.57 to 1.70 machine units).
  double Lean(double z) {
    if (!nearupright_ || near_() % 2 == 0) return z;
    return Round4(z - 0.0001 * double(1 + near_() % 3));
  }

  void To(TypedPt b, Profile& p) {
    p.pieces.push_back({false, cur_, {}, b});
    cur_ = b;
  }

  // An arc to the right with no upright tangent inside it: a convex one (its centre
  // towards the axis) runs over the top of its circle, a concave one under the bottom.
  bool Arc(bool convex, double rmin, double rmax, Profile& p) {
    const double R = U(0.4, 4), sweep = U(10, 120);
    double lo = U(5, 175 - sweep), hi = lo + sweep;  // degrees within the half circle
    // Near upright, one arc in two begins or ends on an upright tangent.
    if (nearupright_ && near_() % 2 == 0) {
      if (near_() % 2 == 0)
        lo = 0, hi = sweep;
      else
        lo = 180 - sweep, hi = 180;
    }
    const double k = kPi / 180;
    const double from = convex ? 180 - lo : 180 + lo, to = convex ? 180 - hi : 180 + hi;
    const double cz = cur_.z - R * std::cos(from * k), cr = cur_.r - R * std::sin(from * k);
    const double mid = (from + to) / 2;
    const TypedPt m{Round4(cz + R * std::cos(mid * k)), Round4(cr + R * std::sin(mid * k))};
    const TypedPt b{Round4(cz + R * std::cos(to * k)), Round4(cr + R * std::sin(to * k))};
    double top = std::max(cur_.r, b.r), bottom = std::min(cur_.r, b.r);
    if (convex && from > 90 && to < 90) top = cr + R;
    if (!convex && from < 270 && to > 270) bottom = cr - R;
    if (top > rmax || bottom < rmin || b.z - cur_.z < 0.05) return false;
    p.pieces.push_back({true, cur_, m, b});
    cur_ = b;
    return true;
  }

  // A face turned toward the axis: a line leaning back over the part, or an arc past
  // the vertical; the profile then runs on to the right above it.
  void Undercut(double rmax, Profile& p) {
    // After a member that ends going down (or an arc) a short run first, so that the face
    // leaning back never crosses it: the profile stays a simple outline.
    if (!p.pieces.empty() && (p.pieces.back().arc || p.pieces.back().b.r < p.pieces.back().a.r))
      To({Round4(cur_.z + U(0.45, 1)), cur_.r}, p);
    const double up = std::min(U(0.2, 0.8), rmax - cur_.r);
    if (I(0, 1) && up >= 0.1) {
      To({Round4(cur_.z - U(0.05, 0.4)), Round4(cur_.r + up)}, p);
    } else {
      // A convex arc starting below its centre's level: it leans left before it rises.
      const double R = U(0.3, 1.0), k = kPi / 180;
      const double from = 180 + U(8, 40), to = U(20, 80);
      const double cz = cur_.z - R * std::cos(from * k), cr = cur_.r - R * std::sin(from * k);
      const double mid = (from + to) / 2;
      const TypedPt m{Round4(cz + R * std::cos(mid * k)), Round4(cr + R * std::sin(mid * k))};
      const TypedPt b{Round4(cz + R * std::cos(to * k)), Round4(cr + R * std::sin(to * k))};
      p.pieces.push_back({true, cur_, m, b});
      cur_ = b;
    }
    To({Round4(cur_.z + U(0.6, 1.5)), cur_.r}, p);
  }

  std::mt19937 rng_, near_;
  bool nearupright_ = false;
  TypedPt cur_;
};

// The circle through three points; false when they are in a line.
bool Circle(TypedPt a, TypedPt m, TypedPt b, double& cx, double& cy, double& R) {
  const double d = 2 * (a.z * (m.r - b.r) + m.z * (b.r - a.r) + b.z * (a.r - m.r));
  if (std::fabs(d) < 1e-12) return false;
  const double a2 = a.z * a.z + a.r * a.r, m2 = m.z * m.z + m.r * m.r, b2 = b.z * b.z + b.r * b.r;
  cx = (a2 * (m.r - b.r) + m2 * (b.r - a.r) + b2 * (a.r - m.r)) / d;
  cy = (a2 * (b.z - m.z) + m2 * (a.z - b.z) + b2 * (m.z - a.z)) / d;
  R = std::hypot(a.z - cx, a.r - cy);
  return true;
}

double Mod2Pi(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

double SegDist(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Distance from a point to an arc (centre, radius, start angle, signed sweep, ends).
double ArcDist(double px, double py, double cx, double cy, double R, double t0, double sweep, double x1, double y1,
               double x2, double y2) {
  const double phi = std::atan2(py - cy, px - cx);
  const double along = sweep >= 0 ? Mod2Pi(phi - t0) : Mod2Pi(t0 - phi);
  if (std::fabs(sweep) >= 2 * kPi || along <= std::fabs(sweep)) return std::fabs(std::hypot(px - cx, py - cy) - R);
  return std::min(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2));
}

}  // namespace

Profile RandomProfile(uint32_t seed, bool nearupright) { return Maker(seed, nearupright).Make(); }

bool RadiusAt(double z0, double x0, const CanonMove& m, double zu, double& ru) {
  const double k = kUnitsPerMm, ax = z0 * k, ay = x0 * k, bx = m.z * k, by = m.x * k;
  bool hit = false;
  ru = std::numeric_limits<double>::infinity();
  if (m.kind == CanonMove::Feed) {
    if (ax == bx || zu < std::min(ax, bx) || zu > std::max(ax, bx)) return false;
    ru = std::fabs(ay + (zu - ax) * (by - ay) / (bx - ax));
    return true;
  }
  const double cx = m.c2 * k, cy = m.c1 * k, R = std::hypot(ax - cx, ay - cy);
  if (std::fabs(zu - cx) > R) return false;
  const double t0 = std::atan2(ay - cy, ax - cx), t1 = std::atan2(by - cy, bx - cx);
  auto from = [&](double t, bool ccw) { return Mod2Pi(ccw ? t - t0 : t0 - t); };
  const double sweep = from(t1, m.rotation > 0);
  const double h = std::sqrt(R * R - (zu - cx) * (zu - cx));
  for (const double y : {cy + h, cy - h}) {
    if (from(std::atan2(y - cy, zu - cx), m.rotation > 0) > sweep + 1e-12) continue;
    ru = std::min(ru, std::fabs(y)), hit = true;
  }
  return hit;
}

std::string Describe(const Profile& p) {
  std::ostringstream out;
  out.precision(10);
  out << "rough " << p.rough << " cm, finish " << p.finish << " cm x " << p.passes << ", clearance " << p.clearance
      << " cm; clicked member " << p.click << (p.nearupright ? "; near upright" : "") << "; typed:\n";
  for (const Piece& d : p.drawn) {
    if (d.arc)
      out << "  arc (" << d.a.z << "," << d.a.r << ")(" << d.m.z << "," << d.m.r << ")(" << d.b.z << "," << d.b.r << ")\n";
    else
      out << "  line (" << d.a.z << "," << d.a.r << ")->(" << d.b.z << "," << d.b.r << ")\n";
  }
  return out.str();
}

PartCheck::PartCheck(const Profile& p, double clearancecm) {
  zmin_ = std::numeric_limits<double>::infinity(), zmax_ = -zmin_, top_ = -zmin_;
  for (const Piece& pc : p.pieces) {
    Feature f;
    f.x1 = pc.a.z * kUnitsPerCm, f.y1 = pc.a.r * kUnitsPerCm, f.x2 = pc.b.z * kUnitsPerCm, f.y2 = pc.b.r * kUnitsPerCm;
    top_ = std::max({top_, f.y1, f.y2});
    if (pc.arc) {
      const TypedPt a{f.x1, f.y1}, m{pc.m.z * kUnitsPerCm, pc.m.r * kUnitsPerCm}, b{f.x2, f.y2};
      if (Circle(a, m, b, f.cx, f.cy, f.R)) {
        f.arc = true;
        const bool ccw = (m.z - a.z) * (b.r - a.r) - (m.r - a.r) * (b.z - a.z) > 0;
        f.t0 = std::atan2(a.r - f.cy, a.z - f.cx);
        const double t1 = std::atan2(b.r - f.cy, b.z - f.cx);
        f.sweep = ccw ? Mod2Pi(t1 - f.t0) : -Mod2Pi(f.t0 - t1);
        // The top of the circle, where the arc passes it.
        const double along = f.sweep >= 0 ? Mod2Pi(kPi / 2 - f.t0) : Mod2Pi(f.t0 - kPi / 2);
        if (along <= std::fabs(f.sweep)) top_ = std::max(top_, f.cy + f.R);
      }
    }
    zmin_ = std::min({zmin_, f.x1, f.x2});
    zmax_ = std::max({zmax_, f.x1, f.x2});
    profile_.push_back(f);
  }
  border_ = profile_;
  // The ends of the profile closed radially down to the axis.
  if (!p.pieces.empty()) {
    for (const TypedPt& e : {p.pieces.front().a, p.pieces.back().b}) {
      if (e.r == 0) continue;
      Feature f;
      f.x1 = f.x2 = e.z * kUnitsPerCm;
      f.y1 = e.r * kUnitsPerCm, f.y2 = 0;
      border_.push_back(f);
    }
  }
  clear_ = clearancecm * kUnitsPerCm;
  allowed_ = (p.rough + p.finish * p.passes) * kUnitsPerCm + 10;
}

double PartCheck::Height(double z) const {
  double h = std::numeric_limits<double>::infinity();
  for (const Feature& f : profile_) {
    if (f.x1 == f.x2 || z < std::min(f.x1, f.x2) || z > std::max(f.x1, f.x2)) continue;
    if (!f.arc) {
      h = std::min(h, f.y1 + (z - f.x1) * (f.y2 - f.y1) / (f.x2 - f.x1));
      continue;
    }
    const double mid = f.t0 + f.sweep / 2, s = std::sqrt(std::max(0.0, f.R * f.R - (z - f.cx) * (z - f.cx)));
    h = std::min(h, std::sin(mid) >= 0 ? f.cy + s : f.cy - s);
  }
  return h;
}

double PartCheck::Distance(double z, double r) const {
  double d = std::numeric_limits<double>::infinity();
  for (const Feature& f : border_)
    d = std::min(d, f.arc ? ArcDist(z, r, f.cx, f.cy, f.R, f.t0, f.sweep, f.x1, f.y1, f.x2, f.y2)
                          : SegDist(z, r, f.x1, f.y1, f.x2, f.y2));
  return d;
}

double PartCheck::Depth(double z, double r) const {
  r = std::fabs(r);  // the far side of the axis is the part turned half a turn
  const bool inside = z > zmin_ && z < zmax_ && r < Height(z);
  const double d = Distance(z, r);
  return inside ? d : -d;
}

double PartCheck::Move::Length() const { return arc ? R * std::fabs(sweep) : std::hypot(x2 - x1, y2 - y1); }

void PartCheck::Move::At(double t, double& x, double& y) const {
  if (arc) {
    const double a = t0 + t * sweep;
    x = cx + R * std::cos(a), y = cy + R * std::sin(a);
  } else {
    x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
  }
}

// The depth along a move is 1-Lipschitz in its length: an interval cannot go deeper
// than its deeper end plus half its length. Intervals that cannot pass the limit (or
// the deepest found so far, to within 0.05 units) are dropped, the others halved.
double PartCheck::Deepest(const Move& m, double limit, double& atz, double& atr) const {
  const double L = m.Length();
  struct Span {
    double t0, t1, f0, f1;
  };
  double x, y;
  m.At(0, x, y);
  const double f0 = Depth(x, y);
  atz = x, atr = y;
  m.At(1, x, y);
  const double f1 = Depth(x, y);
  double best = f0;
  if (f1 > best) best = f1, atz = x, atr = y;
  std::vector<Span> stack{{0, 1, f0, f1}};
  while (!stack.empty()) {
    const Span s = stack.back();
    stack.pop_back();
    const double bound = std::max(s.f0, s.f1) + L * (s.t1 - s.t0) / 2;
    if (bound <= std::max(limit, best + 0.05) || s.t1 - s.t0 < 1e-12) continue;
    const double tm = (s.t0 + s.t1) / 2;
    m.At(tm, x, y);
    const double fm = Depth(x, y);
    if (fm > best) best = fm, atz = x, atr = y;
    stack.push_back({s.t0, tm, s.f0, fm});
    stack.push_back({tm, s.t1, fm, s.f1});
  }
  return best;
}

Verdict PartCheck::Check(const std::vector<CanonMove>& moves, double tolerance) const {
  Verdict v;
  v.deepest = -std::numeric_limits<double>::infinity();
  if (moves.empty()) return v;
  std::vector<Move> cuts;
  double z = moves[0].z * kUnitsPerMm, r = moves[0].x * kUnitsPerMm;
  for (size_t k = 1; k < moves.size(); ++k) {
    const CanonMove& c = moves[k];
    Move m;
    m.x1 = z, m.y1 = r, m.x2 = c.z * kUnitsPerMm, m.y2 = c.x * kUnitsPerMm;
    if (c.kind == CanonMove::Arc) {
      m.arc = true;
      m.cx = c.c2 * kUnitsPerMm, m.cy = c.c1 * kUnitsPerMm;
      m.R = std::hypot(m.x1 - m.cx, m.y1 - m.cy);
      m.t0 = std::atan2(m.y1 - m.cy, m.x1 - m.cx);
      const double t1 = std::atan2(m.y2 - m.cy, m.x2 - m.cx);
      // Counter-clockwise in (Z, X) for a positive turn; an arc that ends where it starts
      // is a whole circle, and every turn past the first one more.
      double s = c.rotation > 0 ? Mod2Pi(t1 - m.t0) : Mod2Pi(m.t0 - t1);
      if (s < 1e-12) s = 2 * kPi;
      s += (std::abs(c.rotation) - 1) * 2 * kPi;
      m.sweep = c.rotation > 0 ? s : -s;
    }
    std::ostringstream where;
    where.precision(10);
    where << "move " << k << " (" << (c.kind == CanonMove::Traverse ? "rapid" : c.kind == CanonMove::Arc ? "arc" : "feed")
          << " to X" << c.x << " Z" << c.z << ")";
    double az, ar;
    if (c.kind == CanonMove::Traverse) {
      const double d = Deepest(m, tolerance, az, ar);
      bool fault = d > tolerance;
      std::string why = "runs " + std::to_string(d) + " units into the part";
      // Over the stock a rapid runs at the clearance, save a retract straight out.
      const bool retract = std::fabs(m.x2 - m.x1) <= tolerance && std::fabs(m.y2) >= std::fabs(m.y1);
      const double lo = zmin_ + tolerance, hi = zmax_ - tolerance;
      if (!fault && !retract && std::max(m.x1, m.x2) > lo && std::min(m.x1, m.x2) < hi) {
        double ta = 0, tb = 1;
        const double dx = m.x2 - m.x1;
        if (dx != 0) {
          ta = std::clamp(((dx > 0 ? lo : hi) - m.x1) / dx, 0.0, 1.0);
          tb = std::clamp(((dx > 0 ? hi : lo) - m.x1) / dx, 0.0, 1.0);
        }
        const double ra = m.y1 + ta * (m.y2 - m.y1), rb = m.y1 + tb * (m.y2 - m.y1);
        const double lowest = (ra > 0) != (rb > 0) ? 0 : std::min(std::fabs(ra), std::fabs(rb));
        if (lowest < top_ + clear_ - tolerance) {
          fault = true;
          why = "crosses the stock " + std::to_string(top_ + clear_ - lowest) + " units below the clearance";
        }
      }
      if (fault) {
        ++v.rapidfaults;
        if (v.first.empty()) v.first = where.str() + " " + why;
      }
    } else {
      const double d = Deepest(m, tolerance, az, ar);
      v.deepest = std::max(v.deepest, d);
      if (d > tolerance) {
        ++v.gouges;
        if (v.first.empty()) {
          std::ostringstream o;
          o << where.str() << " reaches " << d << " units into the part at z " << az << ", r " << ar << " (units)";
          v.first = o.str();
        }
      }
      cuts.push_back(m);
    }
    z = m.x2, r = m.y2;
  }

  // The share of the profile's length that the cutting moves reach, and the stock they
  // leave over it: at points 4 units apart along every member, how far the nearest
  // cutting move passes (the moves never enter the part, so that the stock there is no
  // thicker).
  double length = 0, reached = 0;
  for (const Feature& f : profile_) {
    Move piece;
    piece.arc = f.arc;
    piece.x1 = f.x1, piece.y1 = f.y1, piece.x2 = f.x2, piece.y2 = f.y2;
    piece.cx = f.cx, piece.cy = f.cy, piece.R = f.R, piece.t0 = f.t0, piece.sweep = f.sweep;
    const double L = piece.Length();
    const int n = std::max(1, static_cast<int>(std::ceil(L / 4)));
    for (int i = 0; i < n; ++i) {
      double px, py;
      piece.At((i + 0.5) / n, px, py);
      double nearest = std::numeric_limits<double>::infinity();
      for (const Move& m : cuts) {
        const double reach = std::min(nearest, 1e12);
        if (px < std::min(m.x1, m.x2) - reach - (m.arc ? 2 * m.R : 0) ||
            px > std::max(m.x1, m.x2) + reach + (m.arc ? 2 * m.R : 0))
          continue;
        nearest = std::min(nearest, m.arc ? ArcDist(px, py, m.cx, m.cy, m.R, m.t0, m.sweep, m.x1, m.y1, m.x2, m.y2)
                                          : SegDist(px, py, m.x1, m.y1, m.x2, m.y2));
      }
      if (nearest <= 5) reached += L / n;
      if (nearest > v.proud) {
        v.proud = nearest;
        std::ostringstream at;
        at.precision(10);
        at << "stock " << nearest << " units thick over the profile at z " << px << ", radius " << py << " (units)";
        v.proudat = at.str();
      }
    }
    length += L;
  }
  v.covered = length > 0 ? reached / length : 1;

  // The stock over the profile, in strips 10 units wide along the shaft: the lowest radius
  // the cutting moves have reached so far in each (the stock untouched reaches at least to
  // the profile's top). A move cuts the stock between that and itself; what is left at the
  // end over the profile, beyond a roughing pass and the allowance, was never taken.
  constexpr double kStrip = 10;
  const int strips = std::max(1, static_cast<int>((zmax_ - zmin_) / kStrip));
  std::vector<double> lowest(strips, top_);
  for (const Move& m : cuts) {
    const int n = std::max(2, static_cast<int>(std::ceil(m.Length() / 2)));
    for (int i = 0; i <= n; ++i) {
      double px, py;
      m.At(double(i) / n, px, py);
      const int s = static_cast<int>((px - zmin_) / kStrip);
      if (s < 0 || s >= strips) continue;
      // At the end faces the tool takes the stock beyond the part's ends, not the stock above.
      const bool face = s < 2 || s >= strips - 2;
      if (!face) v.deepestcut = std::max(v.deepestcut, (lowest[s] - std::fabs(py)) / kUnitsPerMm);
      lowest[s] = std::min(lowest[s], std::fabs(py));
    }
  }
  double area = 0;
  for (int s = 0; s < strips; ++s) {
    const double h = std::min({Height(zmin_ + s * kStrip), Height(zmin_ + (s + 0.5) * kStrip), Height(zmin_ + (s + 1) * kStrip)});
    if (std::isfinite(h)) area += std::max(0.0, lowest[s] - h - allowed_) * kStrip;
  }
  v.stockleft = area / (kUnitsPerMm * kUnitsPerMm);

  return v;
}

std::vector<PlotMove> PlotMoves(const std::vector<CanonMove>& moves) {
  std::vector<PlotMove> out;
  if (moves.empty()) return out;
  double z = moves[0].z * kUnitsPerMm, r = moves[0].x * kUnitsPerMm;
  for (size_t k = 1; k < moves.size(); ++k) {
    const CanonMove& c = moves[k];
    PlotMove pm;
    pm.rapid = c.kind == CanonMove::Traverse;
    const double z2 = c.z * kUnitsPerMm, r2 = c.x * kUnitsPerMm;
    if (c.kind == CanonMove::Arc) {
      const double cz = c.c2 * kUnitsPerMm, cr = c.c1 * kUnitsPerMm, R = std::hypot(z - cz, r - cr);
      const double t0 = std::atan2(r - cr, z - cz), t1 = std::atan2(r2 - cr, z2 - cz);
      double s = c.rotation > 0 ? Mod2Pi(t1 - t0) : Mod2Pi(t0 - t1);
      if (s < 1e-12) s = 2 * kPi;
      s += (std::abs(c.rotation) - 1) * 2 * kPi;
      if (c.rotation < 0) s = -s;
      for (int i = 0; i <= 64; ++i)
        pm.points.push_back({cz + R * std::cos(t0 + s * i / 64), cr + R * std::sin(t0 + s * i / 64)});
    } else {
      pm.points = {{z, r}, {z2, r2}};
    }
    out.push_back(pm);
    z = z2, r = r2;
  }
  return out;
}

std::string PlotPng(const Profile& p, const std::vector<CanonMove>& moves, const std::string& path, double z0,
                    double r0, double z1, double r1) {
  const int W = 1600, H = 1000;
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter painter(&img);
  painter.setRenderHint(QPainter::Antialiasing);
  const double sx = W / (z1 - z0), sy = H / (r1 - r0), s = std::min(sx, sy);
  // The radius grows up the picture.
  auto P = [&](double z, double r) { return QPointF((z - z0) * s, H - (r - r0) * s); };
  auto draw = [&](const std::vector<TypedPt>& pts, QColor color, double width) {
    painter.setPen(QPen(color, width));
    for (size_t i = 1; i < pts.size(); ++i) painter.drawLine(P(pts[i - 1].z, pts[i - 1].r), P(pts[i].z, pts[i].r));
  };
  PartCheck part(p, p.clearance);
  for (const Piece& pc : p.pieces) {
    std::vector<TypedPt> pts;
    if (pc.arc) {
      double cx, cy, R;
      const TypedPt a{pc.a.z * kUnitsPerCm, pc.a.r * kUnitsPerCm}, m{pc.m.z * kUnitsPerCm, pc.m.r * kUnitsPerCm},
          b{pc.b.z * kUnitsPerCm, pc.b.r * kUnitsPerCm};
      if (Circle(a, m, b, cx, cy, R)) {
        const bool ccw = (m.z - a.z) * (b.r - a.r) - (m.r - a.r) * (b.z - a.z) > 0;
        const double t0 = std::atan2(a.r - cy, a.z - cx), t1 = std::atan2(b.r - cy, b.z - cx);
        const double sw = ccw ? Mod2Pi(t1 - t0) : -Mod2Pi(t0 - t1);
        for (int i = 0; i <= 400; ++i) pts.push_back({cx + R * std::cos(t0 + sw * i / 400), cy + R * std::sin(t0 + sw * i / 400)});
      }
    } else {
      pts = {{pc.a.z * kUnitsPerCm, pc.a.r * kUnitsPerCm}, {pc.b.z * kUnitsPerCm, pc.b.r * kUnitsPerCm}};
    }
    draw(pts, Qt::black, 3);
  }
  for (const PlotMove& m : PlotMoves(moves)) draw(m.points, m.rapid ? QColor(0, 90, 255) : QColor(220, 0, 0), 1);
  painter.end();
  return img.save(QString::fromStdString(path), "PNG") ? std::string() : "the picture could not be written to " + path;
}

}  // namespace lathe
