// The store checks: every kind of broken rout link found and the routing cleared
// everywhere with three beeps; objects outside the work area removed in one pass with
// the same result as deleting them one by one; the custom work size; record equality.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

// Fields not passed in keep their blankrecord values, so a record built here differs from a blank
// slot only in its type and ends, unless a test sets more.
ObjectRecord Rec(int32_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = type;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  return r;
}

// Fixture for tests that damage or prune the global stores. The metric setup at 20 pixels per
// centimetre fixes the scale on which WorkW, WorkH and the pixel sizes below depend.
class StoreChecks : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    Conv->SetPixelFactors(20.0, 0.05);
  }

  // Six lines inside the work area; objects 1, 3 and 4 routed at 0, 1 and 2.
  static void RoutedDrawing() {
    TForm_Zentova* f = Form_Zentova;
    for (int i = 0; i < 6; ++i) objects[i] = Rec(otLine, 100 * i, 100, 100 * i + 50, 200);
    f->objnum = 6;
    for (int i : {1, 3, 4}) {
      // The element is written at tracecnt before the link takes that number and advances it, so
      // element and link agree: object 1 gets 0, object 3 gets 1, object 4 gets 2.
      routs[f->tracecnt] = objects[i];
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
  }
  static void ExpectNoRoutingAnywhere() {
    TForm_Zentova* f = Form_Zentova;
    EXPECT_EQ(f->tracecnt, 0);
    // A sample of indices: routed and unrouted objects, plus the last slot, which shows that the
    // reset reaches the end of the arrays and does not stop at objnum. A cleared link reads -1,
    // because 0 is a valid element.
    for (int i : {0, 1, 3, 4, MaxObjects - 1}) {
      EXPECT_EQ(routed[i], 0);
      EXPECT_EQ(routindex[i], -1);
      EXPECT_TRUE(SameRecord(routs[i], blankrecord));
      EXPECT_TRUE(SameRecord(savedrouts[i], blankrecord));
      for (int k = 0; k < UndoLevels; ++k) {
        EXPECT_EQ(UndoRouted(k, i), 0);
        EXPECT_EQ(UndoRoutIndex(k, i), -1);
        EXPECT_EQ(UndoLastResult(k, i), 0);
        EXPECT_TRUE(SameRecord(UndoRout(k, i), blankrecord));
      }
    }
    for (int k = 0; k < UndoLevels; ++k) EXPECT_EQ(f->undotracecnt[k], 0);
  }
};

TEST_F(StoreChecks, ConsistentStoresPass) {
  EXPECT_FALSE(Compute->integritycheck()) << "empty drawing: the largest link -1 is tracecnt - 1";
  RoutedDrawing();
  objects[0].depth = KeepOutDepth;  // an unrouted keep-out object is fine
  // Links 0, 1 and 2 against tracecnt 3: the largest is tracecnt - 1, so the check returns false
  // and leaves the routing alone.
  EXPECT_FALSE(Compute->integritycheck());
  EXPECT_EQ(Fakes().messages->beeps, 0);
  EXPECT_EQ(Form_Zentova->tracecnt, 3);
}

