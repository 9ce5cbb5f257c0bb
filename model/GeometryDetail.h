// Small numeric helpers shared by the distance, nearest-object, intersection and snap
// code: the angle constants, a rotated parabola's frame, the parabola through three
// points. Internal to the model's geometry files.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/Angles.h"
#include "model/ObjectRecord.h"

namespace geom {

// On (the program's setting): the marched intersections pass over runs of samples that
// cannot matter. Off: every sample is taken, as the plain unit-step march does; the
// tests and the benchmark compare the two.
extern bool marchblockskip;

// Radians per degree and degrees per radian of the arc code.
constexpr double kRadPerDeg = ProgramRadPerDeg;
constexpr double kDegPerRad = ProgramDegPerRad;

// Distances and sentinels.
constexpr double kNone = 1000000000.0;     // status or distance: nothing found
constexpr double kFound = 0.0;
constexpr int32_t kNoPoint = 10000000;      // coordinate of a missing intersection point
constexpr double kNoPointReal = 10000000.0;

// Minimum and maximum without the library's NaN rules (a NaN makes a bound fail safe:
// every skip test is a comparison that a NaN never passes).
inline double Min(double a, double b) { return b < a ? b : a; }
inline double Max(double a, double b) { return b > a ? b : a; }

inline double Dist(double ax, double ay, double bx, double by) {
  const double dx = ax - bx;
  const double dy = ay - by;
  return std::sqrt(dx * dx + dy * dy);
}

// The own frame of a rotated parabola (type 5): rotation r/3600 degrees about the frame
// origin (ti, tf). A frame point (x, y) lies in the drawing at
// (ti + x cos - y sin, tf + x sin + y cos).
struct Frame {
  double c = 1;
  double s = 0;
  double ox = 0;
  double oy = 0;

