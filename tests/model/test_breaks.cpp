// Breaking arcs, parabolas and rotated parabolas at a point: the two pieces appended
// after the last object, the refusals near the ends, off the arc or on a flat piece,
// and the refusal when the stores have no room, which leaves the drawing untouched.
#include <gtest/gtest.h>

#include <functional>

#include "core/Zentova1.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

// Centre (0, 0), radius 1000, from ti to tf (1/3600 degree) with its end points.
ObjectRecord Arc(int32_t ti, int32_t tf, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The end points are taken as given and not worked out from the angles, so a caller must pass
  // ends that match ti and tf.
  ObjectRecord a = blankrecord;
  a.type = otArc;
  a.r = 1000;
  a.ti = ti, a.tf = tf;
  a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2;
  // Values of its own, so that the tests can see both pieces take them over from the broken arc.
  a.tooldiameter = 0.5;
  a.depth = 0.7;
  return a;
}

// y = x^2 / 1000 from (-1000, 1000) through (0, 0) to (1000, 1000).
ObjectRecord Parabola() {
  ObjectRecord p = blankrecord;
  p.type = otParabola;
  p.x1 = -1000, p.y1 = 1000, p.xc = 0, p.yc = 0, p.x2 = 1000, p.y2 = 1000;
  // With b and c left as in the blank record, x = 500 gives y = 0.001 * 500 * 500 = 250, the break
  // point used below.
  p.a = 0.001;
  p.tooldiameter = 0.25;
  p.depth = KeepOutDepth;
  return p;
}

ObjectRecord Point(int32_t x) {
  ObjectRecord p = blankrecord;
  p.type = otPoint;
  // The x coordinate doubles as a tag by which a test recognises the point after objects have
  // moved.
  p.x1 = p.x2 = x;
  // Differs from the tap of the arcs, so a piece that picked up a neighbour's record would show.
  p.tap = 3;
  return p;
}

// Gives each test a small drawing with the object to break in the middle, so that a deletion
// visibly moves the point behind it.
class Breaks : public ProgramTest {
 protected:
  // A point, the object to break, another point.
  void Drawing(const ObjectRecord& broken) {
    // Slots past the third are not cleared, so a second call within a test relies on objnum to
    // hide the earlier pieces.
    TForm_Zentova* f = Form_Zentova;
    objects[0] = Point(1);
    objects[1] = broken;
    objects[2] = Point(2);
    f->objnum = 3;
    f->breakobj = 1;
  }
};

TEST_F(Breaks, AnArcBecomesTwoArcsMeetingAtThePoint) {
  TForm_Zentova* f = Form_Zentova;
  const ObjectRecord arc = Arc(0, 648000, 1000, 0, -1000, 0);  // through (0, 1000)
  Drawing(arc);
  // The last argument deletes the source: 3 objects, plus 2 pieces, less 1, leaves 4, with the
  // pieces in slots 2 and 3.
  ASSERT_TRUE(DrawObject->ArcsFromIntersection(0, 1000, true));
  ASSERT_EQ(f->objnum, 4);
  EXPECT_EQ(objects[1].x1, 2) << "the broken arc is gone, the later objects moved down";
  const ObjectRecord& a = objects[2];
  const ObjectRecord& b = objects[3];
  for (const ObjectRecord* o : {&a, &b}) {
    EXPECT_EQ(o->type, otArc);
    EXPECT_EQ(o->r, 1000);
    EXPECT_EQ(o->tooldiameter, 0.5);
    EXPECT_EQ(o->depth, 0.7);
    EXPECT_EQ(o->tap, 0);
  }
  // The point (0, 1000) lies at 90 degrees, 90 * 3600 = 324000, which ends the first piece and
  // starts the second; the outer angles stay those of the source.
  EXPECT_EQ(a.ti, 0);
  EXPECT_EQ(a.tf, 324000);
  EXPECT_EQ(a.x1, 1000);
  EXPECT_EQ(a.x2, 0);
  EXPECT_EQ(a.y2, 1000);
  EXPECT_EQ(b.ti, 324000);
  EXPECT_EQ(b.tf, 648000);
  EXPECT_EQ(b.x1, 0);
  EXPECT_EQ(b.x2, -1000);

  // Without deleting the source the pieces follow it.
  Drawing(arc);
  // With the source kept the count is 3 + 2 = 5 and the pieces land in slots 3 and 4.
  ASSERT_TRUE(DrawObject->ArcsFromIntersection(0, 1000, false));
  EXPECT_EQ(f->objnum, 5);
  EXPECT_TRUE(SameRecord(objects[1], arc));
  EXPECT_EQ(objects[3].tf, 324000);
  EXPECT_EQ(objects[4].ti, 324000);

  // An arc through +x: -90 to 90 degrees, broken at (1000, 0).
  Drawing(Arc(-324000, 324000, 0, -1000, 0, 1000));
  // The break angle has to come out as 0, inside the sweep from -324000 to 324000; a full turn,
  // 1296000, would carry the first piece past the arc's end.
  ASSERT_TRUE(DrawObject->ArcsFromIntersection(1000, 0, true));
  EXPECT_EQ(objects[2].tf, 0);
  EXPECT_EQ(objects[3].ti, 0);
}

