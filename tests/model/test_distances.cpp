// Distances from a point to each kind of object, with the nearest points they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "support/ProgramFixture.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

class DistanceTest : public ProgramTest {};

struct LineCase {
  const char* what;
  ObjectRecord line;
  int32_t px, py;
  double distance;
  int32_t nearx, neary;
};

TEST_F(DistanceTest, LineSegments) {
  const LineCase cases[] = {
      {"interior of a slanted line", Line(0, 0, 1000, 1000), 0, 1000, 500 * std::sqrt(2.0), 500, 500},
      {"beyond the second end", Line(0, 0, 1000, 1000), 2000, 2000, 1000 * std::sqrt(2.0), 1000, 1000},
      {"before the first end", Line(0, 0, 1000, 1000), -100, -300, std::sqrt(100000.0), 0, 0},
      {"reversed line, beyond its first end", Line(1000, 1000, 0, 0), 2000, 2000, 1000 * std::sqrt(2.0), 1000, 1000},
      {"horizontal interior", Line(0, 0, 1000, 0), 500, 300, 300, 500, 0},
      {"horizontal, past the end", Line(0, 0, 1000, 0), 1300, 400, 500, 1000, 0},
      {"horizontal leftwards, past its start", Line(1000, 0, 0, 0), 1300, 400, 500, 1000, 0},
      {"vertical downwards, above its start", Line(0, 0, 0, 1000), 300, -400, 500, 0, 0},
      {"vertical upwards, below its start", Line(0, 1000, 0, 0), 300, 1400, 500, 0, 1000},
      {"vertical interior", Line(0, 0, 0, 1000), -250, 600, 250, 0, 600},
      {"ends coincide: the point itself", Line(100, 100, 100, 100), 400, 500, 500, 100, 100},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const double d = Compute->MinimumDistanceToLine(c.line, c.px, c.py, true);
    EXPECT_NEAR(d, c.distance, 1e-6);
    EXPECT_EQ(Geo->linenearx, c.nearx);
    EXPECT_EQ(Geo->lineneary, c.neary);
  }
}

TEST_F(DistanceTest, LineFootIsOnTheCarrierEvenOutsideTheSegment) {
  Compute->MinimumDistanceToLine(Line(0, 0, 1000, 1000), 2000, 3000, true);
  EXPECT_EQ(Geo->footx, 2500);
  EXPECT_EQ(Geo->footy, 2500);
  EXPECT_EQ(Geo->linenearx, 1000);
  // Rounded half away from zero: the foot of (0, 3) on y = x is (1.5, 1.5).
  Compute->MinimumDistanceToLine(Line(0, 0, 10, 10), 0, 3, true);
  EXPECT_EQ(Geo->footx, 2);
  EXPECT_EQ(Geo->footy, 2);
}

struct ArcCase {
  const char* what;
  ObjectRecord arc;
  int32_t px, py;
  double distance;
  int32_t nearx, neary;
};

TEST_F(DistanceTest, ArcsAndCircles) {
  const ArcCase cases[] = {
      {"circle, point outside", Circle(0, 0, 1000), 0, 2000, 1000, 0, 1000},
      // The centre counts as a point of the arc: a point inside measures to the centre
      // when that is nearer than the circle.
      {"circle, point inside near the centre", Circle(0, 0, 1000), -300, 0, 300, -1000, 0},
      {"circle, point inside near the circle", Circle(0, 0, 1000), -800, 0, 200, -1000, 0},
      {"circle, point on the centre", Circle(0, 0, 1000), 0, 0, 0, 1000, 0},
      {"arc through +x, inside its span", Arc(0, 0, 1000, -162000, 162000), 2000, 0, 1000, 1000, 0},
      // Straight above the centre is 270 degrees: outside 300..350, nearer the start.
      {"arc 300..350, point above the centre", Arc(0, 0, 1000, 1080000, 1260000), 0, -2000,
       std::hypot(500.0, -866.0254037844386 + 2000), 500, -866},
      // Equidistant ends: the end at tf is taken (the centre is nearer still).
      {"arc -45..45, point opposite", Arc(0, 0, 1000, -162000, 162000), -2000, 0, 2000, 707, 707},
      {"arc -45..45, point beyond its end", Arc(0, 0, 1000, -162000, 162000), 1000, 2000,
       std::hypot(1000 - 707.1067811865476, 2000 - 707.1067811865476), 707, 707},
      // The centre is nearer than both ends: the distance is to the centre.
      {"arc 0..90, point near the centre", Arc(0, 0, 1000, 0, 324000), -100, 50, std::hypot(100.0, 50.0), 0, 1000},
      {"full circle starting at -90 degrees", Arc(0, 0, 1000, -324000, 972000), 0, 2000, 1000, 0, 1000},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    Compute->MinimumDistanceToCircle(c.arc, c.px, c.py, true);
    const ArcDistanceResult& r = Geo->arcresult;
    EXPECT_NEAR(r.distance, c.distance, 1e-6);
    EXPECT_EQ(r.nearx, c.nearx);
    EXPECT_EQ(r.neary, c.neary);
    EXPECT_EQ(r.startx, c.arc.x1);
    EXPECT_EQ(r.starty, c.arc.y1);
    EXPECT_EQ(r.endx, c.arc.x2);
    EXPECT_EQ(r.endy, c.arc.y2);
  }
}

