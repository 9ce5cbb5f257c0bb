// The outline of the remaining material as 3D points: the chain walk over boundary
// columns, the closed-chain curve with its thinning and its four upright edges, the
// circle and line outlines, and the arc through three points.
#include <cmath>

#include "PreviewFixture.h"

namespace {

class Outline : public PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    w->initializeobj3dcube();
    w->initializeclsobj();
    w->point3dcount = 0;
    w->facecolourcount = 0;
  }
  Point3D At(int k) { return w->Point3DList[k]; }
};

TEST_F(Outline, OpenChainsKeepTheirSegmentsButMakeNoFigure) {
  // One boundary column whose chain leads into uncut material, and one at the grid's
  // west edge whose chain would leave the grid.
  Cube& a = w->cube(10, 10);
  a.state = 2;
  a.casecode = 1;  // side 3 to side 4
  a.side3x = 20500, a.side3y = 22000;
  a.side4x = 20000, a.side4y = 21500;
  Cube& b = w->cube(0, 40);
  b.state = 2;
  b.casecode = 5;  // side 2 to side 4
  // A column without an entry in the case table starts nothing.
  w->cube(30, 30).state = 2;
  w->makedrawobject3d();
  EXPECT_EQ(w->point3dcount, 22);
  EXPECT_EQ(w->facecolourcount, 1);
  EXPECT_EQ(w->outlinecount1, 2);
  EXPECT_EQ(w->outlinecount2, 2);
  EXPECT_EQ(w->OutlineList1[1].x1, 20500);
  EXPECT_EQ(w->OutlineList1[1].y2, 21500);
  EXPECT_TRUE(a.traced && b.traced && w->cube(30, 30).traced);
}

TEST_F(Outline, ClosedChainThinsItsLoopsAndStandsOnFourEdges) {
  Conv->machinetopixel = 0.25;  // 12 units are 3 pixels
  const int32_t seg[4][4] = {{0, 0, 12, 0}, {12, 0, 25, 0}, {25, 0, 25, 13}, {25, 13, 0, 0}};
  for (int k = 0; k < 4; ++k) {
    ObjectRecord r = blankrecord;
    r.x1 = seg[k][0], r.y1 = seg[k][1], r.x2 = seg[k][2], r.y2 = seg[k][3];
    w->OutlineList1[k] = w->OutlineList2[k] = r;
  }
  w->outlinecount1 = w->outlinecount2 = 4;
  w->OutlineList3[0].x1 = 12;
  w->outlinecount3 = 1;
  w->OutlineRunList[0] = OutlineRun{0, 3, 0, 3, 0, 0};
  w->Circle3D_case6(255);
  // An end point exactly 3 pixels on is dropped, one 3.25 on is kept; the closing
  // point is kept whatever its distance. Depth 0.4 cm = 8 pixels.
  const double upper[4][2] = {{0, 0}, {6.25, 0}, {6.25, 3.25}, {0, 0}};
  ASSERT_EQ(w->point3dcount, 20);
  EXPECT_EQ(w->facecolourcount, 1);
  EXPECT_EQ(w->FaceColourList[0], 255);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(At(k).x, upper[k][0]);
    EXPECT_EQ(At(k).y, upper[k][1]);
    EXPECT_EQ(At(k).z, 0);
    EXPECT_EQ(At(4 + k).x, upper[k][0]);
    EXPECT_EQ(At(4 + k).z, 8);
  }
  // One ray point: it stands in for all four upright edges.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(At(8 + 3 * k).x, 3);
    EXPECT_EQ(At(9 + 3 * k).z, 8);
    EXPECT_EQ(At(10 + 3 * k).z, 0);
  }
  // Without any ray point the edges stand at the chain's start.
  w->point3dcount = 0;
  w->OutlineRunList[0].first3 = w->OutlineRunList[0].last3 = -1;
  w->Circle3D_case6(255);
  ASSERT_EQ(w->point3dcount, 20);
  EXPECT_EQ(At(8).x, 0);
}

