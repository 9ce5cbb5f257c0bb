// Curves through three points: arcs in both directions round, upright and horizontal
// parabolas, the rout parabola, and every failure (collinear, coincident or vertical
// points, no room in the stores), which leaves the slot free, sets the flag and says so
// unless a drag preview runs.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/ConstructionFlags.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

class ThreePoint : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    invalidarc = invalidparabola = invalidroutparabola = false;
    // A drawing of two objects; the free slot holds something of the running command.
    Form_Zentova->objnum = 2;
    objects[0].type = objects[1].type = otPoint;
    objects[2].x1 = 777;
  }
  ObjectRecord& Slot() { return objects[2]; }
  void ExpectOneBox(int text, int caption) {
    const auto& boxes = Fakes().messages->boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Attribute->MessageTable[text]);
    EXPECT_EQ(boxes[0].caption, Attribute->MessageTable[caption]);
    EXPECT_TRUE(Form_Zentova->refreshrequest);
  }
};

TEST_F(ThreePoint, ArcsRunFromTheFirstPointThroughTheSecondToTheThird) {
  struct Case {
    const char* what;
    double p[6];
    int32_t ti, tf, x1, y1, x2, y2;
  };
  const Case cases[] = {
      // Below the centre on the screen (y grows downwards): 0 to 180 degrees.
      {"through the bottom", {1000, 0, 0, 1000, -1000, 0}, 0, 648000, 1000, 0, -1000, 0},
      // Through the top: from C at -180 degrees to A at 0.
      {"through the top", {1000, 0, 0, -1000, -1000, 0}, -648000, 0, -1000, 0, 1000, 0},
      // Start angle negative: from C at 90 round through 180 to A at 270.
      {"through the left", {0, -1000, -1000, 0, 0, 1000}, 324000, 972000, 0, 1000, 0, -1000},
      {"through the right", {0, -1000, 1000, 0, 0, 1000}, -324000, 324000, 0, -1000, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    Form_Zentova->objnum = 2;
    DrawObject->ArcUsing3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], true);
    EXPECT_FALSE(invalidarc);
    ASSERT_EQ(Form_Zentova->objnum, 3);
    const ObjectRecord& a = Slot();
    EXPECT_EQ(a.type, otArc);
    EXPECT_EQ(a.xc, 0);
    EXPECT_EQ(a.yc, 0);
    EXPECT_EQ(a.r, 1000);
    EXPECT_EQ(a.ti, c.ti);
    EXPECT_EQ(a.tf, c.tf);
    EXPECT_EQ(a.x1, c.x1);
    EXPECT_EQ(a.y1, c.y1);
    EXPECT_EQ(a.x2, c.x2);
    EXPECT_EQ(a.y2, c.y2);
    EXPECT_TRUE(Fakes().messages->boxes.empty());
  }
  // Typed points in centimetres are converted: 1 cm is 5669 machine units.
  ResetProgramState();
  Form_Zentova->objnum = 2;
  DrawObject->ArcUsing3Points(1, 0, 0, 1, -1, 0, false);
  ASSERT_FALSE(invalidarc);
  EXPECT_EQ(Slot().r, 5669);
  EXPECT_EQ(Slot().x2, -5669);
  EXPECT_EQ(Slot().tf, 648000);
}

TEST_F(ThreePoint, DegenerateArcsFail) {
  struct Case {
    const char* what;
    double p[6];
  };
  const Case cases[] = {
      {"collinear", {0, 0, 1000, 1000, 2000, 2000}},
      {"three equal x", {5, 0, 5, 10, 5, 30}},
      {"three equal y", {0, 7, 10, 7, 30, 7}},
      {"first and last coincide", {0, 0, 100, 50, 0, 0}},
      {"first and second coincide", {10, 20, 10, 20, 50, 0}},
      // A circle too large for the model: its radius saturates and the stored ends no
      // longer agree with it.
      {"nearly collinear, far beyond the model", {0, 0, 1e6, 0.001, 2e6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    Form_Zentova->objnum = 2;
    Fakes().messages->Script(IDOK);
    DrawObject->ArcUsing3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], true);
    EXPECT_TRUE(invalidarc);
    EXPECT_EQ(Form_Zentova->objnum, 2);
    EXPECT_EQ(Slot().type, otFree);
    ExpectOneBox(202, 203);
  }
}

TEST_F(ThreePoint, FailuresAreSilentInDragPreviewsOutsideTheDiagnosticKind) {
  TForm_Zentova* f = Form_Zentova;
  for (bool* drag : {&f->mergedragging, &f->copydragging, &f->rotatedragging}) {
    *drag = true;
    DrawObject->ArcUsing3Points(0, 0, 1, 1, 2, 2, true);
    EXPECT_TRUE(invalidarc);
    DrawObject->SpineUsing3Points(0, 0, 1000, 0, 2000, 0, true, false);  // flat
    EXPECT_TRUE(invalidparabola);
    *drag = false;
  }
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  // The early parabola test and the rout parabola always speak.
  f->copydragging = true;
  Fakes().messages->Script(IDOK);
  DrawObject->SpineUsing3Points(5, 0, 5, 10, 5, 20, true, false);
  Fakes().messages->Script(IDOK);
  DrawObject->RoutSpineUsing3Points(0, 0, 1000, 0, 2000, 0);
  EXPECT_EQ(Fakes().messages->boxes.size(), 2u);
  // The diagnostic kind shows every failure.
  machinekind = 0;
  Fakes().messages->Script(IDOK);
  DrawObject->ArcUsing3Points(0, 0, 1, 1, 2, 2, true);
  EXPECT_EQ(Fakes().messages->boxes.size(), 3u);
}

