// Where the tool fits: the closed contour through an object, a point inside it, whether
// the tool fits anywhere inside (set against a search over a fine grid on random
// polygons), and which drawn objects a toolpath would mill over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "toolpath/ToolFit.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

constexpr double kPi = 3.14159265358979323846;
constexpr double kMm = 566.929133858;  // machine units per millimetre
constexpr double kR = 900;             // the 0.3175 cm tool's radius

class ToolFitTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
  }
};

int32_t U(double mm) { return static_cast<int32_t>(std::lround(mm * kMm)); }

std::vector<ObjectRecord> Polygon(const std::vector<P>& v) {
  std::vector<ObjectRecord> out;
  for (size_t i = 0; i < v.size(); ++i) {
    const P a = v[i], b = v[(i + 1) % v.size()];
    out.push_back(Line(int32_t(std::lround(a.x)), int32_t(std::lround(a.y)), int32_t(std::lround(b.x)),
                       int32_t(std::lround(b.y))));
  }
  return out;
}
std::vector<ObjectRecord> Rectangle(double x, double y, double w, double h) {
  return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}
// A slot of length l and width w (units) with round ends, its lines drawn one way and
// the other, the way a user draws them.
std::vector<ObjectRecord> Obround(int32_t x, int32_t y, int32_t l, int32_t w) {
  const int32_t h = w / 2;
  return {Line(x, y - h, x + l, y - h), Arc(x + l, y, h, -324000, 324000), Line(x, y + h, x + l, y + h),
          Arc(x, y, h, 324000, 972000)};
}
// A star of n points about (x, y): its inner corners rin, its tips rout from the centre.
std::vector<ObjectRecord> Star(double x, double y, int n, double rin, double rout) {
  std::vector<P> v;
  for (int k = 0; k < 2 * n; ++k) {
    const double a = kPi * k / n, r = k % 2 ? rin : rout;
    v.push_back({x + r * std::cos(a), y + r * std::sin(a)});
  }
  return Polygon(v);
}
// An equilateral triangle about (x, y) with the inscribed radius given.
std::vector<ObjectRecord> Triangle(double x, double y, double inradius) {
  std::vector<P> v;
  for (int k = 0; k < 3; ++k) {
    const double a = kPi / 2 + 2 * kPi * k / 3;
    v.push_back({x + 2 * inradius * std::cos(a), y + 2 * inradius * std::sin(a)});
  }
  return Polygon(v);
}