TEST_F(Outline, LongOutlineIsThinnedToFitTheDrawing) {
  // A closed chain of 3,000 segments 4 pixels long would overflow the 1,000 vertices
  // of a drawn figure.
  const int n = 3000;
  for (int k = 0; k < n; ++k) {
    ObjectRecord r = blankrecord;
    const double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * (k + 1) / n;
    const double R = n * 4 / (2 * M_PI) / Conv->machinetopixel;
    r.x1 = std::lround(100000 + R * std::cos(a0)), r.y1 = std::lround(100000 + R * std::sin(a0));
    r.x2 = std::lround(100000 + R * std::cos(a1)), r.y2 = std::lround(100000 + R * std::sin(a1));
    w->OutlineList1[k] = w->OutlineList2[k] = r;
  }
  w->outlinecount1 = w->outlinecount2 = n;
  w->OutlineRunList[0] = OutlineRun{0, n - 1, 0, n - 1, -1, -1};
  w->Circle3D_case6(255);
  EXPECT_GT(w->point3dcount, 400);
  EXPECT_LE(w->point3dcount, TForm_3DRendering::MaxPolygonVertices - 8 + 12);
}

TEST_F(Outline, CircleAndLineOutlines) {
  // A full circle: two 12-gons and six upright edges.
  ObjectRecord circle = Circle(20000, 20000, 5000);
  w->Circle3D_case4(circle, 1000, clInfoBk);
  EXPECT_EQ(w->point3dcount, 44);
  EXPECT_EQ(w->facecolourcount, 1);
  // Radius 6000 units at 20 px/cm: 21.17 pixels about (70.55, 70.55).
  EXPECT_EQ(At(0).x, std::round(20000 * Conv->machinetopixel + 6000 * Conv->machinetopixel));
  EXPECT_EQ(At(13).z, 8);
  // An arc that does not close appends nothing.
  circle.x2 = 20000, circle.y2 = 25000;
  w->Circle3D_case4(circle, 1000, clInfoBk);
  EXPECT_EQ(w->point3dcount, 44);
  EXPECT_EQ(w->facecolourcount, 1);

  // A line longer than the cut radius: 15 points per loop, 75 in all.
  w->point3dcount = 0;
  w->Line3D_case3(Line(20000, 20000, 60000, 20000), 3000, clInfoBk);
  EXPECT_EQ(w->point3dcount, 75);
  EXPECT_EQ(w->facecolourcount, 2);
  // Its loop runs along one side, round the far cap, back along the other side.
  EXPECT_EQ(At(0).y, std::round(17000 * Conv->machinetopixel));
  EXPECT_EQ(At(1).x, std::round(60000 * Conv->machinetopixel));
  EXPECT_EQ(At(14).x, At(0).x);
  // Without a cut radius there is no outline.
  w->Line3D_case3(Line(20000, 20000, 60000, 20000), 0, clInfoBk);
  EXPECT_EQ(w->point3dcount, 75);
}

TEST_F(Outline, ArcThroughThreePoints) {
  struct Case {
    const char* what;
    double p[6];
    int32_t type;
    struct {
      int32_t xc, yc, r, ti, tf, x1, y1, x2, y2;
    } arc;  // none for a point that makes no arc
  };
  const Case cases[] = {
      {"upper half", {10, 0, 0, 10, -10, 0}, otArc, {0, 0, 10, 0, 648000, 10, 0, -10, 0}},
      {"upper half, ends exchanged", {-10, 0, 0, 10, 10, 0}, otArc, {0, 0, 10, 0, 648000, 10, 0, -10, 0}},
      {"lower half", {10, 0, 0, -10, -10, 0}, otArc, {0, 0, 10, -648000, 0, -10, 0, 10, 0}},
      {"collinear", {0, 0, 5, 5, 10, 10}, otFree, {}},
      {"two equal points", {0, 0, 0, 0, 10, 10}, otFree, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectRecord r = w->ArcContUsing3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], true);
    EXPECT_EQ(r.type, c.type);
    if (c.type != otArc) continue;
    EXPECT_EQ(r.xc, c.arc.xc);
    EXPECT_EQ(r.yc, c.arc.yc);
    EXPECT_EQ(r.r, c.arc.r);
    EXPECT_EQ(r.ti, c.arc.ti);
    EXPECT_EQ(r.tf, c.arc.tf);
    EXPECT_EQ(r.x1, c.arc.x1);
    EXPECT_EQ(r.y1, c.arc.y1);
    EXPECT_EQ(r.x2, c.arc.x2);
    EXPECT_EQ(r.y2, c.arc.y2);
  }
}

}  // namespace
