// Erase, copy, move, break, the window forms, mirror, rotate, scale, protrude and the
// attribute commands driven by clicks, with the numbers of the acceptance scenarios.
#include <algorithm>

#include "EditTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace {

// Window() sets only the flag. With it set, two clicks give opposite corners of a selection
// window, where a single click would otherwise pick one object.
class EditCommandsTest : public EditTest {
 protected:
  void Window() { f->winchk = true; }
};

// Erasing object 0 moves the later objects down one index, and dropping its rout element moves the
// later elements down too. Both directions of the link, routed and routindex, have to follow.
TEST_F(EditCommandsTest, EraseKeepsRoutLinksConsistent) {
  PutDrawing({PixLine(100, 100, 200, 100), PixLine(100, 200, 200, 200), PixLine(100, 300, 200, 300)});
  RouteAsIs(0);
  RouteAsIs(2);
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::eraseseg, 125); }),
                  Click(150, 100).Objects(2).Routs(1).Undos(1).Tip(125)});
  // The line at 200 is now object 0 and the line at 300 is object 1. The latter's rout element
  // went from index 1 to 0.
  EXPECT_EQ(objects[0].y1, U(200));
  EXPECT_EQ(routed[0], 0);
  EXPECT_EQ(routed[1], 1);
  EXPECT_EQ(routindex[1], 0);
  EXPECT_TRUE(SameRecord(routs[0], objects[1]));
}

// With duplicate off the copy command is a move: picking appends a copy, so there are two objects
// for a while, and the final click removes the source.
TEST_F(EditCommandsTest, MoveThenRepeatThenDisarm) {
  PutDrawing({PixLine(100, 100, 200, 100)});
  f->duplicate = false;
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::copyseg, 141); }),
      Click(150, 100).Tip(42).Objects(2),
      Click(100, 100).Tip(45),
      Move(100, 300),
      Click(100, 300).Tip(46).Objects(1).Undos(1).Then([] {
        // The displacement is 200 pixels down, from 28346 to 85039, which is 56693 units; x does
        // not change.
        EXPECT_EQ(objects[0].x1, 28346);
        EXPECT_EQ(objects[0].y1, 85039);
        EXPECT_EQ(objects[0].x2, 56693);
        EXPECT_EQ(objects[0].y2, 85039);
      }),
      Key(VK_F9).Objects(1).Undos(2).Then([] { EXPECT_EQ(objects[0].y1, 141732); }),
      Arm([] { ArmCommand(&TForm_Zentova::drawpoint, 182); }),
      Click(500, 500).Objects(2),
      Answer(IDOK),
      Key(VK_F9).Beeps(1).Boxes(1).Objects(2),
  });
  EXPECT_EQ(Fakes().messages->boxes.back().text, MessageTable[416]);
}

// The source is a keep-out line in both passes. Its copy stays keep-out only while the keepout
// switch is on; otherwise it gets the current depth of cut, and the source keeps its own depth.
TEST_F(EditCommandsTest, CopyOfKeepOutTakesTheDepthOfCut) {
  ObjectRecord k = PixLine(100, 100, 200, 100);
  k.depth = KeepOutDepth;
  for (bool keepout : {false, true}) {
    PutDrawing({k});
    f->keepout = keepout;
    RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 141); }), Click(150, 100), Click(100, 100),
                    Click(110, 120).Objects(2)});
    EXPECT_EQ(objects[1].depth, keepout ? KeepOutDepth : f->depthofcut);
    EXPECT_EQ(objects[1].x1, U(100) + U(110) - U(100));
    EXPECT_EQ(objects[0].depth, KeepOutDepth);
  }
}

