// Semi-automatic routing in a window: each chain is entered at the end nearer to where
// the last cut ended, every element starts where the one before ended, each object gets
// one element, keep-out objects are never cut, and the indexed walks give what the
// plain scans give.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "support/ProgramFixture.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/ToolpathElements.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

struct Pt {
  int32_t x, y;
  bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

Pt Placed(const ObjectRecord& o, int32_t x, int32_t y) {
  Pt p;
  toolpath::PlacedPoint(o, x, y, p.x, p.y);
  return p;
}

// The rules of the routing written as plain scans over the whole drawing.
void ReferenceRouting(int32_t x, int32_t y) {
  TForm_Zentova* f = Form_Zentova;
  f->routprof = f->routprofsemiauto = f->winchk = true;
  const int32_t n = f->objnum;
  auto p1 = [](int32_t i) { return Placed(objects[i], objects[i].x1, objects[i].y1); };
  auto p2 = [](int32_t i) { return Placed(objects[i], objects[i].x2, objects[i].y2); };
  auto enterable = [](int32_t c) { return !routed[c] && objects[c].depth > -1.0 && objects[c].type > 0; };
  auto dist = [](Pt a, Pt b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); };
  Pt s{x, y};
  for (int32_t k = 0; k < n; ++k) {
    if (routs[f->tracecnt].type != 0) {
      const ObjectRecord& e = routs[f->tracecnt];
      s = Placed(e, e.x2, e.y2);
      f->tracecnt += 1;
    }
    const double d = Compute->MinimumDistanceConsideringAllObjects(s.x, s.y, true);
    const int32_t nn = f->nearobj;
    if (nn < 0 || nn >= n || objects[nn].type <= 0 || d >= 999999) continue;
    if (!enterable(nn)) {
      selected[nn] = 0;
      continue;
    }
    struct W {
      bool stepped = false;
      int32_t obj = -1;
      Pt free{1000000, 1000000};
      bool freeisp2 = false;
    } w[2];
    for (int side = 0; side < 2; ++side) {
      int32_t cur = nn;
      Pt head = side == 0 ? p1(nn) : p2(nn);
      bool closed = false;
      for (int32_t sweep = 0; sweep < n && !closed; ++sweep) {
        for (int32_t c = 0; c < n && !closed; ++c) {
          if (c == cur || !enterable(c)) continue;
          if (p1(c) == head) {
            head = p2(c);
            w[side].freeisp2 = true;
          } else if (p2(c) == head) {
            head = p1(c);
            w[side].freeisp2 = false;
          } else {
            continue;
          }
          cur = c;
          w[side].stepped = true;
          w[side].obj = c;
          w[side].free = head;
          closed = c == nn;
        }
      }
    }
    auto hasfree = [&](const W& v) { return v.stepped && v.free.x < 999999 && objects[v.obj].type != otPoint; };
    const double d1 = dist(s, p1(nn));
    const double d2 = dist(s, objects[nn].type == otPoint ? Pt{1000000, 1000000} : p2(nn));
    int32_t entry = nn;
    bool rev = d2 < d1;
    if (hasfree(w[0]) && hasfree(w[1])) {
      const W& v = dist(s, w[1].free) < dist(s, w[0].free) ? w[1] : w[0];
      entry = v.obj;
      rev = v.freeisp2;
    } else if (hasfree(w[0]) || hasfree(w[1])) {
      const W& v = hasfree(w[0]) ? w[0] : w[1];
      if (dist(s, v.free) < d1 && dist(s, v.free) < d2) {
        entry = v.obj;
        rev = v.freeisp2;
      }
    }
    routs[f->tracecnt] = toolpath::ElementOf(objects[entry], rev);
    routindex[entry] = f->tracecnt;
    routed[entry] = 1;
    for (int32_t sweep = 0; sweep < n; ++sweep) {
      bool stepped = false;
      for (int32_t c = 0; c < n; ++c) {
        const ObjectRecord& e = routs[f->tracecnt];
        const Pt end = Placed(e, e.x2, e.y2);
        if (!selected[c] || !enterable(c)) continue;
        bool r;
        if (p1(c) == end)
          r = false;
        else if (p2(c) == end)
          r = true;
        else
          continue;
        f->tracecnt += 1;
        routs[f->tracecnt] = toolpath::ElementOf(objects[c], r);
        routindex[c] = f->tracecnt;
        routed[c] = 1;
        stepped = true;
      }
      if (!stepped) break;
    }
  }
  if (routs[f->tracecnt].type != 0) f->tracecnt += 1;
  std::fill(selected, selected + n, 0);
}

class WindowRoutingTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
  }
  // Every element after the first of a chain starts where the one before ended.
  static void ExpectContinuous(int32_t from, int32_t to) {
    for (int32_t k = from + 1; k < to; ++k) {
      EXPECT_EQ(routs[k].x1, routs[k - 1].x2) << k;
      EXPECT_EQ(routs[k].y1, routs[k - 1].y2) << k;
    }
  }
  // Each routed object has exactly one element, a copy of it (maybe reversed).
  void ExpectOneElementEach() {
    std::vector<int> uses(f->tracecnt, 0);
    for (int32_t i = 0; i < f->objnum; ++i) {
      if (!routed[i]) continue;
      ASSERT_GE(routindex[i], 0);
      ASSERT_LT(routindex[i], f->tracecnt);
      ++uses[routindex[i]];
      const ObjectRecord& e = routs[routindex[i]];
      const bool same = SameRecord(e, toolpath::ElementOf(objects[i], false)) ||
                        SameRecord(e, toolpath::ElementOf(objects[i], true));
      EXPECT_TRUE(same) << i;
    }
    for (int u : uses) EXPECT_EQ(u, 1);
    EXPECT_FALSE(Compute->integritycheck());
  }
};

TEST_F(WindowRoutingTest, OpenChainEnteredAtItsFarEnd) {
  Put({Line(1000, 1000, 2000, 1000), Line(2000, 1000, 3000, 1000), Line(3000, 1000, 4000, 1000)});
  SelectAll();
  toolpath::routsemiautoinwindowfunc(*f, 5000, 1000);
  ASSERT_EQ(f->tracecnt, 3);
  EXPECT_EQ(routs[0].x1, 4000);
  EXPECT_EQ(routs[0].x2, 3000);
  EXPECT_EQ(routs[2].x2, 1000);
  EXPECT_EQ(routindex[2], 0);
  EXPECT_EQ(routindex[0], 2);
  ExpectContinuous(0, 3);
  ExpectOneElementEach();
  EXPECT_TRUE(f->routprof);
  EXPECT_EQ(f->StaticText4->Caption(), Attribute->MessageTable[73]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(selected[i], 0);
}

TEST_F(WindowRoutingTest, ClosedContourComesBackToItsStart) {
  Put({Line(1000, 1000, 5000, 1000), Line(5000, 5000, 5000, 1000), Line(5000, 5000, 1000, 5000),
       Line(1000, 1000, 1000, 5000)});
  SelectAll();
  toolpath::routsemiautoinwindowfunc(*f, 0, 0);
  ASSERT_EQ(f->tracecnt, 4);
  EXPECT_EQ(routs[0].x1, 1000);
  EXPECT_EQ(routs[0].y1, 1000);
  ExpectContinuous(0, 4);
  EXPECT_EQ(routs[3].x2, routs[0].x1);
  EXPECT_EQ(routs[3].y2, routs[0].y1);
  ExpectOneElementEach();
}

TEST_F(WindowRoutingTest, BranchArcPointAndKeepOut) {
  // A branch (T), an arc entered at its second end, a point, and a keep-out line inside
  // a chain, which is never entered.
  ObjectRecord keep = Line(9000, 1000, 10000, 1000);
  keep.depth = KeepOutDepth;
  Put({Line(1000, 1000, 2000, 1000), Line(2000, 1000, 3000, 1000), Line(2000, 1000, 2000, 2000),
       Arc(5000, 5000, 1000, 0, 648000), Point(7000, 7000), Line(8000, 1000, 9000, 1000), keep,
       Line(10000, 1000, 11000, 1000)});
  SelectAll();
  selected[6] = 0;  // the window never marks keep-out objects
  toolpath::routsemiautoinwindowfunc(*f, 0, 1000);
  EXPECT_EQ(routed[6], 0);
  EXPECT_EQ(f->tracecnt, 7);
  // The branch: A then B, and C in a later pass.
  EXPECT_EQ(routindex[0], 0);
  EXPECT_EQ(routindex[1], 1);
  EXPECT_EQ(routindex[2], 2);
  const ObjectRecord& arc = routs[routindex[3]];
  EXPECT_TRUE(SameRecord(arc, toolpath::ElementOf(objects[3], true)));
  EXPECT_EQ(arc.ti, objects[3].tf);
  const ObjectRecord& pt = routs[routindex[4]];
  EXPECT_EQ(pt.x2, 7000);
  EXPECT_EQ(pt.y2, 7000);
  ExpectOneElementEach();
}

TEST_F(WindowRoutingTest, RotatedParabolaChainsAtItsTurnedEnd) {
  // Own-frame ends (0, 0) and (1000, 0), turned by 90 degrees and moved by (5000, 5000):
  // in the drawing they are (5000, 5000) and (5000, 6000), where the line starts.
  ObjectRecord par = Parabola(0, 0, 500, -100, 1000, 0);
  par.type = otRotatedParabola;
  par.r = 324000;
  par.ti = 5000;
  par.tf = 5000;
  Put({par, Line(5000, 6000, 5000, 8000)});
  SelectAll();
  toolpath::routsemiautoinwindowfunc(*f, 5000, 4000);
  ASSERT_EQ(f->tracecnt, 2);
  EXPECT_TRUE(SameRecord(routs[0], objects[0]));
  EXPECT_TRUE(SameRecord(routs[1], objects[1]));
  ExpectOneElementEach();
}

TEST_F(WindowRoutingTest, EmptyOrAllRoutedWindow) {
  Put({Line(1000, 1000, 2000, 1000)});
  RouteAsIs(0);
  SelectAll();
  const int32_t level = f->undolevel;
  toolpath::routsemiautoinwindowfunc(*f, 0, 0);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_TRUE(f->routprof);
  EXPECT_EQ(selected[0], 0);
  EXPECT_NE(f->undolevel, level);  // one snapshot pushed
}

// Random small drawings on a coarse lattice, where ends meet often: the indexed routing
// gives the same elements in the same order as the plain scans wherever no closed
// contour has a cut inside it (which the scans know nothing of).
TEST_F(WindowRoutingTest, IndexedWalksEqualPlainScans) {
  std::mt19937 rng(20261214);
  size_t made = 0;
  for (int round = 0; round < 60; ++round) {
    ResetProgramState();
    std::uniform_int_distribution<int> coord(0, 4), count(1, 18), kind(0, 9);
    std::vector<ObjectRecord> recs;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      const int32_t x1 = 1000 + 1000 * coord(rng), y1 = 1000 + 1000 * coord(rng);
      const int32_t x2 = 1000 + 1000 * coord(rng), y2 = 1000 + 1000 * coord(rng);
      const int k = kind(rng);
      ObjectRecord o = k == 0 ? Point(x1, y1) : Line(x1, y1, x2, y2);
      if (k == 1) o.depth = KeepOutDepth;
      recs.push_back(o);
    }
    Put(recs);
    for (int i = 0; i < n; ++i) selected[i] = objects[i].depth > -1.0 && kind(rng) > 1;
    for (int i = 0; i < n; ++i)
      if (kind(rng) == 0 && objects[i].depth > -1.0) RouteAsIs(i);
    const std::vector<uint8_t> sel(selected, selected + n);
    toolpath::ContourNesting nesting;
    nesting.Build(
        n, [](int32_t i) { return selected[i] && !routed[i] && objects[i].depth > -1.0 && objects[i].type > 0; },
        toolpath::EndTolerance(*f));
    const bool nested = !nesting.HeldGroups().empty();
    const int32_t t0 = f->tracecnt;
    const int32_t sx = 1000 * coord(rng), sy = 1000 * coord(rng);

    toolpath::routsemiautoinwindowfunc(*f, sx, sy);
    const std::vector<ObjectRecord> got(routs, routs + f->tracecnt);
    const std::vector<int32_t> gotindex(routindex, routindex + n);
    EXPECT_FALSE(Compute->integritycheck());
    if (nested) continue;
    made += got.size() - t0;

    Put(recs);
    std::copy(sel.begin(), sel.end(), selected);
    // The objects routed before the run, in their order.
    for (int32_t r = 0; r < t0; ++r)
      for (int i = 0; i < n; ++i)
        if (gotindex[i] == r) RouteAsIs(i);
    ReferenceRouting(sx, sy);
    ASSERT_EQ(f->tracecnt, static_cast<int32_t>(got.size())) << "round " << round;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_TRUE(SameRecord(got[k], routs[k])) << "round " << round << " #" << k;
    for (int i = 0; i < n; ++i) EXPECT_EQ(routindex[i], gotindex[i]) << "round " << round;
    EXPECT_FALSE(Compute->integritycheck());
  }
  EXPECT_GT(made, 300u);  // the drawings do route
}

}  // namespace
