// Free clicks: line chains, circles, arcs, parabolas and points; the frame's fallbacks
// and resets; the focus point.
#include <QFile>

#include "support/ClickScript.h"
#include "ClickTestSupport.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "core/TraceFiles.h"
#include "model/Stores.h"
#include "clickengine/ClickEngine.h"

namespace {

class FreeDrawingTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
  }
};

// The index is added to each failure, since one test may check several lines.
void ExpectLine(int i, int x1, int y1, int x2, int y2) {
  const ObjectRecord& o = objects[i];
  EXPECT_EQ(o.type, otLine) << i;
  EXPECT_EQ(o.x1, x1) << i;
  EXPECT_EQ(o.y1, y1) << i;
  EXPECT_EQ(o.x2, x2) << i;
  EXPECT_EQ(o.y2, y2) << i;
}

// Undo counts run from the start of the script. The repeated click at (200, 100) would make a
// segment without length; it adds no object, undo level or beep, and the chain goes on from there.
// The right click changes the tip but leaves the line command armed.
TEST_F(FreeDrawingTest, LineChainIgnoresADoubleClickAndRightClickStepsBack) {
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }).Tip(184),
      Click(100, 100).Tip(2).Objects(0),
      Click(200, 100).Objects(1).Undos(1),
      Click(200, 100).Objects(1).Undos(1).Beeps(0),
      Click(200, 200).Objects(2).Undos(2).Tip(2).Routs(0),
      Right().Tip(94).Then([this] { EXPECT_TRUE(f->drawline); }),
  });
  ExpectLine(0, 28346, 28346, 56693, 28346);
  ExpectLine(1, 56693, 28346, 56693, 56693);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(objects[i].tooldiameter, 0.3175);
    EXPECT_DOUBLE_EQ(objects[i].depth, 0.4);
    EXPECT_EQ(objects[i].tap, 0);
  }
}

TEST_F(FreeDrawingTest, ChainSegmentStartsAtThePreviousStoredEnd) {
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }), Click(100, 100), Click(150, 120)});
  // Seven units are about a fortieth of a pixel, so a start worked out again from the clicked
  // pixel would miss the shifted end.
  objects[0].x2 += 7;  // the stored end, not the screen, starts the next segment
  RunClickScript({Click(300, 300).Objects(2)});
  EXPECT_EQ(objects[1].x1, objects[0].x2);
  EXPECT_EQ(objects[1].y1, objects[0].y2);
}

TEST_F(FreeDrawingTest, GridSnapNeedsSnapOn) {
  f->snapgrid = true;
  // With snapgrid set but snapon off, the clicks at 103 and 207 keep their raw pixels.
  f->gridstep = 10;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }), Click(103, 96), Click(207, 104)});
  ExpectLine(0, PixelToUnits(103), PixelToUnits(96), PixelToUnits(207), PixelToUnits(104));
  f->snapon = true;
  RunClickScript({Click(304, 96).Objects(2)});
  // Only the new end is rounded to the 10 pixel grid, (304, 96) becoming (300, 100); the start
  // remains the unsnapped end of the segment before.
  ExpectLine(1, PixelToUnits(207), PixelToUnits(104), PixelToUnits(300), PixelToUnits(100));
}

TEST_F(FreeDrawingTest, CircleRadiusComesFromTheRubberBand) {
  // The closing press comes without a move of its own, so its position (400, 400) does not count.
  // The radius is that of the last move, 260 - 200 = 60 pixels or 17008 units.
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawcircle, 187); }),
      Click(200, 200).Tip(39),
      Move(260, 200),
      Down(400, 400).Objects(1).Tip(40).Undos(1),
  });
  const ObjectRecord& c = objects[0];
  EXPECT_EQ(c.type, otArc);
  EXPECT_EQ(c.xc, 56693);
  EXPECT_EQ(c.yc, 56693);
  EXPECT_EQ(c.r, 17008);
  // The circle is an arc whose two ends meet to the right of the centre: 56693 + 17008 = 73701.
  // Its angles are in 3600ths of a degree, so a full turn is 360 * 3600 = 1296000.
  EXPECT_EQ(c.x1, 73701);
  EXPECT_EQ(c.x2, 73701);
  EXPECT_EQ(c.y1, 56693);
  EXPECT_EQ(c.ti, 0);
  EXPECT_EQ(c.tf, 1296000);
  EXPECT_FALSE(f->oriset);
  // No move since the centre: a radius of one view unit.
  RunClickScript({Click(100, 100), Down(100, 100).Objects(2)});
  EXPECT_EQ(objects[1].r, PixelToUnits(1));
}

TEST_F(FreeDrawingTest, ArcThroughThreePointsAndCollinearRefusal) {
  // The first two points leave markers, which go when the third click makes the arc. The second
  // set of points lies on one row and has no circle through it: one message, and the undo count
  // stays at the 1 of the first arc.
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawarc, 186); }),
      Click(100, 200).Tip(3).Then([this] { EXPECT_GE(f->markerpoints[0], 0); }),
      Click(200, 100).Tip(4).Then([this] { EXPECT_GE(f->markerpoints[2], 0); }),
      Click(300, 200).Tip(5).Objects(1).Undos(1).Then([this] {
        EXPECT_LT(f->markerpoints[0], 0);
        EXPECT_LT(f->markerpoints[2], 0);
        EXPECT_FALSE(f->oriset || f->pt2set);
      }),
      Click(100, 100),
      Click(200, 100),
      Answer(IDOK),
      Click(300, 100).Objects(1).Undos(1).Boxes(1),
  });
  EXPECT_EQ(objects[0].type, otArc);
  EXPECT_EQ(objects[0].xc, PixelToUnits(200));
  // The refused arc leaves nothing behind in the record past the last object.
  EXPECT_EQ(objects[1].type, otFree);
}