// The first click picks the object to break and the second picks the cutter. The command stays
// armed after each break or refusal, so only the first script arms it.
TEST_F(EditCommandsTest, BreakByType) {
  // A routed line broken by a crossing line keeps its index and ends at the crossing.
  PutDrawing({PixLine(100, 200, 300, 200), PixLine(200, 100, 200, 300)});
  RouteAsIs(0);
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::breakseg, 145); }), Click(150, 200).Tip(47),
                  Click(200, 150).Tip(51).Objects(3).Routs(0).Undos(1)});
  // The lines cross at pixel (200, 200), which is 56693 units. Object 0 is shortened to that point
  // and the rest of the line is appended as object 2.
  EXPECT_EQ(objects[0].x2, 56693);
  EXPECT_EQ(objects[0].y2, 56693);
  EXPECT_TRUE(SameRecord(objects[2], PixLine(200, 200, 300, 200)));
  // The rout element described the whole line, so the break removes it and clears the links on
  // both sides.
  EXPECT_EQ(routed[0], 0);
  EXPECT_EQ(routindex[0], -1);

  // A crossing at the line's second end: nothing changes, no undo level.
  PutDrawing({PixLine(100, 200, 200, 200), PixLine(200, 100, 200, 300)});
  // PutDrawing replaces the objects but the break command is still armed, so this goes straight to
  // the two clicks.
  RunClickScript({Click(150, 200), Click(200, 150).Objects(2).Undos(0)});
  EXPECT_EQ(objects[0].x2, U(200));

  // A point as the cutter: nothing is split, one undo level all the same.
  PutDrawing({PixLine(100, 200, 300, 200), PointRec(U(200), U(250))});
  RunClickScript({Click(150, 200), Click(200, 250).Objects(2).Undos(1)});

  // An arc split by a line: two arcs at the end, the arc's record gone.
  PutDrawing({ArcRec(U(200), U(200), U(100), 0, 648000), PixLine(200, 250, 200, 350)});
  // The half circle runs from (300, 200) through (200, 300) to (100, 200), and the vertical line
  // cuts it at (200, 300). Both parts are appended and the old arc is removed, which moves the
  // line from index 1 to 0.
  RunClickScript({Click(300, 200).Tip(48), Click(200, 330).Objects(3).Undos(1)});
  EXPECT_EQ(objects[0].type, otLine);
  EXPECT_EQ(objects[1].type, otArc);
  EXPECT_EQ(objects[2].type, otArc);
  // The first part ends where the line cuts the arc.
  EXPECT_EQ(objects[1].x2, U(200));
  EXPECT_EQ(objects[1].y2, U(300));

  // An arc whose crossing lies within 10 units of its end is refused.
  PutDrawing({ArcRec(U(200), U(200), U(100), 0, 648000), PixLine(300, 150, 300, 250)});
  // The cutter meets the arc at (300, 200), which is exactly its start, so one of the two parts
  // would have no length.
  RunClickScript({Click(200, 300), Click(300, 240).Objects(2).Undos(0).Tip(51)});
}

TEST_F(EditCommandsTest, WindowEraseTakesEndPointsOnly) {
  // The window spans 100 to 200. The long line goes although only its end at 120 is inside. The
  // arc stays although its centre is inside, because its ends lie at x = 250 and x = 50.
  PutDrawing({PixLine(120, 120, 400, 400), ArcRec(U(150), U(150), U(100), 0, 648000), PointRec(U(130), U(130))});
  Window();
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::eraseseg, 124); }), Click(100, 100).Tip(67),
                  Click(200, 200).Tip(72).Objects(1).Undos(1)});
  EXPECT_EQ(objects[0].type, otArc);
}

