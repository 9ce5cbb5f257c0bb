// Intersections of two curves (arcs, parabolas, rotated parabolas), found by marching
// along one curve in unit steps (1/3600 degree or one machine unit) and watching the
// gap to the other curve at the same x: where it dips below 10 machine units the sample
// of smallest gap is a crossing.
//
// The march gives exactly the samples a plain unit-step loop gives, but passes over runs
// of samples quickly: while no dip is open, a run whose gaps are all provably 10 or more
// (bounded by the run's box against the other curve) changes nothing and is skipped
// whole; runs near the other curve are halved until they are short and then sampled one
// by one. The march also ends once its last slot has closed. A march longer than
// kMaxMarchSamples (a crafted or absurdly wide curve) reports no intersection.
#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "platform/Numbers.h"

bool geom::marchblockskip = true;

namespace {

using geom::Frame;
using geom::Quadratic;

// About 3 full circles, or 278 inches of parabola width.
constexpr int64_t kMaxMarchSamples = 4000000;
// Runs this short are sampled one by one.
constexpr int64_t kLeafSamples = 32;
// A run is skipped when all its gaps are at least this (10 plus an allowance).
constexpr double kSkipGap = 11.0;
constexpr double kDipLevel = 10.0;

// The dip tracker of one comparison: up to four slots, filled in marching order, each
// holding the sample of smallest gap within one dip of the gap below 10.
class DipTracker {
 public:
  // The two-slot trackers keep the level of their second slot at the captured gap.
  DipTracker(int count) : n_(count), resetsecond_(count != 2) {}

  void Feed(double g, double wx, double wy, double fx, double fy) {
    for (int k = 0; k < n_; ++k)
      if (captured_[k] && g >= prevgap_) closed_[k] = true;
    for (int k = 0; k < n_; ++k) {
      bool earlierdone = true;
      for (int j = 0; j < k; ++j)
        if (captured_[j] && !left_[j]) earlierdone = false;
      if (g < track_ && !closed_[k] && earlierdone) {
        track_ = g;
        if (g < kDipLevel) {
          captured_[k] = true;
          wx_[k] = wx;
          wy_[k] = wy;
          fx_[k] = fx;
          fy_[k] = fy;
          if (k != 1 || resetsecond_) track_ = kDipLevel;
        }
      }
    }
    for (int k = 0; k < n_; ++k)
      if (closed_[k] && g > kDipLevel) left_[k] = true;
    prevgap_ = g;
  }
  // No dip open: every captured slot has closed and the gap has risen above 10 since.
  bool Quiescent() const {
    for (int k = 0; k < n_; ++k)
      if (captured_[k] && !left_[k]) return false;
    return true;
  }
  // Nothing can change any more: the last slot has captured and closed.
  bool Exhausted() const { return captured_[n_ - 1] && closed_[n_ - 1]; }

  int slotcount() const { return n_; }
  bool captured(int k) const { return captured_[k]; }
  double wx(int k) const { return wx_[k]; }
  double wy(int k) const { return wy_[k]; }
  double fx(int k) const { return fx_[k]; }
  double fy(int k) const { return fy_[k]; }