TEST_F(FreeDrawingTest, ParabolaStepsAndHorizontalOption) {
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawspline, 190); }),
      Click(100, 300).Tip(62),
      Click(200, 100).Tip(64),
      Click(300, 300).Tip(65).Objects(1).Undos(1),
  });
  EXPECT_EQ(objects[0].type, otParabola);
  f->horizontalparabola = true;
  // Two of these points share x = 300, which an upright parabola could not pass through; the
  // option makes one that lies on its side.
  RunClickScript({Click(300, 100), Click(100, 200), Click(300, 300).Objects(2)});
  EXPECT_EQ(objects[1].type, otRotatedParabola);
  f->tangent2pts = true;
  // The tangent option has its own tips, and the script stops with the second point held and the
  // third still to come.
  RunClickScript({Click(100, 100).Tip(247), Click(300, 100).Tip(26).Then([this] { EXPECT_TRUE(f->pt2set); })});
}

TEST_F(FreeDrawingTest, PointsCarryTheTapAndKeepOut) {
  f->tapnumber = 7;
  f->keepout = true;
  // A point needs one click and no anchor, so each click appends an object with its own undo
  // level. The keep-out setting decides the depth, while the tap number is still copied.
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawpoint, 182); }),
      Click(150, 150).Objects(1).Tip(182).Undos(1),
      Click(160, 150).Objects(2).Undos(2),
  });
  EXPECT_EQ(objects[0].type, otPoint);
  EXPECT_EQ(objects[0].x1, PixelToUnits(150));
  EXPECT_EQ(objects[0].tap, 7);
  EXPECT_DOUBLE_EQ(objects[0].depth, KeepOutDepth);
}

TEST_F(FreeDrawingTest, NoCommandShowsTheMenuTipAndNothingElse) {
  RunClickScript({Click(100, 100).Tip(91).Beeps(0).Boxes(0).Objects(0)});
}

TEST_F(FreeDrawingTest, NothingSelectedBeepsEveryTimeAndHintsOnce) {
  // The hint box is shown only while this flag is false. The first click beeps three times and
  // shows it; the second beeps three more, 6 in all, and the box count stays at 1.
  f->nothingselectedshown = false;
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::eraseseg, 125); }),
      Answer(IDOK),
      Click(400, 400).Beeps(3).Boxes(1).Tip(125),
      Click(410, 400).Beeps(6).Boxes(1).Objects(0),
  });
  EXPECT_EQ(Fakes().messages->boxes[0].caption, MessageTable[538]);
  EXPECT_EQ(Fakes().messages->boxes[0].text, MessageTable[537]);
  // Only pasteseg set counts as armed too.
  f->eraseseg = false;
  f->pasteseg = true;
  RunClickScript({Click(100, 100).Beeps(3)});
}

TEST_F(FreeDrawingTest, EveryClickClearsTheRepeatFlagsAndTheTypedTranslation) {
  // No command is armed here, as tip 91 shows, so the reset does not depend on a drawing step
  // being reached.
  f->redopasteseg = f->redopastewin = f->redorotate = f->redoprotrudeseg = f->redoprotrudewin = true;
  f->inputtransenter = true;
  f->clickx = 5;
  RunClickScript({Click(10, 10).Tip(91)});
  EXPECT_FALSE(f->redopasteseg || f->redopastewin || f->redorotate || f->redoprotrudeseg || f->redoprotrudewin);
  EXPECT_FALSE(f->inputtransenter);
  EXPECT_EQ(f->clickx, -1);
}

TEST_F(FreeDrawingTest, FocusPointIsRecordedNotDrawn) {
  // The line step records the point of a focus-point state and appends nothing, also on
  // the anchor pixel.
  f->drawline = f->oriset = f->copyseg = true;
  f->chaincount = 1;
  f->orix = 200, f->oriy = 200;
  // The pixel at 300 would normally end a segment and the one at 200 would be ignored as a double
  // click; in this state both record the point. The handlers are called directly, with the move
  // before the press.
  for (int x : {300, 200}) {
    f->MseMoved(f, TShiftState(), x, 200);
    clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, 200);
    EXPECT_EQ(f->objnum, 0);
    EXPECT_EQ(f->clicky, PixelToUnits(200));
  }
  EXPECT_GE(f->markerpoints[0], 0);
}

TEST_F(FreeDrawingTest, StateDumpFilesAreAskedOnceAndWritten) {
  const QString dir = QString::fromStdString(::testing::TempDir());
  statedumpon = true;
  dumpfileschosen = false;
  // The answers are used in the order the files are asked for: a path, a cancel, a path, and one
  // in a folder that does not exist. Two clicks still make only four requests, since the choice is
  // kept after the first asking.
  FakeFileDialogs& dialogs = *Fakes().fileDialogs;
  dialogs.ScriptPath(dir + "/escbegin.txt");
  dialogs.ScriptCancel();
  dialogs.ScriptPath(dir + "/trackbegin.txt");
  dialogs.ScriptPath(dir + "/nodir/trackend.txt");  // cannot be created: that dump is lost
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }), Click(100, 100), Click(200, 100)});
  ASSERT_EQ(dialogs.requests.size(), 4u);
  EXPECT_TRUE(QFile::exists(dir + "/escbegin.txt"));
  EXPECT_TRUE(QFile::exists(dir + "/trackbegin.txt"));
  QFile track(dir + "/trackbegin.txt");
  ASSERT_TRUE(track.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(track.readAll());
  EXPECT_TRUE(text.contains("~~~~"));
  // The cancelled and the failed dump do not disturb the drawing: the two clicks still make their
  // line.
  EXPECT_EQ(f->objnum, 1);
  statedumpon = false;
}

}  // namespace