// The line, the point and the circle lie inside the window; the line at 400 does not. The rout
// order is reversed, object 3 first and then object 0, so that object and rout indices differ and
// a mix-up of the two would show.
TEST_F(EditCommandsTest, WindowCopyAndMoveWithRepeat) {
  for (bool duplicate : {true, false}) {
    SCOPED_TRACE(duplicate);
    PutDrawing({PixLine(110, 110, 150, 110), PointRec(U(120), U(130)), ArcRec(U(140), U(140), U(5), 0, 1296000),
                PixLine(400, 400, 450, 450)});
    RouteAsIs(3);
    RouteAsIs(0);
    f->duplicate = duplicate;
    Window();
    const int dx = U(300) - U(100);
    // The second corner already appends the three copies, 4 + 3 = 7. With duplicate off the final
    // click removes the three sources and the rout element of the first, leaving 4 objects and 1
    // element.
    RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 141); }), Click(100, 100).Tip(66),
                    Click(200, 200).Tip(76).Objects(7), Click(100, 100).Tip(44), Move(250, 100),
                    Click(300, 100).Tip(77).Objects(duplicate ? 7 : 4).Routs(duplicate ? 2 : 1).Undos(1)});
    // With duplicate off the line at 400 moves down to index 0, so the results start at 1 instead
    // of 4.
    const int first = duplicate ? 4 : 1;
    EXPECT_EQ(objects[first].x1, U(110) + dx);
    EXPECT_EQ(objects[first + 2].xc, U(140) + dx);
    for (int i = 0; i < f->objnum; ++i) EXPECT_EQ(lastresult[i], i >= first ? 1 : 0) << i;
    int marked = 0;  // only the level this paste pushed holds marks
    for (int k = 0; k < 10; ++k)
      marked += !undoblank[k] && std::count(undolastresult[k], undolastresult[k] + MaxObjects, 1) > 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(routindex[0], duplicate ? 1 : 0);  // the line at 400 keeps its rout element
    RunClickScript({Key(VK_F9).Objects(duplicate ? 10 : 4)});
    // The repeat starts from the last results, so the newest three objects are two displacements
    // away from the sources, whether they are new copies or the same objects moved on.
    EXPECT_EQ(objects[f->objnum - 3].x1, U(110) + 2 * dx);
    for (int i = 0; i < f->objnum; ++i) EXPECT_EQ(lastresult[i], i >= f->objnum - 3 ? 1 : 0) << i;
  }
}

TEST_F(EditCommandsTest, WindowCopyWithoutRoomAppendsNothing) {
  // Two slots are left free while the window holds three lines, so the copy has to be refused as a
  // whole rather than filled up to the limit.
  std::vector<ObjectRecord> recs(MaxObjects - 2, PixLine(600, 600, 610, 600));
  recs[0] = PixLine(110, 110, 150, 110);
  recs[1] = PixLine(120, 120, 150, 120);
  recs[2] = PixLine(130, 130, 150, 130);
  PutDrawing(recs);
  Window();
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 141); }), Click(100, 100), Answer(IDOK),
                  Click(200, 200).Objects(MaxObjects - 2).Boxes(1).Undos(0).Tip(66).Then([this] {
                    // The first corner is kept, so the user can click another second corner
                    // without starting the window again.
                    EXPECT_TRUE(f->winoriset);
                    EXPECT_FALSE(f->copysegsel);
                  })});
}

TEST_F(EditCommandsTest, MirrorAndRotate) {
  // Mirror of a line about a horizontal line, duplicate on.
  PutDrawing({PixLine(100, 100, 200, 150), PixLine(50, 200, 60, 200)});
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::mirrorseg, 144); }), Click(150, 125).Tip(54),
                  Click(55, 200).Tip(61).Objects(3).Undos(1)});
  // Reflection about y = 200 takes 100 to 300 and 150 to 250.
  EXPECT_EQ(objects[2].y1, 2 * U(200) - U(100));
  EXPECT_EQ(objects[2].y2, 2 * U(200) - U(150));

  // Clicked rotation by a quarter turn about (100, 100), duplicate off; F9 turns again.
  PutDrawing({PixLine(200, 100, 300, 100)});
  f->duplicate = false;
  f->inputrot = false;
  // ArmCommand only sets a flag. The mirror command has to be cleared by hand, or both would be
  // armed.
  f->mirrorseg = false;
  // The clicks are, in order: the object, the centre, the initial direction and the final
  // direction. From (200, 100) to (100, 200) about (100, 100) is a turn of 90 degrees.
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::rotateseg, 146); }), Click(250, 100).Tip(164).Objects(2),
                  Click(100, 100).Tip(555), Click(200, 100).Tip(45), Move(100, 150),
                  Click(100, 200).Tip(60).Objects(1).Undos(1)});
  // The end at 200, 100 pixels right of the centre, now lies 100 pixels below it, and the end at
  // 300 lies 200 below.
  EXPECT_EQ(objects[0].x1, U(100));
  EXPECT_EQ(objects[0].y1, U(200));
  EXPECT_EQ(objects[0].y2, U(300));
  EXPECT_DOUBLE_EQ(f->paramfactor, 90);
  RunClickScript({Key(VK_F9).Objects(1)});
  // After the second quarter turn the line points left, so its far end is 200 pixels left of the
  // centre, at the centre's height.
  EXPECT_EQ(objects[0].x2, U(100) - (U(300) - U(100)));
  EXPECT_EQ(objects[0].y2, U(100));
}

