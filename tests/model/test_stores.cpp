// The object stores: deletion shifts, blank slots, capacity, and the delete rule that
// keeps the rout links consistent.
#include <gtest/gtest.h>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  return r;
}

class Stores : public ProgramTest {
 protected:
  // n lines, object i running from (i, 0) to (i, 100); every second one routed, its rout
  // element at the next free position.
  void Drawing(int n) {
    TForm_Zentova* f = Form_Zentova;
    for (int i = 0; i < n; ++i) {
      objects[i] = Line(i, 0, i, 100);
      if (i % 2 == 0) {
        routs[f->tracecnt] = objects[i];
        routed[i] = 1;
        routindex[i] = f->tracecnt;
        ++f->tracecnt;
      }
    }
    f->objnum = n;
  }
  // The rule for deleting a drawing object together with its links.
  void DeleteWithLinks(int32_t obj) {
    TForm_Zentova* f = Form_Zentova;
    if (routed[obj]) {
      Compute->DeleteRoutObjectFromArray(routindex[obj], obj, true);
    } else {
      for (int32_t j = obj; j < f->objnum; ++j) {
        routed[j] = routed[j + 1];
        routindex[j] = routindex[j + 1];
      }
    }
    Compute->DeleteObjectFromArray(obj);
  }
  // Every routed object points at its own element.
  void ExpectLinksConsistent() {
    TForm_Zentova* f = Form_Zentova;
    int routedCount = 0;
    for (int i = 0; i < f->objnum; ++i) {
      if (!routed[i]) continue;
      ++routedCount;
      ASSERT_GE(routindex[i], 0);
      ASSERT_LT(routindex[i], f->tracecnt);
      EXPECT_TRUE(SameRecord(routs[routindex[i]], objects[i])) << "object " << i;
    }
    EXPECT_EQ(routedCount, f->tracecnt);
  }
};

TEST_F(Stores, DeletingShiftsDownAndLeavesBlankSlots) {
  Drawing(6);
  selected[5] = 1;
  Compute->DeleteObjectFromArray(2);
  EXPECT_EQ(Form_Zentova->objnum, 5);
  EXPECT_EQ(objects[2].x1, 3);
  EXPECT_EQ(objects[4].x1, 5);
  EXPECT_EQ(selected[4], 1);
  EXPECT_EQ(selected[5], 0);
  EXPECT_TRUE(SameRecord(objects[5], blankrecord));
  // The last object: the free slot after it moves into its place.
  Compute->DeleteObjectFromArray(4);
  EXPECT_EQ(Form_Zentova->objnum, 4);
  EXPECT_TRUE(SameRecord(objects[4], blankrecord));
  // Indices outside the drawing change nothing.
  Compute->DeleteObjectFromArray(4);
  Compute->DeleteObjectFromArray(-1);
  EXPECT_EQ(Form_Zentova->objnum, 4);
}

TEST_F(Stores, DeletingRoutedAndUnroutedObjectsKeepsLinksConsistent) {
  Drawing(8);
  ExpectLinksConsistent();
  DeleteWithLinks(2);  // routed, rout element 1
  ExpectLinksConsistent();
  DeleteWithLinks(2);  // now the former object 3, unrouted
  ExpectLinksConsistent();
  DeleteWithLinks(Form_Zentova->objnum - 1);
  ExpectLinksConsistent();
  EXPECT_EQ(Form_Zentova->objnum, 5);
  EXPECT_EQ(Form_Zentova->tracecnt, 3);
  EXPECT_TRUE(SameRecord(routs[3], blankrecord));
}

TEST_F(Stores, RoutDeletionRenumbersOnlyLinksAboveIt) {
  Drawing(6);  // objects 0, 2, 4 routed at 0, 1, 2
  Compute->DeleteRoutObjectFromArray(1, 2, true);
  EXPECT_EQ(Form_Zentova->tracecnt, 2);
  EXPECT_EQ(routindex[0], 0);  // below: kept
  EXPECT_EQ(routed[2], 0);     // the former object 3 moved over the link
  EXPECT_EQ(routindex[3], 1);  // former object 4: 2 -> 1
  EXPECT_EQ(routed[3], 1);
}

TEST_F(Stores, DeletingAtFullCapacityBlanksTheLastEntry) {
  TForm_Zentova* f = Form_Zentova;
  for (int i = 0; i < MaxObjects; ++i) objects[i] = Line(i, 0, i, 1);
  for (int i = 0; i < MaxObjects; ++i) routs[i] = objects[i];
  selected[MaxObjects - 1] = 1;
  f->objnum = MaxObjects;
  f->tracecnt = MaxObjects;
  Compute->DeleteRoutObjectFromArray(MaxObjects - 1, MaxObjects - 1, true);
  Compute->DeleteObjectFromArray(MaxObjects - 1);
  EXPECT_EQ(f->objnum, MaxObjects - 1);
  EXPECT_EQ(f->tracecnt, MaxObjects - 1);
  EXPECT_TRUE(SameRecord(objects[MaxObjects - 1], blankrecord));
  EXPECT_TRUE(SameRecord(routs[MaxObjects - 1], blankrecord));
  EXPECT_EQ(selected[MaxObjects - 1], 0);
  f->objnum = MaxObjects;
  Compute->DeleteObjectFromArray(0);
  EXPECT_EQ(objects[0].x1, 1);
  EXPECT_TRUE(SameRecord(objects[MaxObjects - 1], blankrecord));
}

TEST_F(Stores, AnAppendThatWouldOverflowIsRefused) {
  TForm_Zentova* f = Form_Zentova;
  f->objnum = MaxObjects - 2;
  EXPECT_TRUE(Compute->RoomInStores(2));
  EXPECT_EQ(Fakes().messages->beeps, 0);
  Fakes().messages->Script(IDOK);
  EXPECT_FALSE(Compute->RoomInStores(3));
  EXPECT_EQ(Fakes().messages->beeps, 1);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, Attribute->MessageTable[415]);
  EXPECT_TRUE(f->refreshrequest);
  f->tracecnt = MaxObjects;
  Fakes().messages->Script(IDOK);
  EXPECT_FALSE(Compute->RoomInStores(0, 1));
  EXPECT_EQ(f->objnum, MaxObjects - 2) << "a refusal changes nothing";
}

TEST_F(Stores, LeavingTheDrawingStepKeepsTheCommandArmed) {
  TForm_Zentova* f = Form_Zentova;
  f->drawline = true;
  f->oriset = true;
  f->winoriset = true;
  DrawObject->NotInDrawingMode();
  EXPECT_FALSE(f->oriset);
  EXPECT_FALSE(f->winoriset);
  EXPECT_TRUE(f->drawline);
}

}  // namespace