TEST_F(StoreChecks, EveryKindOfBrokenLinkClearsAllRouting) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"negative link", [] { routindex[3] = -2; }},
      {"negative link on an entry beyond the objects", [] { routed[70000] = 1, routindex[70000] = -1; }},
      {"gap: largest link is not tracecnt - 1", [] { Form_Zentova->tracecnt = 4; routs[3] = objects[5]; }},
      {"more rout elements than objects",
       [] {
         // Every link is valid, and the largest is tracecnt - 1.
         TForm_Zentova* f = Form_Zentova;
         // RoutedDrawing left tracecnt at 3, so three elements now stand against two objects. The
         // links run 0, 1, 2 without a gap and the copied elements match their objects, which
         // leaves the count as the only thing wrong.
         f->objnum = 2;
         routed[0] = 1, routindex[0] = 0;
         routed[1] = 1, routindex[1] = 1;
         // Objects 3 and 4 still carry links 1 and 2; unrouting them keeps those links from being
         // used twice.
         routed[3] = 0, routed[4] = 0;
         routed[2] = 1, routindex[2] = 2;
         routs[0] = objects[0], routs[1] = objects[1], routs[2] = objects[2];
       }},
      {"element of another type", [] { routs[1].type = otArc; }},
      {"routed keep-out object", [] { objects[4].depth = KeepOutDepth; }},
      {"routed object with a depth that is not a number", [nan] { objects[1].depth = nan; }},
      {"rout element with a damaged depth", [] { routs[2].depth = -100001; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh state, since the previous one left damaged records behind and
    // its beeps would add to the count of three expected below.
    ResetProgramState();
    RoutedDrawing();
    c.damage();
    // One call for each level fills the whole undo store with the damaged routing, so the later
    // checks on the undo levels have something to find cleared.
    for (int k = 0; k < UndoLevels; ++k) DrawObject->Undo();
    // Set after the snapshots: the live flag must survive the reset, while the flags in the undo
    // levels are expected to be 0.
    lastresult[2] = 1;
    // Gives savedrouts real elements, so that finding it blank afterwards proves it was cleared.
    std::copy(routs, routs + 10, savedrouts);
    const ObjectRecord obj3 = objects[3];
    // Read after the damage, because one case lowers objnum itself.
    const int32_t objnum = Form_Zentova->objnum;

    EXPECT_TRUE(Compute->integritycheck());
    EXPECT_EQ(Fakes().messages->beeps, 3);
    EXPECT_TRUE(Fakes().messages->boxes.empty());
    ExpectNoRoutingAnywhere();
    // The drawing survives, in the live store and in the undo levels.
    EXPECT_EQ(Form_Zentova->objnum, objnum);
    EXPECT_TRUE(SameRecord(objects[3], obj3));
    EXPECT_TRUE(SameRecord(UndoObject(4, 3), obj3));
    EXPECT_EQ(Form_Zentova->undoobjnum[4], objnum);
    EXPECT_EQ(lastresult[2], 1);
    EXPECT_FALSE(Form_Zentova->fullrefresh);
    // Damage to an object's depth is still there, but it no longer matters once the object is
    // unrouted. With no links left the largest is -1, which again equals tracecnt - 1.
    EXPECT_FALSE(Compute->integritycheck()) << "consistent after the reset";
  }
}

// The work area 58.7 x 38.4 cm in machine units, as the check computes it.
int32_t WorkW() { return static_cast<int32_t>(58.7 * 20.0 * Conv->pixeltomachine); }
// The cast drops the fraction: 38.4 cm is about 217700.8 units and gives 217700. The cases below
// stand exactly on this limit and one unit past it, so a different rounding would turn their
// results.
int32_t WorkH() { return static_cast<int32_t>(38.4 * 20.0 * Conv->pixeltomachine); }

// An object goes only if, on one axis, both its ends are below 0 or both are past the limit. Ends
// on opposite sides keep it, and so does an end exactly on the limit.
TEST_F(StoreChecks, OutsideMeansBothEndsBelowOrBothBeyond) {
  const int32_t W = WorkW(), H = WorkH();
  ObjectRecord circle = Rec(otArc, -10, 500, -10, 500);  // start and end below
  // The circle reaches from x = -10 to x = 6010, so most of it lies in the work area. It is still
  // removed, because only its stored ends count.
  circle.xc = 3000, circle.yc = 500, circle.r = 3010, circle.tf = 1296000;
  // A rotated parabola turned by -90 degrees: its own-frame ends (-100, 0) and (100, 0)
  // lie at (ti, tf + 100) and (ti, tf - 100) in the drawing.
  ObjectRecord rotated = Rec(otRotatedParabola, -100, 0, 100, 0);
  // Placed in the drawing the ends have y = -100 and y = -300, both below 0. The untransformed
  // ends, x = -100 and 100, lie on opposite sides of 0 and would have kept it.
  rotated.r = -324000, rotated.ti = 5000, rotated.tf = -200;
  ObjectRecord rotatedInside = rotated;
  // The ends now lie at y = 5100 and 4900, well inside.
  rotatedInside.tf = 5000;
  struct Case {
    const char* what;
    ObjectRecord rec;
    bool removed;
  };
  const Case cases[] = {
      {"line across the whole area", Rec(otLine, -5, 100, W + 5, 100), false},
      {"line below", Rec(otLine, -5, 100, -1, 200), true},
      {"line with one end inside", Rec(otLine, -5, 100, 100, 100), false},
      {"line beyond", Rec(otLine, 100, H + 1, 200, H + 5), true},
      {"point on the far corner", Rec(otPoint, W, H, W, H), false},
      {"point beyond", Rec(otPoint, W + 1, 0, W + 1, 0), true},
      {"point below", Rec(otPoint, 10, -1, 10, -1), true},
      {"circle by its start point", circle, true},
      {"parabola below", Rec(otParabola, -50, 10, -10, 10), true},
      {"rotated parabola placed below", rotated, true},
      {"rotated parabola placed inside", rotatedInside, false},
      {"free slot type", Rec(otFree, -5, -5, -5, -5), false},
  };
  TForm_Zentova* f = Form_Zentova;
  for (size_t i = 0; i < std::size(cases); ++i) objects[i] = cases[i].rec;
  f->objnum = static_cast<int32_t>(std::size(cases));
  // The answer to the message box has to be queued before the check that shows it.
  Fakes().messages->Script(IDOK);
  Compute->objectoutcheck();
  // Survivors close up from slot 0 in their old order, so kept counts the slots while the loop
  // walks the cases. Of the twelve records five stay; the third one, for example, ends in slot 1.
  size_t kept = 0;
  for (const Case& c : cases) {
    if (c.removed) continue;
    ASSERT_LT(kept, static_cast<size_t>(f->objnum));
    EXPECT_TRUE(SameRecord(objects[kept++], c.rec)) << c.what << " stays";
  }
  EXPECT_EQ(static_cast<size_t>(f->objnum), kept);
  EXPECT_EQ(Fakes().messages->beeps, 3);
  // One box and one set of beeps serve the whole pass, although seven objects were removed.
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, Attribute->MessageTable[533]);
  EXPECT_EQ(Fakes().messages->boxes[0].caption, Attribute->MessageTable[534]);
  EXPECT_EQ(f->undolevel, 1);
  // The snapshot holds the count after the removal, 5 and not 12, so it is taken once the pass is
  // done.
  EXPECT_EQ(f->undoobjnum[0], f->objnum);
}