 private:
  int n_;
  bool resetsecond_;
  bool captured_[4] = {};
  bool closed_[4] = {};
  bool left_[4] = {};
  double wx_[4] = {}, wy_[4] = {}, fx_[4] = {}, fy_[4] = {};
  double track_ = 1000000.0;
  double prevgap_ = 1000000.0;
};

// Distance between the intervals [a0, a1] and [b0, b1]; 0 when they overlap.
inline double Apart(double a0, double a1, double b0, double b1) {
  if (a1 < b0) return b0 - a1;
  if (b1 < a0) return a0 - b1;
  return 0.0;
}

inline double QuadErr(const Quadratic& q, double m) {
  return 1e-12 * (std::fabs(q.a) * m * m + std::fabs(q.b) * m + std::fabs(q.c)) + 1e-9;
}

// The march over samples first..last of a routine R, which provides Eval(s) (feeds its
// trackers), Skippable(a, b) (every gap of samples a..b is at least kSkipGap),
// Quiescent() and Exhausted().
template <class R>
void MarchRun(R& r, int64_t a, int64_t b) {
  if (r.Exhausted()) return;
  if (b - a + 1 <= kLeafSamples) {
    for (int64_t s = a; s <= b && !r.Exhausted(); ++s) r.Eval(s);
    return;
  }
  if (geom::marchblockskip && r.Quiescent() && r.Skippable(a, b)) return;
  const int64_t mid = a + (b - a) / 2;
  MarchRun(r, a, mid);
  MarchRun(r, mid + 1, b);
}

template <class R>
void March(R& r, int64_t first, int64_t last) {
  if (!geom::marchblockskip) {
    for (int64_t s = first; s <= last; ++s) r.Eval(s);
    return;
  }
  MarchRun(r, first, last);
}

// Writes the captured slot nearest to the reference point (the earlier slot wins ties);
// false when no slot captured.
bool Report(const DipTracker* const* trackers, int count, double rx, double ry, bool framepoint) {
  const DipTracker* bt = nullptr;
  int bk = -1;
  double bd = 0;
  for (int i = 0; i < count; ++i) {
    const DipTracker& t = *trackers[i];
    for (int k = 0; k < t.slotcount(); ++k) {
      if (!t.captured(k)) continue;
      const double d = geom::Dist(t.wx(k), t.wy(k), rx, ry);
      if (!bt || d < bd) {
        bt = &t;
        bk = k;
        bd = d;
      }
    }
  }
  if (!bt) return false;
  GeometryResults& g = *Geo;
  g.intersectx1 = RoundHalfAway(bt->wx(bk));
  g.intersecty1 = RoundHalfAway(bt->wy(bk));
  if (framepoint) {
    g.intersectframex1 = RoundHalfAway(bt->fx(bk));
    g.intersectframey1 = RoundHalfAway(bt->fy(bk));
  }
  return true;
}

void PresetMarkers(bool framepoints) {
  GeometryResults& g = *Geo;
  g.intersectx1 = g.intersecty1 = g.intersectx2 = g.intersecty2 = geom::kNoPoint;
  if (framepoints) g.intersectframex1 = g.intersectframey1 = g.intersectframex2 = g.intersectframey2 = geom::kNoPoint;
}

bool FiniteCoefficients(const ObjectRecord& p) {
  return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c);
}

Quadratic RecordQuadratic(const ObjectRecord& p) { return Quadratic{p.a, p.b, p.c}; }

// The number of unit samples from first to last inclusive, or 0 when there are none or
// too many.
int64_t SampleCount(int64_t first, int64_t last) {
  const int64_t n = last - first + 1;
  return n > 0 && n <= kMaxMarchSamples ? n : 0;
}

// ---- Arc marches: the samples a..b of an arc lie within |r| * half the angle of the
// run from the run's middle point.
struct ArcRun {
  double mx, my, rho;
};

ArcRun ArcRunBox(const ObjectRecord& arc, int64_t a, int64_t b, double eps) {
  ArcRun run;
  geom::ArcPoint(arc, (static_cast<double>(a) + static_cast<double>(b)) / 2.0, run.mx, run.my);
  run.rho = std::fabs(static_cast<double>(arc.r)) * ((b - a) / 2.0 / 3600.0 * geom::kRadPerDeg) + eps;
  return run;
}

double Magnitude(const ObjectRecord& o) {
  return std::fabs(static_cast<double>(o.xc)) + std::fabs(static_cast<double>(o.yc)) +
         std::fabs(static_cast<double>(o.r)) + std::fabs(static_cast<double>(o.x1)) +
         std::fabs(static_cast<double>(o.x2)) + std::fabs(static_cast<double>(o.y1)) +
         std::fabs(static_cast<double>(o.y2)) + std::fabs(static_cast<double>(o.ti)) +
         std::fabs(static_cast<double>(o.tf));
}

// Arc A against the samples of arc B: the two branches y = yc -+ sqrt(r^2 - (x - xc)^2)
// of A's circle, each where A's angular range holds.
struct ArcArcMarch {
  const ObjectRecord& A;
  const ObjectRecord& B;
  DipTracker lower{2}, upper{2};
  double eps;

