// Where an arc ends: the G-code writer and the offset trim, which judges an offset arc's
// end where the writer will put it, take the same whole-unit point. At end angles where
// a coordinate is half the radius (30, 60, 120, 210, 240 and 330 degrees) an odd radius
// puts that coordinate on a half unit, and the last digit of π decides the rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gcode/RoutSteps.h"
#include "model/Stores.h"
#include "toolpath/OffsetTrim.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The trim's end for an arc about (cx, cy) whose end angle, stored as deg degrees, is
// turned to point at a point far along its ray, relative to the centre.
routsteps::RoutPoint TrimEnd(int32_t cx, int32_t cy, int32_t r, double deg) {
  ObjectRecord arc = blankrecord;
  arc.type = otArc;
  arc.xc = cx, arc.yc = cy, arc.r = r;
  const double a = deg * kPi / 180;
  const ArcEndPoint p =
      toolpath::WriterEnd(arc, int32_t(std::lround(deg * 3600)), cx + 1e7 * std::cos(a), cy + 1e7 * std::sin(a));
  return {p.x - cx, p.y - cy};
}

TEST(ArcEnd, WriterAndTrimEndAnArcAtTheSamePoint) {
  // Worked by hand for a radius of 901: each half-unit coordinate rounds the way the
  // program's π (a little above π) turns the angle.
  const struct {
    double deg;
    int32_t x, y;
  } rows[] = {
      {30, 780, 451},  {60, 450, 780},    {120, -451, 780}, {150, -780, 450},
      {210, -780, -451}, {240, -450, -780}, {300, 451, -780}, {330, 780, -450},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.deg);
    const routsteps::RoutPoint w = routsteps::ArcEndFromCentre(901, int32_t(std::lround(row.deg * 3600)));
    EXPECT_EQ(w.x, row.x);
    EXPECT_EQ(w.y, row.y);
    EXPECT_EQ(TrimEnd(0, 0, 901, row.deg), w);
  }
  // Every angle at which a coordinate is half the radius, the axes and the diagonals
  // between them, negative angles and angles past a turn; every radius class: odd and even,
  // small, the tool's, and drawing-sized; centres anywhere.
  const double angles[] = {0,   30,  45,  60,  90,  120, 135, 150, 180, 210, 225,
                           240, 270, 300, 315, 330, -30, -150, -210, 390, 570, 690};
  const int32_t radii[] = {1, 2, 3, 899, 900, 901, 1001, 12345, 108969, 114802, 224530, 224531, 1999999};
  const int32_t centres[][2] = {{0, 0}, {120483, 279430}, {-300000, 11967}};
  for (const double deg : angles)
    for (const int32_t r : radii)
      for (const auto& c : centres) {
        SCOPED_TRACE(testing::Message() << deg << " degrees, radius " << r);
        EXPECT_EQ(TrimEnd(c[0], c[1], r, deg), routsteps::ArcEndFromCentre(r, int32_t(std::lround(deg * 3600))));
      }
}

}  // namespace
