// The circular and contour pockets by click: the passes, their routing, the tool disc
// clearing the pocket without islands and without cutting beyond it, the refusals and
// full stores.
#include <cmath>

#include "ClickTestSupport.h"
#include "RoutTestSupport.h"
#include "model/Compute.h"
#include "model/MachineKind.h"
#include "model/GeometryRecords.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "toolpath/Pocket.h"

namespace {

using routtest::ExpectSweepClears;
using routtest::Pt;

const char* const PocketTip = "TIP : 'click on the CIRCLE to create the POCKET'";

class RoutPocketTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  const double t = 0.3175 * 0.5 * 5669.29133858;  // tool radius, units
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    Form_Pocket->CircPockRngVal = -1;
    Form_Pocket->ContPockRngVal = -1;
  }
  void TearDown() override {
    f->SetWizardToolCode(-1);
    Form_Pocket->CircPockRngVal = -1;
    Form_Pocket->ContPockRngVal = 1.0;
    ClickScriptTest::TearDown();
  }
  // The contour of consecutive vertices as lines.
  static std::vector<ObjectRecord> Contour(const std::vector<Pt>& v) {
    std::vector<ObjectRecord> out;
    for (size_t i = 0; i < v.size(); ++i) {
      const Pt a = v[i], b = v[(i + 1) % v.size()];
      out.push_back(LineRec(int(a.x), int(a.y), int(b.x), int(b.y)));
    }
    return out;
  }
  // Each pass's elements form one chain: every element starts where the one before
  // ended, but for the first of each pass. Returns the number of passes.
  static int Chains() {
    int chains = 0;
    for (int k = 0; k < Form_Zentova->tracecnt; ++k) {
      const bool joined = k > 0 && std::abs(routs[k].x1 - routs[k - 1].x2) < 100 &&
                          std::abs(routs[k].y1 - routs[k - 1].y2) < 100;
      if (!joined) ++chains;
    }
    return chains;
  }
};

// In the milling kind the circle the pocket is made in bounds it: it is kept out of
// routing, so that no routing cuts it along its own line.
TEST_F(RoutPocketTest, CircularPocketInsideClearsTheDisc) {
  millingmode = 1;
  PutDrawing({georec::Circle(150000, 100000, 5669)});
  // Clicked inside, above the circle's start: every element reversed.
  RunClickScript({Arm([] { ArmTool(0, PocketTip); }),
                  Click(154000, 98500).AtUnits().Objects(7).Routs(6).Undos(1).TipText(PocketTip)});
  const int radii[] = {4769, 3869, 2969, 2069, 1169, 269};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(objects[k + 1].type, otArc);
    EXPECT_EQ(objects[k + 1].r, radii[k]);
    EXPECT_DOUBLE_EQ(objects[k + 1].depth, f->depthofcut);
    routtest::ExpectElement(k, k + 1, true);
  }
  ExpectSweepClears(routtest::Ring(150000, 100000, 0, 5669), 0, t, 120);
  EXPECT_FALSE(Compute->integritycheck());
  EXPECT_EQ(objects[0].depth, KeepOutDepth);
}

// Every pass, the narrower last one too, is made for the tool set, whatever tool the
// pocket's outline was drawn with.
void ExpectMadeForTheTool(int32_t firstpass) {
  for (int32_t i = firstpass; i < Form_Zentova->objnum; ++i)
    EXPECT_EQ(objects[i].tooldiameter, Form_Zentova->drilldiameter) << "pass object " << i;
  for (int32_t k = 0; k < Form_Zentova->tracecnt; ++k)
    EXPECT_EQ(routs[k].tooldiameter, Form_Zentova->drilldiameter) << "element " << k;
}

TEST_F(RoutPocketTest, CircularRingOfTheWizardWidth) {
  Form_Pocket->CircPockRngVal = 1.0;
  ObjectRecord circle = georec::Circle(150000, 100000, 5669);
  circle.tooldiameter = 0.6;
  PutDrawing({circle});
  RunClickScript({Arm([] { ArmTool(0, PocketTip); }), Click(157300, 100000).AtUnits().Routs(6).Undos(1)});
  // Five passes of the tool, the last one of 0.095 cm: the ring ends 1 cm wide.
  const int radii[] = {6569, 7469, 8369, 9269, 10169, 10438};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(objects[k + 1].r, radii[k]) << k;
  EXPECT_NEAR(objects[6].r + t, 5669 + 5669.29, 1);
  EXPECT_DOUBLE_EQ(f->drilldiameter, 0.3175);
  ExpectMadeForTheTool(1);
  ExpectSweepClears(routtest::Ring(150000, 100000, 5669, 5669 + 5669.29), 0, t, 120);
}

