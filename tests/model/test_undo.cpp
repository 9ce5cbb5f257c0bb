// The undo ring: ten levels, no redo, the oldest snapshot repeated once reached, nothing
// during a merge placement, and exact restores of the whole arrays.
#include <gtest/gtest.h>

#include "core/Zentova1.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "support/ProgramFixture.h"

namespace {

class UndoRing : public ProgramTest {
 protected:
  // A drawing recognisable by its step number k: k lines, a partly written work slot,
  // rout elements, links and last-result marks that all depend on k.
  static void Step(int k) {
    TForm_Zentova* f = Form_Zentova;
    std::fill(objects, objects + k + 2, blankrecord);
    for (int i = 0; i < k; ++i) {
      objects[i] = blankrecord;
      objects[i].type = otLine;
      objects[i].x1 = 100 * k + i;
    }
    objects[k].x1 = -k;  // the work slot, not counted
    f->objnum = k;
    std::fill(routs, routs + 4, blankrecord);
    f->tracecnt = k % 3;
    for (int r = 0; r < f->tracecnt; ++r) routs[r] = objects[r];
    std::fill(routed, routed + k + 2, 0);
    std::fill(routindex, routindex + k + 2, -1);
    for (int r = 0; r < f->tracecnt; ++r) {
      routed[r] = 1;
      routindex[r] = r;
    }
    std::fill(lastresult, lastresult + k + 2, 0);
    lastresult[k - 1] = 1;
  }
  // The live model is the drawing of step k, entries beyond the counts included.
  static void ExpectStep(int k) {
    TForm_Zentova* f = Form_Zentova;
    ASSERT_EQ(f->objnum, k);
    EXPECT_EQ(f->tracecnt, k % 3);
    for (int i = 0; i < k; ++i) EXPECT_EQ(objects[i].x1, 100 * k + i);
    EXPECT_EQ(objects[k].x1, -k);
    EXPECT_TRUE(SameRecord(objects[k + 1], blankrecord));
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(routed[r], r < k % 3 ? 1 : 0);
      EXPECT_EQ(routindex[r], r < k % 3 ? r : -1);
      EXPECT_EQ(routs[r].x1, r < k % 3 ? 100 * k + r : 0);
    }
    for (int i = 0; i < k + 2; ++i) EXPECT_EQ(lastresult[i], i == k - 1 ? 1 : 0);
  }
};

TEST_F(UndoRing, ElevenPushesThenTenUndos) {
  TForm_Zentova* f = Form_Zentova;
  for (int k = 1; k <= 11; ++k) {
    Step(k);
    DrawObject->Undo();
  }
  EXPECT_EQ(f->undolevel, 1);
  // The first nine undos go back through steps 10 to 2; the tenth repeats step 2.
  for (int expected : {10, 9, 8, 7, 6, 5, 4, 3, 2, 2}) {
    f->UndoClkfunc();
    SCOPED_TRACE(testing::Message() << "expecting step " << expected);
    ExpectStep(expected);
  }
  EXPECT_FALSE(f->fullrefresh);
  // A push after the undos continues from the restored level.
  const int level = f->undolevel;
  DrawObject->Undo();
  EXPECT_EQ(f->undolevel, level % 10 + 1);
}

// An import fills every level with its drawing, one copy shared by all: undos, pushes onto
// shared levels and undos again restore each drawing exactly.
TEST_F(UndoRing, FilledLevelsShareOneCopyUntilWritten) {
  TForm_Zentova* f = Form_Zentova;
  Step(5);
  DrawObject->FillUndoRing();
  f->undolevel = 0;
  for (int k : {6, 7}) {
    Step(k);
    DrawObject->Undo();
  }
  f->UndoClkfunc();
  ExpectStep(6);
  for (int n = 0; n < 2; ++n) {
    f->UndoClkfunc();
    ExpectStep(5);
  }
  // A new command onto a level that shares the imported drawing.
  Step(8);
  DrawObject->Undo();
  Step(9);
  DrawObject->Undo();
  f->UndoClkfunc();
  ExpectStep(8);
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(testing::Message() << "undo " << n);
    f->UndoClkfunc();
    ExpectStep(5);
  }
  // Eleven pushes take every level back from the shared copy.
  for (int k = 1; k <= 11; ++k) {
    Step(k);
    DrawObject->Undo();
  }
  for (int expected : {10, 9, 8, 7, 6, 5, 4, 3, 2, 2}) {
    f->UndoClkfunc();
    ExpectStep(expected);
  }
}

TEST_F(UndoRing, FirstPushAfterAResetUndoesToTheEmptyDrawing) {
  TForm_Zentova* f = Form_Zentova;
  Step(3);
  DrawObject->Undo();
  Step(4);
  f->UndoClkfunc();
  EXPECT_EQ(f->objnum, 0);
  EXPECT_TRUE(SameRecord(objects[0], blankrecord));
  EXPECT_TRUE(SameRecord(objects[3], blankrecord)) << "the work slot goes back too";
  EXPECT_EQ(routindex[0], -1);
  f->UndoClkfunc();
  EXPECT_EQ(f->objnum, 0);
  EXPECT_EQ(f->tracecnt, 0);
  EXPECT_TRUE(SameRecord(objects[0], blankrecord));
}

TEST_F(UndoRing, NothingSavedOrMergePlacementChangesNothing) {
  TForm_Zentova* f = Form_Zentova;
  Step(5);
  f->UndoClkfunc();  // level 0: only a repaint
  ExpectStep(5);
  EXPECT_EQ(f->undolevel, 0);

  DrawObject->Undo();
  Step(6);
  DrawObject->Undo();
  Step(7);
  f->mergesel = true;
  f->UndoClkfunc();
  ExpectStep(7);
  EXPECT_EQ(f->undolevel, 2);
  f->mergesel = false;
  f->Undo2Click(nullptr);  // the menu item
  ExpectStep(5);
}

TEST_F(UndoRing, TakeBackReturnsToTheLastCompletedStep) {
  // The ESC step-back pairs a push with an undo: the model returns to the newest
  // snapshot before the push and the level stays where it was.
  TForm_Zentova* f = Form_Zentova;
  Step(2);
  DrawObject->Undo();
  Step(3);
  DrawObject->Undo();
  Step(4);  // unfinished
  selected[1] = 1;
  copyset[2] = 1;
  DrawObject->Undo();
  f->UndoClkfunc();
  ExpectStep(3);
  EXPECT_EQ(f->undolevel, 2);
  EXPECT_EQ(selected[1], 1) << "selection is not part of a snapshot";
  EXPECT_EQ(copyset[2], 1);
  f->UndoClkfunc();
  ExpectStep(2);
}

}  // namespace
