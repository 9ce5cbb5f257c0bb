// Drawing with the object snap: the candidate rule, tangents, snapped circles, the
// parabola with a tangent object, and snapped points.
#include <cmath>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"
#include "platform/Numbers.h"

namespace {

class SnappedDrawingTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    f->snapon = true;
    f->snapgrid = false;
    Kinds({});
  }
  // Only the snap kinds named are on.
  void Kinds(std::initializer_list<bool TForm_Zentova::*> on) {
    for (bool TForm_Zentova::*k :
         {&TForm_Zentova::snapnearest, &TForm_Zentova::snapcenter, &TForm_Zentova::snapmidpoint,
          &TForm_Zentova::snapendpoint, &TForm_Zentova::snapvertex, &TForm_Zentova::snaptangent,
          &TForm_Zentova::snappoint, &TForm_Zentova::snapintersection})
      f->*k = false;
    for (auto k : on) f->*k = true;
  }
  // The first point the line command takes for a click at (x, y), or none.
  bool FirstLinePoint(int x, int y, int32_t& px, int32_t& py) {
    f->drawline = true;
    f->oriset = false;
    RunClickScript({Click(x, y)});
    px = objects[f->objnum].x1, py = objects[f->objnum].y1;
    return f->oriset;
  }
};

TEST_F(SnappedDrawingTest, CandidateRuleFirstEndUnconditionalTiesKeepTheEarlier) {
  const int u100 = PixelToUnits(100), u200 = PixelToUnits(200), u300 = PixelToUnits(300);
  PutDrawing({LineRec(u100, u100, u300, u100)});
  Kinds({&TForm_Zentova::snapendpoint, &TForm_Zentova::snapmidpoint});
  struct Case {
    int x;
    int32_t expectx;
  } cases[] = {{190, u200}, {290, u300}, {110, u100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int32_t px, py;
    ASSERT_TRUE(FirstLinePoint(c.x, 103, px, py));
    EXPECT_EQ(px, c.expectx);
    EXPECT_EQ(py, u100);
    EXPECT_EQ(f->StaticText4->Caption(), MessageTable[7]);
  }
  // Exact ties (127 pixels are 36000 units): the start before the middle, the middle
  // before the end.
  for (int shift : {-5000, -15000}) {
    SCOPED_TRACE(shift);
    PutDrawing({LineRec(36000 + shift, 36000, 36000 + shift + 20000, 36000)});
    int32_t px, py;
    ASSERT_TRUE(FirstLinePoint(127, 127, px, py));
    EXPECT_EQ(px, 31000);
  }
  // No kind of the line on: the TIP changes, nothing is placed, no beep.
  Kinds({&TForm_Zentova::snapcenter});
  f->StaticText4->SetCaption("");
  int32_t px, py;
  EXPECT_FALSE(FirstLinePoint(190, 103, px, py));
  EXPECT_EQ(f->StaticText4->Caption(), MessageTable[7]);
  EXPECT_EQ(Fakes().messages->beeps, 0);
}

TEST_F(SnappedDrawingTest, SecondPointAppendsTheChainAndTheAnchorPixelRepeatsNothing) {
  const int u100 = PixelToUnits(100), u300 = PixelToUnits(300);
  PutDrawing({LineRec(u100, u100, u300, u100), LineRec(u300, u100, u300, u300)});
  Kinds({&TForm_Zentova::snapendpoint});
  f->drawline = true;
  RunClickScript({Click(105, 102), Click(295, 104).Objects(3).Undos(1), Click(297, 99).Objects(3),
                  Click(298, 290).Objects(4).Undos(2)});
  EXPECT_EQ(objects[2].x1, u100);
  EXPECT_EQ(objects[2].x2, u300);
  EXPECT_EQ(objects[3].x1, u300);
  EXPECT_EQ(objects[3].y2, u300);
}

TEST_F(SnappedDrawingTest, TangentFromAPointOutsideACircle) {
  const int c = PixelToUnits(200), r = PixelToUnits(50), p0 = PixelToUnits(100);
  PutDrawing({ArcRec(c, c, r, 0, 1296000), PointRec(p0, p0)});
  Kinds({&TForm_Zentova::snappoint, &TForm_Zentova::snaptangent});
  f->drawline = true;
  // Clicks near the left and near the top of the circle take the tangent point nearer.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    RunClickScript({Click(101, 101).Then([this] { EXPECT_EQ(f->chaincount, 1); }),
                    Click(k == 0 ? 150 : 200, k == 0 ? 200 : 150).Objects(3 + k)});
    const ObjectRecord& l = objects[2 + k];
    const double tx = l.x2 - c, ty = l.y2 - c;
    EXPECT_NEAR(std::hypot(tx, ty), r, 2.0);
    // The radius to the tangent point is square to the line from the start point.
    EXPECT_NEAR((tx * (l.x2 - p0) + ty * (l.y2 - p0)) / (r * std::hypot(l.x2 - p0, l.y2 - p0)), 0.0, 1e-3);
    EXPECT_EQ(k == 0 ? l.y2 > c : l.x2 > c, true);
    f->oriset = false;
  }
}