TEST_F(RoutPocketTest, PocketRefusals) {
  ObjectRecord keep = georec::Circle(150000, 100000, 5669);
  keep.depth = KeepOutDepth;
  PutDrawing({georec::Circle(100000, 100000, 5669), keep, LineRec(100000, 150000, 120000, 150000)});
  Fakes().messages->okBoxesAnswerThemselves = true;
  f->keepout = true;
  RunClickScript({Arm([] { ArmTool(0, PocketTip); }), Click(104000, 100000).AtUnits().Beeps(3).Boxes(1).Undos(0)});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("circular pocket,\nyou must un-select"));
  f->keepout = false;
  RunClickScript({Click(154000, 100000).AtUnits().Beeps(3).Boxes(1).Undos(0).Objects(3)});
  EXPECT_TRUE(Fakes().messages->boxes[1].text.contains("To create the circular pocket"));
  // A line is no circle: nothing at all.
  RunClickScript({Click(110000, 150000).AtUnits().Beeps(0).Boxes(0).Undos(0).Objects(3)});
  // The contour pocket refuses the same way.
  RunClickScript({Arm([] { ArmTool(1, PocketTip); }), Click(154000, 100000).AtUnits().Beeps(3).Boxes(1).Undos(0)});
  EXPECT_TRUE(Fakes().messages->boxes[2].text.contains("To create the contour pocket"));
}

TEST_F(RoutPocketTest, FullStoresKeepCompletePasses) {
  std::vector<ObjectRecord> recs(MaxObjects - 6, LineRec(300000, 200000, 300010, 200000));
  recs[0] = georec::Circle(150000, 100000, 5669);
  PutDrawing(recs);
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Arm([] { ArmTool(0, PocketTip); }), Click(154000, 100000).AtUnits().Undos(1)});
  const int made = f->objnum - (MaxObjects - 6);
  EXPECT_GT(made, 0);
  EXPECT_LT(made, 6);
  EXPECT_EQ(f->tracecnt, made);
  EXPECT_GE(Fakes().messages->boxes.size(), 1u);
  EXPECT_FALSE(Compute->integritycheck());
}

TEST_F(RoutPocketTest, ContourPocketsLeaveNoIsland) {
  struct Case {
    const char* name;
    std::vector<Pt> v;
    int clickx, clicky;
  } cases[] = {
      {"rectangle", {{100000, 100000}, {111339, 100000}, {111339, 107937}, {100000, 107937}}, 101500, 100800},
      {"L shape",
       {{100000, 100000}, {111339, 100000}, {111339, 104000}, {105000, 104000}, {105000, 111339}, {100000, 111339}},
       101500, 100800},
  };
  // The milling kind: the contour the pocket is made in is kept out of routing.
  millingmode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutDrawing(Contour(c.v));
    const int32_t n = f->objnum;
    RunClickScript({Arm([] { ArmTool(1, PocketTip); }), Click(c.clickx, c.clicky).AtUnits().Undos(1)});
    EXPECT_EQ(f->tracecnt, f->objnum - n);
    EXPECT_GE(Chains(), 2);
    // Every pass starts with the offset of the clicked line, cut from its nearer end.
    EXPECT_EQ(routs[0].y1, routs[0].y2);
    EXPECT_LT(routs[0].x1, routs[0].x2);
    for (int i = 0; i < n; ++i) EXPECT_EQ(routed[i], 0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
    ExpectSweepClears(routtest::Polygon(c.v), 0, t, 200);
    EXPECT_FALSE(Compute->integritycheck());
  }
}

