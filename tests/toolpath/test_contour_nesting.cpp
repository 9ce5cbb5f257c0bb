// The routers cut whatever lies inside a closed contour before the contour: holes before
// the outline that frees the part, a part inside a hole inside a part from the inside
// out; open chains, points and contours that cross hold nothing back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/ToolpathElements.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

using namespace tpdraw;

constexpr int32_t kQuarter = 324000;  // 90 degrees in 1/3600 degree

// A closed square of four lines, drawn counter-clockwise from its lower left corner.
std::vector<ObjectRecord> Square(int32_t x0, int32_t y0, int32_t side) {
  const int32_t x1 = x0 + side, y1 = y0 + side;
  return {Line(x0, y0, x1, y0), Line(x1, y0, x1, y1), Line(x1, y1, x0, y1), Line(x0, y1, x0, y0)};
}

// A rectangle w by h about (cx, cy) with corners rounded by r: four arcs and the lines
// between their ends.
std::vector<ObjectRecord> RoundedRectangle(int32_t cx, int32_t cy, int32_t w, int32_t h, int32_t r) {
  const int32_t dx = w / 2 - r, dy = h / 2 - r;
  const ObjectRecord a[4] = {Arc(cx + dx, cy - dy, r, 3 * kQuarter, 4 * kQuarter), Arc(cx + dx, cy + dy, r, 0, kQuarter),
                             Arc(cx - dx, cy + dy, r, kQuarter, 2 * kQuarter),
                             Arc(cx - dx, cy - dy, r, 2 * kQuarter, 3 * kQuarter)};
  std::vector<ObjectRecord> out;
  for (int k = 0; k < 4; ++k) {
    out.push_back(a[k]);
    const ObjectRecord& next = a[(k + 1) % 4];
    out.push_back(Line(a[k].x2, a[k].y2, next.x1, next.y1));
  }
  return out;
}

void Append(std::vector<ObjectRecord>& to, const std::vector<ObjectRecord>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

class ContourNestingTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
  }
  // The first and the last element of objects [first, last).
  static std::pair<int32_t, int32_t> Span(int32_t first, int32_t last) {
    int32_t lo = 1 << 30, hi = -1;
    for (int32_t i = first; i < last; ++i) {
      EXPECT_TRUE(routed[i]) << "object " << i << " is not cut";
      lo = std::min(lo, routindex[i]), hi = std::max(hi, routindex[i]);
    }
    return {lo, hi};
  }
  // Every object of [first, last) is cut before any of [ofirst, olast).
  static void ExpectBefore(int32_t first, int32_t last, int32_t ofirst, int32_t olast, const char* what) {
    EXPECT_LT(Span(first, last).second, Span(ofirst, olast).first) << what;
  }
};

// The flange: an outline of Ø100, four bolt holes of Ø8 on a circle of Ø70, a cut-out
// 40 by 24 with corners of R5 (a unit a hundredth of a millimetre). Whatever the click,
// the holes and the cut-out come before the outline; a click on a hole starts there and
// a click beside the outline starts at the inside contour nearest to it.
TEST_F(ContourNestingTest, FlangeHolesAndCutOutBeforeTheOutline) {
  const int32_t c = 200000;
  std::vector<ObjectRecord> flange = {Circle(c, c, 5000)};  // 0: the outline
  for (const auto& [dx, dy] : {std::pair{3500, 0}, {0, 3500}, {-3500, 0}, {0, -3500}})
    flange.push_back(Circle(c + dx, c + dy, 400));  // 1 to 4: the bolt holes
  Append(flange, RoundedRectangle(c, c, 4000, 2400, 500));  // 5 to 12: the cut-out
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t first;  // the object cut first
  };
  const Case cases[] = {
      {"a click on the right bolt hole", c + 3900, c, 1},
      {"a click on the upper bolt hole", c, c + 3900, 2},
      {"a click on the outline beside the right hole", c + 5000, c, 1},
      {"a click on the outline beside the lower hole", c, c - 5000, 4},
      {"a click outside the part, left", c - 9000, c, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Put(flange);
    toolpath::automaticroutingfunc(*f, k.x, k.y);
    ASSERT_EQ(f->tracecnt, 13);
    EXPECT_EQ(routindex[k.first], 0);
    ExpectBefore(1, 13, 0, 1, "the holes and the cut-out before the outline");
    EXPECT_EQ(Span(5, 13).second - Span(5, 13).first, 7) << "the cut-out in one run";
    EXPECT_FALSE(Compute->integritycheck());
  }

  // The same contours without the outline around them: the order is the nearest-next
  // order the outline's presence leaves untouched.
  std::vector<ObjectRecord> inside(flange.begin() + 1, flange.end());
  Put(inside);
  toolpath::automaticroutingfunc(*f, c + 3900, c);
  std::vector<ObjectRecord> alone(routs, routs + f->tracecnt);
  Put(flange);
  toolpath::automaticroutingfunc(*f, c + 3900, c);
  ASSERT_EQ(alone.size(), 12u);
  for (size_t k = 0; k < alone.size(); ++k) EXPECT_TRUE(SameRecord(routs[k], alone[k])) << k;
}

