// The editing rules with the numbers they must give: translation, rotation, protrusion
// and mirror per object type, the window test, and the one-pass removal against the
// one-by-one removal rule.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "EditTestSupport.h"
#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "model/Stores.h"

namespace {

class EditRulesTest : public EditTest {
 protected:
  ObjectRecord Rotated(int xm) {
    ObjectRecord p = ParabolaRec(-3000, 900, xm, 0, 3000, 900);
    p.type = otRotatedParabola;
    p.r = 100000, p.ti = 20000, p.tf = 30000;
    return p;
  }
};

TEST_F(EditRulesTest, TranslationPerType) {
  ObjectRecord point = PointRec(100, 200);
  point.tap = 7;
  ObjectRecord line = LineRec(0, 0, 1000, 500);
  line.tap = 3;
  const ObjectRecord circle = ArcRec(5000, 5000, 700, 0, 1296000);
  const ObjectRecord parabola = ParabolaRec(1000, 1000, 2000, 0, 3000, 1000);
  const ObjectRecord rotated = Rotated(0);
  ObjectRecord out;
  struct Case {
    ObjectRecord src;
    bool newobject;
    int x1, y1, x2, y2, tap;
  } cases[] = {
      {point, true, 110, 180, 110, 180, 7},  // a point keeps its tap
      {line, true, 10, -20, 1010, 480, 0},   // a new line has none
      {line, false, 10, -20, 1010, 480, 3},  // moved in place it keeps its fields
      {circle, true, 5710, 4980, 5710, 4980, 0},
      {parabola, true, 1010, 980, 3010, 980, 0},
      {rotated, true, rotated.x1, rotated.y1, rotated.x2, rotated.y2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src.type);
    ASSERT_TRUE(edit::Translated(*Form_Zentova, c.src, 10, -20, c.newobject, out));
    EXPECT_EQ(out.x1, c.x1);
    EXPECT_EQ(out.y1, c.y1);
    EXPECT_EQ(out.x2, c.x2);
    EXPECT_EQ(out.y2, c.y2);
    EXPECT_EQ(out.tap, c.tap);
    EXPECT_EQ(out.type, c.src.type);
  }
  edit::Translated(*Form_Zentova, circle, 10, -20, true, out);
  EXPECT_EQ(out.xc, 5010);
  EXPECT_EQ(out.tf, 1296000);
  edit::Translated(*Form_Zentova, parabola, 10, -20, true, out);
  EXPECT_EQ(out.yc, -20);
  EXPECT_EQ(out.a, parabola.a);
  edit::Translated(*Form_Zentova, rotated, 10, -20, true, out);
  EXPECT_EQ(out.ti, 20010);
  EXPECT_EQ(out.tf, 29980);
  EXPECT_EQ(f->objnum, 0);  // the rebuild's slot is free again
  EXPECT_EQ(objects[0].type, otFree);
}

TEST_F(EditRulesTest, ProtrusionRoundsTheTwoProductsApart) {
  ObjectRecord out;
  // Factor 30 % about x = 2: 11 goes to round(3.3) + 2 - round(0.6) = 4, not 5.
  ASSERT_TRUE(edit::Protruded(*Form_Zentova, LineRec(11, 0, 2, 0), 2, 0, 0.3, out));
  EXPECT_EQ(out.x1, 4);
  EXPECT_EQ(out.x2, 2);
  const ObjectRecord circle = ArcRec(1000, 1000, 500, 0, 1296000);
  ASSERT_TRUE(edit::Protruded(*Form_Zentova, circle, 1000, 1000, 0.9, out));
  EXPECT_EQ(out.xc, 1000);
  EXPECT_EQ(out.r, 450);
  EXPECT_EQ(out.x1, 1450);
  EXPECT_EQ(out.tf, 1296000);
  // A rotated parabola keeps its angle; scaled about its own frame origin by 100 % it
  // is the same curve.
  const ObjectRecord rotated = Rotated(0);
  ASSERT_TRUE(edit::Protruded(*Form_Zentova, rotated, rotated.ti, rotated.tf, 1.0, out));
  EXPECT_EQ(out.type, otRotatedParabola);
  EXPECT_EQ(out.r, rotated.r);
  EXPECT_EQ(out.ti, rotated.ti);
  EXPECT_NEAR(out.a, rotated.a, 1e-12);
  // Scale is the protrusion about the origin: 200 % takes (1000, 1000) to (2000, 2000).
  ASSERT_TRUE(edit::Protruded(*Form_Zentova, PointRec(1000, 1000), 0, 0, 2.0, out));
  EXPECT_EQ(out.x1, 2000);
  EXPECT_EQ(out.y2, 2000);
}

TEST_F(EditRulesTest, RotationPerType) {
  ObjectRecord out;
  // A quarter turn (clockwise on the screen) about (1000, 0).
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, LineRec(2000, 0, 3000, 0), 1000, 0, 90, out));
  EXPECT_EQ(out.x1, 1000);
  EXPECT_EQ(out.y1, 1000);
  EXPECT_EQ(out.y2, 2000);
  // A full circle off the centre stays a full circle with its radius.
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, ArcRec(3000, 0, 500, 0, 1296000), 1000, 0, 90, out));
  EXPECT_EQ(out.xc, 1000);
  EXPECT_EQ(out.yc, 2000);
  EXPECT_EQ(out.x1, 1500);
  EXPECT_EQ(out.ti, 0);
  EXPECT_EQ(out.tf, 1296000);
  // An arc is rebuilt through its turned points.
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, ArcRec(0, 0, 1000, 0, 324000), 0, 0, 90, out));
  EXPECT_EQ(out.xc, 0);
  EXPECT_EQ(out.r, 1000);
  EXPECT_EQ(out.x1, 0);
  EXPECT_EQ(out.y1, 1000);
  // A parabola becomes a rotated parabola framed at its vertex; a rotated one adds.
  const ObjectRecord parabola = ParabolaRec(1000, 1000, 2000, 0, 3000, 1000);
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, parabola, 0, 0, 90, out));
  EXPECT_EQ(out.type, otRotatedParabola);
  EXPECT_EQ(out.r, 324000);
  EXPECT_EQ(out.ti, 0);
  EXPECT_EQ(out.tf, 2000);
  ObjectRecord rotated = Rotated(0);
  rotated.r = 1000000;
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, rotated, 20000, 30000, 90, out));
  EXPECT_EQ(out.r, 1324000);  // never brought back into range
  EXPECT_EQ(out.ti, 20000);
  // A flat parabola takes its middle point as the frame origin.
  const ObjectRecord flat = ParabolaRec(1000, 1000, 2000, 2000, 3000, 3000);
  ASSERT_EQ(flat.type, otParabola);
  ASSERT_TRUE(edit::Rotated(*Form_Zentova, flat, 0, 0, 90, out));
  EXPECT_EQ(out.ti, -2000);
  EXPECT_EQ(out.tf, 1999);  // 2000 - 4e-10: the turned origin is truncated, not rounded
  EXPECT_EQ(f->objnum, 0);
}