TEST_F(ThreePoint, UprightAndHorizontalParabolas) {
  TForm_Zentova* f = Form_Zentova;
  // P1 right of P3: stored from left to right.
  DrawObject->SpineUsing3Points(2000, 0, 1000, 1000, 0, 0, true, false);
  ASSERT_FALSE(invalidparabola);
  ASSERT_EQ(f->objnum, 3);
  const ObjectRecord up = objects[2];
  EXPECT_EQ(up.type, otParabola);
  EXPECT_EQ(up.x1, 0);
  EXPECT_EQ(up.x2, 2000);
  EXPECT_EQ(up.xc, 1000);
  EXPECT_EQ(up.yc, 1000);
  EXPECT_NEAR(up.a, -0.001, 1e-15);
  EXPECT_NEAR(up.b, 2.0, 1e-12);
  EXPECT_NEAR(up.c, 0.0, 1e-9);

  // Horizontal: x as a quadratic in y, stored turned by -90 degrees about its vertex.
  DrawObject->SpineUsing3Points(0, 0, 1000, 1000, 0, 2000, true, true);
  ASSERT_FALSE(invalidparabola);
  ASSERT_EQ(f->objnum, 4);
  const ObjectRecord h = objects[3];
  EXPECT_EQ(h.type, otRotatedParabola);
  EXPECT_EQ(h.r, -324000);
  EXPECT_EQ(h.ti, 1000);
  EXPECT_EQ(h.tf, 1000);
  EXPECT_EQ(h.x1, -1000);
  EXPECT_EQ(h.y1, -1000);
  EXPECT_EQ(h.xc, 0);
  EXPECT_EQ(h.yc, 0);
  EXPECT_EQ(h.x2, 1000);
  EXPECT_EQ(h.y2, -1000);
  EXPECT_NEAR(h.a, -0.001, 1e-15);
  EXPECT_NEAR(h.b, 0.0, 1e-12);
  EXPECT_NEAR(h.c, 0.0, 1e-9);

  // Typed in centimetres.
  DrawObject->SpineUsing3Points(0, 0, 1, 1, 2, 0, false, false);
  ASSERT_FALSE(invalidparabola);
  EXPECT_EQ(objects[4].x2, 11339);  // round(2 x 5669.29133858)
  EXPECT_EQ(objects[4].yc, 5669);
}

TEST_F(ThreePoint, DegenerateParabolasFail) {
  struct Case {
    const char* what;
    double p[6];
    bool horizontal;
    bool slotTouched;  // the early test refuses before writing the slot
  };
  const Case cases[] = {
      {"three equal x", {5, 0, 5, 10, 5, 20}, false, false},
      {"three equal y, horizontal", {0, 5, 10, 5, 20, 5}, true, false},
      {"a horizontal line", {0, 0, 1000, 0, 2000, 0}, false, true},
      {"collinear, horizontal", {0, 0, 1000, 1000, 2000, 2000}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    Form_Zentova->objnum = 2;
    objects[2].x1 = 777;
    objects[2].type = otLine;
    Fakes().messages->Script(IDOK);
    DrawObject->SpineUsing3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], true, c.horizontal);
    EXPECT_TRUE(invalidparabola);
    EXPECT_EQ(Form_Zentova->objnum, 2);
    ExpectOneBox(204, 205);
    if (c.slotTouched) {
      EXPECT_EQ(Slot().type, otFree);
    } else {
      EXPECT_EQ(Slot().type, otLine);
      EXPECT_EQ(Slot().x1, 777);
    }
  }
}

TEST_F(ThreePoint, RoutParabolaKeepsTheGivenDirection) {
  TForm_Zentova* f = Form_Zentova;
  f->tracecnt = 1;
  DrawObject->RoutSpineUsing3Points(2000, 0, 1000, 1000, 0, 0);
  ASSERT_FALSE(invalidroutparabola);
  ASSERT_EQ(f->tracecnt, 2);
  EXPECT_EQ(routs[1].type, otParabola);
  EXPECT_EQ(routs[1].x1, 2000);
  EXPECT_EQ(routs[1].x2, 0);
  EXPECT_NEAR(routs[1].a, -0.001, 1e-15);
  EXPECT_EQ(f->objnum, 2) << "the drawing is not touched";

  Fakes().messages->Script(IDOK);
  DrawObject->RoutSpineUsing3Points(0, 0, 1000, 0, 2000, 0);
  EXPECT_TRUE(invalidroutparabola);
  EXPECT_EQ(f->tracecnt, 2);
  EXPECT_EQ(routs[2].type, otFree);
  ExpectOneBox(204, 205);
}

TEST_F(ThreePoint, BuildersNeedAFreeSlot) {
  TForm_Zentova* f = Form_Zentova;
  struct Case {
    const char* what;
    std::function<void()> build;
    bool* flag;
  };
  const Case cases[] = {
      {"arc", [] { DrawObject->ArcUsing3Points(1000, 0, 0, 1000, -1000, 0, true); }, &invalidarc},
      {"parabola", [] { DrawObject->SpineUsing3Points(0, 0, 1000, 1000, 2000, 0, true, false); }, &invalidparabola},
      {"rout parabola", [] { DrawObject->RoutSpineUsing3Points(0, 0, 1000, 1000, 2000, 0); }, &invalidroutparabola},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetFakes();
    f->objnum = MaxObjects;
    f->tracecnt = MaxObjects;
    Fakes().messages->Script(IDOK);
    c.build();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(f->objnum, MaxObjects);
    EXPECT_EQ(f->tracecnt, MaxObjects);
    EXPECT_EQ(Fakes().messages->beeps, 1);
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_EQ(Fakes().messages->boxes[0].text, Attribute->MessageTable[415]);
    // In a drag preview the refusal is silent.
    f->mergedragging = true;
    c.build();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
    f->mergedragging = false;
  }
}

}  // namespace