// A part with a hole, in which lies a smaller part with its own hole, beside a square
// with nothing inside: from the inside out, and the lone square, nearest to the click,
// first, as nothing inside the part holds it back.
TEST_F(ContourNestingTest, PartInsideAHoleInsideAPartFromTheInsideOut) {
  std::vector<ObjectRecord> d = Square(100000, 100000, 100000);  // 0-3: the outer part
  Append(d, Square(110000, 110000, 80000));                     // 4-7: its hole
  Append(d, Square(120000, 120000, 60000));                     // 8-11: the inner part
  d.push_back(Circle(150000, 150000, 5000));                    // 12: its hole
  Append(d, Square(70000, 100000, 20000));                      // 13-16: a lone square, left
  Put(d);
  toolpath::automaticroutingfunc(*f, 100000, 100000);  // a click on the outer part's corner
  ASSERT_EQ(f->tracecnt, 17);
  EXPECT_EQ(Span(13, 17).first, 0);
  ExpectBefore(12, 13, 8, 12, "the inner hole before the inner part");
  ExpectBefore(8, 12, 4, 8, "the inner part before the hole it lies in");
  ExpectBefore(4, 8, 0, 4, "the hole before the outer part");
  EXPECT_FALSE(Compute->integritycheck());
}

// The same nest as the nesting tells it: how deep each contour lies, which are closed,
// and what lies inside each.
TEST_F(ContourNestingTest, DepthsAndInsidesOfANest) {
  std::vector<ObjectRecord> d = Square(100000, 100000, 100000);
  Append(d, Square(110000, 110000, 80000));
  Append(d, Square(120000, 120000, 60000));
  d.push_back(Circle(150000, 150000, 5000));
  d.push_back(Line(300000, 100000, 310000, 100000));  // an open chain
  Put(d);
  toolpath::ContourNesting n;
  n.Build(f->objnum, [](int32_t) { return true; }, toolpath::EndTolerance(*f));
  const struct Row {
    int32_t object, depth;
    bool closed;
    double x, y;  // a point inside it (closed contours)
  } rows[] = {{0, 0, true, 105000, 150000},
              {4, 1, true, 115000, 150000},
              {8, 2, true, 125000, 150000},
              {12, 3, true, 150000, 150000},
              {13, 0, false, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.object);
    const int32_t g = n.Group(row.object);
    EXPECT_EQ(n.Depth(g), row.depth);
    EXPECT_EQ(n.Closed(g), row.closed);
    if (!row.closed) continue;
    EXPECT_TRUE(n.Inside(g, row.x, row.y));
    EXPECT_FALSE(n.Inside(g, 95000, 150000));
  }
  // A single contour is traced as well: nothing else to nest it in.
  Put(Square(100000, 100000, 100000));
  n.Build(f->objnum, [](int32_t) { return true; }, toolpath::EndTolerance(*f));
  EXPECT_TRUE(n.Inside(n.Group(0), 150000, 150000));
  EXPECT_EQ(n.Depth(n.Group(0)), 0);
}

// Ends that lie within the end tolerance meet, as the offsets chain them: an outline and
// a hole each left open at one corner by less than the tolerance are closed contours, the
// hole inside the outline; open by the tolerance or more they are open chains, and an
// open chain holds nothing.
TEST_F(ContourNestingTest, CornersWithinTheEndToleranceClose) {
  const int32_t tol = toolpath::EndTolerance(*f);
  ASSERT_GT(tol, 2);
  struct Case {
    int32_t gap;  // in x and in y at one corner of each square
    bool closed;
  } cases[] = {{0, true}, {1, true}, {tol - 1, true}, {tol, false}, {3 * tol, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gap);
    std::vector<ObjectRecord> d = Square(100000, 100000, 100000);  // 0-3: the outline
    Append(d, Square(120000, 120000, 40000));                     // 4-7: the hole
    d[3].y1 += k.gap, d[3].x1 += k.gap;                            // the outline's last side
    d[7].x2 -= k.gap, d[7].y2 += k.gap;                            // the hole's last side
    Put(d);
    toolpath::ContourNesting nesting;
    nesting.Build(f->objnum, [](int32_t) { return true; }, tol);
    EXPECT_EQ(nesting.Parent(nesting.Group(4)), k.closed ? nesting.Group(0) : -1);
    EXPECT_EQ(nesting.Held(0), k.closed);
    EXPECT_FALSE(nesting.Held(4));
  }
}