  ArcArcMarch(const ObjectRecord& a, const ObjectRecord& b) : A(a), B(b) {
    eps = 1.0 + 1e-7 * (Magnitude(a) + Magnitude(b));
  }
  void Eval(int64_t t) {
    double sx, sy;
    geom::ArcPoint(B, static_cast<double>(t), sx, sy);
    const double ar = A.r;
    const double d = ar * ar - (sx - A.xc) * (sx - A.xc);
    if (!(d >= 0)) return;
    const double h = std::sqrt(d);
    const double yl = A.yc - h;
    if (geom::WithinArcRange(A, sx, yl)) lower.Feed(std::fabs(sy - yl), sx, sy, sx, sy);
    const double yu = A.yc + h;
    if (geom::WithinArcRange(A, sx, yu)) upper.Feed(std::fabs(sy - yu), sx, sy, sx, sy);
  }
  bool Skippable(int64_t a, int64_t b) const {
    const ArcRun run = ArcRunBox(B, a, b, eps);
    const double ra = std::fabs(static_cast<double>(A.r));
    const double lo = std::max(run.mx - run.rho, A.xc - ra - eps);
    const double hi = std::min(run.mx + run.rho, A.xc + ra + eps);
    if (lo > hi) return true;
    auto h = [&](double x) {
      const double v = ra * ra - (x - A.xc) * (x - A.xc);
      return v > 0 ? std::sqrt(v) : 0.0;
    };
    const double hlo = h(lo), hhi = h(hi);
    const double hmin = std::min(hlo, hhi) - eps;
    const double hmax = (A.xc >= lo && A.xc <= hi ? ra : std::max(hlo, hhi)) + eps;
    const double y0 = run.my - run.rho, y1 = run.my + run.rho;
    return Apart(y0, y1, A.yc - hmax, A.yc - hmin) >= kSkipGap && Apart(y0, y1, A.yc + hmin, A.yc + hmax) >= kSkipGap;
  }
  bool Quiescent() const { return lower.Quiescent() && upper.Quiescent(); }
  bool Exhausted() const { return lower.Exhausted() && upper.Exhausted(); }
};

// A parabola y = q(x) over [x1, x2] (its own frame when rotated) against the samples of
// an arc.
struct ArcParabolaMarch {
  const ObjectRecord& arc;
  const ObjectRecord& p;
  Quadratic q;
  bool rotated;
  Frame frame;
  DipTracker dips{4};
  double eps;

  ArcParabolaMarch(const ObjectRecord& a, const ObjectRecord& par) : arc(a), p(par), q(RecordQuadratic(par)) {
    rotated = par.type == otRotatedParabola;
    if (rotated) frame = Frame(par);
    eps = 1.0 + 1e-7 * (Magnitude(a) + Magnitude(par));
  }
  void Eval(int64_t t) {
    double sx, sy;
    geom::ArcPoint(arc, static_cast<double>(t), sx, sy);
    double fx = sx, fy = sy;
    if (rotated) frame.ToFrame(sx, sy, fx, fy);
    if (fx < p.x1 || fx > p.x2) return;
    const double g = std::fabs(fy - q.At(fx));
    dips.Feed(g, sx, sy, fx, fy);
  }
  bool Skippable(int64_t a, int64_t b) const {
    const ArcRun run = ArcRunBox(arc, a, b, eps);
    double mx = run.mx, my = run.my;
    if (rotated) frame.ToFrame(run.mx, run.my, mx, my);
    const double lo = std::max<double>(mx - run.rho, p.x1);
    const double hi = std::min<double>(mx + run.rho, p.x2);
    if (lo > hi) return true;
    double ymin, ymax, err;
    geom::QuadraticRange(q, lo, hi, ymin, ymax, err);
    return Apart(my - run.rho, my + run.rho, ymin - err, ymax + err) >= kSkipGap;
  }
  bool Quiescent() const { return dips.Quiescent(); }
  bool Exhausted() const { return dips.Exhausted(); }
};

