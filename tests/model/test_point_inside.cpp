// The model's inside test: points inside, outside, level with corners and on edges of
// a notched outline, and on seeded random polygons the even-odd count agrees with the
// winding of the outline around the point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/PointInside.h"

namespace {

// A square 0..100 with a notch from the top down to y 40 between x 40 and 60.
const double kXs[] = {0, 100, 100, 60, 60, 40, 40, 0};
const double kYs[] = {0, 0, 100, 100, 40, 40, 100, 100};

TEST(PointInside, NotchedSquare) {
  struct Row {
    const char* name;
    double x, y;
    bool inside;
  } rows[] = {
      {"in the body", 20, 20, true},
      {"in a prong", 80, 90, true},
      {"in the notch", 50, 70, false},
      {"level with the notch floor, in the body", 20, 40, true},
      {"on the notch floor, a level edge with the body below", 50, 40, false},
      {"level with the top, in the notch", 50, 100, false},
      {"level with the bottom", 50, 0, true},
      {"left of everything, level with a corner", -10, 40, false},
      {"right of everything", 150, 50, false},
      {"below", 50, -1, false},
      {"on the left edge", 0, 50, true},
      {"on the right edge", 100, 50, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(geom::InsidePolygon(8, kXs, kYs, r.x, r.y), r.inside);
  }
}

TEST(PointInside, NoVerticesHoldNothing) {
  EXPECT_FALSE(geom::InsidePolygon(0, kXs, kYs, 50, 50));
  EXPECT_FALSE(geom::RayCrosses(0, 5, 10, 5, 0, 5));  // a level edge
}

// The winding number of the outline around the point, by summing the turns of its edges.
int Winding(const std::vector<double>& xs, const std::vector<double>& ys, double x, double y) {
  double turn = 0;
  for (size_t k = 0, j = xs.size() - 1; k < xs.size(); j = k++)
    turn += std::atan2((xs[j] - x) * (ys[k] - y) - (ys[j] - y) * (xs[k] - x),
                       (xs[j] - x) * (xs[k] - x) + (ys[j] - y) * (ys[k] - y));
  return static_cast<int>(std::lround(turn / (2 * 3.14159265358979323846)));
}

// Star-shaped random polygons (no self-crossings): inside exactly where they wind once
// round the point, for points off the outline.
TEST(PointInside, AgreesWithTheWindingOnRandomStars) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 3 + static_cast<int>(unit(rng) * 20);
    std::vector<double> xs, ys;
    for (int k = 0; k < n; ++k) {
      const double a = 2 * 3.14159265358979323846 * (k + 0.8 * unit(rng)) / n, r = 100 + 900 * unit(rng);
      xs.push_back(std::round(r * std::cos(a)));
      ys.push_back(std::round(r * std::sin(a)));
    }
    for (int p = 0; p < 50; ++p) {
      const double x = std::round(-1100 + 2200 * unit(rng)) + 0.5, y = std::round(-1100 + 2200 * unit(rng)) + 0.25;
      ASSERT_EQ(geom::InsidePolygon(xs.size(), xs.data(), ys.data(), x, y), std::abs(Winding(xs, ys, x, y)) == 1)
          << trial << " " << x << "," << y;
    }
  }
}

}  // namespace