// A fillet so small that its stored ends are one point meets itself there: the corner
// it sits in stays closed, in the outline or in the hole, so the hole is still held
// back for the outline. Alone it is an open chain.
TEST_F(ContourNestingTest, AFilletWhoseEndsAreOnePointKeepsItsCornerClosed) {
  // r 2 about a point 2 above the corner, from -95 to -85 degrees.
  auto fillet = [](int32_t x, int32_t y) {
    ObjectRecord o = Arc(x, y + 2, 2, -95 * 3600, -85 * 3600);
    o.x1 = o.x2 = x, o.y1 = o.y2 = y;
    return o;
  };
  const struct Case {
    const char* where;
    bool outline, hole;
  } cases[] = {{"in the outline", true, false}, {"in the hole", false, true}, {"in both", true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.where);
    std::vector<ObjectRecord> d = Square(100000, 100000, 100000);  // 0-3: the outline
    Append(d, Square(120000, 120000, 40000));                     // 4-7: the hole
    if (k.outline) d.push_back(fillet(200000, 100000));
    if (k.hole) d.push_back(fillet(160000, 120000));
    Put(d);
    toolpath::ContourNesting nesting;
    nesting.Build(f->objnum, [](int32_t) { return true; }, toolpath::EndTolerance(*f));
    EXPECT_TRUE(nesting.Closed(nesting.Group(0)));
    EXPECT_TRUE(nesting.Closed(nesting.Group(4)));
    EXPECT_EQ(nesting.Parent(nesting.Group(4)), nesting.Group(0));
    EXPECT_TRUE(nesting.Held(0));
  }
  Put({fillet(0, 0)});
  toolpath::ContourNesting alone;
  alone.Build(f->objnum, [](int32_t) { return true; }, toolpath::EndTolerance(*f));
  EXPECT_FALSE(alone.Closed(alone.Group(0)));
}

// An open chain holds nothing back, and one inside a closed contour goes first like a
// hole: a U with a drill point in its mouth, inside a square; a circle that crosses the
// square is not inside it and keeps its nearest-next place.
TEST_F(ContourNestingTest, OpenChainsPointsAndCrossingContours) {
  std::vector<ObjectRecord> d = Square(100000, 100000, 100000);  // 0-3
  d.push_back(Line(120000, 180000, 120000, 120000));           // 4-6: the U, open at the top
  d.push_back(Line(120000, 120000, 160000, 120000));
  d.push_back(Line(160000, 120000, 160000, 180000));
  d.push_back(Point(140000, 150000));          // 7: in the U's mouth
  d.push_back(Circle(200000, 150000, 10000));  // 8: astride the square's right edge
  Put(d);
  // A click on the U's upper left end: the U first, its point next (nearest), then the
  // square, which waited for them.
  toolpath::automaticroutingfunc(*f, 120000, 180000);
  ASSERT_EQ(f->tracecnt, 9);
  EXPECT_EQ(routindex[4], 0);
  EXPECT_EQ(routindex[6], 2);
  EXPECT_EQ(routindex[7], 3);
  ExpectBefore(4, 8, 0, 4, "the U and the point before the square");

  // A click on the circle across the square's edge: it is cut first, as nothing holds
  // it back, then the U and its point before the square.
  Put(d);
  toolpath::automaticroutingfunc(*f, 210000, 150000);
  ASSERT_EQ(f->tracecnt, 9);
  EXPECT_EQ(routindex[8], 0);
  ExpectBefore(4, 8, 0, 4, "the U and the point before the square");
  EXPECT_FALSE(Compute->integritycheck());
}