// The true distance from (qx, qy) to y = a x^2 + b x + c over [x1, x2], by dense sampling.
double DenseParabolaDistance(const ObjectRecord& p, double qx, double qy) {
  double best = 1e300;
  const int n = 200000;
  for (int i = 0; i <= n; ++i) {
    const double x = p.x1 + (p.x2 - p.x1) * static_cast<double>(i) / n;
    best = std::min(best, std::hypot(x - qx, p.a * x * x + p.b * x + p.c - qy));
  }
  return best;
}

TEST_F(DistanceTest, ParabolaVertexFlanksAndEnds) {
  // y = x^2 / 1000 from -1000 to 1000.
  const ObjectRecord p = Parabola(-1000, 1000, 0, 0, 1000, 1000);

  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, 0, -500, true), 500);
  EXPECT_EQ(Geo->vertexx, 0);
  EXPECT_EQ(Geo->vertexy, 0);
  EXPECT_EQ(Geo->splinenearx, 0);
  EXPECT_EQ(Geo->splineneary, 0);
  EXPECT_NEAR(Geo->splinecoefa, 0.001, 1e-12);

  // Outside the bowl the search comes within a few units of the true nearest point, and
  // the result is truncated (about 12.08 gives 12).
  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, 9, -12, true), 12);
  for (auto [qx, qy] : {std::pair{500, 0}, {-700, 100}, {900, -300}, {-200, -1000}}) {
    SCOPED_TRACE(testing::Message() << qx << "," << qy);
    const double truth = DenseParabolaDistance(p, qx, qy);
    const int32_t d = Compute->MinimumDistanceToSpline(p, qx, qy, true);
    EXPECT_GE(d, static_cast<int32_t>(truth));
    EXPECT_LE(d, truth + 3);
    const double nx = Geo->splinenearx, ny = Geo->splineneary;
    EXPECT_NEAR(std::hypot(nx - qx, ny - qy), d, 2.0);  // a rounded point, a truncated distance
  }
  // Inside the bowl the samples at -1000, -500, 0, 500, 1000 keep the pair (0, 500), and
  // the search closes on (500, 250) although the curve comes nearer beyond it.
  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, 300, 600, true), 403);
  EXPECT_EQ(Geo->splinenearx, 500);
  EXPECT_EQ(Geo->splineneary, 250);

  // Right of the right end: the straight distance to that end, although the curve
  // passes nearer.
  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, 1100, 500, true), static_cast<int32_t>(std::hypot(100.0, 500.0)));
  EXPECT_EQ(Geo->splinenearx, 1000);
  EXPECT_EQ(Geo->splineneary, 1000);
  EXPECT_LT(DenseParabolaDistance(p, 1100, 500), 500);
  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, -1500, 1000, true), 500);
  EXPECT_EQ(Geo->splinenearx, -1000);
}

