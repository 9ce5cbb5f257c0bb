// Intersections of each pair of object kinds with known answers, tangent and missing
// cases; and the marching shortcuts give the points of the plain unit-step march.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>

#include "core/Zentova1.h"
#include "model/CircleCrossings.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "support/ProgramFixture.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

constexpr double kNone = 1000000000.0;
constexpr int32_t kMarker = 10000000;

class IntersectionTest : public ProgramTest {
 protected:
  void TearDown() override {
    geom::marchblockskip = true;
    ProgramTest::TearDown();
  }
  static void ExpectFirst(int32_t x, int32_t y, int tolerance = 0) {
    EXPECT_NEAR(Geo->intersectx1, x, tolerance);
    EXPECT_NEAR(Geo->intersecty1, y, tolerance);
  }
  static void ExpectSecond(int32_t x, int32_t y) {
    EXPECT_EQ(Geo->intersectx2, x);
    EXPECT_EQ(Geo->intersecty2, y);
  }
};

struct LineLineCase {
  const char* what;
  ObjectRecord a, b;
  double result;
  int32_t x, y;  // the point left, also when the segments do not meet
};

TEST_F(IntersectionTest, LineLine) {
  const LineLineCase cases[] = {
      {"crossing diagonals", Line(0, 0, 1000, 1000), Line(0, 1000, 1000, 0), 0.0, 500, 500},
      {"touching end to end", Line(0, 0, 100, 100), Line(100, 100, 200, 0), 0.0, 100, 100},
      {"extensions cross outside both", Line(0, 0, 100, 100), Line(300, 100, 400, 0), kNone, 200, 200},
      {"vertical and horizontal", Line(50, -100, 50, 100), Line(0, 0, 100, 0), 0.0, 50, 0},
      {"vertical and horizontal apart", Line(50, 10, 50, 100), Line(0, 0, 100, 0), kNone, 50, 0},
      {"vertical and slanted", Line(300, 1000, 300, -1000), Line(0, 0, 1000, 500), 0.0, 300, 150},
      {"slanted and horizontal, reversed ends", Line(1000, 500, 0, 0), Line(1000, 250, -1000, 250), 0.0, 500, 250},
      {"crossing rounded half away", Line(0, 0, 3, 1), Line(0, 1, 3, 0), 0.0, 2, 1},  // (1.5, 0.5)
      {"parallel slanted", Line(0, 0, 100, 100), Line(0, 10, 100, 110), kNone, kMarker, kMarker},
      {"two verticals", Line(0, 0, 0, 100), Line(0, 50, 0, 150), kNone, kMarker, kMarker},
      {"two horizontals", Line(0, 0, 100, 0), Line(50, 0, 150, 0), kNone, kMarker, kMarker},
      // A segment whose ends coincide meets a line only where it lies on it.
      {"degenerate segment off the line", Line(50, 500, 50, 500), Line(0, 0, 100, 100), kNone, 50, 50},
      {"degenerate segment on the line", Line(50, 50, 50, 50), Line(0, 0, 100, 100), 0.0, 50, 50},
  };
  for (const LineLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Geo->intersectx2 = Geo->intersecty2 = 4242;
    EXPECT_EQ(Compute->FindIntersectionLineLine(c.a, c.b), c.result);
    ExpectFirst(c.x, c.y);
    ExpectSecond(4242, 4242);  // never touched
  }
}

TEST_F(IntersectionTest, LineArcNearerCrossingFirst) {
  const ObjectRecord line = Line(-2000, 0, 2000, 0);
  const ObjectRecord circle = Circle(0, 0, 1000);
  EXPECT_EQ(Compute->FindIntersectionLineArc(line, circle, 900, 10), 0.0);
  ExpectFirst(1000, 0);
  ExpectSecond(-1000, 0);
  EXPECT_DOUBLE_EQ(Geo->intersectrealx1, 1000.0);
  EXPECT_DOUBLE_EQ(Geo->intersectrealx2, -1000.0);
  EXPECT_EQ(Compute->FindIntersectionLineArc(line, circle, -900, 10), 0.0);
  ExpectFirst(-1000, 0);
  ExpectSecond(1000, 0);
  EXPECT_DOUBLE_EQ(Geo->intersectrealx1, -1000.0);

  // A slanted line through the centre, both ways.
  const double h = 1000 / std::sqrt(2.0);
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(-3000, -3000, 3000, 3000), circle, -800, -700), 0.0);
  ExpectFirst(-707, -707);
  ExpectSecond(707, 707);
  EXPECT_NEAR(Geo->intersectrealx1, -h, 1e-6);
  // A vertical line.
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(600, 2000, 600, -2000), circle, 0, 5000), 0.0);
  ExpectFirst(600, 800);
  ExpectSecond(600, -800);
}

