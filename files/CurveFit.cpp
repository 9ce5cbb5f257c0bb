// Biarc fitting: each piece of the curve between two parameters, with its end points and
// end tangents, is tried as one line, then as the two arcs of equal tangent lengths that
// join its ends with its end tangents; a piece neither keeps within the tolerance of is
// halved.
#include "files/CurveFit.h"

#include <algorithm>
#include <cmath>

#include "platform/Trace.h"

namespace {

// Points tried inside each piece.
constexpr int Samples = 7;
// A piece is halved at most this often.
constexpr int MaxHalvings = 30;
constexpr double Pi = 3.14159265358979323846;

struct V {
  double x, y;
};
V Of(const SplinePoint& p) { return {p.x, p.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(double s, V a) { return {s * a.x, s * a.y}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double Length(V a) { return std::sqrt(a.x * a.x + a.y * a.y); }
SplinePoint Sp(V a) { return {a.x, a.y}; }

double ToSegment(V p, V a, V b) {
  const V d = b - a;
  const double l2 = Dot(d, d);
  const double t = l2 > 0 ? std::clamp(Dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
  return Length(p - (a + t * d));
}

// The distance from p to the chain of points a, samples..., b.
template <size_t N>
double ToChain(V p, V a, const V (&samples)[N], V b) {
  double best = std::min(ToSegment(p, a, samples[0]), ToSegment(p, samples[N - 1], b));
  for (size_t j = 0; j + 1 < N; ++j) best = std::min(best, ToSegment(p, samples[j], samples[j + 1]));
  return best;
}

// An arc from a to b about c, turning by sweep (radians, positive counter-clockwise).
struct Arc {
  V a, b, c;
  double r, sweep;
  bool line;  // too flat for an arc: the segment from a to b
  double start = 0;  // the angle of a about c
};

// The arc from a, leaving it along the unit tangent t, to b.
Arc ArcFrom(V a, V t, V b) {
  const V w = b - a;
  const V normal{-t.y, t.x};
  const double across = Dot(w, normal);
  const double w2 = Dot(w, w);
  Arc arc{a, b, a, 0, 0, true};
  // Flatter than a thousandth of the chord: a line.
  if (!(std::fabs(across) > 1e-3 * std::sqrt(w2))) return arc;
  const double signed_r = w2 / (2 * across);
  arc.c = a + signed_r * normal;
  arc.r = std::fabs(signed_r);
  const double a0 = std::atan2(a.y - arc.c.y, a.x - arc.c.x), a1 = std::atan2(b.y - arc.c.y, b.x - arc.c.x);
  double sweep = a1 - a0;
  if (signed_r > 0) {
    while (sweep <= 0) sweep += 2 * Pi;
  } else {
    while (sweep >= 0) sweep -= 2 * Pi;
  }
  arc.sweep = sweep;
  arc.line = false;
  arc.start = a0;
  return arc;
}

double ToArc(V p, const Arc& arc) {
  if (arc.line) return ToSegment(p, arc.a, arc.b);
  const V d = p - arc.c;
  // Within the arc's sector: past its start and short of its end, in its turn.
  const double turn = arc.sweep > 0 ? 1 : -1;
  const bool afterstart = turn * Cross(arc.a - arc.c, d) >= 0, beforeend = turn * Cross(d, arc.b - arc.c) >= 0;
  const bool inside = std::fabs(arc.sweep) <= Pi ? afterstart && beforeend : afterstart || beforeend;
  if (inside) return std::fabs(Length(d) - arc.r);
  return std::min(Length(p - arc.a), Length(p - arc.b));
}

V Middle(const Arc& arc) {
  if (arc.line) return 0.5 * (arc.a + arc.b);
  const double m = arc.start + arc.sweep / 2;
  return arc.c + arc.r * V{std::cos(m), std::sin(m)};
}

class Fitter {
 public:
  Fitter(const std::function<SplinePoint(double)>& point, double tolerance, long budget,
         const std::function<void(const FitPiece&)>& output)
      : point_(point), tolerance_(tolerance), budget_(budget), output_(output) {}

  V At(double u) {
    ++evaluations_;
    return Of(point_(u));
  }

  // The unit tangent at u, from the side of u towards `toward`; the chord's direction
  // where the curve stands still.
  V Tangent(double u, V p, double toward, double step, V chord) {
    const double h = toward > u ? step : -step;
    V d = At(u + h) - p;
    if (h < 0) d = -1.0 * d;
    const double l = Length(d);
    if (!(l > 0) || !std::isfinite(l)) {
      const double lc = Length(chord);
      return lc > 0 ? (1 / lc) * chord : V{1, 0};
    }
    return (1 / l) * d;
  }

  // Fits the smooth stretch from u0 to u1.
  bool Stretch(double u0, double u1) {
    const double step = (u1 - u0) * 1e-6;
    const V p0 = At(u0), p1 = At(u1);
    const V t0 = Tangent(u0, p0, u1, step, p1 - p0), t1 = Tangent(u1, p1, u0, step, p1 - p0);
    return Piece(u0, p0, t0, u1, p1, t1, step, 0);
  }

 private:
  void Line(V a, V b) {
    if (a.x == b.x && a.y == b.y) return;
    FitPiece piece;
    piece.a = Sp(a), piece.b = Sp(b);
    output_(piece);
  }
  void Output(const Arc& arc) {
    if (arc.line) return Line(arc.a, arc.b);
    FitPiece piece;
    piece.arc = true;
    piece.a = Sp(arc.a), piece.b = Sp(arc.b), piece.c = Sp(arc.c);
    piece.r = arc.r;
    piece.ccw = arc.sweep > 0;
    output_(piece);
  }

  // The distance from p to the curve between u0 and u1: from the nearest of the ends and
  // samples, narrowed down between its neighbours.
  double ToCurve(V p, double u0, V p0, double u1, V p1, const V (&samples)[Samples]) {
    auto param = [&](int j) { return u0 + (u1 - u0) * j / (Samples + 1); };
    int nearest = 0;
    double best = Length(p - p0);
    for (int j = 1; j <= Samples + 1; ++j) {
      const double d = Length(p - (j <= Samples ? samples[j - 1] : p1));
      if (d < best) best = d, nearest = j;
    }
    double lo = param(std::max(nearest - 1, 0)), hi = param(std::min(nearest + 1, Samples + 1));
    for (int k = 0; k < 16; ++k) {
      const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
      const double da = Length(p - At(a)), db = Length(p - At(b));
      best = std::min({best, da, db});
      if (da < db) hi = b;
      else lo = a;
    }
    return best;
  }

  bool Piece(double u0, V p0, V t0, double u1, V p1, V t1, double step, int halvings) {
    if (evaluations_ > budget_) return false;
    V samples[Samples];
    for (int j = 0; j < Samples; ++j) samples[j] = At(u0 + (u1 - u0) * (j + 1) / (Samples + 1));
    const double um = 0.5 * (u0 + u1);
    const bool last = halvings >= MaxHalvings || !(um > u0 && um < u1);
    // One line, when every sample keeps to the chord.
    double off = 0;
    for (const V& s : samples) off = std::max(off, ToSegment(s, p0, p1));
    if (off <= tolerance_ || last) {
      Line(p0, p1);
      return true;
    }
    // Two arcs with tangents of equal length d that meet at the middle of their ends.
    const V v = p1 - p0, t = t0 + t1;
    const double vt = Dot(v, t), vv = Dot(v, v), a = 2 * (Dot(t0, t1) - 1);
    double d = 0;
    if (std::fabs(a) > 1e-12) d = (vt - std::sqrt(vt * vt - a * vv)) / a;
    else if (vt > 0) d = vv / (2 * vt);
    if (d > 0 && std::isfinite(d)) {
      const V q0 = p0 + d * t0, q1 = p1 - d * t1;
      const V joint = 0.5 * (q0 + q1);
      const Arc first = ArcFrom(p0, t0, joint);
      Arc second = ArcFrom(p1, -1.0 * t1, joint);
      // The second arc runs from the joint to p1.
      std::swap(second.a, second.b);
      second.start += second.sweep;
      second.sweep = -second.sweep;
      bool fits = true;
      for (const V& s : samples) fits = fits && std::min(ToArc(s, first), ToArc(s, second)) <= tolerance_;
      // The arcs' middles keep to the curve: near the chain of samples, or else near the
      // curve itself.
      for (const Arc* arc : {&first, static_cast<const Arc*>(&second)}) {
        if (!fits) break;
        const V m = Middle(*arc);
        fits = ToChain(m, p0, samples, p1) <= tolerance_ || ToCurve(m, u0, p0, u1, p1, samples) <= tolerance_;
      }
      if (fits) {
        Output(first);
        Output(second);
        return true;
      }
    }
    const V pm = samples[Samples / 2];
    // The same tangent on both sides of the cut keeps the pieces smooth where they meet.
    const V after = At(std::min(um + step, u1)), before = At(std::max(um - step, u0));
    V tm = after - before;
    const double l = Length(tm);
    tm = l > 0 && std::isfinite(l) ? (1 / l) * tm : (1 / std::max(Length(v), 1e-300)) * v;
    return Piece(u0, p0, t0, um, pm, tm, step, halvings + 1) && Piece(um, pm, tm, u1, p1, t1, step, halvings + 1);
  }

  const std::function<SplinePoint(double)>& point_;
  double tolerance_;
  long budget_;
  const std::function<void(const FitPiece&)>& output_;
  long evaluations_ = 0;
};

}  // namespace

bool FitCurve(const std::function<SplinePoint(double)>& point, double u0, double u1, const std::vector<double>& breaks,
              double tolerance, long budget, const std::function<void(const FitPiece&)>& output) {
  TRACE("FitCurve");
  Fitter f(point, tolerance, budget, output);
  double from = u0;
  for (double b : breaks) {
    if (!(b > from && b < u1)) continue;
    if (!f.Stretch(from, b)) return false;
    from = b;
  }
  return f.Stretch(from, u1);
}
