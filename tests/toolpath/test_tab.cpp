// The tab: the split of a picked line into its two outer parts and the tab line, the
// rout index shift of a routed line, the Automatic width and depth, and the refusals
// that leave the drawing as it was.
#include <gtest/gtest.h>

#include <string>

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

using tpdraw::Line;

class TabTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    ResetPocketWizard();
  }
  // Three lines routed as elements 0, 1, 2; the middle one is the horizontal line picked.
  void RoutedDrawing() {
    tpdraw::Put({Line(0, 0, 0, 50000), Line(0, 50000, 100000, 50000), Line(100000, 50000, 100000, 0)});
    for (int32_t i = 0; i < 3; ++i) {
      routs[i] = objects[i];
      routed[i] = 1;
      routindex[i] = i;
    }
    f->tracecnt = 3;
  }
};

TEST_F(TabTest, SplitsTheLineAndUnroutesIt) {
  RoutedDrawing();
  objects[1].depth = 0.6;
  routs[1] = objects[1];
  Form_Pocket->TabWidth = 0.3175;
  Form_Pocket->TabDepth = 0.2;
  ASSERT_EQ(toolpath::tabfunc(*f, 40000, 50000, 1), 1);
  const int32_t h = 1800;  // (0.3175 + 0.3175) cm wide, half of it in machine units
  ASSERT_EQ(f->objnum, 5);
  // Index 1 now runs from Q2 to P2; the part from P1 to Q1 and the tab are appended.
  EXPECT_EQ(objects[1].x1, 40000 + h);
  EXPECT_EQ(objects[1].x2, 100000);
  EXPECT_EQ(objects[3].x1, 0);
  EXPECT_EQ(objects[3].x2, 40000 - h);
  EXPECT_DOUBLE_EQ(objects[3].depth, 0.6);
  EXPECT_DOUBLE_EQ(objects[1].depth, 0.6);
  EXPECT_EQ(objects[4].x1, 40000 - h);
  EXPECT_EQ(objects[4].x2, 40000 + h);
  EXPECT_EQ(objects[4].y1, 50000);
  EXPECT_DOUBLE_EQ(objects[4].depth, 0.2);
  // The routed line lost its element; the element above moved down.
  EXPECT_EQ(f->tracecnt, 2);
  EXPECT_EQ(routed[1], 0);
  EXPECT_EQ(routindex[1], -1);
  EXPECT_EQ(routindex[2], 1);
  EXPECT_TRUE(SameRecord(routs[1], objects[2]));
  EXPECT_EQ(routed[3], 0);
  EXPECT_EQ(routed[4], 0);
  EXPECT_EQ(Fakes().messages->beeps, 2);
  EXPECT_EQ(f->StaticText4->Caption().toStdString(), "TIP : 'click the point on the next OBJECT to CREATE the TAB'");
}

TEST_F(TabTest, AutomaticTakesToolWidthAndHalfTheDepthOfCut) {
  tpdraw::Put({Line(0, 0, 100000, 0)});
  Form_Pocket->CheckBox1->SetChecked(true);
  Form_Pocket->TabWidth = 5.0;  // stale values the automatic tab ignores
  Form_Pocket->TabDepth = 3.0;
  f->depthofcut = 0.8;
  ASSERT_EQ(toolpath::tabfunc(*f, 50000, 0, 0), 1);
  EXPECT_EQ(objects[2].x2 - objects[2].x1, 3600);
  EXPECT_DOUBLE_EQ(objects[2].depth, 0.4);
}

TEST_F(TabTest, RefusalsAndNonLinesChangeNothing) {
  struct Case {
    const char* name;
    int32_t sx, sy;
    ObjectRecord picked;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {"circle misses the line", 50000, 9000, Line(0, 0, 100000, 0), 0, ""},
      {"line inside the circle", 500, 0, Line(0, 0, 1000, 0), 0, ""},
      {"one end of the tab missing", 1000, 0, Line(0, 0, 100000, 0), -1,
       "The Tab could not be created,\nbecause the tab dimension is to big\nor too close to one of the line end point."},
      {"tab end at the line end", 1805, 0, Line(0, 0, 100000, 0), -1,
       "The Tab could not be created,\nbecause it is to close\nto one of the line end point."},
      {"an arc", 0, 0, tpdraw::Circle(0, 0, 5000), 0, "Please select a pointon a line to create a tab."},
      {"a point", 0, 0, tpdraw::Point(0, 0), 0, ""},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    ResetPocketWizard();
    Fakes().messages->okBoxesAnswerThemselves = true;
    tpdraw::Put({c.picked});
    const ObjectRecord before = objects[0];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toolpath::tabfunc(*f, c.sx, c.sy, 0), c.result);
    EXPECT_EQ(f->objnum, 1);
    EXPECT_TRUE(SameRecord(objects[0], before));
    if (c.message.empty()) {
      EXPECT_TRUE(Fakes().messages->boxes.empty());
    } else {
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
      EXPECT_EQ(Fakes().messages->boxes[0].text.toStdString(), c.message);
    }
  }
}

TEST_F(TabTest, TabThatDoesNotFitIsRefusedWhole) {
  tpdraw::Put({Line(0, 0, 100000, 0)});
  f->objnum = MaxObjects - 1;
  Fakes().messages->okBoxesAnswerThemselves = true;
  const ObjectRecord before = objects[0];
  EXPECT_EQ(toolpath::tabfunc(*f, 50000, 0, 0), -1);
  EXPECT_EQ(f->objnum, MaxObjects - 1);
  EXPECT_TRUE(SameRecord(objects[0], before));
}

}  // namespace
