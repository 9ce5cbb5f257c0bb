// The area tool: polygons collected click by click, the closing click's measures and
// marks, the running totals and their mark, and the refusals.
#include <cmath>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"
#include "platform/Numbers.h"

namespace {

const char* const FirstSeg = "TIP : 'click on the first segment of a closed POLYGONE'";
const char* const NextSeg = "TIP : 'click on the next segment of a closed POLYGONE'";

class AreaToolTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    f->areasegcount = 0;
    f->areatotal = f->areamomentx = f->areamomenty = 0;
    f->areamarkerobj = -1;
  }
  void TearDown() override {
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
  // The four sides of a square of side s units at (x, y), clockwise on the screen.
  static std::vector<ObjectRecord> Square(int x, int y, int s) {
    return {LineRec(x, y, x + s, y), LineRec(x + s, y, x + s, y + s), LineRec(x + s, y + s, x, y + s),
            LineRec(x, y + s, x, y)};
  }
  // A click on the middle of object i.
  static ScriptRow OnMiddle(int i) {
    return Click(UnitsToClientX((objects[i].x1 + objects[i].x2) / 2), UnitsToClientY((objects[i].y1 + objects[i].y2) / 2));
  }
};

TEST_F(AreaToolTest, SquareGivesAreaCentroidAndALocalMark) {
  PutDrawing(Square(28800, 28800, 14400));  // one inch
  RunClickScript({
      Arm([] { ArmTool(10, FirstSeg); }),
      OnMiddle(0).TipText(NextSeg).Beeps(1),
      OnMiddle(0).TipText(NextSeg).Then([this] { EXPECT_EQ(f->areasegcount, 1); }),
      OnMiddle(1),
      OnMiddle(2).TipText(NextSeg).Objects(4),
      OnMiddle(3).TipText(FirstSeg).Objects(5).Undos(5).Beeps(5),
  });
  EXPECT_EQ(f->Edit12->Text(), "Loc Area cm² = 6.45160");
  EXPECT_EQ(f->Edit13->Text(), "Loc Cx = 6.35000");
  EXPECT_EQ(f->Edit14->Text(), "Loc Cy = 6.35000");
  EXPECT_EQ(objects[4].type, otPoint);
  EXPECT_EQ(objects[4].x1, 36000);
  EXPECT_EQ(objects[4].y1, 36000);
  EXPECT_EQ(f->areasegcount, 0);
}

TEST_F(AreaToolTest, OneCentimetreSquare) {
  PutDrawing(Square(28346, 28346, 5669));  // 5669 units: 1 cm to the nearest unit
  RunClickScript({Arm([] { ArmTool(10, FirstSeg); }), OnMiddle(0), OnMiddle(1), OnMiddle(2), OnMiddle(3).Objects(5)});
  EXPECT_EQ(f->Edit12->Text(), "Loc Area cm² = 0.99990");
  EXPECT_EQ(f->Edit15->Text(), "");  // one polygon: no global result
  EXPECT_EQ(objects[4].x1, 28346 + 2835);
}

TEST_F(AreaToolTest, SecondPolygonGivesTheGlobalMarkAndLaterOnesMoveIt) {
  std::vector<ObjectRecord> recs = Square(28800, 28800, 14400);
  for (const ObjectRecord& r : Square(72000, 28800, 14400)) recs.push_back(r);
  PutDrawing(recs);
  std::vector<ScriptRow> script = {Arm([] { ArmTool(10, FirstSeg); })};
  for (int i = 0; i < 8; ++i) script.push_back(OnMiddle(i));
  RunClickScript(script);
  ASSERT_EQ(f->objnum, 8 + 2 + 3);
  EXPECT_EQ(f->Edit15->Text(), "Glb Area cm² = 12.90320");
  const int32_t mark = f->areamarkerobj;
  ASSERT_EQ(mark, 10);  // after the two centroid points
  EXPECT_EQ(objects[mark].type, otArc);
  EXPECT_EQ(objects[mark].xc, (36000 + 79200) / 2);
  EXPECT_EQ(objects[mark].r, 1500);
  EXPECT_EQ(objects[mark + 1].type, otLine);
  // A third polygon moves the same mark.
  RunClickScript({OnMiddle(4), OnMiddle(5), OnMiddle(6), OnMiddle(7).Objects(14)});
  EXPECT_EQ(f->areamarkerobj, mark);
  EXPECT_EQ(objects[mark].xc, RoundHalfAway((36000.0 + 2 * 79200.0) / 3));
  // Once the slots no longer hold the mark, a new one is appended.
  objects[mark + 1].x1 += 1;
  RunClickScript({OnMiddle(4), OnMiddle(5), OnMiddle(6), OnMiddle(7).Objects(18)});
  EXPECT_EQ(f->areamarkerobj, 15);
}

TEST_F(AreaToolTest, ZeroAreaShowsZeroWithoutCentroidOrMark) {
  PutDrawing({LineRec(10000, 10000, 20000, 10000), LineRec(20000, 10000, 30000, 10000),
              LineRec(30000, 10000, 10000, 10000), LineRec(10000, 30000, 30000, 30000)});
  RunClickScript({Arm([] { ArmTool(10, FirstSeg); }), Click(UnitsToClientX(15000), UnitsToClientY(10000)),
                  Click(UnitsToClientX(25000), UnitsToClientY(10000))});
  // The third line lies on the first two: pick it by its own index.
  f->nearobj = 2;
  f->neardist = 0;
  f->MseDwnClkEventfunc(UnitsToClientX(25000), UnitsToClientY(10000));
  EXPECT_EQ(f->objnum, 4);
  EXPECT_EQ(f->Edit12->Text(), "Loc Area cm² = 0.00000");
  EXPECT_EQ(f->Edit13->Text(), "");
  EXPECT_EQ(f->areatotal, 0.0);
  EXPECT_EQ(f->areasegcount, 0);
}

TEST_F(AreaToolTest, CurvesBecomeChordsAndTooManySegmentsAreRefused) {
  const int c = PixelToUnits(200), r = PixelToUnits(50);
  std::vector<ObjectRecord> recs = {ArcRec(c, c, r, 0, 648000)};  // half circle, 12 chords
  recs.push_back(LineRec(recs[0].x2, recs[0].y2, recs[0].x1, recs[0].y1));
  ObjectRecord wide = ParabolaRec(0, 150000, 100000, 140000, 200000, 150000);
  recs.push_back(wide);
  PutDrawing(recs);
  f->parabolaexportdeltax = 100;
  RunClickScript({
      Arm([] { ArmTool(10, FirstSeg); }),
      Click(200, 250).Objects(3 + 12),
      Click(200, 250).Objects(3 + 24).Then([this] { EXPECT_EQ(f->areasegcount, 24); }),
      Click(180, 200).Objects(3 + 1).TipText(FirstSeg),  // closed: chords gone, the point added
  });
  EXPECT_EQ(objects[3].type, otPoint);
  // The half disc of radius 2.5 cm by its 15-degree chords.
  EXPECT_NEAR(f->areatotal, 12 * 0.5 * 2.5 * 2.5 * std::sin(3.14159265359 / 12), 1e-3);
  EXPECT_NEAR(objects[3].x1, c, 2);
  // 2000 chords of the wide parabola: refused with a message, nothing appended.
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Click(UnitsToClientX(100000), UnitsToClientY(140000)).Objects(4).Boxes(1)});
  EXPECT_EQ(f->areasegcount, 0);
}

}  // namespace
