// Polygon area, centroid and point test: known answers in both orientations, the
// even-odd rule, a start index into a longer array, and polygons without area, whose
// centroid is reported as failed instead of dividing by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/ConstructionFlags.h"
#include "preview3d/Rendering3d.h"
#include "support/ProgramFixture.h"

namespace {

struct Polygon {
  std::vector<double> x, y;
  int32_t n() const { return static_cast<int32_t>(x.size()); }
};

class Polygons : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureProgramWindows();
    w = Form_3DRendering;
  }
  double Area(const Polygon& p) { return w->areaofpolygone(p.n(), p.x.data(), p.y.data()); }
  double Cx(const Polygon& p) { return w->cxofpolygone(p.n(), p.x.data(), p.y.data()); }
  double Cy(const Polygon& p) { return w->cyofpolygone(p.n(), p.x.data(), p.y.data()); }
  bool Inside(const Polygon& p, double px, double py) {
    return w->pointwithinpolygone(p.n(), 0, p.x.data(), p.y.data(), px, py) == 1;
  }
  TForm_3DRendering* w = nullptr;
};

TEST_F(Polygons, AreaAndCentroidOfKnownShapes) {
  struct Case {
    const char* what;
    Polygon p;
    double area, cx, cy;
  };
  const Case cases[] = {
      {"square", {{0, 10, 10, 0}, {0, 0, 10, 10}}, 100, 5, 5},
      {"square reversed", {{0, 0, 10, 10}, {0, 10, 10, 0}}, -100, 5, 5},
      {"right triangle", {{0, 4, 0}, {0, 0, 3}}, 6, 4.0 / 3, 1},
      {"L shape", {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}}, 3, 5.0 / 6, 5.0 / 6},
      {"square far from the origin", {{1e6, 1e6 + 10, 1e6 + 10, 1e6}, {-1e6, -1e6, -1e6 + 10, -1e6 + 10}}, 100,
       1e6 + 5, -1e6 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Area(c.p), c.area, 1e-6);
    EXPECT_NEAR(Cx(c.p), c.cx, 1e-6);
    EXPECT_FALSE(invalidcentroid);
    EXPECT_NEAR(Cy(c.p), c.cy, 1e-6);
    EXPECT_FALSE(invalidcentroid);
  }
}

TEST_F(Polygons, PointTestFollowsTheEvenOddRule) {
  const Polygon square{{0, 10, 10, 0}, {0, 0, 10, 10}};
  EXPECT_TRUE(Inside(square, 5, 5));
  EXPECT_FALSE(Inside(square, 15, 5));
  EXPECT_FALSE(Inside(square, 5, -1));
  EXPECT_EQ(w->pointwithinpolygone(0, 0, square.x.data(), square.y.data(), 5, 5), 0);
  // A figure eight: its lobes turn opposite ways and cancel in the area; each is inside.
  const Polygon eight{{0, 10, 10, 20, 20, 10, 10, 0}, {0, 0, 5, 5, 15, 15, 10, 10}};
  const Polygon bowtie{{0, 10, 10, 0}, {0, 10, 0, 10}};
  EXPECT_NEAR(Area(bowtie), 0, 1e-9);
  EXPECT_TRUE(Inside(bowtie, 2, 5));
  EXPECT_TRUE(Inside(bowtie, 8, 5));
  EXPECT_FALSE(Inside(bowtie, 5, 2));
  EXPECT_TRUE(Inside(eight, 15, 10));
  // The vertices s to s + n - 1 of a longer array, the others ignored.
  const double xs[] = {-100, -100, 0, 10, 10, 0, 500};
  const double ys[] = {-100, 900, 0, 0, 10, 10, 500};
  EXPECT_EQ(w->pointwithinpolygone(4, 2, xs, ys, 5, 5), 1);
  EXPECT_EQ(w->pointwithinpolygone(4, 2, xs, ys, -50, 5), 0);
}

TEST_F(Polygons, NoAreaMeansNoCentroid) {
  struct Case {
    const char* what;
    Polygon p;
    double cx, cy;  // the vertex mean that stands in
  };
  const Case cases[] = {
      {"collinear", {{0, 5, 10}, {0, 5, 10}}, 5, 5},
      {"two vertices", {{0, 4}, {2, 2}}, 2, 2},
      {"one vertex repeated", {{3, 3, 3, 3}, {7, 7, 7, 7}}, 3, 7},
      {"zero area in floating point", {{0.1, 0.2, 0.30000000000000004}, {0.1, 0.2, 0.3}}, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double cx = Cx(c.p);
    EXPECT_TRUE(invalidcentroid);
    const double cy = Cy(c.p);
    EXPECT_TRUE(invalidcentroid);
    EXPECT_NEAR(cx, c.cx, 1e-9);
    EXPECT_NEAR(cy, c.cy, 1e-9);
  }
  const Polygon none;
  EXPECT_EQ(Area(none), 0);
  EXPECT_EQ(Cx(none), 0);
  EXPECT_TRUE(invalidcentroid);
  // A valid polygon afterwards clears the flag.
  EXPECT_NEAR(Cx(Polygon{{0, 10, 10, 0}, {0, 0, 10, 10}}), 5, 1e-9);
  EXPECT_FALSE(invalidcentroid);
}

}  // namespace
