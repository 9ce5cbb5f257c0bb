// Material removal checked against geometry: the removed columns of a hole, a circle,
// a slot drawn as four lines and a rectangle with a circle in it cover no more than
// the shape and no less than the shape less a band of one column diagonal along its
// edge, and every boundary column lies within one diagonal of the true edge. Then bad
// drawings: they end quickly, break nothing and leave later clicks unchanged.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "PreviewFixture.h"

namespace {

constexpr double kColumnArea = 2000.0 * 2000.0;
constexpr double kDiagonal = 2829;
constexpr double kPi = 3.14159265358979;

struct Shape {
  double area;
  double perimeter;
  std::function<double(double, double)> edgedistance;  // from a point to the true edge
};

Shape Disc(double x0, double y0, double r) {
  return {kPi * r * r, 2 * kPi * r, [=](double x, double y) { return std::fabs(std::hypot(x - x0, y - y0) - r); }};
}

Shape Box(double x0, double y0, double x1, double y1) {
  return {(x1 - x0) * (y1 - y0), 2 * ((x1 - x0) + (y1 - y0)), [=](double x, double y) {
            const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
            if (dx > 0 || dy > 0) return std::hypot(dx, dy);
            return std::min({x - x0, x1 - x, y - y0, y1 - y});
          }};
}

class MaterialRemoval : public PreviewTest {
 protected:
  // The removed area and the boundary columns against the shape.
  void CheckAgainst(const Shape& s, bool closedoutline = true) {
    double removed = 0;
    int boundary = 0;
    for (int32_t i = 0; i < w->gridsizei; ++i)
      for (int32_t j = 0; j < w->gridsizej; ++j) {
        const Cube& c = w->cube(i, j);
        if (c.state == 0) removed += kColumnArea;
        if (c.state == 2) {
          ++boundary;
          EXPECT_LE(s.edgedistance(c.centrex, c.centrey), kDiagonal) << "column " << i << ", " << j;
        }
      }
    // The same comparison as volumes at the preview's depth of 0.4 cm.
    const double depth = 0.4 * Conv->machineunitspercm;
    EXPECT_LE(removed * depth, s.area * depth);
    EXPECT_GE(removed * depth, (s.area - s.perimeter * kDiagonal) * depth);
    EXPECT_GT(removed, 0);
    EXPECT_GT(boundary, 0);
    // The cut is closed: its outline is one figure after the stock block's.
    if (closedoutline) { EXPECT_EQ(w->facecolourcount, 2); }
  }
};

TEST_F(MaterialRemoval, DrilledHoleLeftClick) {
  AddRout(Point(200000, 200000, 2.0));
  Click(mbLeft);
  CheckAgainst(Disc(200000, 200000, 2.0 * Conv->machineunitspercm * 0.5));
}

// Two drilled holes that overlap: the removed columns stay within their union, and the
// columns both edges cross keep to the union's edge. Where the second edge runs through
// what the first hole left of a column, the column counts as removed, which breaks the
// outline's chain: no figure is drawn for the pair.
TEST_F(MaterialRemoval, OverlappingHoles) {
  const double R = 2.0 * Conv->machineunitspercm * 0.5;
  AddRout(Point(200000, 200000, 2.0));
  AddRout(Point(206000, 203000, 2.0));
  Click(mbLeft);
  const Shape a = Disc(200000, 200000, R), b = Disc(206000, 203000, R);
  const double d = std::hypot(6000.0, 3000.0);
  const double lens = 2 * R * R * std::acos(d / (2 * R)) - d / 2 * std::sqrt(4 * R * R - d * d);
  auto inside = [&](double x, double y, double x0, double y0) { return std::hypot(x - x0, y - y0) < R; };
  Shape both{2 * a.area - lens, a.perimeter + b.perimeter, [&](double x, double y) {
               // Distance to the union's edge: to a circle's part that lies outside the other disc.
               double best = 1e18;
               for (int k = 0; k < 3600; ++k) {
                 const double t = 2 * kPi * k / 3600;
                 for (const auto& c : {std::pair{200000.0, 200000.0}, std::pair{206000.0, 203000.0}}) {
                   const double px = c.first + R * std::cos(t), py = c.second + R * std::sin(t);
                   const auto& o = c.first == 200000.0 ? std::pair{206000.0, 203000.0} : std::pair{200000.0, 200000.0};
                   if (inside(px, py, o.first, o.second)) continue;
                   best = std::min(best, std::hypot(x - px, y - py));
                 }
               }
               return best;
             }};
  CheckAgainst(both, false);
  EXPECT_EQ(w->facecolourcount, 1);
}

TEST_F(MaterialRemoval, CircleRightClick) {
  AddObject(Circle(300000, 250000, 40000));
  Click(mbRight);
  CheckAgainst(Disc(300000, 250000, 40000));
  // The same circle as a rout element removes nothing.
  ResetProgramState();
  SetUp();
  AddRout(Circle(300000, 250000, 40000));
  Click(mbLeft);
  for (const Cube& c : w->CubeGrid) ASSERT_EQ(c.state, 3);
}

TEST_F(MaterialRemoval, SlotOfFourLinesRightClick) {
  AddRectangle(100000, 100000, 300000, 140000);
  Click(mbRight);
  CheckAgainst(Box(100000, 100000, 300000, 140000));
  EXPECT_EQ(w->polygoncount, 1);
  EXPECT_EQ(w->polycount[0], 4);
}

// A circle inside the rectangle is a hole in it: its inside stands, and both outlines
// are drawn.
TEST_F(MaterialRemoval, RectangleWithACircleInside) {
  AddRectangle(100000, 100000, 400000, 300000);
  AddObject(Circle(250000, 200000, 50000));
  Click(mbRight);
  const Shape box = Box(100000, 100000, 400000, 300000), hole = Disc(250000, 200000, 50000);
  CheckAgainst({box.area - hole.area, box.perimeter + hole.perimeter,
                [&](double x, double y) { return std::min(box.edgedistance(x, y), hole.edgedistance(x, y)); }},
               false);
  EXPECT_EQ(w->facecolourcount, 3);
  EXPECT_EQ(w->cube(125, 100).state, 3) << "the hole's middle is removed";
}

// The inside of a ragged outline, removed through the cached corner values, against the
// plain point test of every corner.
TEST_F(MaterialRemoval, InteriorMatchesThePlainPointTest) {
  std::mt19937 random(23);
  std::uniform_real_distribution<double> radius(50000, 150000);
  const int n = 60;
  std::vector<double> xs(n), ys(n);
  for (int k = 0; k < n; ++k) {
    const double a = 2 * kPi * k / n, r = radius(random);
    xs[k] = std::round(300000 + r * std::cos(a));
    ys[k] = std::round(250000 + r * std::sin(a));
  }
  for (int k = 0; k < n; ++k) {
    const int p = (k + n - 1) % n;
    AddObject(Line(xs[p], ys[p], xs[k], ys[k]));
  }
  Click(mbRight);
  std::set<std::pair<int, int>> vertexcolumns;
  for (int k = 0; k < n; ++k) vertexcolumns.insert({int(xs[k] / 2000), int(ys[k] / 2000)});
  int removed = 0;
  for (int32_t i = 0; i < w->gridsizei; ++i)
    for (int32_t j = 0; j < w->gridsizej; ++j) {
      if (vertexcolumns.count({i, j})) continue;
      // Beyond the outline's box nothing is touched.
      if (i < 70 || i > 230 || j < 45 || j > 205) {
        ASSERT_EQ(w->cube(i, j).state, 3);
        continue;
      }
      bool all = true;
      for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy)
          all = all && w->pointwithinpolygone(n, 0, xs.data(), ys.data(), (i + dx) * 2000.0, (j + dy) * 2000.0);
      ASSERT_EQ(w->cube(i, j).state == 0, all) << "column " << i << ", " << j;
      removed += all;
    }
  EXPECT_GT(removed, 1000);
}

