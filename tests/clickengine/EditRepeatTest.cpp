// The repeat of the last transform and the drag previews.
#include "EditTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "input/InputParameter.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"

namespace {

class EditRepeatTest : public EditTest {
 protected:
};

// One source, one placed copy and three repeats make five objects. The placement and each repeat
// push an undo level, which makes four.
TEST_F(EditRepeatTest, ThreeCopiesInARow) {
  PutDrawing({LineRec(U(100), U(100), U(200), U(100))});
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 142); }), Click(150, 100), Click(100, 100),
                  Click(120, 100).Objects(2), Key(VK_F9), Key(VK_F9), Key(VK_F9).Objects(5).Undos(4)});
  const int d = U(120) - U(100);
  // Each repeat starts from the newest copy, so the steps add up: in pixels the copies begin at
  // 120, 140, 160 and 180.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(objects[i].x1, U(100) + i * d) << i;
  for (int i = 1; i < 5; ++i) EXPECT_EQ(routed[i], 0);
}

TEST_F(EditRepeatTest, CircleTurnedOffCentre) {
  PutDrawing({ArcRec(U(300), U(100), U(20), 0, 1296000)});
  f->inputrot = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::rotateseg, 147); }), Click(320, 100), Click(200, 100),
                  Click(300, 100), Click(200, 200).Objects(2), Key(VK_F9).Objects(3)});
  const ObjectRecord& c = objects[2];
  // The centre starts 100 pixels right of the pivot at (200, 100). The first quarter turn takes it
  // to (200, 200), the repeat to (100, 100).
  EXPECT_EQ(c.xc, U(200) - (U(300) - U(200)));
  EXPECT_EQ(c.yc, U(100));
  EXPECT_EQ(c.r, U(20));
  // A full circle keeps its angles at 0 and 1296000; adding the turn to them would change the
  // record without changing the shape.
  EXPECT_EQ(c.ti, 0);
  EXPECT_EQ(c.tf, 1296000);
  // Only the newest copy carries the mark of the last result.
  EXPECT_EQ(lastresult[2], 1);
  EXPECT_EQ(lastresult[1], 0);
}

TEST_F(EditRepeatTest, UndoneToEmptyRefusesInsteadOfReadingBeforeTheStores) {
  PutDrawing({LineRec(U(100), U(100), U(200), U(100))});
  f->duplicate = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 142); }), Click(150, 100), Click(100, 100),
                  Click(120, 100).Objects(1)});
  f->objnum = 0;  // as an undo back to the empty drawing leaves it, flags still set
  RunClickScript({Answer(IDOK), Key(VK_F9).Objects(0).Beeps(1).Boxes(1)});
  f->objnum = 1;
  // The refusal must not drop the repeat, so that it works again once the object is back.
  EXPECT_TRUE(f->redopasteseg);
  RunClickScript({Key(VK_F9).Objects(1)});  // the move goes on with its one object
  // The move and its repeat are 20 pixels each, so the line starts at 140.
  EXPECT_EQ(objects[0].x1, U(100) + 2 * (U(120) - U(100)));
}

// The preview moves the copy that the picking click appended. The final click measures from the
// base point again: 140, not 20 more on top of the previewed position.
TEST_F(EditRepeatTest, CopyPreviewFollowsThePointer) {
  PutDrawing({LineRec(U(100), U(100), U(200), U(100))});
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 142); }), Click(150, 100), Click(100, 100),
                  Move(120, 100).Then([this] {
                    EXPECT_EQ(objects[1].x1, U(120));
                    EXPECT_EQ(f->dragx, U(120));
                    EXPECT_TRUE(selected[1]);
                  }),
                  Click(140, 100).Objects(2).Then([] { EXPECT_EQ(objects[1].x1, U(140)); })});
}

TEST_F(EditRepeatTest, RotatePreviewTurnsAParabolaIntoARotatedOne) {
  PutDrawing({ParabolaRec(U(200), U(100), U(220), U(80), U(240), U(100))});
  f->inputrot = false;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::rotateseg, 147); }), Click(220, 80), Click(100, 100),
                  Click(200, 100), Move(100, 100).Then([this] {
                    // Pointer on the centre: angle 0, the copy reframed but not turned.
                    EXPECT_EQ(objects[1].type, otRotatedParabola);
                    EXPECT_EQ(objects[1].r, 0);
                    EXPECT_EQ(f->previewangle, 0);
                  }),
                  Move(100, 200).Then([this] {
                    EXPECT_EQ(objects[1].type, otRotatedParabola);
                    // 90 degrees in units of 1/3600 degree is 324000. Adding the click's turn to
                    // the preview's would give 648000.
                    EXPECT_EQ(objects[1].r, 324000);
                    EXPECT_EQ(f->previewangle, 90);
                  }),
                  Click(100, 200).Objects(2).Then([] {
                    // The placement starts again from the source: one quarter turn in all.
                    EXPECT_EQ(objects[1].r, 324000);
                  })});
}

}  // namespace

namespace {

// With inputtrans on, picking the object opens the input form, and its button places the copy in
// place of the two clicks for base and target.
TEST_F(EditRepeatTest, TypedTranslationMovesByExactlyTheEnteredDistance) {
  PutDrawing({LineRec(U(100), U(100), U(200), U(100))});
  f->inputtrans = true;
  RunClickScript({Arm([] { ArmCommand(&TForm_Zentova::copyseg, 142); }), Click(150, 100).Tip(41).Objects(2)});
  EXPECT_TRUE(Form_InputParameter->Visible());
  EXPECT_EQ(Form_InputParameter->Label1->Caption(), "X(cm):");
  Form_InputParameter->Edit_X1->SetText("1");
  Form_InputParameter->Edit_X2->SetText("");
  Form_InputParameter->Butn_ContinueClickEvent(Form_InputParameter);
  EXPECT_EQ(f->objnum, 2);
  // One centimetre is 5669 machine units after rounding, so x goes from 28346 to 34015.
  EXPECT_EQ(objects[1].x1, U(100) + 5669);
  EXPECT_EQ(objects[1].y1, U(100));
  EXPECT_EQ(f->StaticText4->Caption(), MessageTable[46]);
}

}  // namespace