TEST_F(DistanceTest, FlatParabolaIsTheFrameAxisWithAFarVertex) {
  ObjectRecord p = Parabola(0, 0, 500, 0, 1000, 0);
  EXPECT_EQ(Compute->MinimumDistanceToSpline(p, 500, 300, true), 300);
  EXPECT_EQ(Geo->vertexx, 1000000000);
  EXPECT_EQ(Geo->vertexy, 1000000000);
  EXPECT_EQ(Geo->splinecoefa, 0.0);
}

TEST_F(DistanceTest, RotatedParabolaMeasuresInItsFrame) {
  const ObjectRecord p = Parabola(-1000, 1000, 0, 0, 1000, 1000);
  for (int32_t r : {324000, -324000, 100000, 777777}) {
    const ObjectRecord rp = Rotated(p, r, 5000, 7000);
    for (auto [fx, fy] : {std::pair{0, -500}, {500, 0}, {-700, 100}, {1100, 500}, {-1500, 900}}) {
      SCOPED_TRACE(testing::Message() << "r " << r << " frame point " << fx << "," << fy);
      double wx, wy;
      FrameToWorld(rp, fx, fy, wx, wy);
      const int32_t plain = Compute->MinimumDistanceToSpline(p, fx, fy, true);
      const int32_t nx = Geo->splinenearx, ny = Geo->splineneary;
      const int32_t d = Compute->MinimumDistanceToSpline(rp, std::lround(wx), std::lround(wy), true);
      EXPECT_NEAR(d, plain, 1);
      double ex, ey;
      FrameToWorld(rp, nx, ny, ex, ey);
      EXPECT_NEAR(Geo->splinenearx, ex, 2);
      EXPECT_NEAR(Geo->splineneary, ey, 2);
      double vx, vy;
      FrameToWorld(rp, 0, 0, vx, vy);
      EXPECT_EQ(Geo->vertexx, std::lround(vx));
      EXPECT_EQ(Geo->vertexy, std::lround(vy));
    }
  }
  // A quarter turn: the frame point (x, y) lies at (ox - y, oy + x).
  const ObjectRecord q = Rotated(p, 324000, 5000, 7000);
  EXPECT_EQ(Compute->MinimumDistanceToSpline(q, 5500, 7000, true), 500);
  EXPECT_EQ(Geo->splinenearx, 5000);
  EXPECT_EQ(Geo->splineneary, 7000);
}

TEST_F(DistanceTest, PointsAndViewUnits) {
  EXPECT_DOUBLE_EQ(Compute->MinimumDistanceToPoint(Point(100, 200), 400, 600, true), 500);
  // View units are converted first: 10 view units are 2835 machine units in metric.
  Conv->pixeltomachine = 283.464566929;
  EXPECT_DOUBLE_EQ(Compute->MinimumDistanceToPoint(Point(0, 0), 10, 0, false), 2835);
  EXPECT_DOUBLE_EQ(Compute->MinimumDistanceToLine(Line(0, 0, 0, 10000), 10, 0, false), 2835);
}

TEST_F(DistanceTest, AngularRange) {
  const ObjectRecord a = Arc(0, 0, 1000, 324000, 648000);  // 90 .. 180 degrees
  auto at = [&](double deg) {
    const double k = 3.14159265358979323846 / 180.0;
    return Compute->PointWithinArcAngularRange(a, 1000 * std::cos(deg * k), 1000 * std::sin(deg * k));
  };
  EXPECT_TRUE(at(135));
  EXPECT_TRUE(at(180.05));   // within 0.1 degree past tf
  EXPECT_FALSE(at(180.2));
  EXPECT_FALSE(at(89.95));   // before ti
  EXPECT_FALSE(at(270));
  EXPECT_FALSE(Compute->PointWithinArcAngularRange(a, 0, 0));  // the centre
  const ObjectRecord c = Circle(0, 0, 1000);
  EXPECT_TRUE(Compute->PointWithinArcAngularRange(c, 1000, -1));  // just before 0 of a full circle
  EXPECT_TRUE(Compute->PointWithinArcAngularRange(c, 0, -1000));
  // An arc through +x, from -45 to 45 degrees.
  const ObjectRecord b = Arc(0, 0, 1000, -162000, 162000);
  EXPECT_TRUE(Compute->PointWithinArcAngularRange(b, 1000, -100));
  EXPECT_FALSE(Compute->PointWithinArcAngularRange(b, -1000, 0));
}

}  // namespace