// When the last click finds no point, the rotation must stay pending: the tip is unchanged, no
// undo level is pushed and the flags still allow another click to finish it.
TEST_F(EditCommandsTest, ClickedRotationWithoutPointWaits) {
  PutDrawing({PixLine(200, 100, 300, 100)});
  f->inputrot = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::rotateseg, 146); }), Click(250, 100), Click(100, 100),
                  Click(200, 100).Tip(45)});
  SnapWithoutKinds();
  RunClickScript({Click(500, 500).Tip(45).Undos(0).Objects(2)});
  EXPECT_TRUE(f->pasteseg);
  EXPECT_TRUE(f->mirrorsegsel);
}

TEST_F(EditCommandsTest, MirrorWithDuplicateOffKeepsASourceWithoutImage) {
  // A degenerate arc (radius 0, its ends on either side of the centre): its middle point
  // is the centre, the three mirrored points lie on a line and no arc goes through them.
  ObjectRecord arc = blankrecord;
  arc.type = otArc;
  arc.xc = U(100), arc.yc = U(100), arc.r = 0, arc.ti = 0, arc.tf = 648000;
  arc.x1 = U(100) - 50, arc.y1 = U(100), arc.x2 = U(100) + 50, arc.y2 = U(100);
  PutDrawing({arc, PixLine(50, 200, 60, 200)});
  // Duplicate off would normally remove the source. As no mirrored arc can be built, the source
  // has to survive and the attempted copy has to go, which leaves the count at two.
  f->duplicate = false;
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::mirrorseg, 144); }), Click(100, 100).Tip(54),
                  Click(55, 200).Tip(61).Objects(2).Boxes(1).Undos(1)});
  EXPECT_TRUE(SameRecord(objects[0], arc));
}

TEST_F(EditCommandsTest, ScaleAboutTheOrigin) {
  PutDrawing({PointRec(1000, 1000)});
  RouteAsIs(0);
  // The factor is a percentage, so 200 takes the point from 1000 to 2000.
  f->paramfactor = 200;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::scalesel, 161); }), Click(UnitsToClientX(1000), UnitsToClientY(1000))
                                                                               .Objects(2)
                                                                               .Undos(1)});
  EXPECT_EQ(objects[1].x1, 2000);
  f->duplicate = false;
  f->paramfactor = 100;
  // At 100 percent the copy falls on its source, which is then removed with its rout element. The
  // earlier copy at 2000 moves down to index 0, and the new one at 1000 is object 1.
  RunClickScript({Click(UnitsToClientX(1000), UnitsToClientY(1000)).Objects(2).Routs(0)});
  EXPECT_EQ(objects[1].x1, 1000);
  // About the user's origin in every frame: a point typed at (1, 2) cm goes to (2, 4).
  f->duplicate = true;
  f->paramfactor = 200;
  const double cm = Conv->machineunitspercm;
  for (int32_t origin = 0; origin <= 4; ++origin) {
    for (const bool lefthanded : {true, false}) {
      SCOPED_TRACE(testing::Message() << "origin " << origin << " lefthanded " << lefthanded);
      f->workspaceorigin = origin, f->lefthanded = lefthanded;
      const int32_t x = RoundHalfAway(f->usertoaxisxdfunc(1) * cm), y = RoundHalfAway(f->usertoaxisydfunc(2) * cm);
      PutDrawing({PointRec(x, y)});
      RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::scalesel, 161); }),
                      Click(UnitsToClientX(x), UnitsToClientY(y)).Objects(2)});
      // The tolerance is two machine units in cm. Rounding the typed point can cost half a unit,
      // doubling makes that one, and rounding the result can add another half: 1.5 at most.
      EXPECT_NEAR(f->axistouserxdfunc(objects[1].x1 / cm), 2, 2 / cm);
      EXPECT_NEAR(f->axistouserydfunc(objects[1].y1 / cm), 4, 2 / cm);
    }
  }
}

