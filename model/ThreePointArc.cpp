/*
 * Turns three points into a counter-clockwise arc and writes such an arc into a drawing record.
 * ArcThroughThreePoints finds the centre from two perpendicular bisectors, then compares angles
 * about it to pick the arc between A and C that holds B. StoreThreePointArc turns the result into
 * integers and rebuilds the end points from them, since rounding the radius and angles can pull
 * the ends off the circle.
 */
#include "model/ThreePointArc.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "model/Conv.h"
#include "platform/Numbers.h"

namespace {

struct Pt {
  double x;
  double y;
};

constexpr double kEps = 1e-6;
bool Equal(double u, double v) { return std::fabs(u - v) < kEps; }

// The angle of p about the centre in degrees, in (-180, 180], from +x towards +y.
double AngleAbout(Pt p, double xc, double yc) {
  const double dx = p.x - xc, dy = p.y - yc;
  // Tested before the division below, which a dx near zero would blow up. A point at the centre
  // itself also ends here and gives -90.
  if (std::fabs(dx) < kEps) return dy > 0 ? 90.0 : -90.0;
  if (std::fabs(dy) < kEps) return dx > 0 ? 0.0 : 180.0;
  const double t = std::atan(std::fabs(dy / dx)) * ProgramDegPerRad;
  if (dx > 0 && dy > 0) return t;
  if (dx < 0 && dy > 0) return 180.0 - t;
  if (dx < 0 && dy < 0) return t - 180.0;
  return -t;
}

}  // namespace

ThreePointArc ArcThroughThreePoints(double ax, double ay, double bx, double by, double cx, double cy) {
  TRACE("ArcThroughThreePoints");
  ThreePointArc arc;
  const Pt A{ax, ay}, B{bx, by}, C{cx, cy};
  auto same = [](Pt p, Pt q) { return Equal(p.x, q.x) && Equal(p.y, q.y); };
  bool valid = !(Equal(ax, bx) && Equal(bx, cx)) && !(Equal(ay, by) && Equal(by, cy)) && !same(A, B) &&
               !same(B, C) && !same(A, C);

  // The centre, where the perpendicular bisectors of AB and BC meet.
  double xc = 0, yc = 0;
  if (valid) {
    const double bb = bx * bx + by * by;
    // A level AB has an upright bisector without a slope, so xc is the middle of AB and yc comes
    // from the bisector of BC. For A(0,0), B(4,0), C(4,2): xc = 2, yc = (16 - 20) / -4 + 0 = 1.
    if (Equal(ay, by) && !Equal(by, cy)) {
      xc = (ax + bx) / 2;
      yc = (bb - cx * cx - cy * cy) / (2 * (by - cy)) + xc * (cx - bx) / (by - cy);
    } else if (Equal(by, cy) && !Equal(ay, by)) {
      xc = (bx + cx) / 2;
      yc = (bb - ax * ax - ay * ay) / (2 * (by - ay)) + xc * (ax - bx) / (by - ay);
    } else {
      // Both bisectors as y = k + m * x; neither divisor is near zero, because level sides were
      // taken out above.
      const double m1 = (ax - bx) / (by - ay), m2 = (cx - bx) / (by - cy);
      const double k1 = (bb - ax * ax - ay * ay) / (2 * (by - ay));
      const double k2 = (bb - cx * cx - cy * cy) / (2 * (by - cy));
      if (std::fabs(m1 - m2) <= kEps) {
        valid = false;  // the points lie on one line
      } else {
        xc = (k2 - k1) / (m1 - m2);
        yc = k2 + xc * m2;
      }
    }
  }
  double r = 0;
  if (valid) {
    const double r2 = (ax - xc) * (ax - xc) + (ay - yc) * (ay - yc);
    valid = std::fabs(r2) > 1e-9 && std::isfinite(r2);
    r = std::sqrt(r2);
  }
  if (!valid) return arc;

  // From A to C, or the other way round when B is not on the way.
  Pt S = A, E = C;
  double ts = AngleAbout(A, xc, yc), te = AngleAbout(C, xc, yc);
  if (te < ts) {
    std::swap(S, E);
    std::swap(ts, te);
  }
  const double tb = AngleAbout(B, xc, yc);
  // d is how far B lies past the start; beyond te - ts it sits on the other arc. Then the ends
  // trade places and one angle moves a full turn to keep start < end: with A at 0, C at 90 and B
  // at 180 degrees, d = 180 > 90, so the arc runs from C at -270 to A at 0.
  double d = tb - ts;
  if (ts >= 0 && tb < 0) d += 360;
  double start = ts, end = te;
  if (d < 0 || d > te - ts) {
    std::swap(S, E);
    start = te;
    end = ts;
    if (ts >= 0) {
      if (te > 0) start = te - 360;
    } else {
      end = ts + 360;
    }
  }
  arc.valid = true;
  arc.sx = S.x, arc.sy = S.y, arc.ex = E.x, arc.ey = E.y;
  arc.xc = xc, arc.yc = yc, arc.r = r;
  arc.start = start, arc.end = end;
  return arc;
}

// a.valid is not read here, and rec holds the new geometry even when the result is false.
bool StoreThreePointArc(const ThreePointArc& a, bool machineunits, int32_t tolerance, ObjectRecord& rec) {
  TRACE("StoreThreePointArc");
  if (machineunits) {
    rec.x1 = RoundHalfAway(a.sx), rec.y1 = RoundHalfAway(a.sy);
    rec.x2 = RoundHalfAway(a.ex), rec.y2 = RoundHalfAway(a.ey);
    rec.xc = RoundHalfAway(a.xc), rec.yc = RoundHalfAway(a.yc);
    rec.r = RoundHalfAway(a.r);
    rec.ti = RoundHalfAway(a.start * 3600), rec.tf = RoundHalfAway(a.end * 3600);
  } else {
    // The result is picked up from the shared convresult, so it is copied out before another
    // conversion can replace it.
    Conv->UserToMachine(a.sx, a.sy, a.ex, a.ey, a.xc, a.yc, a.r, a.start, a.end, otArc);
    const ConvIntRecord& c = convresult.machine;
    rec.x1 = c.x1, rec.y1 = c.y1, rec.x2 = c.x2, rec.y2 = c.y2;
    rec.xc = c.xc, rec.yc = c.yc, rec.r = c.r, rec.ti = c.ti, rec.tf = c.tf;
  }
  rec.type = otArc;

  // The stored ends must agree with the centre, radius and angles.
  const double k = ProgramPi / 180.0 / 3600.0;
  auto near = [&](int32_t angle, int32_t x, int32_t y) {
    const int64_t qx = RoundHalfAway(rec.xc + rec.r * std::cos(angle * k));
    const int64_t qy = RoundHalfAway(rec.yc + rec.r * std::sin(angle * k));
    return std::llabs(qx - x) <= tolerance && std::llabs(qy - y) <= tolerance;
  };
  return near(rec.ti, rec.x1, rec.y1) && near(rec.tf, rec.x2, rec.y2);
}
