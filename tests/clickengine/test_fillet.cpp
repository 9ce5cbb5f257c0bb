// The fillet: line-line, line-arc (picked either way) and line-parabola corners, the
// refusals with their boxes, routed objects and the connection search.
#include <cmath>
#include <cstring>
#include <vector>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"

namespace {

const char* const FilletTip = "TIP : 'click just inside the corner of two connected objects to CREATE a FILLET'";

class FilletTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    f->filletradius = 1.0;
    ArmTool(4, FilletTip);
  }
  void TearDown() override {
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
  static int U(int px) { return PixelToUnits(px); }
  // The right-angle corner at (300, 100): a line from the left, a line going down.
  static std::vector<ObjectRecord> CornerLines() {
    return {LineRec(U(100), U(100), U(300), U(100)), LineRec(U(300), U(100), U(300), U(300))};
  }
  void Corner() { PutDrawing(CornerLines()); }
  void ExpectRefusedWith(const char* text) {
    ASSERT_FALSE(Fakes().messages->boxes.empty());
    EXPECT_EQ(Fakes().messages->boxes.back().text.toStdString(),
              std::string("The fillet could not be created!\n") + text);
    EXPECT_EQ(Fakes().messages->boxes.back().caption, "Warning !");
  }
};

constexpr double R = 5669.29133858;  // 1 cm

TEST_F(FilletTest, RightAngleCornerOfTwoLines) {
  Corner();
  RunClickScript({Click(280, 106).Objects(3).Undos(1).Boxes(0).TipText(FilletTip)});
  EXPECT_NEAR(objects[0].x2, U(300) - R, 1);
  EXPECT_EQ(objects[0].y2, U(100));
  EXPECT_EQ(objects[1].x1, U(300));
  EXPECT_NEAR(objects[1].y1, U(100) + R, 1);
  const ObjectRecord& a = objects[2];
  EXPECT_EQ(a.type, otArc);
  EXPECT_NEAR(a.r, R, 2);
  EXPECT_NEAR(a.xc, U(300) - R, 2);
  EXPECT_NEAR(a.yc, U(100) + R, 2);
  EXPECT_TRUE(f->offsetauto);
  EXPECT_FALSE(f->offsetchain.toolstep);
}