TEST_F(IntersectionTest, LineArcRangesTangentsAndMisses) {
  const ObjectRecord circle = Circle(0, 0, 1000);
  // Tangent: the touching point in both slots.
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(-2000, 1000, 2000, 1000), circle, 0, 0), 0.0);
  ExpectFirst(0, 1000);
  ExpectSecond(0, 1000);
  // Missing by a hair (0.55 units) still meets; missing by 60 units does not.
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(0, 1415, 1415, 0), circle, 0, 0), 0.0);
  EXPECT_NEAR(Geo->intersectx1 + Geo->intersecty1, 1415, 1);
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(0, 1500, 1500, 0), circle, 0, 0), kNone);
  ExpectFirst(kMarker, kMarker);
  ExpectSecond(kMarker, kMarker);
  EXPECT_EQ(Geo->intersectrealx1, 10000000.0);
  // The segment stops short of the circle.
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(-500, 0, 500, 0), circle, 0, 0), kNone);

  // The arc 0..90 degrees: the crossing at 180 degrees is outside; the one at 0 is kept
  // and comes first even when the reference point is nearer the dropped one.
  const ObjectRecord quarter = Arc(0, 0, 1000, 0, 324000);
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(-2000, 0, 2000, 0), quarter, -1000, 0), 0.0);
  ExpectFirst(1000, 0);
  ExpectSecond(kMarker, kMarker);
  // Within 0.1 degree past tf still counts; 0.2 degree does not.
  const ObjectRecord shorter = Arc(0, 0, 1000, -324000, -180);  // -90 .. -0.05 degrees
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(0, 0, 2000, 0), shorter, 0, 0), 0.0);
  ExpectFirst(1000, 0);
  const ObjectRecord shortest = Arc(0, 0, 1000, -324000, -720);  // -90 .. -0.2 degrees
  EXPECT_EQ(Compute->FindIntersectionLineArc(Line(0, 0, 2000, 0), shortest, 0, 0), kNone);
}

TEST_F(IntersectionTest, LineParabola) {
  const ObjectRecord p = Parabola(-1000, 1000, 0, 0, 1000, 1000);  // y = x^2 / 1000
  // Horizontal line: two crossings, the nearer first.
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(-1000, 250, 1000, 250), p, -400, 250), 0.0);
  ExpectFirst(-500, 250);
  ExpectSecond(500, 250);
  // Slanted line y = x / 2 + 100 (the ends ordered either way).
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(2000, 1100, -2000, -900), p, 0, 0), 0.0);
  const double r1 = (500 - std::sqrt(250000.0 + 400000.0)) / 2 * 1.0;
  ExpectFirst(std::lround(r1), std::lround(r1 / 2 + 100), 1);
  // Vertical line: the same point in both slots.
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(300, -500, 300, 500), p, 0, 0), 0.0);
  ExpectFirst(300, 90);
  ExpectSecond(300, 90);
  // Tangent at the vertex; a line just below misses.
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(-500, 0, 500, 0), p, 0, 0), 0.0);
  ExpectFirst(0, 0);
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(-500, -10, 500, -10), p, 0, 0), kNone);
  ExpectFirst(kMarker, kMarker);
  // Beyond the parabola's extent.
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(-2000, 2250, 2000, 2250), p, 0, 0), kNone);
  // A flat parabola (a = 0) has no closed form: no intersection.
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(0, -100, 0, 100), Parabola(-100, 0, 0, 0, 100, 0), 0, 0), kNone);
}

