// Where the program ends an arc: the point of its circle at the end angle, worked out as
// the G-code writer works it out, so that whatever judges an arc's end judges it where
// the program will be written to end.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/Angles.h"
#include "platform/Numbers.h"

struct ArcEndPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The point of the circle of radius r about the origin at the angle t (1/3600 degree),
// with the program's π, each coordinate rounded half away from zero to whole machine
// units.
inline ArcEndPoint ArcEndFromCentre(int32_t r, int32_t t) {
  const double a = (t / 3600.0) * ProgramPi / 180.0;
  return {RoundHalfAway(r * std::cos(a)), RoundHalfAway(r * std::sin(a))};
}
