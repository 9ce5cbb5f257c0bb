// The two-corner tools (square or rectangle, ellipse) and their snapped click point; the
// capacity refusals of the click steps on full stores.
#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"

namespace {

// The tools swap between these two prompts as their corners are taken, so the tests read the tip
// to tell which corner a tool is waiting for.
const char* const RectFirst = "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'";
const char* const RectSecond = "TIP : 'click to locate SECOND point of SQUARE/RECTANGLE'";
const char* const EllipseFirst = "TIP : 'click to locate FIRST point of ELLIPSE box'";
const char* const EllipseSecond = "TIP : 'click to locate SECOND point of ELLIPSE box'";

class DraftingToolsTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
  }
  void TearDown() override {
    // The tool is disarmed before the base class tears down, so its code does not outlast the
    // test.
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
};

void ExpectLine(int i, int x1, int y1, int x2, int y2) {
  SCOPED_TRACE(i);
  EXPECT_EQ(objects[i].type, otLine);
  EXPECT_EQ(objects[i].x1, x1);
  EXPECT_EQ(objects[i].y1, y1);
  EXPECT_EQ(objects[i].x2, x2);
  EXPECT_EQ(objects[i].y2, y2);
}

// The first click only sets a marker; the second appends four sides and removes it. Clicking (300,
// 300) before (100, 100) still gives sides that start at the smaller x and y and run round the
// box, each beginning where the last one ended.
TEST_F(DraftingToolsTest, RectangleFromEitherDiagonalAndCoincidingCorners) {
  RunClickScript({
      Arm([] { ArmTool(6, RectFirst); }),
      Click(300, 300).TipText(RectSecond).Objects(0).Then([this] { EXPECT_GE(f->markerpoints[0], 0); }),
      Click(100, 100).TipText(RectFirst).Objects(4).Undos(1).Then([this] { EXPECT_LT(f->markerpoints[0], 0); }),
  });
  ExpectLine(0, 28346, 28346, 85039, 28346);
  ExpectLine(1, 85039, 28346, 85039, 85039);
  ExpectLine(2, 85039, 85039, 28346, 85039);
  ExpectLine(3, 28346, 85039, 28346, 28346);
  f->keepout = true;
  // Corners (100, 100) and (100, 300) share their x, so the box has no width: one message, no undo
  // level, and the tool is back at its first corner. One pixel each way, from 400 to 401, is
  // already enough for a rectangle.
  RunClickScript({Click(100, 100), Answer(IDOK), Click(100, 300).Objects(4).Boxes(1).TipText(RectFirst).Undos(0),
                  Click(400, 400), Click(401, 401).Objects(8)});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("coincide"));
  EXPECT_DOUBLE_EQ(objects[4].depth, KeepOutDepth);
}