// A corner that also carries a fillet of a unit whose two ends are both the corner (as
// a drawing may hold): the pocket is made of the whole contour, its far side too, and
// clears it without cutting beyond it.
TEST_F(RoutPocketTest, ContourPocketPastAFilletClosedOnItsCorner) {
  millingmode = 1;
  const std::vector<Pt> v = {{100000, 100000}, {111339, 100000}, {111339, 107937}, {100000, 107937}};
  ObjectRecord fillet = georec::Arc(100000, 107936, 1, 17 * 3600, 155 * 3600);
  fillet.x1 = fillet.x2 = 100000, fillet.y1 = fillet.y2 = 107937;
  // Reaching the corner by the left side, the walk meets the top side first, which
  // starts there, and the fillet.
  PutDrawing({LineRec(100000, 100000, 111339, 100000), LineRec(100000, 107937, 100000, 100000),
              LineRec(100000, 107937, 111339, 107937), fillet, LineRec(111339, 107937, 111339, 100000)});
  const int32_t n = f->objnum;
  RunClickScript({Arm([] { ArmTool(1, PocketTip); }), Click(105000, 100600).AtUnits().Undos(1)});
  for (int i = 0; i < n; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
  ExpectSweepClears(routtest::Polygon(v), 0, t, 200);
  EXPECT_FALSE(Compute->integritycheck());
}

TEST_F(RoutPocketTest, ContourPocketOfTheWizardWidth) {
  Form_Pocket->ContPockRngVal = 1.0;
  const std::vector<Pt> v = {{100000, 100000}, {130000, 100000}, {130000, 125000}, {100000, 125000}};
  std::vector<ObjectRecord> contour = Contour(v);
  for (ObjectRecord& o : contour) o.tooldiameter = 0.6;
  PutDrawing(contour);
  RunClickScript({Arm([] { ArmTool(1, PocketTip); }), Click(101500, 100800).AtUnits().Routs(24).Undos(1)});
  EXPECT_EQ(Chains(), 6);
  // The last pass lies 0.0475 cm inside the one before it.
  EXPECT_NEAR(routs[20].y1 - routs[16].y1, 0.0475 * 5669.29, 2);
  EXPECT_DOUBLE_EQ(f->drilldiameter, 0.3175);
  ExpectMadeForTheTool(4);
}

TEST_F(RoutPocketTest, ContourWithAParabolaAndAKeepOutNeighbour) {
  f->parabolaexportdeltax = 3000;
  const ObjectRecord par = georec::Parabola(100000, 100000, 130000, 80000, 160000, 100000);
  ObjectRecord keep = LineRec(160000, 100000, 165000, 100000);
  keep.depth = KeepOutDepth;
  PutDrawing({par, LineRec(160000, 100000, 100000, 100000), keep});
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Arm([] { ArmTool(1, PocketTip); }), Click(106000, 99300).AtUnits().Beeps(1).Boxes(1).Undos(1)});
  EXPECT_TRUE(SameRecord(objects[0], par));
  EXPECT_GT(f->tracecnt, 0);
  // The chords are gone: every object after the drawing lies a tool radius off the
  // parabola or the line, and the passes' offsets moved down over the chords.
  for (int i = 3; i < f->objnum; ++i) {
    const double xm = (objects[i].x1 + objects[i].x2) / 2.0, ym = (objects[i].y1 + objects[i].y2) / 2.0;
    const double yp = par.a * xm * xm + par.b * xm + par.c;
    EXPECT_GT(std::min(std::fabs(ym - yp), std::fabs(ym - 100000)), 300) << i;
  }
  for (int i = 0; i < f->objnum; ++i)
    if (routed[i]) { EXPECT_GE(i, 3); }
  EXPECT_FALSE(Compute->integritycheck());
}