  Frame() = default;  // the identity
  explicit Frame(const ObjectRecord& o) {
    const double theta = o.r / 3600.0 * ProgramPi / 180.0;
    c = std::cos(theta);
    s = std::sin(theta);
    ox = o.ti;
    oy = o.tf;
  }
  // World to frame: the inverse rotation about the frame origin.
  void ToFrame(double wx, double wy, double& fx, double& fy) const {
    const double dx = wx - ox;
    const double dy = wy - oy;
    fx = c * dx + s * dy;
    fy = -s * dx + c * dy;
  }
  void ToWorld(double fx, double fy, double& wx, double& wy) const {
    wx = ox + fx * c - fy * s;
    wy = oy + fx * s + fy * c;
  }
};

// y = a x^2 + b x + c.
struct Quadratic {
  double a = 0;
  double b = 0;
  double c = 0;
  double At(double x) const { return a * x * x + b * x + c; }
};

// The parabola through the three stored points of a parabola record (in its own frame
// for type 5), by Cramer's rule; a = b = c = 0 when the points give no parabola
// (|det| <= 1e-6).
inline Quadratic ThroughStoredPoints(const ObjectRecord& o) {
  const double X1 = o.x1, Y1 = o.y1, XM = o.xc, YM = o.yc, X3 = o.x2, Y3 = o.y2;
  const double det = X1 * X1 * (XM - X3) - X1 * (XM * XM - X3 * X3) + XM * XM * X3 - X3 * X3 * XM;
  Quadratic q;
  if (std::fabs(det) > 1e-6) {
    q.a = ((XM - X3) * Y1 - (X1 - X3) * YM + (X1 - XM) * Y3) / det;
    q.b = ((X1 * X1 - X3 * X3) * YM - (XM * XM - X3 * X3) * Y1 - (X1 * X1 - XM * XM) * Y3) / det;
    q.c = ((XM * XM * X3 - X3 * X3 * XM) * Y1 - (X1 * X1 * X3 - X3 * X3 * X1) * YM + (X1 * X1 * XM - XM * XM * X1) * Y3) /
          det;
  }
  return q;
}

// The same parabola with one division, for bounds only (its coefficients may differ from
// ThroughStoredPoints in the last bits, which the bounds' allowance covers).
inline Quadratic ThroughStoredPointsForBounds(const ObjectRecord& o) {
  const double X1 = o.x1, Y1 = o.y1, XM = o.xc, YM = o.yc, X3 = o.x2, Y3 = o.y2;
  const double det = X1 * X1 * (XM - X3) - X1 * (XM * XM - X3 * X3) + XM * XM * X3 - X3 * X3 * XM;
  Quadratic q;
  if (std::fabs(det) > 1e-6) {
    const double inv = 1.0 / det;
    q.a = ((XM - X3) * Y1 - (X1 - X3) * YM + (X1 - XM) * Y3) * inv;
    q.b = ((X1 * X1 - X3 * X3) * YM - (XM * XM - X3 * X3) * Y1 - (X1 * X1 - XM * XM) * Y3) * inv;
    q.c = ((XM * XM * X3 - X3 * X3 * XM) * Y1 - (X1 * X1 * X3 - X3 * X3 * X1) * YM + (X1 * X1 * XM - XM * XM * X1) * Y3) *
          inv;
  }
  return q;
}

// The smallest and largest value of q over [lo, hi] (lo <= hi), from the ends and the
// vertex; err bounds the rounding error of evaluating q anywhere in the interval.
inline void QuadraticRange(const Quadratic& q, double lo, double hi, double& ymin, double& ymax, double& err) {
  const double ylo = q.At(lo);
  const double yhi = q.At(hi);
  ymin = Min(ylo, yhi);
  ymax = Max(ylo, yhi);
  if (q.a != 0) {
    const double xv = -q.b / (2 * q.a);
    if (xv > lo && xv < hi) {
      const double yv = q.At(xv);
      ymin = Min(ymin, yv);
      ymax = Max(ymax, yv);
    }
  }
  const double m = Max(std::fabs(lo), std::fabs(hi));
  err = 1e-12 * (std::fabs(q.a) * m * m + std::fabs(q.b) * m + std::fabs(q.c)) + 1e-9;
}

// The point (px, py) lies in the arc's angular range [ti, tf], widened by 360 units
// (0.1 degree) past tf. The centre lies in no range.
inline bool WithinArcRange(const ObjectRecord& o, double px, double py) {
  const double xc = o.xc, yc = o.yc;
  const double dx = px - xc;
  const double dy = py - yc;
  if (dx == 0 && dy == 0) return false;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t;
  if (std::fabs(dx) < 1e-6 && py < yc)
    t = -90.0;
  else if (std::fabs(dx) < 1e-6 && py > yc)
    t = 90.0;
  else if (std::fabs(dy) < 1e-6 && px < xc)
    t = 180.0;
  else if (std::fabs(dy) < 1e-6 && px > xc)
    t = 0.0;
  else {
    t = std::atan(std::fabs(dy) / std::fabs(dx)) * kDegPerRad;
    if (dx < 0 && dy > 0)
      t = 180.0 - t;
    else if (dx < 0 && dy < 0)
      t = t - 180.0;
    else if (dx > 0 && dy < 0)
      t = -t;
  }
  double u = t * 3600.0;
  if (u > FullCircle / 2)
    u -= FullCircle;
  else if (u < -FullCircle / 2)
    u += FullCircle;
  double A = u - o.ti;
  if (A > FullCircle)
    A -= FullCircle;
  else if (A < -FullCircle)
    A += FullCircle;
  if (A < 0) A += FullCircle;
  const double span = static_cast<double>(o.tf) - static_cast<double>(o.ti);
  return A >= -360.0 && A <= span + 360.0;
}

// The point of an arc at angle t (1/3600 degree).
inline void ArcPoint(const ObjectRecord& o, double t, double& x, double& y) {
  const double ang = t / 3600.0 * kRadPerDeg;
  x = o.xc + o.r * std::cos(ang);
  y = o.yc + o.r * std::sin(ang);
}

}  // namespace geom
