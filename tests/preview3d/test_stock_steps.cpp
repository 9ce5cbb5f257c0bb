// The pure steps of the preview, one column at a time: the reset of the stock and the
// box of an element, where a cut edge crosses a footprint's sides, the merge of two
// crossings in one column, and the projection.
#include <cmath>

#include "PreviewFixture.h"

namespace {

class StockSteps : public PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    w->initializeobj3dcube();
  }
  // Column (5, 5): centre (11000, 11000), sides at y 10000 and 12000, x 12000 and 10000.
  Cube& C() { return w->cube(5, 5); }
};

TEST_F(StockSteps, ResetGivesFullMaterial) {
  C().state = 0;
  C().raymark = true;
  w->initializeobj3dcube();
  EXPECT_EQ(w->cube(0, 0).centrex, 1000);
  EXPECT_EQ(w->cube(0, 0).centrey, 1000);
  EXPECT_EQ(w->cube(0, 0).centrez, 1000);
  EXPECT_EQ(w->cube(499, 499).centrex, 999000);
  EXPECT_EQ(w->cube(499, 499).centrey, 999000);
  for (const Cube& c : w->CubeGrid) {
    ASSERT_EQ(c.state, 3);
    ASSERT_EQ(c.casecode, 0);
    ASSERT_EQ(c.inner2x, -1);
    ASSERT_EQ(c.inner2copyy, -1);
    ASSERT_FALSE(c.traced || c.raymark || c.visited);
  }
}