// The semi-automatic rout in a window keeps the same order over the selected objects.
TEST_F(ContourNestingTest, WindowRoutCutsTheHolesBeforeTheOutline) {
  std::vector<ObjectRecord> d = Square(100000, 100000, 100000);  // 0-3
  d.push_back(Circle(150000, 150000, 10000));                   // 4
  Append(d, RoundedRectangle(150000, 120000, 40000, 12000, 3000));  // 5-12
  d.push_back(Circle(150000, 185000, 5000));                    // 13: not selected
  Put(d);
  SelectAll();
  selected[13] = 0;
  toolpath::routsemiautoinwindowfunc(*f, 100000, 100000);
  ASSERT_EQ(f->tracecnt, 13);
  ExpectBefore(4, 13, 0, 4, "the hole and the cut-out before the outline");
  EXPECT_FALSE(routed[13]);
  for (int i = 0; i < f->objnum; ++i) EXPECT_EQ(selected[i], 0) << i;
  EXPECT_FALSE(Compute->integritycheck());
}

// Seeded random drawings of squares and circles, side by side and nested several deep:
// every object is cut once, and whatever lies inside a closed contour is cut before it.
TEST_F(ContourNestingTest, WhatLiesInsideIsAlwaysCutFirst) {
  std::mt19937 rng(60003);
  struct Shape {
    bool circle;
    double x, y, s;  // a circle's centre and radius; a square's corner and side
    int32_t first, last;
    double Left() const { return circle ? x - s : x; }
    double Right() const { return x + s; }
    double Bottom() const { return circle ? y - s : y; }
    double Top() const { return y + s; }
    // The square inside this shape, clear of its border by m.
    void Room(double m, double& x0, double& y0, double& side) const {
      const double half = circle ? s / std::sqrt(2.0) : s / 2;
      const double cx = circle ? x : x + s / 2, cy = circle ? y : y + s / 2;
      side = 2 * (half - m), x0 = cx - half + m, y0 = cy - half + m;
    }
    bool Holds(const Shape& o) const {
      double x0, y0, side;
      Room(50, x0, y0, side);
      return o.Left() > x0 && o.Right() < x0 + side && o.Bottom() > y0 && o.Top() < y0 + side;
    }
    bool Apart(const Shape& o) const {
      return o.Left() > Right() + 100 || o.Right() < Left() - 100 || o.Bottom() > Top() + 100 || o.Top() < Bottom() - 100;
    }
  };
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> count(2, 14);
  int nested = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ResetProgramState();
    std::vector<Shape> shapes;
    const int n = count(rng);
    for (int tries = 0; static_cast<int>(shapes.size()) < n && tries < 200; ++tries) {
      // Inside a shape drawn before, or anywhere; kept where it crosses nothing.
      const bool circle = unit(rng) < 0.5;
      double x0 = 0, y0 = 0, side = 200000;
      if (!shapes.empty() && unit(rng) < 0.6) shapes[static_cast<size_t>(unit(rng) * shapes.size())].Room(300, x0, y0, side);
      if (side < 1000) continue;
      const double size = side * (0.1 + 0.8 * unit(rng));
      const double sx = x0 + (side - size) * unit(rng), sy = y0 + (side - size) * unit(rng);
      const Shape c = circle ? Shape{true, std::round(sx + size / 2), std::round(sy + size / 2), std::floor(size / 2), 0, 0}
                             : Shape{false, std::round(sx), std::round(sy), std::floor(size), 0, 0};
      bool clean = true;
      for (const Shape& o : shapes) clean = clean && (o.Holds(c) || c.Holds(o) || o.Apart(c));
      if (clean) shapes.push_back(c);
    }
    std::vector<ObjectRecord> d;
    for (Shape& s : shapes) {
      s.first = static_cast<int32_t>(d.size());
      if (s.circle)
        d.push_back(Circle(int32_t(s.x), int32_t(s.y), int32_t(s.s)));
      else
        Append(d, Square(int32_t(s.x), int32_t(s.y), int32_t(s.s)));
      s.last = static_cast<int32_t>(d.size());
    }
    Put(d);
    toolpath::automaticroutingfunc(*f, unit(rng) * 200000, unit(rng) * 200000);
    ASSERT_EQ(f->tracecnt, static_cast<int32_t>(d.size()));
    EXPECT_FALSE(Compute->integritycheck());
    for (const Shape& outer : shapes)
      for (const Shape& inner : shapes)
        if (&outer != &inner && outer.Holds(inner)) {
          ++nested;
          ExpectBefore(inner.first, inner.last, outer.first, outer.last, "a contour after the one around it");
        }
  }
  EXPECT_GT(nested, 200);
}

}  // namespace
