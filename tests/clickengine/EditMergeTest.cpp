// Merge placement: the base click, the drag preview and the final click move the merged
// objects and their rout elements together; after it no command is armed.
#include "EditTestSupport.h"
#include "files/Files.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "model/Stores.h"

namespace {

class EditMergeTest : public EditTest {
 protected:
  ObjectRecord rotated = blankrecord;
  void SetUp() override {
    EditTest::SetUp();
    rotated = ParabolaRec(-3000, 900, 0, 0, 3000, 900);
    rotated.type = otRotatedParabola;
    rotated.r = 324000, rotated.ti = 20000, rotated.tf = 20000;
  }
  // One drawing object (routed) and three merged ones, the merged line routed at `front`
  // (the rout elements put in front) or after the existing element.
  void Merged(bool front) {
    PutDrawing({LineRec(1000, 1000, 2000, 1000), LineRec(5000, 5000, 9000, 5000),
                ArcRec(8000, 8000, 1000, 0, 1296000), rotated});
    if (front) {
      RouteAsIs(1);
      RouteAsIs(0);
      f->mergefrontrouts = 1;
    } else {
      RouteAsIs(0);
      RouteAsIs(1);
      f->mergefrontrouts = -1;
    }
    f->mergebaseobjnum = 1, f->mergebasetracecnt = 1;
    for (int i = 1; i < 4; ++i) selected[i] = 1;
    files::mergefunc(*f);
  }
};

TEST_F(EditMergeTest, ObjectsAndRoutElementsMoveByTheClickedDisplacement) {
  for (bool front : {false, true}) {
    SCOPED_TRACE(front);
    Merged(front);
    const int mr = front ? 0 : 1, kept = front ? 1 : 0;
    const int dx = PixelToUnits(200) - PixelToUnits(100), dy = PixelToUnits(150) - PixelToUnits(100);
    RunClickScript({
        Expect().Tip(151),
        Click(100, 100).Tip(43),
        Move(160, 90),  // the preview moves the objects to the pointer
        Expect().Then([&] {
          EXPECT_EQ(objects[1].x1, 5000 + PixelToUnits(160) - PixelToUnits(100));
          EXPECT_EQ(routs[mr].x1, objects[1].x1);
        }),
        Click(200, 150).Tip(78).Undos(1).Then([&] {
          EXPECT_EQ(objects[0].x1, 1000);
          EXPECT_EQ(objects[1].x1, 5000 + dx);
          EXPECT_EQ(objects[1].y2, 5000 + dy);
          EXPECT_EQ(objects[2].xc, 8000 + dx);
          EXPECT_EQ(objects[2].x1, 9000 + dx);
          EXPECT_EQ(objects[2].tf, 1296000);
          EXPECT_EQ(objects[3].ti, 20000 + dx);  // only the frame origin moves
          EXPECT_EQ(objects[3].x1, rotated.x1);
          EXPECT_EQ(objects[3].r, rotated.r);
          EXPECT_TRUE(SameRecord(routs[mr], objects[1]));
          EXPECT_TRUE(SameRecord(routs[kept], objects[0]));
          EXPECT_FALSE(f->mergesel || f->pasteseg || f->copyseg || f->oriset);
          EXPECT_EQ(selected[1] + selected[2] + selected[3], 0);
        }),
        Click(300, 300).Tip(91),  // nothing armed any more
    });
  }
}

TEST_F(EditMergeTest, MergedParabolasAreRebuiltAsObjectAndAsRoutElement) {
  PutDrawing({ParabolaRec(10000, 10000, 12000, 8000, 14000, 10000)});
  RouteAsIs(0);
  f->mergebaseobjnum = 0, f->mergebasetracecnt = 0, f->mergefrontrouts = -1;
  selected[0] = 1;
  files::mergefunc(*f);
  RunClickScript({Click(100, 100), Move(120, 100), Click(150, 100).Objects(1).Routs(1)});
  const int dx = PixelToUnits(150) - PixelToUnits(100);
  EXPECT_EQ(objects[0].type, otParabola);
  EXPECT_EQ(objects[0].xc, 12000 + dx);
  EXPECT_EQ(objects[0].yc, 8000);
  EXPECT_TRUE(SameRecord(routs[0], objects[0]));
  EXPECT_EQ(routs[1].type, otFree);  // the rebuild's slot is free again
}

TEST_F(EditMergeTest, FinalClickWithoutPointWaits) {
  Merged(false);
  RunClickScript({Click(100, 100).Tip(43)});
  SnapWithoutKinds();
  RunClickScript({Click(400, 400).Tip(43).Undos(0)});
  EXPECT_TRUE(f->mergesel);
  EXPECT_TRUE(f->pasteseg);
}

}  // namespace