TEST_F(IntersectionTest, LineRotatedParabolaMatchesThePlainCaseInItsFrame) {
  const ObjectRecord p = Parabola(-1000, 1000, 0, 0, 1000, 1000);
  const ObjectRecord rp = Rotated(p, 324000, 5000, 7000);  // frame (x, y) at (5000 - y, 7000 + x)
  // The frame line y = 250 is the drawing's vertical line x = 4750.
  EXPECT_EQ(Compute->FindIntersectionLineRotatedSpline(Line(4750, 5000, 4750, 9000), rp, 4750, 6400), 0.0);
  EXPECT_EQ(Geo->intersectframex1, -500);
  EXPECT_EQ(Geo->intersectframey1, 250);
  EXPECT_EQ(Geo->intersectframex2, 500);
  EXPECT_EQ(Geo->intersectframey2, 250);
  ExpectFirst(4750, 6500);
  ExpectSecond(4750, 7500);
  // The reference on the other side swaps both pairs.
  EXPECT_EQ(Compute->FindIntersectionLineRotatedSpline(Line(4750, 5000, 4750, 9000), rp, 4750, 7600), 0.0);
  EXPECT_EQ(Geo->intersectframex1, 500);
  ExpectFirst(4750, 7500);
  ExpectSecond(4750, 6500);
  // A miss leaves the markers in every slot.
  EXPECT_EQ(Compute->FindIntersectionLineRotatedSpline(Line(5100, 5000, 5100, 9000), rp, 0, 0), kNone);
  EXPECT_EQ(Geo->intersectframex1, kMarker);
  ExpectFirst(kMarker, kMarker);
}

TEST_F(IntersectionTest, ArcArc) {
  // Two circles crossing at (500, -866) and (500, 866): the crossing nearer the reference.
  const ObjectRecord a = Circle(0, 0, 1000);
  const ObjectRecord b = Circle(1000, 0, 1000);
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, b, 500, 900), 0.0);
  ExpectFirst(500, 866, 1);
  ExpectSecond(kMarker, kMarker);
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, b, 400, -900), 0.0);
  ExpectFirst(500, -866, 1);

  // Passing at a smallest gap of 12 units: none; of 8 units: the sample of smallest gap.
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, Circle(0, 2012, 1000), 0, 1000), kNone);
  ExpectFirst(kMarker, kMarker);
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, Circle(0, 2008, 1000), 0, 1000), 0.0);
  ExpectFirst(0, 1008);
  // Touching circles meet at the touching point.
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, Circle(0, 2000, 1000), 0, 1000), 0.0);
  ExpectFirst(0, 1000, 1);
  // Concentric circles never meet.
  EXPECT_EQ(Compute->FindIntersectionArcArc(a, Circle(0, 0, 500), 0, 0), kNone);

  // Arcs: the crossing at (500, 866) lies outside the upper half of A (180..360 degrees).
  const ObjectRecord upper = Arc(0, 0, 1000, 648000, 1296000);
  EXPECT_EQ(Compute->FindIntersectionArcArc(upper, b, 500, 900), 0.0);
  ExpectFirst(500, -866, 1);
  const ObjectRecord lowerb = Arc(1000, 0, 1000, 324000, 648000);  // B's quarter below-left
  EXPECT_EQ(Compute->FindIntersectionArcArc(upper, lowerb, 500, 900), kNone);
}

// The exact crossings of two circles, which the offset joins check the march against.
TEST(CircleCrossings, CrossingTouchingApartAndConcentric) {
  struct Row {
    double x0, y0, r0, x1, y1, r1;
    int count;
    double px, py, qx, qy;
  } rows[] = {
      {0, 0, 1000, 1000, 0, 1000, 2, 500, -866.0254, 500, 866.0254},
      {0, 0, 1000, 0, 2000, 1000, 1, 0, 1000, 0, 1000},
      {0, 0, 1000, 0, 2012, 1000, 0, 0, 0, 0, 0},
      {0, 0, 1000, 0, 0, 500, 0, 0, 0, 0, 0},
      {0, 0, 1000, 0, 300, 500, 0, 0, 0, 0, 0},  // one inside the other
  };
  for (const Row& r : rows) {
    geom::Crossing c[2];
    ASSERT_EQ(geom::CircleCrossings(r.x0, r.y0, r.r0, r.x1, r.y1, r.r1, c), r.count);
    if (r.count == 0) continue;
    EXPECT_NEAR(c[0].x, r.px, 1e-3);
    EXPECT_NEAR(c[0].y, r.py, 1e-3);
    if (r.count < 2) continue;
    EXPECT_NEAR(c[1].x, r.qx, 1e-3);
    EXPECT_NEAR(c[1].y, r.qy, 1e-3);
  }
}