TEST_F(StockSteps, ColumnBoxOfAnElement) {
  struct Case {
    const char* what;
    ObjectRecord e;
    int32_t box[4], index[4];
  };
  const Case cases[] = {
      {"point, 1 cm tool", Point(10000, 10000, 1.0), {7165, 7165, 12835, 12835}, {2, 2, 7, 7}},
      {"point at the origin", Point(0, 0, 1.0), {-2835, -2835, 2835, 2835}, {-2, -2, 2, 2}},
      {"arc: the whole circle's box", Circle(50000, 60000, 5000), {45000, 55000, 55000, 65000}, {21, 26, 28, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->objrectlimit(c.e, false);
    EXPECT_EQ(w->boxminx, c.box[0]);
    EXPECT_EQ(w->boxminy, c.box[1]);
    EXPECT_EQ(w->boxmaxx, c.box[2]);
    EXPECT_EQ(w->boxmaxy, c.box[3]);
    EXPECT_EQ(w->boxmini, c.index[0]);
    EXPECT_EQ(w->boxminj, c.index[1]);
    EXPECT_EQ(w->boxmaxi, c.index[2]);
    EXPECT_EQ(w->boxmaxj, c.index[3]);
  }
  // A line leaves the box alone unless it widens it.
  w->objrectlimit(Line(-7000, 3000, 90000, 70000), false);
  EXPECT_EQ(w->boxminx, 45000);
  w->objrectlimit(Line(-7000, 3000, 90000, 70000), true);
  EXPECT_EQ(w->boxminx, -7000);
  EXPECT_EQ(w->boxmini, -4);
  EXPECT_EQ(w->boxminy, 3000);
  EXPECT_EQ(w->boxminj, 0);
  EXPECT_EQ(w->boxmaxx, 90000);
  EXPECT_EQ(w->boxmaxi, 46);
  EXPECT_EQ(w->boxmaxy, 70000);
  EXPECT_EQ(w->boxmaxj, 36);
}

TEST_F(StockSteps, CircleCrossingsOfTheSides) {
  // A circle about the SW corner cuts it off: sides 4 and 1 at 1500 from the corner.
  w->cubeinterdef(Circle(10000, 10000, 1500), 5, 5, 41, false);
  EXPECT_EQ(C().side4x, 10000);
  EXPECT_EQ(C().side4y, 11500);
  EXPECT_EQ(C().side1x, 11500);
  EXPECT_EQ(C().side1y, 10000);
  // A point's circle is half its tool: 0.3175 cm gives 900 units.
  w->cubeinterdef(Point(10000, 12000), 5, 5, 34, false);
  EXPECT_EQ(C().side4y, 11100);
  EXPECT_EQ(C().side3x, 10900);
  // Through from west to east: of two crossings the higher one; a side the circle does
  // not reach gives its low end.
  w->cubehorinterdef(Circle(11000, 11000, 1200), 5, 5, 42, false);
  EXPECT_EQ(C().side4y, 11663);  // 11000 + sqrt(1200^2 - 1000^2)
  EXPECT_EQ(C().side2y, 11663);
  w->cubeverinterdef(Circle(30000, 11000, 1000), 5, 5, 13, false);
  EXPECT_EQ(C().side1x, 10000);
  EXPECT_EQ(C().side3x, 10000);
  EXPECT_EQ(C().side1y, 10000);
  EXPECT_EQ(C().side3y, 12000);
  // Only circle mode ran: the inner points are as the reset left them.
  EXPECT_EQ(C().inner1x, 0);
  EXPECT_EQ(C().inner2x, -1);
}

TEST_F(StockSteps, SegmentCrossingsOfTheSides) {
  // Two segments meet inside the footprint at (10500, 10800): the corner of the edge.
  AddObject(Line(9000, 11500, 10500, 10800));
  AddObject(Line(10500, 10800, 10800, 9000));
  // A later segment across side 4 does not count: the earlier one in the list wins.
  AddObject(Line(9000, 10200, 11000, 10200));
  w->polygonlines = {0, 1, 2};
  w->cubeinterdef(blankrecord, 5, 5, 41, true);
  EXPECT_EQ(C().side4x, 10000);
  EXPECT_EQ(C().side4y, 11033);
  EXPECT_EQ(C().side1x, 10633);
  EXPECT_EQ(C().side1y, 10000);
  EXPECT_EQ(C().inner1x, 10500);
  EXPECT_EQ(C().inner1y, 10800);
  EXPECT_EQ(C().inner1copyx, 10500);
  EXPECT_EQ(C().inner2x, 10500);
  EXPECT_EQ(C().inner2copyy, 10800);
  // No segment crosses the north side: its low end.
  w->cubeverinterdef(blankrecord, 5, 5, 13, true);
  EXPECT_EQ(C().side3x, 10000);
  EXPECT_EQ(C().side1x, 10633);
}

TEST_F(StockSteps, CrossingMerge) {
  struct Case {
    const char* what;
    int32_t oldcase;
    int32_t o[4], n[4];
    int32_t state;
    int32_t inner2x, inner2y;
  };
  const Case cases[] = {
      // SW cut off earlier, NE now: both new ends lie on sides that the earlier disc's
      // remainder does not hold strictly inside: the column is removed.
      {"old 9, new 11", 9, {10500, 10000, 10000, 10500}, {11500, 12000, 12000, 11500}, 0, -1, -1},
      // Only NW removed earlier: the new crossing lies in the remainder.
      {"old 12, new 11", 12, {10000, 11500, 10500, 12000}, {11500, 12000, 12000, 11500}, 2, -1, -1},
      // One new end in the remainder, the other in the removed corner: they meet.
      {"old 9, crossing", 9, {11000, 10000, 10000, 11000}, {10500, 10000, 10000, 11500}, 2, 10250, 10750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->initializeobj3dcube();
    C().state = 2;
    C().casecode = 11;
    w->cubecrossingmerge(5, 5, c.oldcase, c.o[0], c.o[1], c.o[2], c.o[3], c.n[0], c.n[1], c.n[2], c.n[3]);
    EXPECT_EQ(C().state, c.state);
    EXPECT_EQ(C().inner2x, c.inner2x);
    EXPECT_EQ(C().inner2y, c.inner2y);
    EXPECT_EQ(C().inner2copyx, c.inner2x);
    if (c.state == 0) {
      EXPECT_EQ(C().casecode, 0);
      continue;
    }
    // The old crossing is written back on its own sides.
    const Cube& k = C();
    if (c.oldcase == 9) {
      EXPECT_EQ(k.side1x, c.o[0]);
      EXPECT_EQ(k.side4y, c.o[3]);
    } else {
      EXPECT_EQ(k.side4y, c.o[1]);
      EXPECT_EQ(k.side3x, c.o[2]);
    }
  }
}

TEST_F(StockSteps, ProjectionOnTheObliquePlane) {
  struct Case {
    Point3D in;
    double x, y;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 0},
      {{1, 0, 0}, 0.816497, 0},
      {{0, 1, 0}, -0.408248, 0.707107},
      {{0, 0, 1}, 0.408248, 0.707107},
      {{500, 300, 13}, (1000 - 300 + 13) / std::sqrt(6.0), 313 / std::sqrt(2.0)},
  };
  w->point3dcount = 0;
  for (const Case& c : cases) w->Point3DList[w->point3dcount++] = c.in;
  w->defineprojplane();
  w->project3dpointonplane();
  w->projectonplaneijvect();
  EXPECT_EQ(w->ProjectionPlane[0], 1);
  EXPECT_EQ(w->ProjectionPlane[1], 1);
  EXPECT_EQ(w->ProjectionPlane[2], -1);
  EXPECT_EQ(w->ProjectionPlane[3], -200);
  for (int k = 0; k < w->point3dcount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(w->Point3DList[k].x, cases[k].x, 1e-6);
    EXPECT_NEAR(w->Point3DList[k].y, cases[k].y, 1e-6);
    EXPECT_EQ(w->Point3DList[k].z, 0);
  }
}

}  // namespace