TEST_F(EditCommandsTest, ProtrusionRepeatRecurrence) {
  PutDrawing({PixLine(100, 100, 300, 100)});
  // Sets the state in which the command waits for its base point. copysegsel must be false, so
  // that the click after the base point picks the object.
  auto arm = [this](double factor) {
    f->protrusion = f->copyseg = f->drawline = f->oriset = true;
    f->copysegsel = false;
    f->paramfactor = factor;
    f->StaticText4->SetCaption(MessageTable[407]);
  };
  const double k = 0.8;
  const int b = U(200);
  // Scales about B = (200, 200), rounding the two products separately. In pixels at 80 percent,
  // 100 goes to 80 + 200 - 160 = 120 and 300 goes to 280.
  auto S = [&](int v, double kk) { return RoundHalfAway(kk * v) + b - RoundHalfAway(kk * b); };
  RunClickScript({Arm([&] { arm(80); }), Click(200, 200).Tip(405), Click(150, 100).Tip(406).Objects(2).Undos(1)});
  EXPECT_EQ(objects[1].x1, S(U(100), k));
  EXPECT_EQ(objects[1].x2, S(U(300), k));
  // Each factor f is followed by 200 - 10000 / f: 80 gives 75, then 66.67, then 50. Relative to
  // the source the copies measure 0.8, 0.6, 0.4 and 0.2, so the size falls by equal steps.
  const double expected[] = {75, 200 - 10000 / 75.0, 50};
  for (double fa : expected) {
    const ObjectRecord last = objects[f->objnum - 1];
    RunClickScript({Key(VK_F9)});
    EXPECT_NEAR(f->redofactor, fa, 1e-9);
    const double kk = f->redofactor / 100.0;  // the newest copy scales the previous one about B
    EXPECT_EQ(objects[f->objnum - 1].x1, RoundHalfAway(kk * last.x1) + b - RoundHalfAway(kk * b));
  }
  EXPECT_EQ(f->objnum, 5);
  // After 50 the next factor would be 200 - 200 = 0, so the repeat is refused and the drawing
  // keeps its five objects.
  RunClickScript({Answer(IDOK), Key(VK_F9).Objects(5).Boxes(1).Beeps(1)});

  // 100 % is refused at once; 125 % goes on with 120 %.
  for (const auto& c : {std::pair<double, double>{100, -1}, {125, 120}}) {
    PutDrawing({PixLine(100, 100, 300, 100)});
    RunClickScript({Arm([&] { arm(c.first); }), Click(200, 200), Click(150, 100).Objects(2)});
    if (c.second < 0) Fakes().messages->Script(IDOK);
    RunClickScript({Key(VK_F9).Objects(c.second < 0 ? 2 : 3)});
    if (c.second > 0) {
      EXPECT_NEAR(f->redofactor, c.second, 1e-9);
    }
  }
}