TEST_F(IntersectionTest, CircleAndParabolaCrossingFourTimes) {
  // y = 0.002 x^2 - 1100 meets the circle of radius 1000 at (+-884.9, 466.0) and
  // (+-258.8, -966.0).
  const ObjectRecord p = Parabola(-1500, 3400, 0, -1100, 1500, 3400);
  const ObjectRecord c = Circle(0, 0, 1000);
  const double xa = std::sqrt(783000.0), ya = 466.0;
  const double xb = std::sqrt(67000.0), yb = -966.0;
  struct Ref {
    double x, y;
  } refs[] = {{xa, ya}, {-xa, ya}, {xb, yb}, {-xb, yb}};
  for (const Ref& r : refs) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    EXPECT_EQ(Compute->FindIntersectionArcSpline(c, p, r.x + 30, r.y + 30), 0.0);
    ExpectFirst(std::lround(r.x), std::lround(r.y), 2);
    ExpectSecond(kMarker, kMarker);
  }
  // Outside the parabola's extent there is nothing.
  ObjectRecord narrow = Parabola(-100, -1080, 0, -1100, 100, -1080);
  EXPECT_EQ(Compute->FindIntersectionArcSpline(c, narrow, 0, 0), kNone);
}

TEST_F(IntersectionTest, ArcAndRotatedParabola) {
  // The four-crossing case turned a quarter about (3000, 2000): the crossings turn with it.
  const ObjectRecord p = Parabola(-1500, 3400, 0, -1100, 1500, 3400);
  const ObjectRecord rp = Rotated(p, 324000, 3000, 2000);  // frame (x, y) at (3000 - y, 2000 + x)
  const ObjectRecord c = Circle(3000, 2000, 1000);
  const double xb = std::sqrt(67000.0);
  EXPECT_EQ(Compute->FindIntersectionArcRotatedSpline(c, rp, 3000 + 966, 2000 + xb), 0.0);
  ExpectFirst(3966, std::lround(2000 + xb), 2);
  EXPECT_NEAR(Geo->intersectframex1, xb, 2);
  EXPECT_NEAR(Geo->intersectframey1, -966, 2);
}

TEST_F(IntersectionTest, ParabolaParabola) {
  const ObjectRecord up = Parabola(-1000, 1000, 0, 0, 1000, 1000);        // y = x^2 / 1000
  const ObjectRecord down = Parabola(-1000, -500, 0, 500, 1000, -500);    // y = 500 - x^2 / 1000
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(up, down, 480, 240), 0.0);
  ExpectFirst(500, 250);
  ExpectSecond(kMarker, kMarker);
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(up, down, -480, 240), 0.0);
  ExpectFirst(-500, 250);
  // Parallel parabolas 100 apart, and 8 apart.
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(up, Parabola(-1000, 1100, 0, 100, 1000, 1100), 0, 0), kNone);
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(up, Parabola(-1000, 1008, 0, 8, 1000, 1008), 0, 0), 0.0);
  // Only where both exist: the second parabola beyond the first's extent.
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(up, Parabola(1500, 500, 2000, 0, 2500, 500), 0, 0), kNone);
}

TEST_F(IntersectionTest, RotatedParabolaPairs) {
  const ObjectRecord up = Parabola(-1000, 1000, 0, 0, 1000, 1000);
  const ObjectRecord down = Parabola(-1000, -500, 0, 500, 1000, -500);
  // Turned a quarter about (5000, 7000), the crossing (500, 250) lies at (4750, 7500).
  const ObjectRecord rup = Rotated(up, 324000, 5000, 7000);
  const ObjectRecord rdown = Rotated(down, 324000, 5000, 7000);
  EXPECT_EQ(Compute->FindIntersectionRotatedSplineRotatedSpline(rup, rdown, 4750, 7480), 0.0);
  ExpectFirst(4750, 7500, 1);
  // The frame point is in the second parabola's frame.
  EXPECT_NEAR(Geo->intersectframex1, 500, 1);
  EXPECT_NEAR(Geo->intersectframey1, 250, 1);

  // A plain parabola against a rotated one: the horizontal parabola x = y^2 / 1000 (a
  // quarter turn of y = -x^2/1000 about the origin) meets y = x^2 / 1000 at (1000, 1000).
  const ObjectRecord side = Rotated(Parabola(-1200, -1440, 0, 0, 1200, -1440), 324000, 0, 0);
  const ObjectRecord bowl = Parabola(-1200, 1440, 0, 0, 1200, 1440);
  EXPECT_EQ(Compute->FindIntersectionRotatedSplineSpline(side, bowl, 1000, 1000), 0.0);
  ExpectFirst(1000, 1000, 2);
  EXPECT_NEAR(Geo->intersectframex1, 1000, 2);  // in the rotated parabola's frame
  EXPECT_NEAR(Geo->intersectframey1, -1000, 2);
}

