// The undo ring: ten levels, no redo, the oldest snapshot repeated once reached, nothing
// during a merge placement, and exact restores of the whole arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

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

// The levels keep their records in blocks shared where they are the same. A drawing
// that fills the store fills the ring (as an import does); ten pushes, each of a few
// changes (an added line, records at block edges and in the short last block, records
// made blank, toolpath records and links), are undone back through every state, the
// whole stores compared.
TEST_F(UndoRing, SharedBlocksGiveBackEveryStateWhole) {
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(49);
  const int32_t n = MaxObjects - 20;
  auto line = [&](int32_t i) {
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = i;
    r.y1 = static_cast<int32_t>(rng() % 100000);
    return r;
  };
  for (int32_t i = 0; i < n; ++i) objects[i] = line(i);
  f->objnum = n;
  f->tracecnt = 0;
  DrawObject->FillUndoRing();
  f->undolevel = 0;
  struct State {
    std::vector<ObjectRecord> objs, rts;
    std::vector<uint8_t> rtd, marks;
    std::vector<int32_t> links;
    int32_t objnum, tracecnt;
  };
  auto now = [&] {
    return State{{objects, objects + MaxObjects}, {routs, routs + MaxObjects}, {routed, routed + MaxObjects},
                 {lastresult, lastresult + MaxObjects}, {routindex, routindex + MaxObjects}, f->objnum,
                 f->tracecnt};
  };
  std::vector<State> states{now()};
  for (int click = 1; click <= 10; ++click) {
    objects[f->objnum] = line(f->objnum);
    ++f->objnum;
    const int32_t edge = UndoBlockRecords * static_cast<int32_t>(1 + rng() % 90) - click % 2;
    objects[edge].x2 = click;
    objects[MaxObjects - 1 - click % 3].y2 = click;  // beyond the count, in the last block
    if (click % 3 == 0) objects[rng() % n] = blankrecord;
    if (click % 2 == 0) {
      const int32_t i = static_cast<int32_t>(rng() % n);
      routs[f->tracecnt] = objects[i];
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
    if (click == 7) {
      std::fill(routs, routs + f->tracecnt, blankrecord);
      f->tracecnt = 0;
    }
    lastresult[rng() % n] ^= 1;
    DrawObject->Undo();
    states.push_back(now());
  }
  auto expect = [&](const State& want) {
    EXPECT_EQ(f->objnum, want.objnum);
    EXPECT_EQ(f->tracecnt, want.tracecnt);
    EXPECT_EQ(std::memcmp(objects, want.objs.data(), sizeof(ObjectRecord) * MaxObjects), 0);
    EXPECT_EQ(std::memcmp(routs, want.rts.data(), sizeof(ObjectRecord) * MaxObjects), 0);
    EXPECT_TRUE(std::equal(routed, routed + MaxObjects, want.rtd.begin()));
    EXPECT_TRUE(std::equal(lastresult, lastresult + MaxObjects, want.marks.begin()));
    EXPECT_TRUE(std::equal(routindex, routindex + MaxObjects, want.links.begin()));
  };
  // The ten pushes took every level: the undos go back to state 1, then repeat it.
  for (int expected : {9, 8, 7, 6, 5, 4, 3, 2, 1, 1}) {
    f->UndoClkfunc();
    SCOPED_TRACE(testing::Message() << "expecting state " << expected);
    expect(states[expected]);
  }
  // Levels written again after the undos (levels the undos made share) give back what
  // they were given.
  std::vector<State> again;
  for (int k = 0; k < 3; ++k) {
    objects[k * UndoBlockRecords].x2 = -1 - k;
    DrawObject->Undo();
    again.push_back(now());
  }
  for (int expected : {1, 0}) {
    f->UndoClkfunc();
    SCOPED_TRACE(testing::Message() << "expecting the state of push " << expected << " after the undos");
    expect(again[expected]);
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
