/*
 * Works out the direction of travel at both ends of each rout element and marks the runs the tool
 * can pass without stopping. ComputeContinuity walks the elements once: Breaks rules out
 * neighbours that cannot join at all, then the exit angle of one and the entry angle of the next
 * go to SmoothJoin. Each code depends on the one before it, so the elements must be in cutting
 * order.
 */
#include "gcode/Continuity.h"

#include <cmath>
#include <cstring>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "gcode/RoutSteps.h"
#include "model/Angles.h"
#include "model/Stores.h"

int32_t routcontinuitytable[MaxObjects];

namespace {

constexpr double RadToDeg = 180.0 / MathPi;

// Direction of a chord with the given slope, in degrees.
double Direction(double slope, double dx, double dy) {
  TRACE("Direction");
  // Tested before the slope is used, since a vertical line makes dy / dx infinite or NaN.
  if (std::fabs(dx) < 1e-6) return dy > 0 ? 90.0 : -90.0;
  if (std::fabs(dy) < 1e-6) return dx > 0 ? 0.0 : 180.0;
  const double a = std::atan(slope) * RadToDeg;
  if (dx > 0 && dy > 0) return a;
  if (dx > 0 && dy < 0) return -std::fabs(a);
  // atan covers only the right half plane, so leftward directions are turned by half a circle: dx
  // -1, dy 1 gives -45, then 135; dx -1, dy -1 gives 45, then -135.
  if (dx < 0 && dy > 0) return a + 180.0;
  return a - 180.0;
}

double WrapOnce360(double v) {
  TRACE("WrapOnce360");
  if (v > 360.0) v -= 360.0;
  else if (v < -360.0) v += 360.0;
  return v;
}

double ArcAngle(const ObjectRecord& e, int32_t t) {
  TRACE("ArcAngle");
  const bool clockwise = e.tf < e.ti;
  // The tangent is square to the radius at t, which counts 1/3600 degree: t = 324000 is 90
  // degrees, giving 180 anticlockwise and 0 clockwise.
  double v = t / 3600.0 + (clockwise ? -90.0 : 90.0);
  if (v > 360.0) v -= 360.0;
  if (v < -360.0) v += 360.0;
  return v;
}

double Normalise(double v) {
  TRACE("Normalise");
  if (v > 180.0) return v - 360.0;
  if (v < -180.0) return v + 360.0;
  return v;
}

bool Breaks(const ObjectRecord& e, const ObjectRecord& n) {
  TRACE("Breaks");
  const routsteps::RoutPoint E = routsteps::EndPoint(e), S = routsteps::StartPoint(n);
  // Depths may differ by less than 1e-6, but the end and start points must compare equal.
  return std::fabs(n.depth - e.depth) >= 1e-6 || E != S || e.type == otPoint || n.type == otPoint;
}

}  // namespace

double RoutExitAngle(const ObjectRecord& e) {
  TRACE("RoutExitAngle");
  switch (e.type) {
    case otLine: {
      const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
      return Direction(dy / dx, dx, dy);
    }
    // The slope is the derivative of the curve at x2; the differences from xc and yc only choose
    // the quadrant.
    case otParabola: return Direction(2 * e.a * e.x2 + e.b, double(e.x2) - e.xc, double(e.y2) - e.yc);
    case otRotatedParabola:
      return WrapOnce360(Direction(2 * e.a * e.x2 + e.b, double(e.x2) - e.xc, double(e.y2) - e.yc) + e.r / 3600.0);
    case otArc: return ArcAngle(e, e.tf);
    // NaN makes SmoothJoin refuse the join.
    default: return NAN;
  }
}

double RoutEntryAngle(const ObjectRecord& e) {
  TRACE("RoutEntryAngle");
  switch (e.type) {
    case otLine: {
      const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
      return Direction(dy / dx, dx, dy);
    }
    case otParabola: return Direction(2 * e.a * e.x1 + e.b, double(e.xc) - e.x1, double(e.yc) - e.y1);
    case otRotatedParabola:
      return WrapOnce360(Direction(2 * e.a * e.x1 + e.b, double(e.xc) - e.x1, double(e.yc) - e.y1) + e.r / 3600.0);
    case otArc: return ArcAngle(e, e.ti);
    default: return NAN;
  }
}

bool SmoothJoin(double exitangle, double entryangle, double tolerance) {
  TRACE("SmoothJoin");
  if (!(tolerance > 0) || std::isnan(exitangle) || std::isnan(entryangle)) return false;
  const double X = Normalise(exitangle), N = Normalise(entryangle);
  const double d = std::fabs(N - X);
  if ((X > 0 && N > 0) || (X < 0 && N < 0)) return d < tolerance;
  // Angles of opposite sign may meet across 180: 179 and -179 differ by 358, which passes with a
  // tolerance of 5 because it exceeds 355.
  return d < tolerance || d > 360.0 - tolerance;
}

// Four elements with smooth joins only between the first three get 1, 2, 3, 0. The table must have
// room for MaxObjects entries whatever the count, and count must not exceed that.
void ComputeContinuity(const ObjectRecord* elements, int32_t count, double tolerance, int32_t* table) {
  TRACE("ComputeContinuity");
  std::memset(table, 0, sizeof(int32_t) * MaxObjects);
  bool runopen = false, start = true;
  auto closesRun = [&](int32_t i) { return runopen && i > 0 && (table[i - 1] == 1 || table[i - 1] == 2); };
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& e = elements[i];
    // The test for the last element comes first, so that elements[i + 1] is not read beyond count.
    if (i == count - 1 || Breaks(e, elements[i + 1])) {
      table[i] = closesRun(i) ? 3 : 0;
      if (e.type == otPoint) table[i] = 0;
      runopen = false;
      start = true;
      continue;
    }
    if (runopen) start = false;
    const bool smooth = SmoothJoin(RoutExitAngle(e), RoutEntryAngle(elements[i + 1]), tolerance);
    int32_t code = 0;
    if (start && smooth) {
      code = 1;
      runopen = true;
    } else if (!start && smooth) {
      code = 2;
    } else if (!start && i > 0 && (table[i - 1] == 1 || table[i - 1] == 2)) {
      code = 3;
    }
    table[i] = code;
    if (!smooth) {
      runopen = false;
      start = true;
    }
  }
}

void routcontinuityfunc(const TForm_Zentova& f) {
  TRACE("routcontinuityfunc");
  ComputeContinuity(routs, f.tracecnt, f.continuousroutingtolerance, routcontinuitytable);
}