TEST_F(ToolFitTest, ClosedLoopThroughAnObject) {
  const struct Row {
    const char* what;
    std::vector<ObjectRecord> drawing;
    int32_t start;
    size_t members;  // 0: no closed contour
  } rows[] = {
      {"a rectangle", Rectangle(10000, 10000, 5000, 3000), 2, 4},
      {"a circle", {Circle(10000, 10000, 567)}, 0, 1},
      {"a slot with round ends", Obround(10000, 10000, U(30), U(2)), 1, 4},
      {"a rectangle and a line apart", [] {
         auto d = Rectangle(10000, 10000, 5000, 3000);
         d.push_back(Line(30000, 30000, 31000, 30000));
         return d;
       }(), 3, 4},
      {"an open chain", {Line(0, 0, 1000, 0), Line(1000, 0, 1000, 1000)}, 0, 0},
      {"an arc", {Arc(10000, 10000, 2000, 0, 324000)}, 0, 0},
      {"a fork at a corner", [] {
         auto d = Rectangle(10000, 10000, 5000, 3000);
         d.push_back(Line(10000, 10000, 9000, 9000));
         return d;
       }(), 1, 0},
      {"ends within the tolerance", {Line(0, 0, 5000, 0), Line(5020, 15, 5000, 4000), Line(5000, 4000, 0, 0)}, 0, 3},
      {"a point", {Point(0, 0)}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Put(row.drawing);
    const std::vector<toolpath::LoopMember> loop = toolpath::ClosedLoopThrough(*f, row.start);
    ASSERT_EQ(loop.size(), row.members);
    if (loop.empty()) continue;
    EXPECT_EQ(loop[0].object, row.start);
    // Each member starts where the one before it ends.
    for (size_t k = 0; k < loop.size(); ++k) {
      const toolpath::LoopMember &a = loop[k], &b = loop[(k + 1) % loop.size()];
      const ObjectRecord &oa = objects[a.object], &ob = objects[b.object];
      const int ea = a.reversed ? 0 : 1, eb = b.reversed ? 1 : 0;
      EXPECT_LT(std::abs(toolpath::EndX(oa, ea) - toolpath::EndX(ob, eb)), 100) << k;
      EXPECT_LT(std::abs(toolpath::EndY(oa, ea) - toolpath::EndY(ob, eb)), 100) << k;
    }
  }
}

TEST_F(ToolFitTest, InsideTheLoop) {
  Put(Obround(10000, 10000, U(30), U(2)));
  const auto loop = toolpath::ClosedLoopThrough(*f, 0);
  ASSERT_EQ(loop.size(), 4u);
  EXPECT_TRUE(toolpath::InsideLoop(loop, 10000 + U(15), 10000));
  EXPECT_TRUE(toolpath::InsideLoop(loop, 10000 - U(0.9), 10000)) << "in the round end";
  EXPECT_FALSE(toolpath::InsideLoop(loop, 10000 - U(1.1), 10000));
  EXPECT_FALSE(toolpath::InsideLoop(loop, 10000 + U(15), 10000 + U(1.1)));
}

// The tool of radius 900 units, a tool radius less 2.5 units being the fit.
TEST_F(ToolFitTest, FitsInsideTable) {
  const struct Row {
    const char* what;
    std::vector<ObjectRecord> drawing;
    bool fits;
  } rows[] = {
      {"a 30 x 2 mm slot", Rectangle(10000, 10000, U(30), U(2)), false},
      {"a 30 x 4 mm slot", Rectangle(10000, 10000, U(30), U(4)), true},
      {"a slot as wide as the tool", Rectangle(10000, 10000, 20000, 1800), true},
      {"a slot 10 units narrower", Rectangle(10000, 10000, 20000, 1790), false},
      {"a 2 mm circle", {Circle(10000, 10000, U(1))}, false},
      {"a circle of the tool's radius", {Circle(10000, 10000, 900)}, true},
      {"a circle 5 units smaller", {Circle(10000, 10000, 895)}, false},
      {"a 30 x 2 mm slot with round ends", Obround(10000, 10000, U(30), U(2)), false},
      {"a 30 x 4 mm slot with round ends", Obround(10000, 10000, U(30), U(4)), true},
      {"a 60 x 40 mm rectangle", Rectangle(10000, 10000, U(60), U(40)), true},
      {"a triangle whose circle is 20 units larger than the tool", Triangle(20000, 20000, 920), true},
      {"a triangle whose circle is 20 units smaller", Triangle(20000, 20000, 880), false},
      // The tool fits only about the centre, between the star's inner corners.
      {"a sharp star, inner corners 1000 from its centre", Star(20000, 20000, 5, 1000, 6000), true},
      {"a sharp star, inner corners 880 from its centre", Star(20000, 20000, 5, 880, 6000), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Put(row.drawing);
    // Every member gives the same contour, the same answer.
    for (int32_t start = 0; start < f->objnum; ++start) {
      const auto loop = toolpath::ClosedLoopThrough(*f, start);
      ASSERT_EQ(loop.size(), row.drawing.size());
      EXPECT_EQ(toolpath::ToolFitsInside(loop, kR), row.fits) << "from member " << start;
    }
  }
}

// Random star-shaped polygons about the tool's size, turned either way round: where a
// fine grid finds a point inside a tool radius (less 1.5 units) from every side, the
// tool fits; where no point of the grid comes within the grid's reach of a tool radius
// less 2.5 units, it does not.
TEST_F(ToolFitTest, FitsInsideAgreesWithAGridSearch) {
  std::mt19937 rng(6011);
  int fits = 0, fitsnot = 0;
  for (int seed = 0; seed < 100; ++seed) {
    SCOPED_TRACE(seed);
    const int n = std::uniform_int_distribution<int>(3, 9)(rng);
    const double scale = std::uniform_real_distribution<double>(900, 1600)(rng);
    std::vector<double> angles;
    for (int k = 0; k < n; ++k) angles.push_back(std::uniform_real_distribution<double>(0, 2 * kPi)(rng));
    std::sort(angles.begin(), angles.end());
    std::vector<P> v;
    for (double a : angles) {
      const double r = scale * std::uniform_real_distribution<double>(0.6, 1.6)(rng);
      v.push_back({20000 + r * std::cos(a), 20000 + r * std::sin(a)});
    }
    if (seed % 2) std::reverse(v.begin(), v.end());
    const std::vector<ObjectRecord> drawing = Polygon(v);
    Put(drawing);
    const auto loop = toolpath::ClosedLoopThrough(*f, 0);
    ASSERT_EQ(loop.size(), drawing.size());
    // The grid's best point inside.
    const double h = 20;
    std::vector<geom::Piece> sides;
    for (const ObjectRecord& o : drawing) sides.push_back(geom::PieceOf(o));
    double best = 0;
    double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const P& p : v) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    for (double x = x0; x <= x1; x += h)
      for (double y = y0; y <= y1; y += h) {
        double d = 1e18;
        for (const geom::Piece& p : sides) d = std::min(d, geom::PointDistance(p, x, y));
        if (d <= best) continue;
        if (toolpath::InsideLoop(loop, x, y)) best = d;
      }
    const bool got = toolpath::ToolFitsInside(loop, kR);
    if (best >= kR - 1.5) {
      EXPECT_TRUE(got) << "the grid finds " << best;
      ++fits;
    } else if (best + h < kR - 2.5) {
      EXPECT_FALSE(got) << "the grid finds no more than " << best + h;
      ++fitsnot;
    }
  }
  EXPECT_GE(fits, 15);
  EXPECT_GE(fitsnot, 15);
}

// What a toolpath mills over: drawn lines, arcs and parabolas nearer to an element than
// its tool radius less 1.5 units; points do not count, nor the objects the caller skips.
TEST_F(ToolFitTest, MilledOverTable) {
  const struct Row {
    const char* what;
    ObjectRecord drawn;
    bool skip;
    int32_t over;
  } rows[] = {
      {"a line crossing the path", Line(15000, 9000, 15000, 11000), false, 1},
      {"a line 2 units nearer than the tool radius", Line(12000, 10898, 18000, 10898), false, 1},
      {"a line a tool radius off", Line(12000, 10900, 18000, 10900), false, 0},
      {"a circle beside the path", Circle(15000, 12000, 1000), false, 0},
      {"a circle the path runs into", Circle(15000, 12000, 1500), false, 1},
      {"the upper half of that circle", Arc(15000, 12000, 1500, 0, 648000), false, 0},
      {"a point on the path", Point(15000, 10000), false, 0},
      {"a line crossing, skipped", Line(15000, 9000, 15000, 11000), true, 0},
      {"a parabola dipping to the path", Parabola(13000, 12000, 15000, 10500, 17000, 12000), false, 1},
      {"a parabola clear of it", Parabola(13000, 12500, 15000, 11000, 17000, 12500), false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ObjectRecord cut = Line(10000, 10000, 20000, 10000);
    cut.tooldiameter = 0.3175;
    Put({row.drawn, cut});
    RouteAsIs(1);
    std::vector<uint8_t> skip(1, row.skip ? 1 : 0);
    EXPECT_EQ(toolpath::MilledOver(*f, 1, skip, 0), row.over);
  }
}

}  // namespace