TEST_F(EditRulesTest, MirrorPerType) {
  const ObjectRecord axis = LineRec(0, 1000, 10, 1000);  // y = 1000, shorter than the objects
  ObjectRecord out;
  ASSERT_TRUE(edit::Mirrored(*Form_Zentova, PointRec(5000, 400), axis, out));
  EXPECT_EQ(out.y1, 1600);
  EXPECT_EQ(out.x2, 5000);
  ASSERT_TRUE(edit::Mirrored(*Form_Zentova, ArcRec(3000, 0, 500, 0, 1296000), axis, out));
  EXPECT_EQ(out.yc, 2000);
  EXPECT_EQ(out.tf, 1296000);
  ASSERT_TRUE(edit::Mirrored(*Form_Zentova, ArcRec(0, 0, 1000, 0, 324000), axis, out));
  EXPECT_EQ(out.yc, 2000);
  EXPECT_EQ(out.r, 1000);
  // A parabola about a horizontal line: a rotated parabola at -648000 on the mirrored vertex.
  const ObjectRecord parabola = ParabolaRec(1000, 1000, 2000, 0, 3000, 1000);
  ASSERT_TRUE(edit::Mirrored(*Form_Zentova, parabola, axis, out));
  EXPECT_EQ(out.type, otRotatedParabola);
  EXPECT_EQ(out.r, -648000);
  EXPECT_EQ(out.ti, 2000);
  EXPECT_EQ(out.tf, 2000);
  double wx, wy;
  clk::PlaceFramePoint(out, out.x1, out.y1, wx, wy);
  EXPECT_NEAR(wy, 1000, 1);
}

