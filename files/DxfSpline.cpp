// De Boor's algorithm on homogeneous points, and an adaptive flattening by knot spans.
#include "files/DxfSpline.h"

#include <algorithm>
#include <cmath>

#include "platform/Trace.h"

namespace {

struct Homogeneous {
  double x, y, w;
};

// A piece of a span is halved at most this often.
constexpr int MaxHalvings = 30;

double DistanceToSegment(const SplinePoint& p, const SplinePoint& a, const SplinePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

class Evaluator {
 public:
  explicit Evaluator(const SplineCurve& c) : c_(c), d_(static_cast<size_t>(c.degree) + 1) {}

  // The point at u in span k (knots[k] <= u <= knots[k + 1], knots[k] < knots[k + 1]).
  SplinePoint At(int k, double u) {
    ++evaluations;
    const int p = c_.degree;
    const bool rational = !c_.weights.empty();
    for (int j = 0; j <= p; ++j) {
      const size_t i = static_cast<size_t>(j + k - p);
      const double w = rational ? c_.weights[i] : 1.0;
      d_[j] = {c_.points[i].x * w, c_.points[i].y * w, w};
    }
    for (int r = 1; r <= p; ++r) {
      for (int j = p; j >= r; --j) {
        const double lo = c_.knots[static_cast<size_t>(j + k - p)];
        const double hi = c_.knots[static_cast<size_t>(j + 1 + k - r)];
        const double a = hi > lo ? (u - lo) / (hi - lo) : 0.0;
        d_[j] = {(1 - a) * d_[j - 1].x + a * d_[j].x, (1 - a) * d_[j - 1].y + a * d_[j].y,
                 (1 - a) * d_[j - 1].w + a * d_[j].w};
      }
    }
    return {d_[p].x / d_[p].w, d_[p].y / d_[p].w};
  }

  long evaluations = 0;

 private:
  const SplineCurve& c_;
  std::vector<Homogeneous> d_;
};

class Flattener {
 public:
  Flattener(const SplineCurve& c, double tolerance, long budget, const std::function<void(const SplinePoint&)>& output)
      : eval_(c), tolerance_(tolerance), budget_(budget), output_(output) {}

  // The piece from u0 (at p0) to u1 (at p1) of span k, tried at `samples` points
  // evenly between its ends: p1 is output once they all keep to its chord, else the
  // piece is halved and each half tried at three points.
  bool Piece(int k, double u0, const SplinePoint& p0, double u1, const SplinePoint& p1, int samples, int halvings) {
    if (eval_.evaluations > budget_) return false;
    double off = 0;
    for (int j = 1; j <= samples && !(off > tolerance_); ++j)
      off = std::max(off, DistanceToSegment(eval_.At(k, u0 + (u1 - u0) * j / (samples + 1)), p0, p1));
    const double um = 0.5 * (u0 + u1);
    if (!(off > tolerance_) || halvings >= MaxHalvings || !(um > u0 && um < u1)) {
      output_(p1);
      return true;
    }
    const SplinePoint pm = eval_.At(k, um);
    return Piece(k, u0, p0, um, pm, 3, halvings + 1) && Piece(k, um, pm, u1, p1, 3, halvings + 1);
  }

  Evaluator& eval() { return eval_; }

 private:
  Evaluator eval_;
  double tolerance_;
  long budget_;
  const std::function<void(const SplinePoint&)>& output_;
};

}  // namespace

bool SplineReadable(const SplineCurve& c) {
  const size_t n = c.points.size();
  const int p = c.degree;
  if (p < 1 || p > MaxSplineDegree || n <= static_cast<size_t>(p)) return false;
  if (c.knots.size() != n + static_cast<size_t>(p) + 1) return false;
  for (size_t i = 0; i < c.knots.size(); ++i) {
    if (!std::isfinite(c.knots[i])) return false;
    if (i > 0 && c.knots[i] < c.knots[i - 1]) return false;
  }
  if (!(c.knots[static_cast<size_t>(p)] < c.knots[n])) return false;
  if (!c.weights.empty()) {
    if (c.weights.size() != n) return false;
    for (double w : c.weights)
      if (!(w >= 1e-100 && w <= 1e100)) return false;
  }
  for (const SplinePoint& q : c.points)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  return true;
}

SplinePoint SplineAt(const SplineCurve& c, double u) {
  const int p = c.degree;
  const int n = static_cast<int>(c.points.size());
  int k = static_cast<int>(std::upper_bound(c.knots.begin() + p, c.knots.begin() + n, u) - c.knots.begin()) - 1;
  k = std::clamp(k, p, n - 1);
  while (k > p && !(c.knots[static_cast<size_t>(k)] < c.knots[static_cast<size_t>(k) + 1])) --k;
  return Evaluator(c).At(k, u);
}

bool FlattenSpline(const SplineCurve& c, double tolerance, long budget,
                   const std::function<void(const SplinePoint&)>& output) {
  TRACE("FlattenSpline");
  const int p = c.degree;
  const int n = static_cast<int>(c.points.size());
  Flattener f(c, tolerance, budget, output);
  // A whole span is first tried at enough points to see every turn a curve of its
  // degree can make.
  const int samples = std::max(7, 2 * p + 1);
  bool first = true;
  for (int k = p; k < n; ++k) {
    const double a = c.knots[static_cast<size_t>(k)], b = c.knots[static_cast<size_t>(k) + 1];
    if (!(a < b)) continue;
    const SplinePoint p0 = f.eval().At(k, a);
    if (first) output(p0);
    first = false;
    if (!f.Piece(k, a, p0, b, f.eval().At(k, b), samples, 0)) return false;
  }
  return true;
}

namespace {

// Largest number of numbers kept for the Bezier form of a curve's spans.
constexpr size_t MaxBezierNumbers = size_t(1) << 21;

}  // namespace

SplineEvaluator::SplineEvaluator(const SplineCurve& curve) : c_(curve), d_(3 * (size_t(curve.degree) + 1)) {
  const int p = c_.degree;
  const int n = static_cast<int>(c_.points.size());
  const size_t width = 3 * (size_t(p) + 1);
  if (size_t(n - p) * width > MaxBezierNumbers) return;
  bezier_.assign(size_t(n - p) * width, 0.0);
  const bool rational = !c_.weights.empty();
  // The i-th Bezier point of span k is the curve's blossom at p - i copies of the span's
  // start and i of its end: De Boor's algorithm with the end in the last i steps.
  for (int k = p; k < n; ++k) {
    const double a = c_.knots[size_t(k)], b = c_.knots[size_t(k) + 1];
    if (!(a < b)) continue;
    for (int i = 0; i <= p; ++i) {
      double* d = d_.data();
      for (int j = 0; j <= p; ++j) {
        const size_t m = static_cast<size_t>(j + k - p);
        const double w = rational ? c_.weights[m] : 1.0;
        d[3 * j] = c_.points[m].x * w, d[3 * j + 1] = c_.points[m].y * w, d[3 * j + 2] = w;
      }
      for (int r = 1; r <= p; ++r) {
        const double u = r <= p - i ? a : b;
        for (int j = p; j >= r; --j) {
          const double lo = c_.knots[static_cast<size_t>(j + k - p)];
          const double hi = c_.knots[static_cast<size_t>(j + 1 + k - r)];
          const double t = hi > lo ? (u - lo) / (hi - lo) : 0.0;
          for (int q = 0; q < 3; ++q) d[3 * j + q] = (1 - t) * d[3 * (j - 1) + q] + t * d[3 * j + q];
        }
      }
      double* out = &bezier_[size_t(k - p) * width + 3 * size_t(i)];
      for (int q = 0; q < 3; ++q) out[q] = d[3 * p + q];
    }
  }
}

int SplineEvaluator::Span(double u) const {
  const int p = c_.degree;
  const int n = static_cast<int>(c_.points.size());
  if (span_ >= 0 && c_.knots[size_t(span_)] <= u && (u < c_.knots[size_t(span_) + 1] || (span_ == n - 1 && u <= c_.knots[size_t(span_) + 1])))
    return span_;
  int k = static_cast<int>(std::upper_bound(c_.knots.begin() + p, c_.knots.begin() + n, u) - c_.knots.begin()) - 1;
  k = std::clamp(k, p, n - 1);
  while (k > p && !(c_.knots[static_cast<size_t>(k)] < c_.knots[static_cast<size_t>(k) + 1])) --k;
  return k;
}

SplinePoint SplineEvaluator::At(double u) {
  const int p = c_.degree;
  u = std::clamp(u, First(), Last());
  const int k = Span(u);
  span_ = k;
  double* d = d_.data();
  if (!bezier_.empty()) {
    // De Casteljau's algorithm on the span's Bezier points.
    const double a = c_.knots[size_t(k)], b = c_.knots[size_t(k) + 1];
    const double t = (u - a) / (b - a), s = 1 - t;
    const double* bz = &bezier_[size_t(k - p) * 3 * (size_t(p) + 1)];
    std::copy(bz, bz + 3 * (p + 1), d);
    for (int r = 1; r <= p; ++r)
      for (int j = 0; j <= p - r; ++j)
        for (int q = 0; q < 3; ++q) d[3 * j + q] = s * d[3 * j + q] + t * d[3 * (j + 1) + q];
    return {d[0] / d[2], d[1] / d[2]};
  }
  const bool rational = !c_.weights.empty();
  for (int j = 0; j <= p; ++j) {
    const size_t i = static_cast<size_t>(j + k - p);
    const double w = rational ? c_.weights[i] : 1.0;
    d[3 * j] = c_.points[i].x * w, d[3 * j + 1] = c_.points[i].y * w, d[3 * j + 2] = w;
  }
  for (int r = 1; r <= p; ++r) {
    for (int j = p; j >= r; --j) {
      const double lo = c_.knots[static_cast<size_t>(j + k - p)];
      const double hi = c_.knots[static_cast<size_t>(j + 1 + k - r)];
      const double a = hi > lo ? (u - lo) / (hi - lo) : 0.0;
      for (int q = 0; q < 3; ++q) d[3 * j + q] = (1 - a) * d[3 * (j - 1) + q] + a * d[3 * j + q];
    }
  }
  return {d[3 * p] / d[3 * p + 2], d[3 * p + 1] / d[3 * p + 2]};
}

namespace {

// The cubic B-spline basis functions that are not zero at u in span k.
void CubicBasis(const std::vector<double>& knots, int k, double u, double (&out)[4]) {
  double left[4], right[4];
  out[0] = 1;
  for (int j = 1; j <= 3; ++j) {
    left[j] = u - knots[static_cast<size_t>(k + 1 - j)];
    right[j] = knots[static_cast<size_t>(k + j)] - u;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      const double den = right[r + 1] + left[j - r];
      const double t = den != 0 ? out[r] / den : 0.0;
      out[r] = saved + right[r + 1] * t;
      saved = left[j - r] * t;
    }
    out[j] = saved;
  }
}

double Cross(const SplinePoint& a, const SplinePoint& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool InterpolateFitPoints(const std::vector<SplinePoint>& given, const SplinePoint* starttangent,
                          const SplinePoint* endtangent, SplineCurve& curve) {
  TRACE("InterpolateFitPoints");
  std::vector<SplinePoint> fit;
  for (const SplinePoint& q : given)
    if (fit.empty() || q.x != fit.back().x || q.y != fit.back().y) fit.push_back(q);
  if (fit.size() < 2) return false;
  const size_t n = fit.size() - 1;  // the last fit point's index
  // Chord-length parameters.
  std::vector<double> t(n + 1, 0.0);
  for (size_t k = 1; k <= n; ++k) t[k] = t[k - 1] + std::hypot(fit[k].x - fit[k - 1].x, fit[k].y - fit[k - 1].y);
  const double length = t[n];
  if (!(length > 0) || !std::isfinite(length)) return false;
  for (double& v : t) v /= length;
  t[n] = 1;
  // The end tangents, as unit vectors.
  SplinePoint t0, t1;
  if (starttangent && endtangent) {
    t0 = *starttangent, t1 = *endtangent;
  } else if (n == 1) {
    t0 = t1 = {fit[1].x - fit[0].x, fit[1].y - fit[0].y};
  } else {
    // Differences q[k] = fit[k] - fit[k - 1], extended by two at each end.
    std::vector<SplinePoint> q(n + 4);  // q[j + 1] holds the difference of index j
    auto Q = [&](long j) -> SplinePoint& { return q[static_cast<size_t>(j + 1)]; };
    for (size_t k = 1; k <= n; ++k) Q(long(k)) = {fit[k].x - fit[k - 1].x, fit[k].y - fit[k - 1].y};
    auto extend = [](const SplinePoint& a, const SplinePoint& b) { return SplinePoint{2 * a.x - b.x, 2 * a.y - b.y}; };
    Q(0) = extend(Q(1), Q(2));
    Q(long(n) + 1) = extend(Q(long(n)), Q(long(n) - 1));
    Q(long(n) + 2) = extend(Q(long(n) + 1), Q(long(n)));
    Q(-1) = extend(Q(0), Q(1));
    auto tangent = [&](long k) {
      const double v1 = std::fabs(Cross(Q(k - 1), Q(k))), v2 = std::fabs(Cross(Q(k + 1), Q(k + 2)));
      const double a = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
      return SplinePoint{(1 - a) * Q(k).x + a * Q(k + 1).x, (1 - a) * Q(k).y + a * Q(k + 1).y};
    };
    t0 = tangent(0);
    t1 = tangent(long(n));
  }
  auto scaled = [&](SplinePoint v) {
    const double l = std::hypot(v.x, v.y);
    if (!(l > 0) || !std::isfinite(l)) return SplinePoint{};
    return SplinePoint{v.x / l * length, v.y / l * length};
  };
  t0 = scaled(t0), t1 = scaled(t1);
  // Natural knots of the curve constrained by its end derivatives: n + 3 control points.
  const size_t count = n + 3;
  std::vector<double> knots(4, 0.0);
  for (size_t k = 1; k < n; ++k) knots.push_back(t[k]);
  knots.insert(knots.end(), 4, 1.0);
  // The rows: the first point, the start derivative, the inner points, the end
  // derivative, the last point. Each row's non-zero columns lie from one left of its
  // diagonal to two right of it, so the system is solved as a band.
  constexpr int Lower = 1, Upper = 2, Width = Lower + Upper + 1;
  std::vector<double> a(count * Width, 0.0);
  std::vector<SplinePoint> rhs(count);
  auto at = [&](size_t row, size_t col) -> double& { return a[row * Width + (col + Lower - row)]; };
  at(0, 0) = 1, rhs[0] = fit[0];
  at(1, 0) = -1, at(1, 1) = 1, rhs[1] = {t0.x * knots[4] / 3, t0.y * knots[4] / 3};
  for (size_t k = 1; k < n; ++k) {
    const int span = static_cast<int>(k) + 3;
    double basis[4];
    CubicBasis(knots, span, t[k], basis);
    const size_t row = k + 1;
    for (int j = 0; j < 4; ++j) {
      const size_t col = static_cast<size_t>(span - 3 + j);
      if (col + Lower < row || col > row + Upper) return false;
      at(row, col) = basis[j];
    }
    rhs[row] = fit[k];
  }
  const double tail = (1 - knots[count - 1]) / 3;
  at(count - 2, count - 2) = -1, at(count - 2, count - 1) = 1, rhs[count - 2] = {t1.x * tail, t1.y * tail};
  at(count - 1, count - 1) = 1, rhs[count - 1] = fit[n];
  // Elimination without pivoting, as the interpolation matrix allows.
  for (size_t k = 0; k < count; ++k) {
    const double pivot = at(k, k);
    if (!(std::fabs(pivot) > 1e-12)) return false;
    for (size_t i = k + 1; i <= std::min(count - 1, k + Lower); ++i) {
      const double f = at(i, k) / pivot;
      if (f == 0) continue;
      for (size_t j = k; j <= std::min(count - 1, k + Upper); ++j) at(i, j) -= f * at(k, j);
      rhs[i].x -= f * rhs[k].x, rhs[i].y -= f * rhs[k].y;
    }
  }
  std::vector<SplinePoint> points(count);
  for (size_t k = count; k-- > 0;) {
    SplinePoint s = rhs[k];
    for (size_t j = k + 1; j <= std::min(count - 1, k + Upper); ++j) s.x -= at(k, j) * points[j].x, s.y -= at(k, j) * points[j].y;
    points[k] = {s.x / at(k, k), s.y / at(k, k)};
    if (!std::isfinite(points[k].x) || !std::isfinite(points[k].y)) return false;
  }
  curve.degree = 3;
  curve.knots = std::move(knots);
  curve.points = std::move(points);
  curve.weights.clear();
  return true;
}