// A pocket has no islands: where its passes would mill over another object drawn inside
// the contour (a 16 mm circle in a 60 x 40 mm rectangle, a line from its wall, a circle
// in a circle), nothing is made, the user is told and the contour stays as drawn. A
// point (a hole to drill in the floor), an object outside, or one the passes of a
// pocket of the wizard's width do not reach changes nothing.
TEST_F(RoutPocketTest, PocketOverAnotherDrawnObjectIsRefused) {
  millingmode = 1;
  const std::vector<Pt> rect = {{100000, 100000}, {134016, 100000}, {134016, 122677}, {100000, 122677}};
  const int32_t cx = 117008, cy = 111339;
  const struct Row {
    const char* what;
    int tool;  // 1 contour pocket, 0 circular pocket
    std::vector<ObjectRecord> others;
    double width;  // the wizard's pocket width (cm), or none
    bool refused;
  } rows[] = {
      {"a 16 mm circle at the centre", 1, {georec::Circle(cx, cy, 4535)}, -1, true},
      {"a line from the wall inward", 1, {LineRec(134016, 111339, 126000, 111339)}, -1, true},
      {"a point at the centre", 1, {georec::Point(cx, cy)}, -1, false},
      {"a circle outside", 1, {georec::Circle(150000, 111339, 4535)}, -1, false},
      {"the circle, a 5 mm ring of passes", 1, {georec::Circle(cx, cy, 4535)}, 0.5, false},
      {"a circle in the circle", 0, {georec::Circle(cx, cy, 1500)}, -1, true},
      {"a point in the circle", 0, {georec::Point(cx, cy)}, -1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<ObjectRecord> drawing =
        row.tool == 1 ? Contour(rect) : std::vector<ObjectRecord>{georec::Circle(cx, cy, 8504)};
    drawing.insert(drawing.end(), row.others.begin(), row.others.end());
    PutDrawing(drawing);
    Form_Pocket->ContPockRngVal = row.width;
    const int32_t n = f->objnum;
    Fakes().messages->okBoxesAnswerThemselves = true;
    const int clickx = row.tool == 1 ? 101500 : cx + 8000, clicky = row.tool == 1 ? 100800 : cy;
    RunClickScript({Arm([&] { ArmTool(row.tool, PocketTip); }),
                    Click(clickx, clicky).AtUnits().Undos(1).Boxes(row.refused ? 1 : 0)});
    EXPECT_FALSE(Compute->integritycheck());
    if (!row.refused) {
      EXPECT_GT(f->tracecnt, 0);
      continue;
    }
    EXPECT_EQ(f->objnum, n);
    EXPECT_EQ(f->tracecnt, 0);
    ASSERT_FALSE(Fakes().messages->boxes.empty());
    EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("mill away other drawn objects"));
    for (int32_t i = 0; i < n; ++i) EXPECT_TRUE(SameRecord(objects[i], drawing[i])) << i;
  }
}

// A circular pocket in a circle the tool does not fit in makes nothing, and says so:
// also a circle far smaller than the tool clicked inside, at its centre or on its line
// (a click there cannot tell inside from outside), and the ring of a width inside it.
// Clicked well outside such a circle, the ring is made around it, clear of it.
TEST_F(RoutPocketTest, CircularPocketTheToolDoesNotFitSaysSo) {
  const struct Row {
    int r, dx, dy;  // the circle's radius, the click from its centre (units)
    double width;   // the ring's width (cm), or none
    bool made;
  } rows[] = {
      {567, 300, 0, -1, false},   {68, 34, 0, -1, false},     {68, 0, 0, -1, false},
      {110, 0, 55, -1, false},    {241, -120, 0, -1, false},  {241, 241, 0, -1, false},
      {68, 34, 0, 0.5, false},    {241, 0, -120, 1.0, false}, {899, 450, 0, -1, false},
      {68, 2000, 0, 0.5, true},   {241, 0, 1500, 1.0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "r " << row.r << ", click " << row.dx << "," << row.dy << ", width " << row.width);
    PutDrawing({georec::Circle(100000, 100000, row.r)});
    Form_Pocket->CircPockRngVal = row.width;
    Fakes().messages->okBoxesAnswerThemselves = true;
    RunClickScript({Arm([] { ArmTool(0, PocketTip); }),
                    Click(100000 + row.dx, 100000 + row.dy).AtUnits().Boxes(row.made ? 0 : 1)});
    if (row.made) {
      EXPECT_GT(f->tracecnt, 0);
      for (int32_t i = 1; i < f->objnum; ++i) EXPECT_GE(objects[i].r - row.r, t - 1.5) << i;
      continue;
    }
    EXPECT_EQ(f->objnum, 1);
    EXPECT_EQ(f->tracecnt, 0);
    ASSERT_FALSE(Fakes().messages->boxes.empty());
    EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("the tool does not fit inside the circle"));
  }
}

}  // namespace
