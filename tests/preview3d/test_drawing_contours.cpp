// The right button's polygons: each closed contour of the drawing's lines and arcs is a
// polygon of its own, a contour inside another a hole in it. A drawing of one contour of
// lines gives the picture the lines' end points in drawing order gave, step for step.
#include <QImage>
#include <cmath>
#include <random>
#include <vector>

#include "PreviewFixture.h"
#include "platform/Numbers.h"
#include "preview3d/DrawingContours.h"

namespace {

class DrawingContours : public PreviewTest {
 protected:
  // The right button as it ran when the polygon was the end points of every line of the
  // drawing in drawing order: the steps of the pipeline, called one by one.
  void LinesInDrawingOrder() {
    const int32_t count = f->objnum;
    w->initializeobj3dcube();
    w->initializeclsobj();
    for (int32_t i = 0; i < count; ++i) {
      w->objrectlimit(objects[i], false);
      w->obj3dempty(objects[i], true, false, 0, 0);
    }
    w->polyfirst[0] = 0;
    w->boxminx = w->boxminy = 1000000;
    w->boxmaxx = w->boxmaxy = 0;
    w->boxmini = w->boxminj = 1000000 / 2000 - 1;
    w->boxmaxi = w->boxmaxj = 1;
    w->polygonlines.clear();
    w->polygonchords.clear();
    int32_t lines = 0;
    for (int32_t i = 0; i < count; ++i) {
      const ObjectRecord& o = objects[i];
      if (o.type != otLine) continue;
      w->objrectlimit(o, true);
      w->polygonx[lines] = o.x2;
      w->polygony[lines] = o.y2;
      w->polygonlines.push_back(i);
      ++lines;
    }
    w->polycount[0] = lines;
    w->polygoncount = 1;
    const double cx = w->cxofpolygone(lines, w->polygonx, w->polygony);
    const double cy = w->cyofpolygone(lines, w->polygonx, w->polygony);
    w->obj3dempty(objects[count], true, true, RoundHalfAway(cx), RoundHalfAway(cy));
    w->defineprojplane();
    w->makedrawobject3d();
    w->project3dpointonplane();
    w->projectonplaneijvect();
    w->drawplane();
  }
};

TEST_F(DrawingContours, OneContourOfLinesGivesThePictureItGave) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> v;
  };
  std::vector<Case> cases = {
      {"rectangle", {{100000, 100000}, {300000, 100000}, {300000, 140000}, {100000, 140000}}},
      {"L shape", {{100000, 100000}, {260000, 100000}, {260000, 160000}, {180000, 160000}, {180000, 300000}, {100000, 300000}}},
  };
  // A ragged outline of sixty lines.
  std::mt19937 random(41);
  std::uniform_real_distribution<double> radius(50000, 150000);
  Case ragged{"ragged", {}};
  for (int k = 0; k < 60; ++k) {
    const double a = 2 * 3.14159265358979 * k / 60, r = radius(random);
    ragged.v.push_back({std::round(300000 + r * std::cos(a)), std::round(250000 + r * std::sin(a))});
  }
  cases.push_back(ragged);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f->objnum = 0;
    const size_t n = c.v.size();
    for (size_t k = 0; k < n; ++k) {
      const auto& a = c.v[k];
      const auto& b = c.v[(k + 1) % n];
      AddObject(Line(int32_t(a.first), int32_t(a.second), int32_t(b.first), int32_t(b.second)));
    }
    LinesInDrawingOrder();
    const QImage before = w->ClientImage().copy();
    const std::vector<Point3D> points(w->Point3DList.begin(), w->Point3DList.begin() + w->point3dcount);
    Click(mbRight);
    EXPECT_EQ(w->polygoncount, 1);
    EXPECT_EQ(w->polycount[0], int32_t(n));
    ASSERT_EQ(w->point3dcount, int32_t(points.size()));
    for (size_t k = 0; k < points.size(); ++k) {
      ASSERT_EQ(w->Point3DList[k].x, points[k].x) << k;
      ASSERT_EQ(w->Point3DList[k].y, points[k].y) << k;
    }
    EXPECT_EQ(w->ClientImage(), before);
    EXPECT_GT(w->facecolourcount, 1);
  }
}

// A plate whose lines are drawn in no order with a square hole of lines run the other way
// round, a round-cornered slot of lines and arcs, and an open line beside it: three
// contours, the hole and the slot standing inside the plate; the open line bounds
// nothing.
TEST_F(DrawingContours, HolesInAPartStandAndOpenLinesBoundNothing) {
  AddObject(Line(300000, 100000, 300000, 300000));
  AddObject(Line(100000, 300000, 100000, 100000));
  AddObject(Line(140000, 140000, 140000, 180000));  // the hole, clockwise
  AddObject(Line(100000, 100000, 300000, 100000));
  AddObject(Line(140000, 180000, 180000, 180000));
  AddObject(Line(300000, 300000, 100000, 300000));
  AddObject(Line(180000, 180000, 180000, 140000));
  AddObject(Line(180000, 140000, 140000, 140000));
  // The slot from x 200000 to 260000, y 220000 to 260000, its ends half circles.
  AddObject(Line(220000, 220000, 240000, 220000));
  ObjectRecord right = Circle(240000, 240000, 20000);
  right.ti = -90 * 3600, right.tf = 90 * 3600;
  right.x1 = 240000, right.y1 = 220000, right.x2 = 240000, right.y2 = 260000;
  AddObject(right);
  AddObject(Line(240000, 260000, 220000, 260000));
  ObjectRecord left = Circle(220000, 240000, 20000);
  left.ti = 90 * 3600, left.tf = 270 * 3600;
  left.x1 = 220000, left.y1 = 260000, left.x2 = 220000, left.y2 = 220000;
  AddObject(left);
  AddObject(Line(320000, 100000, 320000, 300000));  // open
  const std::vector<preview3d::DrawingContour> found = preview3d::ClosedDrawingContours(objects, f->objnum);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].members.size(), 4u);
  EXPECT_EQ(found[1].members.size(), 4u);
  EXPECT_EQ(found[2].members.size(), 4u);
  Click(mbRight);
  EXPECT_EQ(w->polygoncount, 3);
  // The plate's inside is removed, the hole's and the slot's stand, and nothing beyond
  // the plate is touched (the open line's column aside).
  EXPECT_EQ(w->cube(60, 120).state, 0) << "the plate";
  EXPECT_EQ(w->cube(80, 80).state, 3) << "the hole";
  EXPECT_EQ(w->cube(115, 120).state, 3) << "the slot's middle";
  EXPECT_EQ(w->cube(126, 120).state, 3) << "the slot's round end";
  EXPECT_EQ(w->cube(136, 120).state, 0) << "beside the slot's round end";
  EXPECT_EQ(w->cube(170, 120).state, 3) << "beyond the plate";
  // The stock block and a figure for each contour.
  EXPECT_EQ(w->facecolourcount, 4);
}

}  // namespace