TEST_F(StoreChecks, NothingOutsideStillPushesOneSnapshotAndSaysNothing) {
  RoutedDrawing();
  Compute->objectoutcheck();
  EXPECT_EQ(Form_Zentova->objnum, 6);
  EXPECT_EQ(Form_Zentova->undolevel, 1);
  EXPECT_EQ(Fakes().messages->beeps, 0);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

// The check as first written: delete one outside object with its links and restart the
// scan from the start, until none is left.
void DeleteOutsideOneByOne(const std::vector<bool>& outside) {
  // Reference for the one-pass removal. It works on the live stores and takes the outside mask as
  // given, so it does not depend on the check's own geometry.
  TForm_Zentova* f = Form_Zentova;
  std::vector<bool> out = outside;
  for (bool again = true; again;) {
    again = false;
    for (int32_t i = 0; i < f->objnum; ++i) {
      if (!out[i]) continue;
      if (routed[i]) {
        // Links must be moved before the object, while obj and objnum still describe the old
        // layout. This call removes the rout element, renumbers higher links and shifts the link
        // arrays; an unrouted object has no element, so the branch below only shifts.
        Compute->DeleteRoutObjectFromArray(routindex[i], i, true);
      } else {
        for (int32_t j = i; j < f->objnum; ++j) {
          routed[j] = routed[j + 1];
          routindex[j] = routindex[j + 1];
        }
      }
      Compute->DeleteObjectFromArray(i);
      // The mask has to shift with the objects, or the next scan would judge each later object by
      // its neighbour's flag.
      out.erase(out.begin() + i);
      again = true;
      break;
    }
  }
}

TEST_F(StoreChecks, OnePassRemovalEqualsDeletingOneByOne) {
  // A drawing with routed and unrouted objects inside and outside, in random order,
  // with selections, copy sets, results, a routed rout order that differs from the
  // object order, stale links on unrouted objects and a used work slot.
  TForm_Zentova* f = Form_Zentova;
  // A fixed seed repeats the same drawing on every run, so a failing index can be looked up again.
  std::mt19937 rng(7);
  const int n = 400;
  std::vector<bool> outside(n);
  std::vector<int> routedObjects;
  for (int i = 0; i < n; ++i) {
    outside[i] = rng() % 3 == 0;
    // The sign of x makes the records agree with the mask: outside objects have both ends below 0,
    // since x + 10 is at most -990, and inside ones stay between 1000 and 1409.
    const int32_t x = outside[i] ? -1000 - i : 1000 + i;
    objects[i] = Rec(i % 2 ? otLine : otPoint, x, 500 + i, x + 10, 600 + i);
    selected[i] = rng() % 2;
    copyset[i] = rng() % 2;
    lastresult[i] = rng() % 2;
    repeatresult[i] = rng() % 2;
    if (rng() % 2) routedObjects.push_back(i);
    else if (rng() % 4 == 0) routindex[i] = static_cast<int32_t>(rng() % 300);  // stale
  }
  // Shuffling makes element numbers independent of object numbers, so removing an object can
  // renumber links both before and after it.
  std::shuffle(routedObjects.begin(), routedObjects.end(), rng);
  for (int i : routedObjects) {
    routs[f->tracecnt] = objects[i];
    routed[i] = 1;
    routindex[i] = f->tracecnt++;
  }
  f->objnum = n;
  // The slot at objnum must move down with the survivors. Saving and comparing n + 2 entries
  // covers it and one slot beyond.
  objects[n] = Rec(otLine, 1, 2, 3, 4);  // the work slot

  // Both ways, from the same start.
  std::vector<ObjectRecord> startObjects(objects, objects + n + 2), startRouts(routs, routs + n + 2);
  std::vector<uint8_t> side[6];
  uint8_t* arrays[6] = {selected, copyset, lastresult, repeatresult, routed, nullptr};
  for (int a = 0; a < 5; ++a) side[a].assign(arrays[a], arrays[a] + n + 2);
  std::vector<int32_t> startIndex(routindex, routindex + n + 2);
  const int32_t startTrace = f->tracecnt;

  DeleteOutsideOneByOne(outside);
  std::vector<ObjectRecord> refObjects(objects, objects + n + 2), refRouts(routs, routs + n + 2);
  std::vector<uint8_t> refSide[5];
  for (int a = 0; a < 5; ++a) refSide[a].assign(arrays[a], arrays[a] + n + 2);
  std::vector<int32_t> refIndex(routindex, routindex + n + 2);
  const int32_t refObjnum = f->objnum, refTrace = f->tracecnt;

  // The reference run changed the live stores, so the arrays and both counters are put back before
  // the second run; otherwise it would start from an already pruned drawing.
  std::copy(startObjects.begin(), startObjects.end(), objects);
  std::copy(startRouts.begin(), startRouts.end(), routs);
  for (int a = 0; a < 5; ++a) std::copy(side[a].begin(), side[a].end(), arrays[a]);
  std::copy(startIndex.begin(), startIndex.end(), routindex);
  f->objnum = n;
  f->tracecnt = startTrace;
  Fakes().messages->Script(IDOK);
  Compute->objectoutcheck();

  ASSERT_EQ(f->objnum, refObjnum);
  ASSERT_EQ(f->tracecnt, refTrace);
  // Runs past the new objnum on purpose: the moved work slot and the blanked slots behind it must
  // match as well, stale links included.
  for (int i = 0; i < n + 2; ++i) {
    ASSERT_TRUE(SameRecord(objects[i], refObjects[i])) << "object " << i;
    ASSERT_TRUE(SameRecord(routs[i], refRouts[i])) << "rout " << i;
    ASSERT_EQ(routindex[i], refIndex[i]) << "link " << i;
    for (int a = 0; a < 5; ++a) ASSERT_EQ(arrays[a][i], refSide[a][i]) << "side array " << a << " entry " << i;
  }
  EXPECT_FALSE(Compute->integritycheck());
}

TEST_F(StoreChecks, WorkSizeGivesTheAreaInPixelsAndSaturates) {
  TForm_Zentova* f = Form_Zentova;
  f->workcustomx = 40.0;
  f->workcustomy = 25.5;
  f->zoom = 2.0;
  Compute->worksize();
  EXPECT_EQ(f->workwidth, 40.0);
  EXPECT_EQ(f->workheight, 25.5);
  // 40 cm x 20 pixels x zoom 2 gives 1600, and 25.5 cm gives 1020.
  EXPECT_EQ(f->workwidthpixels, 1600);
  EXPECT_EQ(f->workheightpixels, 1020);
  EXPECT_FALSE(f->fullrefresh);
  Conv->unitmetric = false;
  Conv->unitimperial = true;
  f->pixelspercm = 50.0 / 2.54;
  f->zoom = 1.0;
  f->workcustomx = 10.0;  // inches
  f->workcustomy = 1e9;
  f->zoom = 16384;
  Compute->worksize();
  // The full product is repeated, not written as 8192000, so that the cast truncates the same
  // floating-point result.
  EXPECT_EQ(f->workwidthpixels, static_cast<int32_t>(10.0 * 2.54 * (50.0 / 2.54) * 16384));
  // 1e9 inches at this zoom is about 8e14 pixels, far past 32 bits, so the size stops at the
  // largest int32_t.
  EXPECT_EQ(f->workheightpixels, INT32_MAX);
}

TEST_F(StoreChecks, EqualObjectComparesEveryFieldIncludingTheTap) {
  ObjectRecord p = Rec(otPoint, 5, 6, 5, 6);
  p.tap = 3;
  ObjectRecord q = p;
  EXPECT_TRUE(Compute->equalobject(p, q));
  q.tap = 4;
  EXPECT_FALSE(Compute->equalobject(p, q));
  q = p;
  // Depths are compared without a tolerance; a difference in the seventh decimal is enough.
  q.depth = 0.4000001;
  EXPECT_FALSE(Compute->equalobject(p, q));
  p.a = 0.0;
  q = p;
  // Zero and minus zero differ in their bits but are equal as doubles, so a bytewise comparison
  // would fail here.
  q.a = -0.0;
  EXPECT_TRUE(Compute->equalobject(p, q)) << "compared as numbers";
}

}  // namespace
