// The lathe cycles as element lists: drilling pecks, dwell points and rapid approach,
// tapping rotation codes, threading passes, the mirrored direction, and the refusals
// that append nothing (keep-out, steps below the resolution, uncodable rotations).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

// Drills and taps work on the axis (y 0); the thread is cut at a radius.
constexpr int32_t SX = 100000, AY = 0, SY = 50000;
int32_t U(double cm) { return static_cast<int32_t>(std::lround(cm * Conv->machineunitspercm)); }

class LatheCycleTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    ResetPocketWizard();
  }
  // Every appended object is a routed element equal to its object, in order.
  void ExpectDrawingIsRout() {
    ASSERT_EQ(f->objnum, f->tracecnt);
    for (int32_t i = 0; i < f->objnum; ++i) {
      EXPECT_TRUE(SameRecord(objects[i], routs[i])) << i;
      EXPECT_EQ(routindex[i], i);
      EXPECT_EQ(routed[i], 1);
    }
  }
  // The depths along the axis of the cutting lines, from the contact point.
  std::vector<int32_t> CutEnds(int32_t s) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < f->objnum; ++i)
      if (objects[i].type == otLine && objects[i].tooldiameter != 0.05) out.push_back(s * (objects[i].x2 - SX));
    return out;
  }
};

TEST_F(LatheCycleTest, DrillingWithDefaultsCutsSixPassesInTwentySixObjects) {
  Fakes().messages->Script(IDYES);  // right to left
  // Two units off the axis (the rounding of a point worked out from the drawing): the
  // drill goes on the axis.
  ASSERT_TRUE(toolpath::drillingcyclefunc(*f, SX, AY + 2));
  EXPECT_EQ(f->objnum, 26);
  ExpectDrawingIsRout();
  const std::vector<int32_t> ends = CutEnds(-1);
  const std::vector<int32_t> expected = {U(0.9375), U(0.9375) + U(0.625), U(0.9375) + U(0.625) + U(0.3125),
                                         U(0.9375) + U(0.625) + 2 * U(0.3125), U(0.9375) + U(0.625) + 3 * U(0.3125),
                                         U(2.54)};
  EXPECT_EQ(ends, expected);
  EXPECT_EQ(objects[0].type, otPoint);
  EXPECT_EQ(objects[0].x1, SX + U(1.0));  // start at B before the contact point
  EXPECT_EQ(objects[1].x1, SX + U(0.25));  // clearance point
  EXPECT_EQ(objects[25].x1, SX + U(1.0));
  for (int32_t i = 0; i < f->objnum; ++i) {
    EXPECT_EQ(objects[i].y1, AY);
    EXPECT_EQ(objects[i].tap, 0);
    EXPECT_DOUBLE_EQ(objects[i].depth, f->depthofcut);
  }
  const auto& box = Fakes().messages->boxes.at(0);
  EXPECT_EQ(box.caption.toStdString(), "Select the Drilling Cycle Direction !");
}

TEST_F(LatheCycleTest, DrillingDwellAndMirroredDirection) {
  Form_Pocket->PeckDwell = 0.5;
  Form_Pocket->PeckDepth1 = 3.0;  // first peck beyond the depth: one pass to A
  Fakes().messages->Script(IDNO);  // left to right
  ASSERT_TRUE(toolpath::drillingcyclefunc(*f, SX, AY));
  // start, clearance, dwell at the clearance point, approach line, cut, retract, end
  ASSERT_EQ(f->objnum, 7);
  EXPECT_EQ(objects[2].type, otPoint);
  EXPECT_EQ(objects[2].tap, 500000);
  EXPECT_EQ(objects[2].x1, SX - U(0.25));
  EXPECT_EQ(CutEnds(1), std::vector<int32_t>{U(2.54)});
  EXPECT_EQ(objects[4].x1, SX);
  EXPECT_EQ(objects[0].x1, SX - U(1.0));
  EXPECT_EQ(objects[5].x1, SX + U(0.2));  // retract H measured from the contact point
}

