// Drawing records for the geometry tests, built the way the drawing commands store them.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/GeometryDetail.h"
#include "model/ObjectRecord.h"

namespace georec {

inline ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord o = blankrecord;
  o.type = otLine;
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
  return o;
}

inline ObjectRecord Point(int32_t x, int32_t y) {
  ObjectRecord o = blankrecord;
  o.type = otPoint;
  o.x1 = o.x2 = x;
  o.y1 = o.y2 = y;
  return o;
}

// Arc from ti to tf (1/3600 degree) with its end points.
inline ObjectRecord Arc(int32_t xc, int32_t yc, int32_t r, int32_t ti, int32_t tf) {
  ObjectRecord o = blankrecord;
  o.type = otArc;
  o.xc = xc;
  o.yc = yc;
  o.r = r;
  o.ti = ti;
  o.tf = tf;
  const double k = 3.14159265358979323846 / 180.0 / 3600.0;
  o.x1 = static_cast<int32_t>(std::lround(xc + r * std::cos(ti * k)));
  o.y1 = static_cast<int32_t>(std::lround(yc + r * std::sin(ti * k)));
  o.x2 = static_cast<int32_t>(std::lround(xc + r * std::cos(tf * k)));
  o.y2 = static_cast<int32_t>(std::lround(yc + r * std::sin(tf * k)));
  return o;
}

inline ObjectRecord Circle(int32_t xc, int32_t yc, int32_t r) { return Arc(xc, yc, r, 0, 1296000); }

// Parabola through P1, M, P3 (x1 < xm < x3) with its coefficients.
inline ObjectRecord Parabola(int32_t x1, int32_t y1, int32_t xm, int32_t ym, int32_t x3, int32_t y3) {
  ObjectRecord o = blankrecord;
  o.type = otParabola;
  o.x1 = x1;
  o.y1 = y1;
  o.xc = xm;
  o.yc = ym;
  o.x2 = x3;
  o.y2 = y3;
  const geom::Quadratic q = geom::ThroughStoredPoints(o);
  o.a = q.a;
  o.b = q.b;
  o.c = q.c;
  return o;
}

// The same parabola placed in the drawing by a rotation of r (1/3600 degree) and the
// frame origin (ox, oy).
inline ObjectRecord Rotated(ObjectRecord p, int32_t r, int32_t ox, int32_t oy) {
  p.type = otRotatedParabola;
  p.r = r;
  p.ti = ox;
  p.tf = oy;
  return p;
}

// A frame point of a rotated parabola record in the drawing (the program's pi).
inline void FrameToWorld(const ObjectRecord& p, double fx, double fy, double& wx, double& wy) {
  const double th = p.r / 3600.0 * 3.14159265359 / 180.0;
  wx = p.ti + fx * std::cos(th) - fy * std::sin(th);
  wy = p.tf + fx * std::sin(th) + fy * std::cos(th);
}

}  // namespace georec