TEST_F(EditRulesTest, WindowTakesEndPointsOnly) {
  edit::Window w;
  w.xmin = 0, w.ymin = 0, w.xmax = 1000, w.ymax = 1000;
  ObjectRecord rotated = Rotated(0);
  rotated.ti = 500 - rotated.x1, rotated.tf = 500, rotated.r = 0;  // first end at (500, 500 + y1)
  rotated.tf = 500 - rotated.y1;
  const struct {
    ObjectRecord r;
    bool in;
  } cases[] = {
      {PointRec(1000, 0), true},                  // bounds included
      {LineRec(500, 500, 90000, 90000), true},    // one end inside is enough
      {ArcRec(500, 500, 5000, 0, 648000), false}, // only the centre inside
      {ArcRec(500, -2000, 2500, 0, 1296000), false},
      {ArcRec(500, 500, 400, 0, 1296000), true},  // a full circle by its one end point
      {rotated, true},
      {blankrecord, false},
  };
  for (const auto& c : cases) EXPECT_EQ(edit::InWindow(c.r, w), c.in) << c.r.type << " " << c.r.x1;
}

TEST_F(EditRulesTest, OnePassRemovalEqualsRemovingOneByOne) {
  std::mt19937 rng(17);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const int n = 1 + static_cast<int>(rng() % 12);
    std::vector<ObjectRecord> recs;
    for (int i = 0; i < n; ++i) recs.push_back(LineRec(i, 0, i, 100 + round));
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<uint8_t> routeit(n), mark(n), last(n);
    for (int i = 0; i < n; ++i) routeit[i] = rng() % 2, mark[i] = rng() % 3 == 0, last[i] = rng() % 2;
    auto setup = [&] {
      PutDrawing(recs);
      for (int i : order)
        if (routeit[i]) RouteAsIs(i);
      for (int i = 0; i < n; ++i) lastresult[i] = last[i], copyset[i] = mark[i];
    };
    struct Snapshot {
      int objnum, tracecnt;
      std::vector<ObjectRecord> objs, routs;
      std::vector<int> routed, routindex, lastresult;
    };
    auto snap = [&] {
      Snapshot s{f->objnum, f->tracecnt, {}, {}, {}, {}, {}};
      for (int i = 0; i < n; ++i) {
        s.objs.push_back(objects[i]);
        s.routed.push_back(routed[i]);
        s.routindex.push_back(routindex[i]);
        s.lastresult.push_back(lastresult[i]);
      }
      s.routs.assign(routs, routs + n);
      return s;
    };
    // The rule as written: remove the first marked object, then scan again from 0.
    setup();
    for (int i = 0; i < f->objnum;) {
      if (copyset[i]) clk::RemoveObject(*Form_Zentova, i), i = 0;
      else ++i;
    }
    const Snapshot a = snap();
    setup();
    edit::RemoveMarked(*Form_Zentova, copyset);
    const Snapshot b = snap();
    ASSERT_EQ(a.objnum, b.objnum);
    ASSERT_EQ(a.tracecnt, b.tracecnt);
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(SameRecord(a.objs[i], b.objs[i])) << i;
      EXPECT_TRUE(SameRecord(a.routs[i], b.routs[i])) << i;
      if (i >= a.objnum) continue;
      EXPECT_EQ(a.routed[i], b.routed[i]) << i;
      EXPECT_EQ(a.routindex[i], b.routindex[i]) << i;
      EXPECT_EQ(a.lastresult[i], b.lastresult[i]) << i;
    }
  }
}

}  // namespace