// Parabola P1 (plain) against the samples x = P2.x1 .. P2.x2 of parabola P2 (plain).
struct ParabolaParabolaMarch {
  const ObjectRecord& p1;
  const ObjectRecord& p2;
  Quadratic q1, q2, diff;
  DipTracker dips{2};

  ParabolaParabolaMarch(const ObjectRecord& a, const ObjectRecord& b)
      : p1(a), p2(b), q1(RecordQuadratic(a)), q2(RecordQuadratic(b)) {
    diff = Quadratic{q2.a - q1.a, q2.b - q1.b, q2.c - q1.c};
  }
  void Eval(int64_t s) {
    const double x = static_cast<double>(s);
    const double y = q2.At(x);
    if (x < p1.x1 || x > p1.x2) return;
    dips.Feed(std::fabs(y - q1.At(x)), x, y, x, y);
  }
  // The gap is |q2 - q1|, itself a quadratic.
  bool Skippable(int64_t a, int64_t b) const {
    const double lo = std::max<double>(static_cast<double>(a), p1.x1);
    const double hi = std::min<double>(static_cast<double>(b), p1.x2);
    if (lo > hi) return true;
    double dmin, dmax, err;
    geom::QuadraticRange(diff, lo, hi, dmin, dmax, err);
    const double m = std::max(std::fabs(lo), std::fabs(hi));
    err += QuadErr(q1, m) + QuadErr(q2, m) + 1e-9 * (std::fabs(q1.c) + std::fabs(q2.c));
    return dmin - err >= kSkipGap || dmax + err <= -kSkipGap;
  }
  bool Quiescent() const { return dips.Quiescent(); }
  bool Exhausted() const { return dips.Exhausted(); }
};

// Rotated parabola R (compared in its frame) against the samples of a parabola M, plain
// (x = M.x1 .. M.x2 in the drawing) or rotated (x = M.x1 .. M.x2 in M's frame).
struct ParabolaInFrameMarch {
  const ObjectRecord& R;
  const ObjectRecord& M;
  Quadratic qr, qm;
  Frame fr, fm;
  bool mrotated;
  DipTracker dips{4};
  double eps;

  ParabolaInFrameMarch(const ObjectRecord& r, const ObjectRecord& m)
      : R(r), M(m), qr(RecordQuadratic(r)), qm(RecordQuadratic(m)), fr(r) {
    mrotated = m.type == otRotatedParabola;
    if (mrotated) fm = Frame(m);
    eps = 1.0 + 1e-7 * (Magnitude(r) + Magnitude(m));
  }
  void Eval(int64_t s) {
    const double x = static_cast<double>(s);
    const double y = qm.At(x);
    double wx = x, wy = y;
    if (mrotated) fm.ToWorld(x, y, wx, wy);
    double fx, fy;
    fr.ToFrame(wx, wy, fx, fy);
    if (fx < R.x1 || fx > R.x2) return;
    const double g = std::fabs(fy - qr.At(fx));
    // The frame point is the marched parabola's own when it is rotated, else R's.
    if (mrotated)
      dips.Feed(g, wx, wy, x, y);
    else
      dips.Feed(g, wx, wy, fx, fy);
  }
  bool Skippable(int64_t a, int64_t b) const {
    // The run's box in M's coordinates, as a disc about its centre.
    const double xa = static_cast<double>(a), xb = static_cast<double>(b);
    double ymin, ymax, err;
    geom::QuadraticRange(qm, xa, xb, ymin, ymax, err);
    const double cx = (xa + xb) / 2, cy = (ymin + ymax) / 2;
    const double hx = (xb - xa) / 2, hy = (ymax - ymin) / 2 + err;
    const double rho = std::sqrt(hx * hx + hy * hy) + eps + 1e-9 * std::fabs(cy);
    double wx = cx, wy = cy;
    if (mrotated) fm.ToWorld(cx, cy, wx, wy);
    double fx, fy;
    fr.ToFrame(wx, wy, fx, fy);
    const double lo = std::max<double>(fx - rho, R.x1);
    const double hi = std::min<double>(fx + rho, R.x2);
    if (lo > hi) return true;
    double rmin, rmax, rerr;
    geom::QuadraticRange(qr, lo, hi, rmin, rmax, rerr);
    return Apart(fy - rho, fy + rho, rmin - rerr, rmax + rerr) >= kSkipGap;
  }
  bool Quiescent() const { return dips.Quiescent(); }
  bool Exhausted() const { return dips.Exhausted(); }
};

}  // namespace