// Bad drawings end, touch only the grid and leave the next click as it would be alone.
TEST_F(MaterialRemoval, BadDrawingsAreHarmless) {
  AddRout(Point(200000, 200000, 2.0));
  Click(mbLeft);
  const QImage reference = w->ClientImage().copy();
  const int32_t points = w->point3dcount;

  struct Case {
    const char* what;
    std::function<void()> fill;
  };
  const Case cases[] = {
      {"outside the stock", [&] {
         AddObject(Point(-5000, -5000, 1.0));
         AddObject(Point(0, 0, 1.0));
         AddObject(Point(1200000, 500000, 1.0));
         AddObject(Circle(999000, 999000, 30000));
         AddObject(Circle(-500000, 10000, 20000));
         AddRectangle(-50000, -50000, 1100000, 20000);
       }},
      {"a radius of 1e9", [&] { AddObject(Circle(100000, 100000, 1000000000)); }},
      {"tools of 0 and 100 cm", [&] {
         AddObject(Point(300000, 300000, 0.0));
         AddObject(Point(300000, 300000, 100.0));
       }},
      {"collinear lines", [&] {
         AddObject(Line(0, 0, 100000, 0));
         AddObject(Line(100000, 0, 200000, 0));
         AddObject(Line(200000, 0, 0, 0));
       }},
      {"more than 1,000 lines", [&] {
         for (int k = 0; k < 1200; ++k) AddObject(Line(k * 500, 100000, (k + 1) * 500, 100000 + (k % 2) * 3000));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f->objnum = 0;
    c.fill();
    Click(mbRight);
    Click(mbLeft);
    EXPECT_EQ(w->point3dcount, points);
    EXPECT_EQ(w->ClientImage(), reference);
  }
}

TEST_F(MaterialRemoval, FullStoresOfObjects) {
  for (int k = 0; k < MaxObjects; ++k) {
    const int32_t x = 10000 + (k % 400) * 2400, y = 10000 + (k / 400) * 3800;
    const ObjectRecord r = k % 3 == 0 ? Point(x, y, 0.5) : k % 3 == 1 ? Circle(x, y, 900) : Line(x, y, x + 1000, y);
    AddObject(r);
    AddRout(r);
  }
  Click(mbRight);
  EXPECT_EQ(w->polycount[0], 0);
  EXPECT_LE(w->facecolourcount, TForm_3DRendering::MaxFaceColours);
  Click(mbLeft);
  EXPECT_LE(w->point3dcount, TForm_3DRendering::MaxPoints3D);
}

}  // namespace
