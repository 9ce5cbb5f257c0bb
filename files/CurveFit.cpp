// Biarc fitting. From the start of a smooth stretch, the longest piece of the curve that
// one line, one arc or one biarc (two arcs that meet with a common tangent) holds within
// the tolerance is found by growing and halving its length, and output; the next piece
// starts at its end with the curve's own tangent, so the chain stays smooth. A candidate
// holds a piece when the curve, tried at many points and more closely about the worst,
// keeps within the tolerance of it.
#include "files/CurveFit.h"

#include <algorithm>
#include <cmath>

#include "model/Angles.h"
#include "platform/Trace.h"

namespace {

// Points of the curve tried inside each candidate piece, and the order they are tried in:
// spread out first.
constexpr int SampleCount = 15;
constexpr int Order[SampleCount] = {7, 3, 11, 1, 5, 9, 13, 0, 2, 4, 6, 8, 10, 12, 14};
// A piece is searched for at most this many times before the shortest one tried is taken.
constexpr int MaxTrials = 60;
// The search for the longest piece stops when the longest that holds is this close to
// the shortest that does not.
constexpr double Closeness = 0.6;
// A piece that holds is tried again this much longer, one that does not (while none has
// held) this much shorter.
constexpr double Growth = 1.5;
constexpr double Shrink = 0.6;
constexpr double Pi = MathPi;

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

// An arc from a to b about c, turning by sweep (radians, positive counter-clockwise).
struct Arc {
  V a, b, c;
  double r, sweep;
  bool line;  // too flat for an arc: the segment from a to b
};

// The arc from a, leaving it along the unit tangent t, to b: it turns by twice the angle
// from t to the chord.
Arc ArcFrom(V a, V t, V b) {
  const V w = b - a;
  const V normal{-t.y, t.x};
  const double across = Dot(w, normal);
  const double w2 = Dot(w, w);
  Arc arc{a, b, a, 0, 0, true};
  // Flatter than a millionth of the chord: a line.
  if (!(std::fabs(across) > 1e-6 * std::sqrt(w2))) return arc;
  const double signed_r = w2 / (2 * across);
  arc.c = a + signed_r * normal;
  arc.r = std::fabs(signed_r);
  arc.sweep = 2 * std::atan2(Cross(t, w), Dot(t, w));
  arc.line = false;
  return arc;
}

// The arc through a, m and b (from a to b by way of m); a line when they lie in a row.
Arc ArcThrough(V a, V m, V b) {
  const V u = m - a, w = b - a;
  const double cross = Cross(u, w);
  Arc arc{a, b, a, 0, 0, true};
  if (!(std::fabs(cross) > 1e-6 * Length(u) * Length(w))) return arc;
  const double uu = Dot(u, u), ww = Dot(w, w);
  const V c = a + (1 / (2 * cross)) * V{w.y * uu - u.y * ww, u.x * ww - w.x * uu};
  arc.c = c;
  arc.r = Length(a - c);
  // Counter-clockwise when m lies right of the chord from a to b.
  double sweep = std::atan2(Cross(a - c, b - c), Dot(a - c, b - c));
  if (cross > 0 && sweep <= 0) sweep += 2 * Pi;
  if (cross < 0 && sweep >= 0) sweep -= 2 * Pi;
  arc.sweep = sweep;
  arc.line = false;
  return arc;
}

// The point a fraction f of the way along the arc.
V Along(const Arc& arc, double f) {
  if (arc.line) return arc.a + f * (arc.b - arc.a);
  const V d = arc.a - arc.c;
  const double cs = std::cos(f * arc.sweep), sn = std::sin(f * arc.sweep);
  return arc.c + V{cs * d.x - sn * d.y, sn * d.x + cs * d.y};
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


// One, or two, pieces that stand for a stretch of the curve.
struct Candidate {
  Arc first, second;
  bool two = false;
  double Distance(V p) const { return two ? std::min(ToArc(p, first), ToArc(p, second)) : ToArc(p, first); }
};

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

  // Fits the smooth stretch from u0 to u1, piece after piece.
  bool Stretch(double u0, double u1) {
    const double step = (u1 - u0) * 1e-6;
    const double shortest = (u1 - u0) * 1e-9;
    V p0 = At(u0);
    const V end = At(u1);
    V t0 = Tangent(u0, p0, u1, step, end - p0);
    double length = u1 - u0;  // the first length tried
    while (u0 < u1) {
      // The longest length that holds and the shortest that does not, so far.
      double good = 0, bad = 0;
      Candidate best{Arc{p0, p0, p0, 0, 0, true}, {}, false};
      V tbest{};
      double h = std::min(length, u1 - u0);
      for (int trial = 0; trial < MaxTrials; ++trial) {
        if (evaluations_ > budget_) return false;
        Piece piece{u0, h >= u1 - u0 ? u1 : u0 + h, p0, {}, {}, {}};
        piece.b = piece.u1 == u1 ? end : At(piece.u1);
        const V t1 = Tangent(piece.u1, piece.b, u0, step, piece.b - p0);
        Candidate c{Arc{p0, piece.b, p0, 0, 0, true}, {}, false};
        if (Holds(piece, t0, t1, c) || h <= shortest) {
          good = h, best = c, tbest = t1;
          if (piece.u1 == u1) break;
        } else {
          bad = h;
        }
        if (good > 0 && bad > 0 && good >= Closeness * bad) break;
        h = bad == 0 ? std::min(Growth * h, u1 - u0) : good == 0 ? h * Shrink : 0.5 * (good + bad);
      }
      if (good == 0) {
        // Nothing held in all the trials: the shortest tried stays a line.
        good = h;
        const V b = At(u0 + h);
        tbest = Tangent(u0 + h, b, u0, step, b - p0);
        best = Candidate{Arc{p0, b, p0, 0, 0, true}, {}, false};
      }
      Output(best.first);
      if (best.two) Output(best.second);
      u0 = good >= u1 - u0 ? u1 : u0 + good;
      p0 = best.two ? best.second.b : best.first.b, t0 = tbest;
      length = good;
    }
    return true;
  }

 private:
  // A piece of the curve from u0 (at a) to u1 (at b), and the points tried inside it,
  // evaluated when first asked for.
  struct Piece {
    double u0, u1;
    V a, b;
    V p[SampleCount];
    bool known[SampleCount];
  };
  V Sample(Piece& s, int j) {
    if (!s.known[j]) s.p[j] = At(s.u0 + (s.u1 - s.u0) * (j + 1) / (SampleCount + 1)), s.known[j] = true;
    return s.p[j];
  }

  void Output(const Arc& arc) {
    if (arc.a.x == arc.b.x && arc.a.y == arc.b.y) return;
    FitPiece piece;
    piece.a = Sp(arc.a), piece.b = Sp(arc.b);
    if (!arc.line) {
      piece.arc = true;
      piece.c = Sp(arc.c);
      piece.r = arc.r;
      piece.ccw = arc.sweep > 0;
    }
    output_(piece);
  }

  // The largest distance from the curve in the piece to the candidate: at evenly spaced
  // points (taken spread out first, so that a candidate that fails is found out early),
  // then at the top of the parabola through the worst of them and its neighbours.
  double Departure(const Candidate& c, Piece& s) {
    double d[SampleCount];
    for (int j : Order) {
      d[j] = c.Distance(Sample(s, j));
      if (d[j] > tolerance_) return d[j];
    }
    const int worst = int(std::max_element(d, d + SampleCount) - d);
    const double lo = worst > 0 ? d[worst - 1] : c.Distance(s.a);
    const double hi = worst + 1 < SampleCount ? d[worst + 1] : c.Distance(s.b);
    const double bend = lo - 2 * d[worst] + hi;
    if (!(bend < 0)) return d[worst];
    const double shift = std::clamp(0.5 * (lo - hi) / bend, -0.5, 0.5);
    const double du = (s.u1 - s.u0) / (SampleCount + 1);
    return std::max(d[worst], c.Distance(At(s.u0 + du * (worst + 1 + shift))));
  }

  // The distance from p to the curve in the piece: from the nearest of its ends and
  // samples, narrowed down between its neighbours.
  double ToCurve(V p, Piece& s) {
    auto param = [&](int j) { return s.u0 + (s.u1 - s.u0) * j / (SampleCount + 1); };
    int nearest = 0;
    double best = Length(p - s.a);
    for (int j = 1; j <= SampleCount + 1; ++j) {
      const double d = Length(p - (j <= SampleCount ? Sample(s, j - 1) : s.b));
      if (d < best) best = d, nearest = j;
    }
    double lo = param(std::max(nearest - 1, 0)), hi = param(std::min(nearest + 1, SampleCount + 1));
    for (int k = 0; k < 16; ++k) {
      const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
      const double da = Length(p - At(a)), db = Length(p - At(b));
      best = std::min({best, da, db});
      if (da < db) hi = b;
      else lo = a;
    }
    return best;
  }

  // Whether the candidate keeps to the curve along its own length: points along each of
  // its arcs near the chain of the piece's ends and samples (by the two links beside the
  // nearest of them), or else near the curve itself.
  bool KeepsToCurve(const Candidate& c, Piece& s) {
    V chain[SampleCount + 2];
    chain[0] = s.a, chain[SampleCount + 1] = s.b;
    for (int j = 0; j < SampleCount; ++j) chain[j + 1] = Sample(s, j);
    for (const Arc* arc : {&c.first, &c.second}) {
      if (arc == &c.second && !c.two) break;
      if (arc->line) continue;
      for (double f : {0.25, 0.5, 0.75}) {
        const V q = Along(*arc, f);
        int nearest = 0;
        double best = Dot(q - chain[0], q - chain[0]);
        for (int j = 1; j < SampleCount + 2; ++j) {
          const double d = Dot(q - chain[j], q - chain[j]);
          if (d < best) best = d, nearest = j;
        }
        double near = std::sqrt(best);
        if (nearest > 0) near = std::min(near, ToSegment(q, chain[nearest - 1], chain[nearest]));
        if (nearest <= SampleCount) near = std::min(near, ToSegment(q, chain[nearest], chain[nearest + 1]));
        if (near > tolerance_ && ToCurve(q, s) > tolerance_) return false;
      }
    }
    return true;
  }

  // Whether one line, one arc or one biarc holds the piece, leaving it along t0 and
  // arriving along t1, and which (the first of them that holds).
  bool Holds(Piece& s, V t0, V t1, Candidate& out) {
    const V p0 = s.a, p1 = s.b;
    for (const Arc& one : {Arc{p0, p1, p0, 0, 0, true}, ArcThrough(p0, Sample(s, SampleCount / 2), p1)}) {
      const Candidate c{one, {}, false};
      if (Departure(c, s) <= tolerance_ && KeepsToCurve(c, s)) {
        out = c;
        return true;
      }
    }
    // Two arcs with tangents of equal length d that meet at the middle of their ends.
    const V v = p1 - p0, t = t0 + t1;
    const double vt = Dot(v, t), vv = Dot(v, v), a = 2 * (Dot(t0, t1) - 1);
    double d = 0;
    if (std::fabs(a) > 1e-12) d = (vt - std::sqrt(vt * vt - a * vv)) / a;
    else if (vt > 0) d = vv / (2 * vt);
    if (!(d > 0 && std::isfinite(d))) return false;
    const V q0 = p0 + d * t0, q1 = p1 - d * t1;
    const V joint = 0.5 * (q0 + q1);
    Candidate c;
    c.two = true;
    c.first = ArcFrom(p0, t0, joint);
    c.second = ArcFrom(p1, -1.0 * t1, joint);
    // The second arc runs from the joint to p1.
    std::swap(c.second.a, c.second.b);
    c.second.sweep = -c.second.sweep;
    if (Departure(c, s) > tolerance_ || !KeepsToCurve(c, s)) return false;
    out = c;
    return true;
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