// Peck sets as the wizard accepts them (every peck 0 or more): the cuts each pass makes,
// from and to a depth along the axis, and the objects appended; or the refusal, before the
// direction question, with nothing appended.
TEST_F(LatheCycleTest, PeckSetsGiveTheirCutsOrARefusal) {
  using Cuts = std::vector<std::pair<int32_t, int32_t>>;
  struct Row {
    const char* name;
    double A, C, D, E, F;  // cm
    Cuts cuts;
    int objects;
    const char* refusal;  // the start of the one box shown, "" for the capacity message
  } rows[] = {
      {"normal pecks", 2.54, 0.9375, 0.625, 0.3125, 0.3125,
       {{0, 5315}, {5315, 8858}, {8858, 10630}, {10630, 12402}, {12402, 14174}, {14174, 14400}}, 26, nullptr},
      {"first peck 0: a cut of no length, then the next pecks", 2.54, 0, 0.625, 0.3125, 0.3125,
       {{0, 0}, {0, 3543}, {3543, 5315}, {5315, 7087}, {7087, 8859}, {8859, 10631}, {10631, 12403},
        {12403, 14175}, {14175, 14400}},
       37, nullptr},
      {"pecks 0, 0, 0 and a last peck of 1 unit", 0.001, 0, 0, 0, 0.0002,
       {{0, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, 30, nullptr},
      {"the same down 20 cm: far more objects than the stores hold", 20, 0, 0, 0, 0.0002, {}, 0, ""},
      {"pecks 0, 0, 0 and a last peck below the resolution", 2.54, 0, 0, 0, 0.00005, {}, 0,
       "The cycle cannot be made: one of its steps"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetProgramState();
    ResetPocketWizard();
    Form_Pocket->DrillDepth = row.A;
    Form_Pocket->PeckDepth1 = row.C;
    Form_Pocket->PeckDepth2 = row.D;
    Form_Pocket->PeckDepth3 = row.E;
    Form_Pocket->PeckDepthN = row.F;
    Fakes().messages->okBoxesAnswerThemselves = true;
    if (!row.refusal) Fakes().messages->Script(IDYES);  // right to left
    const bool made = toolpath::drillingcyclefunc(*f, SX, AY);
    if (row.refusal) {
      EXPECT_FALSE(made);
      EXPECT_EQ(f->objnum, 0);
      EXPECT_EQ(f->tracecnt, 0);
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);  // no direction question
      EXPECT_EQ(Fakes().messages->boxes[0].text.toStdString().rfind(row.refusal, 0), 0u);
      continue;
    }
    ASSERT_TRUE(made);
    EXPECT_EQ(f->objnum, row.objects);
    ExpectDrawingIsRout();
    Cuts cuts;
    for (int32_t i = 0; i < f->objnum; ++i)
      if (objects[i].type == otLine && objects[i].tooldiameter != 0.05)
        cuts.emplace_back(SX - objects[i].x1, SX - objects[i].x2);
    EXPECT_EQ(cuts, row.cuts);
  }
}

TEST_F(LatheCycleTest, TappingCodesFollowThePitchSign) {
  for (double pitch : {2.54, -2.54}) {
    ResetProgramState();
    ResetPocketWizard();
    Form_Pocket->TapPitch = pitch;
    Fakes().messages->Script(IDNO);
    ASSERT_TRUE(toolpath::tappingcyclefunc(*f, SX, AY));
    ASSERT_EQ(f->objnum, 5);
    ExpectDrawingIsRout();
    const int32_t code = pitch > 0 ? 1000216000 : -1000216000;
    EXPECT_EQ(objects[2].tap, code);
    EXPECT_EQ(objects[3].tap, -code);
    EXPECT_EQ(objects[2].x1, SX);
    EXPECT_EQ(objects[2].x2, SX + U(2.54));
    EXPECT_EQ(objects[3].x2, SX);
    EXPECT_EQ(objects[0].x1, SX - U(1.0));
  }
}

TEST_F(LatheCycleTest, ThreadingWithDefaultsMakesNinePasses) {
  Fakes().messages->Script(IDYES);
  ASSERT_TRUE(toolpath::threadingcyclefunc(*f, SX, SY));
  EXPECT_EQ(f->objnum, 47);
  ExpectDrawingIsRout();
  std::vector<int32_t> depths;
  for (int32_t i = 0; i < f->objnum; ++i)
    if (objects[i].type == otLine && objects[i].y1 == objects[i].y2 && objects[i].tooldiameter != 0.05) {
      depths.push_back(SY - objects[i].y1);
      EXPECT_EQ(objects[i].x2, SX - U(5.08));  // right to left
      EXPECT_GT(objects[i].tap, 1000000000);
    }
  ASSERT_EQ(depths.size(), 9u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(depths[k], (k + 1) * U(0.4));
  EXPECT_EQ(depths[8], U(3.25));
  EXPECT_EQ(objects[0].y1, SY + U(0.5));
  EXPECT_EQ(objects[46].y1, SY + U(0.5));
}

TEST_F(LatheCycleTest, ThreadingWithoutDepthHasOnlyStartAndEnd) {
  Form_Pocket->ThreadDepth = 0;
  Fakes().messages->Script(IDNO);
  ASSERT_TRUE(toolpath::threadingcyclefunc(*f, SX, SY));
  ASSERT_EQ(f->objnum, 2);
  EXPECT_EQ(objects[0].y1, SY + U(0.5));
  EXPECT_EQ(objects[1].x1, SX);
}

TEST_F(LatheCycleTest, RefusalsAppendNothing) {
  struct Case {
    const char* name;
    void (*prepare)(TForm_Zentova*);
    int cycle;  // 0 drilling, 1 tapping, 2 threading
    int beeps;
    std::string message;  // the start of the one box shown
    int32_t y = AY;       // the contact point's distance from the axis
  };
  const Case cases[] = {
      {"keep-out drilling", [](TForm_Zentova* f) { f->keepout = true; }, 0, 3,
       "Before making a drilling cycle,"},
      {"keep-out tapping", [](TForm_Zentova* f) { f->keepout = true; }, 1, 3,
       "Before making a tapping operation,"},
      {"keep-out threading", [](TForm_Zentova* f) { f->keepout = true; }, 2, 3,
       "Before making a threading operation,", SY},
      {"pecks never reach the depth", [](TForm_Zentova*) { Form_Pocket->PeckDepthN = 0; },
       0, 0, "The cycle cannot be made: one of its steps"},
      {"infeed below the resolution", [](TForm_Zentova*) { Form_Pocket->DepthRoughContRev = 0.00005; },
       2, 0, "The cycle cannot be made: one of its steps", SY},
      {"tap rotation too large", [](TForm_Zentova*) { Form_Pocket->TapDepth = 100, Form_Pocket->TapPitch = 0.001; },
       1, 0, "The cycle cannot be made: the spindle rotation"},
      {"thread rotation too large",
       [](TForm_Zentova*) { Form_Pocket->ThreadLength = 100, Form_Pocket->ThreadPitch = -0.001; },
       2, 0, "The cycle cannot be made: the spindle rotation", SY},
      {"threading passes beyond the stores",
       [](TForm_Zentova*) { Form_Pocket->ThreadDepth = 3, Form_Pocket->DepthRoughContRev = 0.0002; }, 2, 1, "", SY},
      {"a thread whose depth reaches the axis", [](TForm_Zentova*) { Form_Pocket->ThreadDepth = SY / Conv->machineunitspercm; },
       2, 0, "The threading operation cannot be made: its depth reaches the axis.", SY},
      {"a thread through the axis", [](TForm_Zentova*) { Form_Pocket->ThreadDepth = 10; }, 2, 0,
       "The threading operation cannot be made: its depth reaches the axis.", SY},
      {"a thread on the axis", [](TForm_Zentova*) {}, 2, 0,
       "The threading operation cannot be made: its depth reaches the axis.", AY},
      {"drilling 3 units off the axis", [](TForm_Zentova*) {}, 0, 0, "The drilling cycle cannot be made: a drill", 3},
      {"drilling below the axis", [](TForm_Zentova*) {}, 0, 0, "The drilling cycle cannot be made: a drill", -SY},
      {"tapping off the axis", [](TForm_Zentova*) {}, 1, 0, "The tapping operation cannot be made: a tap", SY},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    ResetPocketWizard();
    Fakes().messages->okBoxesAnswerThemselves = true;
    c.prepare(f);
    SCOPED_TRACE(c.name);
    const bool made = c.cycle == 0   ? toolpath::drillingcyclefunc(*f, SX, c.y)
                      : c.cycle == 1 ? toolpath::tappingcyclefunc(*f, SX, c.y)
                                     : toolpath::threadingcyclefunc(*f, SX, c.y);
    EXPECT_FALSE(made);
    EXPECT_EQ(f->objnum, 0);
    EXPECT_EQ(f->tracecnt, 0);
    EXPECT_EQ(Fakes().messages->beeps, c.beeps);
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);  // no direction question
    EXPECT_EQ(Fakes().messages->boxes[0].text.toStdString().rfind(c.message, 0), 0u);
  }
}

// A pin of radius SY turned from its end face at SX to a shoulder 3.5 cm to the left,
// threaded from the corner of the end face. The thread's run is checked against the drawn
// profile joined to the contact point: it may end on the shoulder's face but not run into
// it; a thread cut the other way runs off the end into the air. Rout elements, keep-out
// objects and what is not joined to the pin (the stock's outline, the working copies the
// contour of revolution leaves at the finishing allowance) are no shoulder.
TEST_F(LatheCycleTest, ThreadRunsUpToAShoulderButNotIntoIt) {
  using tpdraw::Line;
  const int32_t L = U(3.5);  // the pin's length
  const std::vector<ObjectRecord> pin = {Line(SX, 0, SX, SY), Line(SX, SY, SX - L, SY),
                                         Line(SX - L, SY, SX - L, SY + 10000),
                                         Line(SX - L, SY + 10000, SX - L - 30000, SY + 10000)};
  // The pin with a relief groove deeper than the finishing allowance (2268 units) before
  // the shoulder, and the working copies of the whole profile at that allowance.
  std::vector<ObjectRecord> grooved = {Line(SX, 0, SX, SY),
                                       Line(SX, SY, SX - 15000, SY),
                                       Line(SX - 15000, SY, SX - 15000, SY - 3000),
                                       Line(SX - 15000, SY - 3000, SX - 17000, SY - 3000),
                                       Line(SX - 17000, SY - 3000, SX - 17000, SY),
                                       Line(SX - 17000, SY, SX - L, SY),
                                       pin[2],
                                       pin[3]};
  for (size_t i = 0, n = grooved.size(); i < n; ++i) {
    ObjectRecord copy = grooved[i];
    copy.y1 += 2268, copy.y2 += 2268;
    grooved.push_back(copy);
  }
  struct Row {
    const char* name;
    std::vector<ObjectRecord> drawing;
    std::vector<int> routedobjects;  // made rout elements
    int keepout;                     // the object made keep-out, -1 none
    double length;                   // cm
    int answer;
    const char* refusal;  // the face's distance in the message; nullptr: the thread is made
  };
  std::vector<ObjectRecord> outlined = pin;
  outlined.push_back(Line(SX + 5000, 0, SX + 5000, SY + 15000));
  outlined.push_back(Line(SX + 5000, SY + 15000, SX - 80000, SY + 15000));
  std::vector<ObjectRecord> passed = pin;
  passed.push_back(Line(SX - 5000, SY - 2000, SX - 5000, SY + 8000));
  // The pin drawn in two pieces with a keep-out face at the joint.
  std::vector<ObjectRecord> keptout = {pin[0], Line(SX, SY, SX - 8000, SY), Line(SX - 8000, SY, SX - L, SY), pin[2],
                                       pin[3], Line(SX - 8000, SY, SX - 8000, SY + 5000)};
  const Row rows[] = {
      {"shorter than the pin", pin, {}, -1, 3.0, IDYES, nullptr},
      {"ending on the shoulder's face", pin, {}, -1, 3.5, IDYES, nullptr},
      {"6.8 mm into the shoulder", pin, {}, -1, 4.18, IDYES, "3.500 cm"},
      {"through the shoulder and beyond", pin, {}, -1, 10, IDYES, "3.500 cm"},
      {"off the end into the air", pin, {}, -1, 10, IDNO, nullptr},
      {"under the stock's outline", outlined, {}, -1, 3.0, IDYES, nullptr},
      {"across a roughing pass", passed, {4}, -1, 3.0, IDYES, nullptr},
      {"across a keep-out face", keptout, {}, 5, 3.0, IDYES, nullptr},
      {"across a face of the pin's own", keptout, {}, -1, 3.0, IDYES, "1.411 cm"},
      {"over a relief groove and its copies", grooved, {}, -1, 3.3, IDYES, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetProgramState();
    ResetPocketWizard();
    std::vector<ObjectRecord> drawing = row.drawing;
    if (row.keepout >= 0) drawing[row.keepout].depth = KeepOutDepth;
    tpdraw::Put(drawing);
    for (int i : row.routedobjects) RouteAsIs(i);
    const int32_t objectsbefore = f->objnum, routsbefore = f->tracecnt;
    Form_Pocket->ThreadLength = row.length;
    Form_Pocket->ThreadDepth = 0.1;
    Fakes().messages->Script(row.answer);
    Fakes().messages->okBoxesAnswerThemselves = true;
    const bool made = toolpath::threadingcyclefunc(*f, SX, SY);
    EXPECT_EQ(made, row.refusal == nullptr);
    if (row.refusal) {
      EXPECT_EQ(f->objnum, objectsbefore);
      EXPECT_EQ(f->tracecnt, routsbefore);
      ASSERT_EQ(Fakes().messages->boxes.size(), 2u);  // the direction, then the refusal
      const std::string text = Fakes().messages->boxes[1].text.toStdString();
      EXPECT_EQ(text.rfind("The threading operation cannot be made: the thread would run into a face", 0), 0u) << text;
      EXPECT_NE(text.find(std::string("A face drawn ") + row.refusal + " from the contact point"), std::string::npos)
          << text;
    } else {
      EXPECT_EQ(f->objnum, objectsbefore + 7);
      EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
    }
  }
}

TEST_F(LatheCycleTest, CycleThatDoesNotFitIsRefusedWhole) {
  f->objnum = MaxObjects - 3;
  Fakes().messages->Script(IDYES);
  Fakes().messages->okBoxesAnswerThemselves = true;
  EXPECT_FALSE(toolpath::tappingcyclefunc(*f, SX, AY));
  EXPECT_EQ(f->objnum, MaxObjects - 3);
  EXPECT_EQ(f->tracecnt, 0);
}

}  // namespace