TEST_F(Breaks, ArcBreaksThatWouldLeaveNoPieceAreRefused) {
  struct Case {
    const char* what;
    ObjectRecord arc;
    int32_t px, py;
    bool broken;
  };
  const ObjectRecord half = Arc(0, 648000, 1000, 0, -1000, 0);
  // The limit lies between 9 and 10 units in x with y only 3 away. The last point is on the full
  // circle but at 180 degrees, past the end of a 90 degree arc.
  const Case cases[] = {
      {"9 units from the start in x, 3 in y", half, 991, 3, false},
      {"10 units from the start in x", half, 990, 3, true},
      {"9 units from the end in x", half, -991, 3, false},
      {"a point off the arc", Arc(0, 324000, 1000, 0, 0, 1000), -1000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted break changes the count and the slots, so each case starts afresh.
    ResetProgramState();
    Drawing(c.arc);
    EXPECT_EQ(DrawObject->ArcsFromIntersection(c.px, c.py, true), c.broken);
    if (!c.broken) {
      EXPECT_EQ(Form_Zentova->objnum, 3);
      EXPECT_TRUE(SameRecord(objects[1], c.arc));
    }
  }
}

TEST_F(Breaks, AParabolaKeepsItsCoefficientsInBothPieces) {
  TForm_Zentova* f = Form_Zentova;
  Drawing(Parabola());
  ASSERT_TRUE(DrawObject->SplinesFromIntersection(500, 250, true));
  ASSERT_EQ(f->objnum, 4);
  const ObjectRecord& a = objects[2];
  const ObjectRecord& b = objects[3];
  for (const ObjectRecord* o : {&a, &b}) {
    EXPECT_EQ(o->type, otParabola);
    // Both pieces are stretches of the same curve, so the coefficient stays and only the ends and
    // middle points are new.
    EXPECT_EQ(o->a, 0.001);
    EXPECT_EQ(o->tooldiameter, 0.25);
    EXPECT_EQ(o->depth, KeepOutDepth);
  }
  // The middle points on the curve, rounded half away from zero (62.5 -> 63).
  EXPECT_EQ(a.x1, -1000);
  // The new middle point lies halfway in x: (-1000 + 500) / 2 = -250, and (500 + 1000) / 2 = 750
  // for the other piece.
  EXPECT_EQ(a.xc, -250);
  EXPECT_EQ(a.yc, 63);
  EXPECT_EQ(a.x2, 500);
  EXPECT_EQ(a.y2, 250);
  EXPECT_EQ(b.x1, 500);
  EXPECT_EQ(b.xc, 750);
  EXPECT_EQ(b.yc, 563);
  EXPECT_EQ(b.x2, 1000);

  // A piece flat at the break height is refused: the line y = 100 stored as a parabola.
  ObjectRecord flat = blankrecord;
  flat.type = otParabola;
  flat.x1 = -1000, flat.y1 = 100, flat.xc = 0, flat.yc = 100, flat.x2 = 1000, flat.y2 = 100;
  flat.c = 100;
  Drawing(flat);
  // The point is 1000 units from either end, so nearness to an end cannot be what refuses it.
  EXPECT_FALSE(DrawObject->SplinesFromIntersection(0, 100, true));
  EXPECT_EQ(f->objnum, 3);
  EXPECT_FALSE(DrawObject->SplinesFromIntersection(-995, 100, true)) << "near the start";
}

TEST_F(Breaks, ARotatedParabolaIsBrokenInItsOwnFrame) {
  TForm_Zentova* f = Form_Zentova;
  // The horizontal parabola through (0, 0), (1000, 1000), (0, 2000) as the builder
  // stores it: own frame (-1000, -1000), (0, 0), (1000, -1000) about the vertex.
  ObjectRecord h = blankrecord;
  h.type = otRotatedParabola;
  // Here ti and tf hold the frame origin, not angles. Turned by -90 degrees, a frame point (x, y)
  // lies at (1000 + y, 1000 - x) in the drawing, so (-1000, -1000) is (0, 2000).
  h.r = -324000, h.ti = 1000, h.tf = 1000;
  h.x1 = -1000, h.y1 = -1000, h.xc = 0, h.yc = 0, h.x2 = 1000, h.y2 = -1000;
  h.a = -0.001;
  h.tap = 5;
  Drawing(h);
  // The point is given in the parabola's own frame, where -0.001 * 500 * 500 = -250; in the
  // drawing it is (750, 500). The source is deleted without a flag asking for it.
  ASSERT_TRUE(DrawObject->RotatedSplinesFromIntersection(500, -250));
  ASSERT_EQ(f->objnum, 4);
  EXPECT_EQ(objects[1].x1, 2);
  const ObjectRecord& a = objects[2];
  const ObjectRecord& b = objects[3];
  for (const ObjectRecord* o : {&a, &b}) {
    EXPECT_EQ(o->type, otRotatedParabola);
    EXPECT_EQ(o->r, -324000);
    EXPECT_EQ(o->ti, 1000);
    EXPECT_EQ(o->tf, 1000);
    EXPECT_EQ(o->a, -0.001);
    EXPECT_EQ(o->tap, 5);
  }
  EXPECT_EQ(a.x1, -1000);
  EXPECT_EQ(a.xc, -250);
  // -62.5 rounds away from zero to -63; adding a half and rounding down would give -62.
  EXPECT_EQ(a.yc, -63);
  EXPECT_EQ(a.x2, 500);
  EXPECT_EQ(a.y2, -250);
  EXPECT_EQ(b.x1, 500);
  EXPECT_EQ(b.xc, 750);
  EXPECT_EQ(b.yc, -563);
  EXPECT_EQ(b.x2, 1000);
  EXPECT_EQ(b.y2, -1000);

  Drawing(h);
  // Five units beyond the end in x, so the refusal covers both sides of an end.
  EXPECT_FALSE(DrawObject->RotatedSplinesFromIntersection(1005, -1000)) << "near the end";
  EXPECT_EQ(f->objnum, 3);
}

TEST_F(Breaks, NoRoomForThePiecesLeavesTheDrawingUntouched) {
  TForm_Zentova* f = Form_Zentova;
  struct Case {
    const char* what;
    ObjectRecord broken;
    int32_t objnum;
    // Called after the reset, so DrawObject is looked up at that moment.
    std::function<bool()> doBreak;
    bool broken_;
  };
  const ObjectRecord arc = Arc(0, 648000, 1000, 0, -1000, 0);
  // Starting from MaxObjects - 1, two pieces less the deleted source just fill the store, while
  // keeping the source would need MaxObjects + 1.
  const Case cases[] = {
      {"arc, source deleted, one slot left", arc, MaxObjects - 1,
       [] { return DrawObject->ArcsFromIntersection(0, 1000, true); }, true},
      {"arc, source kept, one slot left", arc, MaxObjects - 1,
       [] { return DrawObject->ArcsFromIntersection(0, 1000, false); }, false},
      {"parabola, source deleted, full", Parabola(), MaxObjects,
       [] { return DrawObject->SplinesFromIntersection(500, 250, true); }, false},
      {"rotated parabola, one slot left", Parabola(), MaxObjects - 1,
       [] { return DrawObject->RotatedSplinesFromIntersection(500, 250); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    objects[0] = c.broken;
    f->breakobj = 0;
    f->objnum = c.objnum;
    // Marks the last used slot, so that a refusal can be shown to leave the end of the drawing
    // alone.
    objects[c.objnum - 1] = Point(9);
    // The answer to the message box must be scripted before the break that raises it.
    if (!c.broken_) Fakes().messages->Script(IDOK);
    EXPECT_EQ(c.doBreak(), c.broken_);
    if (c.broken_) {
      EXPECT_EQ(f->objnum, MaxObjects);
      // The second piece, which keeps the arc's end angle, takes the very last slot.
      EXPECT_EQ(objects[MaxObjects - 1].tf, 648000);
    } else {
      EXPECT_EQ(f->objnum, c.objnum);
      EXPECT_TRUE(SameRecord(objects[0], c.broken));
      EXPECT_EQ(objects[c.objnum - 1].x1, 9);
      EXPECT_EQ(Fakes().messages->beeps, 1);
      // Stops the test here if no box was shown, since the next line reads the first one.
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
      EXPECT_EQ(Fakes().messages->boxes[0].text, Attribute->MessageTable[415]);
    }
  }
  // An index outside the drawing breaks nothing.
  ResetProgramState();
  Drawing(arc);
  // With three objects the valid indices are 0 to 2, so 3 is the first one past the end.
  f->breakobj = 3;
  EXPECT_FALSE(DrawObject->ArcsFromIntersection(0, 1000, true));
  f->breakobj = -1;
  EXPECT_FALSE(DrawObject->SplinesFromIntersection(0, 1000, true));
}

}  // namespace