TEST_F(DraftingToolsTest, EllipseSizesAndChain) {
  f->parabolaexportdeltax = 1000;
  ArmTool(5, EllipseFirst);
  // Both sides must exceed 10 units: 11 by 11 is made, while 10 on either axis is refused however
  // long the other is. The negative dx puts the first corner to the right of the second.
  struct Case {
    int dx, dy;
    bool made;
  } cases[] = {{11, 11, true}, {10, 500, false}, {500, 10, false}, {-4000, 2500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    const int32_t before = f->objnum;
    // 127 pixels are exactly 36000 units: the corners are placed in units.
    RunClickScript({Click(127, 127)});
    // The pending first corner waits in the record just past the last object. Overwriting it there
    // gives box sides in single units, which whole pixels of about 283 units could not.
    objects[f->objnum].x1 = 36000 - c.dx, objects[f->objnum].y1 = 36000 - c.dy;
    if (!c.made) RunClickScript({Answer(IDOK)});
    RunClickScript({Click(127, 127).TipText(EllipseFirst)});
    // Each half of the ellipse takes the width divided by the step of 1000, rounded up: 11 units
    // give 2 lines in all, 4000 give 8.
    const int w = std::abs(c.dx), lines = c.made ? 2 * ((w + 999) / 1000) : 0;
    EXPECT_EQ(f->objnum - before, lines);
    for (int i = before; i < f->objnum; ++i) {
      // The last line is compared with the first, so the chain has to close without a gap.
      const ObjectRecord& next = objects[i + 1 < f->objnum ? i + 1 : before];
      EXPECT_EQ(objects[i].x2, next.x1);
      EXPECT_EQ(objects[i].y2, next.y1);
    }
  }
}

TEST_F(DraftingToolsTest, WizardClickPointSnapsToTheNearestObjectHoweverFar) {
  auto U = [](int px) { return PixelToUnits(px); };
  PutDrawing({LineRec(U(100), U(100), U(120), U(100)), LineRec(U(300), U(300), U(300), U(320))});
  f->snapon = true;
  f->snapgrid = false;
  f->snapendpoint = true;
  // The click at (60, 60) goes to (100, 100), some 57 pixels away. The one at (330, 340) is 50
  // pixels from (300, 300) but about 36 from (300, 320), so it takes the latter.
  f->snapmidpoint = f->snapnearest = f->snapintersection = false;
  // The first end is taken without a distance test; the second end only when nearer.
  RunClickScript({Arm([] { ArmTool(6, RectFirst); }), Click(60, 60), Click(330, 340).Objects(6)});
  ExpectLine(2, U(100), U(100), U(300), U(100));
  ExpectLine(3, U(300), U(100), U(300), U(320));
  // Only the centre kind on: no candidate of a line, the plain click.
  f->snapendpoint = false;
  f->snapcenter = true;
  RunClickScript({Click(60, 60), Click(330, 340).Objects(10)});
  ExpectLine(6, U(60), U(60), U(330), U(60));
}

TEST_F(DraftingToolsTest, FullStoresRefuseWholeClicks) {
  // Three free records are one short of a rectangle's four sides, so none is appended and the
  // second corner stays pending. The line chain then fills the three, and its next segment is
  // refused.
  std::vector<ObjectRecord> recs(MaxObjects - 3, LineRec(1, 1, 2, 2));
  PutDrawing(recs);
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({
      Arm([] { ArmTool(6, RectFirst); }),
      Click(100, 100),
      Click(300, 300).Objects(MaxObjects - 3).Undos(0).TipText(RectSecond),
      Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }),
      Click(100, 100),
      Click(200, 100).Objects(MaxObjects - 2),
      Click(300, 100).Objects(MaxObjects - 1),
      Click(400, 100).Objects(MaxObjects),
      Click(400, 200).Objects(MaxObjects),
  });
  // The chain's flag and anchor are cleared by hand, so that the next click is the circle's
  // centre.
  f->drawline = false;
  f->oriset = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::drawcircle, 187); }), Click(100, 100),
                  Click(200, 100).Objects(MaxObjects), Arm([] { ArmCommand(&TForm_Zentova::drawpoint, 182); }),
                  Click(100, 100).Objects(MaxObjects)});
}

TEST_F(DraftingToolsTest, ToolsThatDoNotFitLeaveTheirStepAsItWas) {
  // Room for 20 more objects: an ellipse of 2 x 40 lines does not fit.
  std::vector<ObjectRecord> recs(MaxObjects - 20, LineRec(1, 1, 2, 2));
  PutDrawing(recs);
  Fakes().messages->okBoxesAnswerThemselves = true;
  f->parabolaexportdeltax = 1000;
  // The box is 141 pixels wide, or 39969 units, which makes 40 lines for each half against 20 free
  // records. After the refusal the first corner and its marker remain, so another second corner
  // can be clicked.
  RunClickScript({
      Arm([] { ArmTool(5, EllipseFirst); }),
      Click(100, 100),
      Click(100 + 40000 / 283, 300).Objects(MaxObjects - 20).Undos(0).TipText(EllipseSecond).Then([this] {
        EXPECT_TRUE(f->offsetchain.toolstep);
        EXPECT_GE(f->markerpoints[0], 0);
      }),
  });
  // The fillet needs room for its worst case of temporaries.
  recs.resize(MaxObjects - 5);
  recs[0] = LineRec(PixelToUnits(100), PixelToUnits(100), PixelToUnits(300), PixelToUnits(100));
  recs[1] = LineRec(PixelToUnits(300), PixelToUnits(100), PixelToUnits(300), PixelToUnits(300));
  PutDrawing(recs);
  f->filletradius = 1.0;
  // Five free records are too few although a finished fillet adds a single arc. The refusal comes
  // before trimming, so the first line still ends at the corner.
  RunClickScript({Arm([] { ArmTool(4, "fillet"); }), Click(280, 106).Objects(MaxObjects - 5).Undos(0)});
  EXPECT_EQ(objects[0].x2, PixelToUnits(300));
}

}  // namespace
