/*
 * Fits the parabola through a record's three points once, in the constructor, and maps points of
 * its frame to the output frame; ForEach then evaluates the stored coefficients.
 */
#include "gcode/ParabolaSteps.h"

#include "platform/Trace.h"
#include "model/MainState.h"
#include "gcode/RoutSteps.h"

ParabolaSteps::ParabolaSteps(const int32_t p[6], int ysign, bool rotated, int32_t rotation)
    : x1_(p[0]), y1_(double(p[1]) * ysign), xc_(p[2]), yc_(double(p[3]) * ysign), x2_(p[4]),
      y2_(double(p[5]) * ysign), rotated_(rotated) {
  TRACE("ParabolaSteps::ParabolaSteps");
  const double x1 = x1_, y1 = y1_, xc = xc_, yc = yc_, x2 = x2_, y2 = y2_;
  // Equals (x1 - xc)(x1 - x2)(xc - x2), so it is zero as soon as two x values agree, and valid_
  // then stays false. The points 0,0 and 1,1 and 2,4 give D = -2 and a = 1, b = 0, c = 0.
  const double D = x1 * x1 * (xc - x2) - x1 * (xc * xc - x2 * x2) + xc * xc * x2 - x2 * x2 * xc;
  if (D != 0) {
    a_ = (y1 * (xc - x2) - yc * (x1 - x2) + y2 * (x1 - xc)) / D;
    b_ = (yc * (x1 * x1 - x2 * x2) - y1 * (xc * xc - x2 * x2) - y2 * (x1 * x1 - xc * xc)) / D;
    c_ = (y1 * (xc * xc * x2 - x2 * x2 * xc) - yc * (x1 * x1 * x2 - x2 * x2 * x1) + y2 * (x1 * x1 * xc - xc * xc * x1)) / D;
    valid_ = std::isfinite(a_) && std::isfinite(b_) && std::isfinite(c_);
  }
  if (rotated_) {
    const double t = (rotation / 3600.0) * ProgramPi / 180.0;
    cos_ = std::cos(t);
    sin_ = std::sin(t);
  }
}

void ParabolaSteps::Place(ZentovaMainState& axes, double x, double y, double& px, double& py) const {
  TRACE("ParabolaSteps::Place");
  if (!rotated_) {
    px = x;
    py = y;
    return;
  }
  px = axes.axistouserxmdfunc(x * cos_ - y * sin_);
  py = axes.axistouserymdfunc(x * sin_ + y * cos_);
}