double ComputeClass::FindIntersectionArcArc(ObjectRecord arc1, ObjectRecord arc2, double rx, double ry) {
  TRACE("ComputeClass::FindIntersectionArcArc");
  PresetMarkers(false);
  if (!SampleCount(arc2.ti, arc2.tf)) return geom::kNone;
  ArcArcMarch m(arc1, arc2);
  March(m, arc2.ti, arc2.tf);
  const DipTracker* trackers[2] = {&m.lower, &m.upper};
  return Report(trackers, 2, rx, ry, false) ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionArcSpline(ObjectRecord arc, ObjectRecord parabola, double rx, double ry) {
  TRACE("ComputeClass::FindIntersectionArcSpline");
  PresetMarkers(false);
  if (!FiniteCoefficients(parabola) || !SampleCount(arc.ti, arc.tf)) return geom::kNone;
  parabola.type = otParabola;
  ArcParabolaMarch m(arc, parabola);
  March(m, arc.ti, arc.tf);
  const DipTracker* trackers[1] = {&m.dips};
  return Report(trackers, 1, rx, ry, false) ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionArcRotatedSpline(ObjectRecord arc, ObjectRecord rparabola, double rx,
                                                      double ry) {
  TRACE("ComputeClass::FindIntersectionArcRotatedSpline");
  PresetMarkers(true);
  if (!FiniteCoefficients(rparabola) || !SampleCount(arc.ti, arc.tf)) return geom::kNone;
  rparabola.type = otRotatedParabola;
  ArcParabolaMarch m(arc, rparabola);
  March(m, arc.ti, arc.tf);
  const DipTracker* trackers[1] = {&m.dips};
  return Report(trackers, 1, rx, ry, true) ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionSplineSpline(ObjectRecord p1, ObjectRecord p2, double rx, double ry) {
  TRACE("ComputeClass::FindIntersectionSplineSpline");
  PresetMarkers(false);
  if (!FiniteCoefficients(p1) || !FiniteCoefficients(p2) || !SampleCount(p2.x1, p2.x2)) return geom::kNone;
  ParabolaParabolaMarch m(p1, p2);
  March(m, p2.x1, p2.x2);
  const DipTracker* trackers[1] = {&m.dips};
  return Report(trackers, 1, rx, ry, false) ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionRotatedSplineSpline(ObjectRecord rparabola, ObjectRecord parabola, double rx,
                                                         double ry) {
  TRACE("ComputeClass::FindIntersectionRotatedSplineSpline");
  PresetMarkers(true);
  if (!FiniteCoefficients(rparabola) || !FiniteCoefficients(parabola) || !SampleCount(parabola.x1, parabola.x2))
    return geom::kNone;
  parabola.type = otParabola;
  ParabolaInFrameMarch m(rparabola, parabola);
  March(m, parabola.x1, parabola.x2);
  const DipTracker* trackers[1] = {&m.dips};
  return Report(trackers, 1, rx, ry, true) ? geom::kFound : geom::kNone;
}

double ComputeClass::FindIntersectionRotatedSplineRotatedSpline(ObjectRecord rp1, ObjectRecord rp2, double rx,
                                                                double ry) {
  TRACE("ComputeClass::FindIntersectionRotatedSplineRotatedSpline");
  PresetMarkers(true);
  if (!FiniteCoefficients(rp1) || !FiniteCoefficients(rp2) || !SampleCount(rp2.x1, rp2.x2)) return geom::kNone;
  rp2.type = otRotatedParabola;
  ParabolaInFrameMarch m(rp1, rp2);
  March(m, rp2.x1, rp2.x2);
  const DipTracker* trackers[1] = {&m.dips};
  return Report(trackers, 1, rx, ry, true) ? geom::kFound : geom::kNone;
}
