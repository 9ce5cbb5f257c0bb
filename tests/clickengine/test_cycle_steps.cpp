// The lathe cycles and the tab placed by clicks: the direction question, the objects
// appended as drawing and rout, the refusals, and a refused tab ending the click at once.
#include "ClickTestSupport.h"
#include "model/DrawObject.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"
#include "toolpath/Pocket.h"

namespace {

const char* const TabTip = "TIP : 'click the point on the next OBJECT to CREATE the TAB'";

class CycleStepsTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    static_cast<PocketParameters&>(*Form_Pocket) = PocketParameters();
    Form_Pocket->CheckBox1->SetChecked(false);
  }
  void TearDown() override {
    static_cast<PocketParameters&>(*Form_Pocket) = PocketParameters();
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
};

TEST_F(CycleStepsTest, EachClickPlacesACompleteCycle) {
  // Drills and taps work on the axis (pixel row 0 is y 0), the thread at a radius.
  const int sx = PixelToUnits(100), sy = PixelToUnits(200), axis = 0;
  ASSERT_EQ(PixelToUnits(axis), 0);
  const int B = 5669;  // 1.0 cm before the contact point
  struct Case {
    int code;
    int answer;
    int objects;
    int firstx, firsty;
    int row;  // the pixel row clicked
  } cases[] = {
      {11, IDYES, 26, sx + B, 0, axis},       // right to left: the start point lies to the right
      {11, IDNO, 26, sx - B, 0, axis},        // left to right: mirrored about the contact point
      {12, IDYES, 5, sx + B, 0, axis},        // start, contact, tap in, tap out, end
      {13, IDNO, 47, sx, sy + 2835, 200},     // nine passes of infeed 0.4 cm to 3.25 cm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 10 + c.answer);
    PutDrawing({});
    const int undo0 = f->undolevel;
    RunClickScript({Arm([&] { ArmTool(c.code, "TIP"); }), Answer(c.answer),
                    Click(100, c.row).Objects(c.objects).Routs(c.objects).Boxes(1).TipText("TIP")});
    EXPECT_EQ((f->undolevel - undo0 + 10) % 10, 1);
    EXPECT_EQ(objects[0].x1, c.firstx);
    EXPECT_EQ(objects[0].y1, c.firsty);
    for (int i = 0; i < f->objnum; ++i) EXPECT_EQ(routindex[i], i);
    if (c.code == 12) {
      EXPECT_EQ(objects[2].tap, 1000216000);
      EXPECT_EQ(objects[3].tap, -1000216000);
    }
    ResetFakes();
  }
  // The command stays armed: a second click places a second cycle.
  RunClickScript({Answer(IDYES), Click(300, 200).Objects(47 + 47)});
}

// A drill or a tap off the axis is refused with a message before the direction question;
// nothing is made and the command stays armed.
TEST_F(CycleStepsTest, DrillingAndTappingOffTheAxisAreRefused) {
  for (const int code : {11, 12}) {
    SCOPED_TRACE(code);
    PutDrawing({});
    RunClickScript({Arm([&] { ArmTool(code, "TIP"); }), Answer(IDOK),
                    Click(100, 200).Objects(0).Routs(0).Boxes(1).Undos(0).TipText("TIP")});
    EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("works on the axis"));
    ResetFakes();
  }
}

TEST_F(CycleStepsTest, KeepOutAndUncodableCyclesAreRefusedBeforeTheQuestion) {
  PutDrawing({});
  f->keepout = true;
  RunClickScript({Arm([] { ArmTool(11, "TIP"); }), Answer(IDOK), Click(100, 0).Objects(0).Beeps(3).Boxes(1)});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.startsWith("Before making a drilling cycle"));
  f->keepout = false;
  // A 100 cm tap at a pitch of 0.001 mm cannot be written as a rotation code.
  Form_Pocket->TapDepth = 100;
  Form_Pocket->TapPitch = 0.001;
  RunClickScript({Arm([] { ArmTool(12, "TIP"); }), Answer(IDOK), Click(100, 0).Objects(0).Boxes(1).Undos(0)});
  EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("spindle rotation"));
}

TEST_F(CycleStepsTest, TabSplitsTheLineAndARefusedTabEndsTheClickAtOnce) {
  const int y = PixelToUnits(200);
  PutDrawing({LineRec(PixelToUnits(50), y, PixelToUnits(400), y)});
  RouteAsIs(0);
  DrawObject->Undo();  // the routing command's level
  RunClickScript(
      {Arm([] { ArmTool(9, "TIP"); }), Click(200, 200).Objects(3).Routs(0).Beeps(2).Undos(1).TipText(TabTip)});
  EXPECT_EQ(routed[0], 0);
  EXPECT_EQ(objects[2].depth, Form_Pocket->TabDepth);
  EXPECT_EQ(objects[1].x1, PixelToUnits(50));
  EXPECT_EQ(objects[1].x2, objects[2].x1);
  EXPECT_EQ(objects[2].x2, objects[0].x1);
  // The tab circle reaches past the line's end: the message, and the TIP is left as it was.
  f->StaticText4->SetCaption("TIP");
  RunClickScript(
      {Answer(IDOK), Click(UnitsToClientX(objects[0].x2 - 500), 200).Objects(3).Boxes(1).Undos(0).TipText("TIP")});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.startsWith("The Tab could not be created"));
  // Undo takes back the tab alone: the routed line of the step before is there again.
  f->Undo2Click(nullptr);
  EXPECT_EQ(f->objnum, 1);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(routed[0], 1);
  EXPECT_EQ(objects[0].x1, PixelToUnits(50));
}

}  // namespace