TEST_F(FilletTest, RefusalsLeaveTheDrawingAndTheRoutsAsTheyWere) {
  // A line from the left to (300, 200) and an arc of 5 degrees from there, centre (320, 200).
  const std::vector<ObjectRecord> shortarc = {LineRec(U(270), U(200), U(300), U(200)),
                                              ArcRec(U(300) + U(20), U(200), U(20), 648000, 648000 + 5 * 3600)};
  struct Case {
    std::vector<ObjectRecord> drawing;
    int x, y;
    double radius;
    const char* text;
  } cases[] = {
      {CornerLines(), 280, 94, 1.0, "Move the mouse on the inside of the line intersection and click again."},
      {CornerLines(), 280, 106, 0.001, "The snap object end point is too close to the fillet end point."},
      // The tangent point on the arc's circle lies past the arc's end.
      {shortarc, 290, 198, 1.0,
       "The fillet radius may be too large. Try reducing the fillet radius.\nNo intersection to connected object "
       "found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PutDrawing(c.drawing);
    RouteAsIs(0);
    RouteAsIs(1);
    const ObjectRecord a0 = objects[0], b0 = objects[1];
    f->filletradius = c.radius;
    RunClickScript({Answer(IDOK), Click(c.x, c.y).Objects(2).Routs(2).Boxes(1).Beeps(1).Undos(1)});
    ExpectRefusedWith(c.text);
    EXPECT_EQ(std::memcmp(&objects[0], &a0, sizeof a0), 0);
    EXPECT_EQ(std::memcmp(&objects[1], &b0, sizeof b0), 0);
    EXPECT_EQ(routed[0] + routed[1], 2);
  }
  // Success: both lose their rout elements; the arc is not routed.
  Corner();
  RouteAsIs(0);
  RouteAsIs(1);
  f->filletradius = 1.0;
  RunClickScript({Click(280, 106).Objects(3).Routs(0)});
  EXPECT_EQ(routed[0] + routed[1] + routed[2], 0);
  EXPECT_EQ(routindex[0], -1);
}

TEST_F(FilletTest, FreeEndOrNoConnectionChangesNothingButPushesAnUndo) {
  Corner();
  RunClickScript({Click(110, 104).Objects(2).Boxes(0).Undos(1)});
  EXPECT_EQ(objects[0].x1, U(100));
  // A connected line that ends at the corner end is turned round to continue the chain;
  // the exchange stays after a refusal.
  PutDrawing({LineRec(U(100), U(100), U(300), U(100)), LineRec(U(300), U(300), U(300), U(100))});
  RunClickScript({Answer(IDOK), Click(280, 94).Objects(2).Boxes(1)});
  ExpectRefusedWith("Move the mouse on the inside of the line intersection and click again.");
  EXPECT_EQ(objects[1].y1, U(100));
  EXPECT_EQ(objects[0].x2, U(300));
}

TEST_F(FilletTest, LineAndArcPickedEitherWay) {
  // A line from the left to (300, 200) and a quarter circle from there upwards, centre (400, 200).
  const ObjectRecord arc = ArcRec(U(300) + U(100), U(200), U(100), 648000, 972000);
  for (int pick = 0; pick < 2; ++pick) {
    SCOPED_TRACE(pick);
    PutDrawing({LineRec(U(100), U(200), U(300), U(200)), arc});
    ASSERT_EQ(objects[1].x1, U(300));
    RunClickScript({pick == 0 ? Click(280, 192) : Click(301, 180)});
    ASSERT_EQ(f->objnum, 3);
    const ObjectRecord &l = objects[0], &a = objects[1], &fil = objects[2];
    // The fillet circle touches the line from above and the arc from outside.
    EXPECT_NEAR(fil.r, R, 2);
    EXPECT_NEAR(fil.yc, U(200) - R, 2);
    EXPECT_NEAR(std::hypot(fil.xc - a.xc, fil.yc - a.yc), U(100) + R, 3);
    // Its ends are the new ends of the two objects.
    const bool lineatstart = fil.x1 == l.x2 && fil.y1 == l.y2;
    const bool lineatend = fil.x2 == l.x2 && fil.y2 == l.y2;
    EXPECT_TRUE(lineatstart || lineatend);
    EXPECT_NEAR(std::hypot(a.x1 - (lineatstart ? fil.x2 : fil.x1), a.y1 - (lineatstart ? fil.y2 : fil.y1)), 0, 2);
    EXPECT_EQ(a.x2, arc.x2);  // the arc keeps its far end
    EXPECT_EQ(a.y2, arc.y2);
  }
}

TEST_F(FilletTest, LineAndParabola) {
  const ObjectRecord p = ParabolaRec(U(300), U(200), U(350), U(130), U(400), U(100));
  ASSERT_EQ(p.type, otParabola);
  PutDrawing({LineRec(U(100), U(200), U(300), U(200)), p});
  f->parabolaexportdeltax = 100;
  RunClickScript({Click(280, 194).Objects(3).Boxes(0)});
  const ObjectRecord &l = objects[0], &b = objects[1], &fil = objects[2];
  EXPECT_EQ(fil.type, otArc);
  // The parabola is stood in for by its end tangent: the arc's radius is near R.
  EXPECT_NEAR(fil.r, R, 0.05 * R);
  EXPECT_LT(l.x2, U(300));
  EXPECT_EQ(b.type, otParabola);
  EXPECT_GT(b.x1, U(300));
  EXPECT_EQ(b.x2, p.x2);
  // The arc joins the trimmed line to the parabola's new start.
  const bool joined = (fil.x1 == l.x2 && fil.y1 == l.y2 && fil.x2 == b.x1 && fil.y2 == b.y1) ||
                      (fil.x2 == l.x2 && fil.y2 == l.y2 && fil.x1 == b.x1 && fil.y1 == b.y1);
  EXPECT_TRUE(joined);
}

TEST_F(FilletTest, UnlistedPairsEndSilently) {
  const ObjectRecord p = ParabolaRec(U(300), U(200), U(350), U(130), U(400), U(100));
  PutDrawing({ArcRec(U(200), U(200), U(100), 0, 324000), p});
  RunClickScript({Click(300, 205).Objects(2).Boxes(0).Undos(1)});
}

}  // namespace
