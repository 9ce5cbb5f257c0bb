// The model's crossings of lines and circles: a table of each kind with the touching
// cases, and on seeded random tangents every kind counts the touch once, at the point
// of contact.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/CircleCrossings.h"

namespace {

TEST(LineCircleCrossings, CrossingTouchingMissingAndPointLines) {
  struct Row {
    const char* name;
    double ax, ay, bx, by, cx, cy, r;
    int count;
    double px, py, qx, qy;  // in the order along the line from a
  } rows[] = {
      {"through the centre", -2000, 0, 2000, 0, 0, 0, 1000, 2, -1000, 0, 1000, 0},
      {"run backwards", 2000, 0, -2000, 0, 0, 0, 1000, 2, 1000, 0, -1000, 0},
      {"a chord", 0, 600, 10, 600, 0, 0, 1000, 2, -800, 600, 800, 600},
      {"touching above", -5, 1000, 5, 1000, 0, 0, 1000, 1, 0, 1000, 0, 0},
      {"touching upright", 1000, 7, 1000, 9, 0, 0, 1000, 1, 1000, 0, 0, 0},
      {"passing a unit by", -5, 1001, 5, 1001, 0, 0, 1000, 0, 0, 0, 0, 0},
      {"a line of no length", 7, 7, 7, 7, 0, 0, 1000, 0, 0, 0, 0, 0},
      {"taken whole beyond its ends", 5000, 0, 6000, 0, 0, 0, 1000, 2, -1000, 0, 1000, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    geom::Crossing c[2];
    double along[2];
    ASSERT_EQ(geom::LineCircleCrossings(r.ax, r.ay, r.bx, r.by, r.cx, r.cy, r.r, c, along), r.count);
    if (r.count == 0) continue;
    EXPECT_NEAR(c[0].x, r.px, 1e-9);
    EXPECT_NEAR(c[0].y, r.py, 1e-9);
    // How far along from a, negative behind it.
    const double behind = (r.px - r.ax) * (r.bx - r.ax) + (r.py - r.ay) * (r.by - r.ay) < 0 ? -1 : 1;
    EXPECT_NEAR(along[0], behind * std::hypot(r.px - r.ax, r.py - r.ay), 1e-9);
    if (r.count < 2) continue;
    EXPECT_NEAR(c[1].x, r.qx, 1e-9);
    EXPECT_NEAR(c[1].y, r.qy, 1e-9);
    EXPECT_LT(along[0], along[1]);
  }
}

TEST(LineCrossing, CrossingParallelAndPointLines) {
  struct Row {
    const char* name;
    double ax, ay, bx, by, cx, cy, dx, dy;
    bool crosses;
    double x, y;
  } rows[] = {
      {"square", 0, 0, 10, 0, 3, -5, 3, 5, true, 3, 0},
      {"beyond both ends", 0, 0, 1, 1, 10, 0, 9, 1, true, 5, 5},
      {"parallel", 0, 0, 10, 0, 0, 3, 10, 3, false, 0, 0},
      {"on one line", 0, 0, 10, 0, 20, 0, 30, 0, false, 0, 0},
      {"a line of no length", 0, 0, 0, 0, 3, -5, 3, 5, false, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    geom::Crossing c;
    ASSERT_EQ(geom::LineCrossing(r.ax, r.ay, r.bx, r.by, r.cx, r.cy, r.dx, r.dy, c), r.crosses);
    if (!r.crosses) continue;
    EXPECT_NEAR(c.x, r.x, 1e-9);
    EXPECT_NEAR(c.y, r.y, 1e-9);
  }
}

// Circles whose centres lie whole units apart that make the sum or the difference of
// their whole radii touch once, on the line of centres, as drawn records do.
TEST(CircleCrossings, TouchingCirclesOfWholeUnitsMeetOnce) {
  struct Row {
    double x0, y0, r0, x1, y1, r1, px, py;
  } rows[] = {
      {0, 0, 3, 9, 12, 12, 1.8, 2.4},          // outside each other, 15 apart
      {0, 0, 20, 9, 12, 5, 12, 16},            // the second inside the first
      {9, 12, 5, 0, 0, 20, 12, 16},            // the first inside the second
      {100, 100, 250, 100, 100 + 400, 150, 100, 350},
  };
  for (const Row& r : rows) {
    geom::Crossing c[2];
    ASSERT_EQ(geom::CircleCrossings(r.x0, r.y0, r.r0, r.x1, r.y1, r.r1, c), 1);
    EXPECT_NEAR(c[0].x, r.px, 1e-9);
    EXPECT_NEAR(c[0].y, r.py, 1e-9);
  }
}

// A line square to a radius at its end touches the circle there: the crossing is found
// once, at the point of contact, on seeded random circles of whole units and lines
// through whole-unit points; a line a unit nearer the centre crosses twice, a unit
// farther not at all.
TEST(LineCircleCrossings, RandomTangentsTouchOnce) {
  std::mt19937 rng(71);
  std::uniform_int_distribution<int> coord(-400000, 400000), radius(1, 200000), axis(0, 3);
  for (int trial = 0; trial < 4000; ++trial) {
    const double cx = coord(rng), cy = coord(rng), r = radius(rng);
    // Level and upright tangents are exact in whole units.
    const int side = axis(rng);
    const double sx = side == 0 ? 1 : side == 1 ? -1 : 0, sy = side == 2 ? 1 : side == 3 ? -1 : 0;
    const double tx = cx + sx * r, ty = cy + sy * r;
    const double ux = -sy, uy = sx;
    const double a = coord(rng) % 1000, b = a + 1 + (coord(rng) & 1023);
    for (const double shift : {-1.0, 0.0, 1.0}) {
      const double ox = tx + sx * shift, oy = ty + sy * shift;
      geom::Crossing c[2];
      const int n = geom::LineCircleCrossings(ox + a * ux, oy + a * uy, ox + b * ux, oy + b * uy, cx, cy, r, c);
      ASSERT_EQ(n, shift < 0 ? 2 : shift == 0 ? 1 : 0) << trial;
      if (n == 1) {
        EXPECT_EQ(c[0].x, tx);
        EXPECT_EQ(c[0].y, ty);
      }
    }
  }
}

}  // namespace