TEST_F(IntersectionTest, UnusableRecordsReportNoIntersection) {
  ObjectRecord wide = Parabola(-1000, 1000, 0, 0, 1000, 1000);
  wide.x1 = -2000000000;  // a march of 2 billion samples: past the cap
  wide.x2 = 2000000000;
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(Compute->FindIntersectionSplineSpline(Parabola(-1000, -500, 0, 500, 1000, -500), wide, 0, 0), kNone);
  EXPECT_EQ(Compute->FindIntersectionRotatedSplineSpline(Rotated(wide, 0, 0, 0), wide, 0, 0), kNone);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 1.0);
  ObjectRecord broken = Parabola(-1000, 1000, 0, 0, 1000, 1000);
  broken.a = std::nan("");
  EXPECT_EQ(Compute->FindIntersectionArcSpline(Circle(0, 0, 500), broken, 0, 0), kNone);
  EXPECT_EQ(Compute->FindIntersectionLineSpline(Line(0, -10, 0, 10), broken, 0, 0), kNone);
  broken.a = 1.0;
  broken.b = INFINITY;
  EXPECT_EQ(Compute->FindIntersectionLineRotatedSpline(Line(0, -10, 0, 10), Rotated(broken, 0, 0, 0), 0, 0), kNone);
  // An arc whose span runs backwards has no samples.
  EXPECT_EQ(Compute->FindIntersectionArcArc(Circle(0, 0, 1000), Arc(1000, 0, 1000, 100, -100), 0, 0), kNone);
}

// The shortcuts of the march (skipped runs, the early end) must give exactly the points
// of the plain unit-step march, on random pairs that cross, touch, nearly touch or miss.
TEST_F(IntersectionTest, MarchShortcutsGiveThePlainMarchResults) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int32_t> pos(-3000, 3000), rad(200, 3000), ang(-1296000, 1296000),
      wid(100, 4000), rot(-1296000, 1296000);
  auto arc = [&]() {
    if (rng() % 3 == 0) return Circle(pos(rng), pos(rng), rad(rng));
    const int32_t ti = ang(rng) / 2;
    return Arc(pos(rng), pos(rng), rad(rng), ti, ti + std::abs(ang(rng)) / 2 + 1);
  };
  auto parabola = [&]() {
    const int32_t x = pos(rng), y = pos(rng), w = wid(rng), h = pos(rng);
    return Parabola(x - w, y + h, x + w / 3, y - h / 2, x + w, y + h / 3);
  };
  auto rotated = [&]() {
    const int32_t w = wid(rng), h = pos(rng);
    return Rotated(Parabola(-w, h, w / 4, -h / 2, w, h / 3), rot(rng), pos(rng), pos(rng));
  };
  struct Outcome {
    double result;
    int32_t x1, y1, x2, y2, fx, fy;
    bool operator==(const Outcome&) const = default;
  };
  auto outcome = [](double r) {
    const GeometryResults& g = *Geo;
    return Outcome{r, g.intersectx1, g.intersecty1, g.intersectx2, g.intersecty2, g.intersectframex1, g.intersectframey1};
  };
  int found = 0;
  for (int i = 0; i < 60; ++i) {
    const ObjectRecord a1 = arc(), a2 = arc(), p1 = parabola(), p2 = parabola(), r1 = rotated(), r2 = rotated();
    const double rx = pos(rng), ry = pos(rng);
    for (int kind = 0; kind < 6; ++kind) {
      auto run = [&]() {
        Geo->intersectframex1 = Geo->intersectframey1 = 0;
        switch (kind) {
          case 0: return Compute->FindIntersectionArcArc(a1, a2, rx, ry);
          case 1: return Compute->FindIntersectionArcSpline(a1, p1, rx, ry);
          case 2: return Compute->FindIntersectionArcRotatedSpline(a2, r1, rx, ry);
          case 3: return Compute->FindIntersectionSplineSpline(p1, p2, rx, ry);
          case 4: return Compute->FindIntersectionRotatedSplineSpline(r1, p2, rx, ry);
          default: return Compute->FindIntersectionRotatedSplineRotatedSpline(r1, r2, rx, ry);
        }
      };
      SCOPED_TRACE(testing::Message() << "pair " << i << " kind " << kind);
      geom::marchblockskip = true;
      const Outcome fast = outcome(run());
      geom::marchblockskip = false;
      const Outcome plain = outcome(run());
      EXPECT_TRUE(fast == plain) << fast.result << " " << fast.x1 << "," << fast.y1 << " vs " << plain.result << " "
                                 << plain.x1 << "," << plain.y1;
      if (plain.result == 0.0) ++found;
    }
  }
  EXPECT_GT(found, 60);  // the sample holds real crossings, not only misses
}

}  // namespace
