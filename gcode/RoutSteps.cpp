/*
 * Supplies the positions, links and machine-unit depths from which a toolpath is built. End points
 * are first brought into the drawing's frame, displacements are taken from them, and the gap
 * between one element's end and the next one's start is compared with a hold distance in the same
 * units. Nothing is kept between calls.
 */
#include "gcode/RoutSteps.h"

#include <algorithm>
#include <cmath>

#include "model/ArcEnd.h"
#include "platform/Trace.h"
#include "platform/Numbers.h"

namespace routsteps {

namespace {

// Rounds by the fraction trunc leaves: 2.5 leaves 0.5 and gives 3, -2.5 gives -3. NaN gives 0. The
// limits are tested before the cast, because converting an out-of-range value is undefined.
int32_t RoundLong(long double v) {
  TRACE("routsteps::RoundLong");
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return INT32_MAX;
  if (v <= -2147483648.0L) return INT32_MIN;
  const long double t = std::trunc(v);
  int64_t i = static_cast<int64_t>(t);
  if (v - t >= 0.5L) ++i;
  if (v - t <= -0.5L) --i;
  return static_cast<int32_t>(std::clamp<int64_t>(i, INT32_MIN, INT32_MAX));
}

}  // namespace

RoutPoint RotatedPoint(const ObjectRecord& e, int32_t x, int32_t y) {
  TRACE("routsteps::RotatedPoint");
  const double a = (e.r / 3600.0) * ProgramPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return {RoundHalfAway(e.ti + x * c - y * s), RoundHalfAway(e.tf + x * s + y * c)};
}

RoutPoint ArcEndFromCentre(int32_t r, int32_t tf) {
  TRACE("routsteps::ArcEndFromCentre");
  const ArcEndPoint p = ::ArcEndFromCentre(r, tf);
  return {p.x, p.y};
}

RoutPoint StartPoint(const ObjectRecord& e) {
  TRACE("routsteps::StartPoint");
  if (e.type == otRotatedParabola) return RotatedPoint(e, e.x1, e.y1);
  return {e.x1, e.y1};
}

RoutPoint EndPoint(const ObjectRecord& e) {
  TRACE("routsteps::EndPoint");
  if (e.type == otRotatedParabola) return RotatedPoint(e, e.x2, e.y2);
  return {e.x2, e.y2};
}

RoutPoint Displacement(const ObjectRecord& e) {
  TRACE("routsteps::Displacement");
  if (e.type == otPoint) return {0, 0};
  const RoutPoint s = StartPoint(e), f = EndPoint(e);
  return {f.x - s.x, f.y - s.y};
}

Link LinkBetween(RoutPoint previousEnd, RoutPoint start, double holdMachineUnits) {
  TRACE("routsteps::LinkBetween");
  // Equality is settled before the distance, so touching elements continue even with a negative
  // hold. A gap of 3 by 4 measures 5: hold 5 gives Connector, hold 4.9 NewChain.
  if (previousEnd == start) return Link::Continue;
  const double gap = std::hypot(double(start.x) - previousEnd.x, double(start.y) - previousEnd.y);
  return gap > holdMachineUnits ? Link::NewChain : Link::Connector;
}

double HoldToMachine(double cm) {
  TRACE("routsteps::HoldToMachine");
  return static_cast<double>(cm * InchPerCm * 14400.0L);
}

int32_t DepthToMachine(double cm) {
  TRACE("routsteps::DepthToMachine");
  return RoundLong(cm * 14400.0L * InchPerCm);
}

int32_t StepToMachine(double cm) {
  TRACE("routsteps::StepToMachine");
  const long double v = cm * 14400.0L * InchPerCm;
  // Written as a negation so that NaN also ends here; the bound leaves room for the one added
  // below.
  if (!(v < 2147483646.0L)) return INT32_MAX;
  if (!(v > -2147483647.0L)) return INT32_MIN + 1;
  // 1 cm is about 5669.29 units and gives 5670; a zero depth gives 1, not 0.
  return static_cast<int32_t>(std::trunc(v)) + 1;
}

}  // namespace routsteps
