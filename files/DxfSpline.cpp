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