TEST_F(EditCommandsTest, AttributesAndRoutErase) {
  PutDrawing({PixLine(100, 100, 200, 100), PointRec(U(150), U(200)), PixLine(100, 300, 200, 300)});
  RouteAsIs(0);
  RouteAsIs(2);
  f->keepout = true;
  f->tapnumber = 5;
  f->drilldiameter = 0.5;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::modify, 183); }), Click(150, 100).Tip(188).Beeps(1),
                  Click(150, 200).Beeps(2)});
  EXPECT_EQ(objects[0].depth, f->depthofcut);  // a routed object never becomes keep-out
  // The drill diameter reaches the rout element of the clicked object as its tool diameter.
  EXPECT_EQ(routs[0].tooldiameter, 0.5);
  EXPECT_EQ(objects[1].depth, KeepOutDepth);
  EXPECT_EQ(objects[1].tap, 5);
  f->modify = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::eraserout, 170); }), Click(150, 100).Tip(189).Routs(1).Objects(3)});
  // Only the rout element goes and the three objects stay. The element of object 2 moves from
  // index 1 to 0.
  EXPECT_EQ(routindex[2], 0);
  EXPECT_EQ(routed[0], 0);
}

}  // namespace

namespace {

TEST_F(EditCommandsTest, WindowFormsOfAttributesAndRoutErase) {
  std::vector<ObjectRecord> recs;
  // The lines run from x = 110 to 157, so the window from 100 to 200 holds all ten.
  for (int k = 0; k < 10; ++k) recs.push_back(PixLine(110 + 5 * k, 110, 112 + 5 * k, 150));
  PutDrawing(recs);
  for (int k = 0; k < 10; ++k) RouteAsIs(k);
  Window();
  // One window changes all ten lines under a single undo level.
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::modify, 172); }), Click(100, 100).Tip(172),
                  Click(200, 200).Tip(171).Beeps(3).Undos(1)});
  EXPECT_EQ(routs[9].depth, f->depthofcut);
  f->modify = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::eraserout, 174); }), Click(100, 100).Tip(174),
                  Click(200, 200).Tip(173).Routs(0).Objects(10)});
  for (int k = 0; k < 10; ++k) EXPECT_EQ(routindex[k], -1);
}

TEST_F(EditCommandsTest, BreakInWindowModeSwitchesToSegment) {
  PutDrawing({PixLine(100, 200, 300, 200)});
  Window();
  // Window() leaves the menu items alone, so their checks are set here to let the test see both of
  // them change.
  f->Window1->SetChecked(true);
  f->Segment1->SetChecked(false);
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::breakseg, 145); }), Click(150, 200)});
  EXPECT_FALSE(f->winchk);
  EXPECT_TRUE(f->breaksegsel);  // the same click also picked the object to break
  EXPECT_TRUE(f->Segment1->Checked());
  EXPECT_FALSE(f->Window1->Checked());
}

}  // namespace

TEST_F(EditCommandsTest, ClickedRotationAfterATypedOneStartsFromItsCentre) {
  // A typed angle turns in the click that places the centre; a clicked rotation after it
  // must again take three clicks (centre, initial and final direction).
  PutDrawing({PixLine(400, 400, 450, 400), PixLine(200, 100, 300, 100)});
  f->duplicate = false;
  f->inputrot = true;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::rotateseg, 146); }), Click(425, 400).Tip(52).Objects(3),
                  Arm([this] {
                    // Enters the angle directly in the main window's fields, without going through
                    // the input form.
                    f->paramfactor = 90;
                    f->inputrotenter = true;
                  }),
                  Click(400, 400).Tip(60).Objects(2).Undos(1)});
  f->inputrot = false;
  Window();
  // The rotation is still armed. The window takes only the line at y = 100, because the line
  // turned before now runs from (400, 400) to (400, 450).
  RunClickScript({Click(150, 50).Tip(69), Click(350, 150).Tip(164).Objects(3), Click(100, 100).Tip(555),
                  Click(200, 100).Tip(44), Move(100, 150), Click(100, 200).Tip(58).Objects(2).Undos(1)});
  // The source at index 0 is removed, so the line turned first becomes object 0 and the new result
  // object 1.
  EXPECT_EQ(objects[1].x1, U(100));
  EXPECT_EQ(objects[1].y1, U(200));
  EXPECT_EQ(objects[1].y2, U(300));
}
