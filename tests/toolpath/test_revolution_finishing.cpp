// The finishing passes of the contour of revolution called as the click engine calls
// them: the width and depth of every element, lines as much as arcs and points, over the
// depth of cut, keep-out mode, the direction and the step; and the passes that never
// leave the contour, after a face traced down to the axis and over an arc that bulges
// past its ends.
#include <gtest/gtest.h>

#include <vector>

#include "core/Zentova1.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

using namespace tpdraw;

class RevolutionFinishingTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
  }
  // The members as the click engine leaves them before roughing: marked and moved away by
  // the allowance, with the tool's start held in the pending record. Returns the members'
  // count.
  int32_t Prepare(const std::vector<ObjectRecord>& members, int32_t allowance, int32_t x, int32_t y) {
    Put(members);
    const int32_t n = f->objnum;
    for (int32_t i = 0; i < n; ++i) {
      revcontour[i] = 1;
      toolpath::surfrevmovememberfunc(*f, i, allowance);
    }
    objects[n].x1 = x, objects[n].y1 = y;
    return n;
  }
  // Every pass: the approach point, the members in cutting order, the retract point.
  std::vector<std::vector<ObjectRecord>> Passes(int32_t from) const {
    std::vector<std::vector<ObjectRecord>> out;
    for (int32_t k = from; k < f->objnum; ++k) {
      if (objects[k].type == otPoint && (out.empty() || out.back().back().type == otPoint))
        out.emplace_back();
      out.back().push_back(routs[routindex[k]]);
    }
    return out;
  }
};

// A shaft drawn from its right end: a run at y 20000, a quarter arc out to y 24000 and a
// run at that y to the left.
const ObjectRecord kRun = Line(40000, 20000, 34000, 20000);
const ObjectRecord kQuarter = Arc(34000, 24000, 4000, 648000, 972000);  // (30000, 24000) to (34000, 20000)
const ObjectRecord kOuterRun = Line(30000, 24000, 20000, 24000);

TEST_F(RevolutionFinishingTest, EveryElementTakesThePassWidthAndTheCurrentDepth) {
  struct Row {
    double depthofcut;
    bool keepout;
    int sign;  // 1: traced from the largest x, -1: the direction-inverted twin
    int32_t step;
    double width, depth;  // of every member traced
  } rows[] = {
      {0.4, false, 1, 850, 0.05, 0.4},
      {0.4, false, -1, 850, 0.05, 0.4},
      {0.7, false, 1, 850, 0.05, 0.7},
      {0.7, true, 1, 850, 0.05, KeepOutDepth},
      {0.7, true, -1, 850, 0.05, KeepOutDepth},
      {0.25, false, -1, 0, 0.3175, 0.25},  // a pass of no step is cut with the tool's width
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.depthofcut << (row.keepout ? " keep-out " : " ") << row.sign << " step "
                                    << row.step);
    f->depthofcut = row.depthofcut;
    f->keepout = row.keepout;
    const int32_t allowance = row.step > 0 ? 2 * row.step : 850;
    const int32_t startx = row.sign > 0 ? 40000 : 20000;
    const int32_t n = Prepare({kRun, kQuarter, kOuterRun}, allowance, startx, 30000);
    int32_t x = startx, y = 30000;
    if (row.sign > 0)
      toolpath::surfrevmainfinishfunc(*f, n, 0, row.step, 850, 2835, allowance, x, y);
    else
      toolpath::surfrevmainfinishdirinvfunc(*f, n, 0, row.step, 850, 2835, allowance, x, y);
    const auto passes = Passes(n);
    ASSERT_EQ(passes.size(), row.step > 0 ? 2u : 1u);
    for (const auto& pass : passes) {
      ASSERT_EQ(pass.size(), 5u);
      const int32_t kinds[5] = {otPoint, otLine, otArc, otLine, otPoint};
      for (size_t k = 0; k < pass.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pass[k].type, kinds[k]);
        EXPECT_DOUBLE_EQ(pass[k].tooldiameter, pass[k].type == otPoint ? 0.05 : row.width);
        EXPECT_DOUBLE_EQ(pass[k].depth, row.keepout ? KeepOutDepth : row.depthofcut);
        EXPECT_EQ(pass[k].tap, 0);
      }
    }
    // The last pass runs on the drawn contour, which is back where it was drawn.
    if (row.step > 0) {
      EXPECT_EQ(passes[1][1].y1, 20000 + (row.sign > 0 ? 0 : 4000));
      EXPECT_TRUE(SameRecord(objects[1], kQuarter));
    }
  }
}

// Drawn face first: the pass faces the end from the outer run down to the axis, goes back
// up the face and only then runs along the contour; the retract clears the top of the
// arc, not only its ends.
TEST_F(RevolutionFinishingTest, PassesStayOnTheContourAfterAFaceAndOverADome) {
  const ObjectRecord dome = Arc(30000, 16000, 5000, 132732, 515268);  // bulges to y 21000
  ASSERT_EQ(dome.x1, 34000);
  ASSERT_EQ(dome.y1, 19000);
  const ObjectRecord face = Line(40000, 20000, 40000, 10000);  // the axis at y 10000
  const ObjectRecord run = Line(40000, 20000, dome.x1, dome.y1);
  const ObjectRecord tail = Line(dome.x2, dome.y2, 20000, dome.y2);
  const int32_t n = Prepare({face, run, dome, tail}, 850, 40000, 30000);
  int32_t x = 40000, y = 30000;
  toolpath::surfrevmainfinishfunc(*f, n, 0, 850, 850, 2835, 850, x, y);
  const auto passes = Passes(n);
  ASSERT_EQ(passes.size(), 1u);
  const std::vector<ObjectRecord>& p = passes[0];
  ASSERT_EQ(p.size(), 7u);
  const int32_t lines[4][4] = {{40000, 20000, 40000, 10000},  // down the face to the axis
                               {40000, 10000, 40000, 20000},  // back up the face
                               {40000, 20000, 34000, 19000},  // along the run
                               {dome.x2, dome.y2, 20000, dome.y2}};
  for (int k = 0; k < 4; ++k) {
    const ObjectRecord& e = p[k < 3 ? k + 1 : 5];
    SCOPED_TRACE(k);
    EXPECT_EQ(e.type, otLine);
    EXPECT_EQ(e.x1, lines[k][0]);
    EXPECT_EQ(e.y1, lines[k][1]);
    EXPECT_EQ(e.x2, lines[k][2]);
    EXPECT_EQ(e.y2, lines[k][3]);
  }
  EXPECT_EQ(p[4].type, otArc);
  // The retract height lies the clearance beyond the top of the dome.
  EXPECT_EQ(p[6].type, otPoint);
  EXPECT_EQ(p[6].y1, 21000 + 2835);
}

}  // namespace
