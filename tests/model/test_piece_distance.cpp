// The least distance between two lines or arcs: cases with known answers, and on seeded
// random pairs the distance found lies within the sampling step of the least distance
// between dense samples of both pieces, and never above it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/PieceDistance.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

constexpr int32_t kDeg = 3600;

TEST(PieceDistanceTest, KnownDistances) {
  const struct {
    const char* name;
    ObjectRecord p, q;
    double distance;
  } cases[] = {
      {"lines crossing", Line(0, 0, 100, 100), Line(0, 100, 100, 0), 0},
      {"a line ending on another", Line(0, 0, 100, 0), Line(50, 0, 50, 80), 0},
      {"parallel lines", Line(0, 0, 100, 0), Line(50, 30, 200, 30), 30},
      {"one line after the other", Line(0, 0, 100, 0), Line(150, 0, 200, 0), 50},
      {"an end beside a line", Line(0, 0, 100, 0), Line(40, 20, 60, 90), 20},
      {"a line across an arc", Arc(0, 0, 100, 0, 90 * kDeg), Line(50, 0, 50, 200), 0},
      // The line crosses the circle only outside the arc; the arc's end is nearest.
      {"a line past the arc", Arc(0, 0, 100, 0, 90 * kDeg), Line(-150, -50, 150, -50), 50},
      {"a line before the arc's bulge", Arc(0, 0, 100, 45 * kDeg, 135 * kDeg), Line(-50, 150, 50, 150), 50},
      {"a line inside the arc", Arc(0, 0, 100, 45 * kDeg, 135 * kDeg), Line(-20, 30, 20, 30), 100 - std::hypot(20, 30)},
      {"arcs facing each other", Arc(0, 0, 100, -45 * kDeg, 45 * kDeg), Arc(300, 0, 100, 135 * kDeg, 225 * kDeg), 100},
      {"arcs back to back", Arc(0, 0, 100, 135 * kDeg, 225 * kDeg), Arc(300, 0, 100, -45 * kDeg, 45 * kDeg),
       300 + 100 * M_SQRT2},
      {"arcs crossing", Arc(0, 0, 100, -90 * kDeg, 90 * kDeg), Arc(150, 0, 100, 90 * kDeg, 270 * kDeg), 0},
      {"one circle, arcs apart", Arc(0, 0, 100, 0, 90 * kDeg), Arc(0, 0, 100, 180 * kDeg, 270 * kDeg), 100 * M_SQRT2},
      {"about one centre, overlapping", Arc(0, 0, 100, 0, 90 * kDeg), Arc(0, 0, 150, 45 * kDeg, 180 * kDeg), 50},
      {"about one centre, apart", Arc(0, 0, 100, 0, 90 * kDeg), Arc(0, 0, 150, 180 * kDeg, 270 * kDeg),
       std::hypot(100, 150)},
      {"a whole circle round a line", Circle(0, 0, 100), Line(-30, 0, 30, 0), 70},
      {"an arc over the turn", Arc(0, 0, 100, 300 * kDeg, 420 * kDeg), Line(150, -10, 150, 10), 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const geom::Piece p = geom::PieceOf(c.p), q = geom::PieceOf(c.q);
    EXPECT_NEAR(geom::PieceDistance(p, q), c.distance, 1e-6);
    EXPECT_NEAR(geom::PieceDistance(q, p), c.distance, 1e-6);
  }
  // A rout element's arc, run from tf down to ti, is the same arc.
  ObjectRecord back = Arc(0, 0, 100, 0, 90 * kDeg);
  std::swap(back.ti, back.tf);
  EXPECT_NEAR(geom::PieceDistance(geom::PieceOf(back), geom::PieceOf(Line(-150, -50, 150, -50))), 50, 1e-6);
}

// A drawn arc's stored ends stand for its ends where they lie off the circle: the
// corner it shares with the next member.
TEST(PieceDistanceTest, StoredEndsOfADrawnArc) {
  ObjectRecord o = Arc(0, 0, 100, 0, 90 * kDeg);
  o.x2 = -30, o.y2 = 100;  // 30 units on from the end on the circle
  const geom::Piece beyond = geom::PieceOf(Line(-30, 140, -30, 200));
  EXPECT_NEAR(geom::PieceDistance(geom::PieceOf(o), beyond), 50, 1e-6);
  EXPECT_NEAR(geom::PieceDistance(geom::PieceOf(o, true), beyond), 40, 1e-6);
}

TEST(PieceDistanceTest, NeverAboveAndCloseToTheSampledDistance) {
  std::mt19937 rng(34);
  auto u = [&](int lo, int hi) { return lo + static_cast<int>(rng() % uint32_t(hi - lo + 1)); };
  auto make = [&] {
    if (u(0, 1)) return Line(u(-200, 200), u(-200, 200), u(-200, 200), u(-200, 200));
    const int32_t ti = u(-360, 360) * kDeg + u(0, kDeg - 1), sweep = u(1, 360 * kDeg);
    ObjectRecord o = Arc(u(-200, 200), u(-200, 200), u(5, 150), ti, ti + sweep);
    if (u(0, 1)) std::swap(o.ti, o.tf);
    return o;
  };
  constexpr int kSamples = 300;
  auto samples = [&](const geom::Piece& p, std::vector<double>& xs, std::vector<double>& ys) {
    xs.clear(), ys.clear();
    for (int k = 0; k < kSamples; ++k) {
      const double s = k / double(kSamples - 1);
      if (p.arc) {
        const double t = p.lo + s * (p.hi - p.lo);
        xs.push_back(p.cx + p.r * std::cos(t)), ys.push_back(p.cy + p.r * std::sin(t));
      } else {
        xs.push_back(p.ax + s * (p.bx - p.ax)), ys.push_back(p.ay + s * (p.by - p.ay));
      }
    }
    return (p.arc ? (p.hi - p.lo) * p.r : std::hypot(p.bx - p.ax, p.by - p.ay)) / (kSamples - 1);
  };
  std::vector<double> px, py, qx, qy;
  int touching = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const geom::Piece p = geom::PieceOf(make()), q = geom::PieceOf(make());
    const double hp = samples(p, px, py), hq = samples(q, qx, qy);
    double sampled = INFINITY;
    for (int i = 0; i < kSamples; ++i)
      for (int j = 0; j < kSamples; ++j) sampled = std::min(sampled, std::hypot(px[i] - qx[j], py[i] - qy[j]));
    const double d = geom::PieceDistance(p, q);
    touching += d == 0;
    ASSERT_LE(d, sampled + 1e-6) << "trial " << trial;
    ASSERT_GE(d, sampled - (hp + hq) / 2 - 1e-6) << "trial " << trial;
  }
  EXPECT_GT(touching, 40);
  EXPECT_LT(touching, 360);
}

}  // namespace