TEST_F(SnappedDrawingTest, SnappedCircleRadiusIsTheDistanceBetweenSnappedPoints) {
  const int u100 = PixelToUnits(100), u300 = PixelToUnits(300), u200 = PixelToUnits(200);
  PutDrawing({LineRec(u100, u100, u300, u100), LineRec(u200, u200, u300, u300)});
  Kinds({&TForm_Zentova::snapendpoint});
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawcircle, 187); }),
      Click(104, 100).Tip(9),
      Click(202, 203).Tip(10).Objects(3).Undos(1),
  });
  EXPECT_EQ(objects[2].xc, u100);
  EXPECT_EQ(objects[2].r, RoundHalfAway(std::hypot(u200 - u100, u200 - u100)));
}

TEST_F(SnappedDrawingTest, ParabolaWithATangentObject) {
  const int u100 = PixelToUnits(100), u300 = PixelToUnits(300), u200 = PixelToUnits(200);
  PutDrawing({LineRec(u100, u300, u300, u100), LineRec(u100, PixelToUnits(400), u300, PixelToUnits(400))});
  f->snapon = false;
  f->tangent2pts = true;
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawspline, 246); }),
      Click(100, 150).Tip(247),
      Click(300, 180).Tip(26),
      Click(200, 202).Tip(246).Objects(3).Undos(1),
  });
  const ObjectRecord& p = objects[2];
  EXPECT_EQ(p.type, otParabola);
  EXPECT_EQ(p.x1, u100);
  EXPECT_EQ(p.x2, u300);
  EXPECT_NEAR(2 * p.a * p.x1 + p.b, -1.0, 1e-3);  // the slope of the line at the first end
  // An axis-parallel tangent object gives no slope: refused with the line's box.
  RunClickScript({Click(100, 150), Click(300, 180), Answer(IDOK),
                  Click(200, 401).Objects(3).Boxes(1).Undos(0).Then([this] {
                    EXPECT_EQ(f->nearobj, 1);
                    EXPECT_EQ(f->StaticText4->Caption(), MessageTable[246]);
                  })});
  EXPECT_EQ(Fakes().messages->boxes.back().text, MessageTable[192]);
  EXPECT_FALSE(f->oriset || f->pt2set);
  (void)u200;
}

// The tangent object gives no slope at the first end point: each kind of object refuses
// with its own box, and nothing is drawn.
TEST_F(SnappedDrawingTest, TangentParabolaRefusalsByObjectKind) {
  auto U = [](int px) { return PixelToUnits(px); };
  // A parabola whose slope is exactly zero below the first point.
  ObjectRecord vertex = ParabolaRec(U(50), U(450), U(100), U(400), U(150), U(450));
  vertex.b = -2.0 * vertex.a * U(100);
  struct Row {
    const char* what;
    ObjectRecord object;
    int x, y;   // the click on the object
    int entry;  // the box's text
  } rows[] = {
      {"horizontal line", LineRec(U(100), U(400), U(300), U(400)), 200, 401, 192},
      {"circle centred below the first point", ArcRec(U(100), U(400), U(50), 0, 1296000), 150, 400, 194},
      {"parabola with its vertex below the first point", vertex, 130, 418, 196},
  };
  f->snapon = false;
  f->tangent2pts = true;
  // The three entries share one English text: marked apart, the box shows which ran.
  for (const Row& r : rows) MessageTable[r.entry] = r.what;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ResetFakes();
    PutDrawing({r.object});
    RunClickScript({
        Arm([] { ArmCommand(&TForm_Zentova::drawspline, 246); }),
        Click(100, 150).Tip(247),
        Click(300, 180).Tip(26),
        Answer(IDOK),
        Click(r.x, r.y).Objects(1).Boxes(1).Undos(0),
    });
    EXPECT_EQ(f->nearobj, 0);
    EXPECT_EQ(Fakes().messages->boxes.back().text, MessageTable[r.entry]);
    EXPECT_EQ(Fakes().messages->boxes.back().caption, MessageTable[r.entry + 1]);
    EXPECT_EQ(f->StaticText4->Caption(), MessageTable[246]);
    EXPECT_FALSE(f->oriset || f->pt2set);
  }
}

TEST_F(SnappedDrawingTest, SnappedPointsAndTheFocusPoint) {
  const int u100 = PixelToUnits(100), u300 = PixelToUnits(300);
  PutDrawing({LineRec(u100, u100, u300, u100)});
  Kinds({&TForm_Zentova::snapendpoint});
  f->tapnumber = 3;
  f->drawpoint = true;
  RunClickScript({Click(290, 104).Objects(2).Undos(1)});
  EXPECT_EQ(objects[1].type, otPoint);
  EXPECT_EQ(objects[1].x1, u300);
  EXPECT_EQ(objects[1].tap, 3);
  // The focus-point state takes the snapped point for the command's own step.
  f->drawpoint = false;
  f->drawline = f->oriset = f->copyseg = true;
  f->chaincount = 1;
  // The click is also the copy command's pick: the picked line's copy is appended.
  RunClickScript({Click(110, 97).Objects(3)});
  EXPECT_EQ(f->clickx, u100);
  EXPECT_EQ(f->clicky, u100);
}

}  // namespace
