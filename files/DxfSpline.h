// The curve of a DXF spline: a B-spline, rational when it carries weights, given by its
// degree, knot vector and control points, turned into a polyline that keeps within a
// chord tolerance of the curve.
#pragma once

#include <functional>
#include <vector>

struct SplinePoint {
  double x = 0, y = 0;
};

struct SplineCurve {
  int degree = 0;
  std::vector<double> knots;
  std::vector<SplinePoint> points;  // control points
  std::vector<double> weights;      // empty, or one per control point
};

// Highest degree taken: each point of the curve costs the square of it.
constexpr int MaxSplineDegree = 25;

// True when the curve can be evaluated: a degree from 1 to MaxSplineDegree, more
// control points than the degree, as many knots as control points plus the degree
// plus one, finite and never decreasing, a parameter range of positive length, and
// weights (when given) finite and above zero.
bool SplineReadable(const SplineCurve& curve);

// The point of a readable curve at parameter u, which lies in its range.
SplinePoint SplineAt(const SplineCurve& curve, double u);

// Points of a readable curve, evaluated many times over without allocating: each knot
// span is turned once into its Bezier form (homogeneous points), unless the curve is too
// large for that, and a point is then a few interpolations in the span that holds it.
class SplineEvaluator {
 public:
  explicit SplineEvaluator(const SplineCurve& curve);
  // The point at u (clamped to the curve's range), in the knot span that holds u; a u
  // on a knot belongs to the span after it, except at the end of the range.
  SplinePoint At(double u);
  double First() const { return c_.knots[size_t(c_.degree)]; }
  double Last() const { return c_.knots[c_.points.size()]; }

 private:
  int Span(double u) const;
  const SplineCurve& c_;
  std::vector<double> d_;       // homogeneous points of De Boor's algorithm, x, y, w each
  std::vector<double> bezier_;  // per span, its degree + 1 homogeneous Bezier points
  int span_ = -1;               // the span of the last point
};

// The cubic curve through fit points as DXF readers build it when a file gives no
// control points: global interpolation with chord-length parameters, natural knots and
// end derivatives, the end tangents the file gives (or, without them, each estimated
// from five points), scaled to the length of the chain of fit points. Points equal to
// the one before are dropped. False, and curve untouched, when fewer than two points
// remain or the system cannot be solved.
bool InterpolateFitPoints(const std::vector<SplinePoint>& fit, const SplinePoint* starttangent,
                          const SplinePoint* endtangent, SplineCurve& curve);

// Calls output with the points of a polyline along a readable curve, from the start of
// its range to the end: every point lies on the curve and every chord keeps within
// tolerance of it (tolerance in the units of the control points). A knot span, then
// each piece of it, is halved while a point tried between its ends lies farther than
// tolerance from its chord. False when the curve needs more evaluations than budget
// allows (then output has been called with a part of the points).
bool FlattenSpline(const SplineCurve& curve, double tolerance, long budget,
                   const std::function<void(const SplinePoint&)>& output);
