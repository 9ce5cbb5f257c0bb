// The leader measurement and the leader reference: the three clicks, the lines built
// from the wizard's dimensions, the side and the direction rules, the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "ClickTestSupport.h"
#include "TextLeaderKit.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"

namespace {

// Drives both leader tools through clicks and compares the objects they append with coordinates
// worked out by hand. Each tool is armed by its code and then takes three clicks; these tips tell
// which click is awaited. After the third click the first tip is back, so a later script can go on
// without arming again. Results are read from the global object store, from 0 in an empty drawing
// or from an index taken before the clicks. On this scale 200 pixels are 10 cm, or 56693 units.
const char* const MeasureFirst = "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'";
const char* const MeasureSecond = "TIP : 'click to locate SECOND point of LEADER MEASUREMENT'";
const char* const MeasureSide = "TIP : 'click to SELECT on which side to create the LEADER MEASUREMENT'";
const char* const RefFirst = "TIP : 'click to locate the point of LEADER REFERENCE'";
const char* const RefElbow = "TIP : 'click to locate ELBOW point of LEADER REFERENCE'";
const char* const RefArrow = "TIP : 'click to LOCATE the ARROW point of LEADER REFERENCE'";

// Ends are compared in order, so the same line drawn from its other end does not match.
struct L {
  int x1, y1, x2, y2;
};

// The lines from index `from` on; with whole, nothing follows them.
void ExpectLines(int32_t from, const std::vector<L>& lines, bool whole = true) {
  // A failing ASSERT leaves this helper only; the calling test runs on. The second check stays
  // needed when whole is false: it keeps the loop from reading slots past the last object.
  if (whole) { ASSERT_EQ(Form_Zentova->objnum - from, static_cast<int32_t>(lines.size())); }
  ASSERT_GE(Form_Zentova->objnum - from, static_cast<int32_t>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1);
    const ObjectRecord& o = objects[from + i];
    EXPECT_EQ(o.type, otLine);
    EXPECT_EQ(o.x1, lines[i].x1);
    EXPECT_EQ(o.y1, lines[i].y1);
    EXPECT_EQ(o.x2, lines[i].x2);
    EXPECT_EQ(o.y2, lines[i].y2);
  }
}

class LeaderToolsTest : public WizardTest {
 protected:
  TForm_Zentova& f = *Form_Zentova;
  void SetUp() override {
    WizardTest::SetUp();
    f.snapon = false;
  }
  void TearDown() override {
    // The tool code sits in the shared main form, so it goes back to -1 before the base class
    // tears down.
    f.SetWizardToolCode(-1);
    WizardTest::TearDown();
  }
  void Measurement() { ArmTool(7, MeasureFirst); }
  void Reference(bool rectangle) {
    // Code 8 serves both identifiers; the radio button chosen after arming decides between the
    // rectangle and the circle.
    ArmTool(8, RefFirst);
    (rectangle ? Form_Leader->RadioButton1 : Form_Leader->RadioButton2)->SetChecked(true);
  }
};

// Defaults over 10 cm: 100 and 300 pixels are 28346 and 85039 units, the line at y 56693.
// The lines stand on the side of the click: y = 56693 - v above, 56693 + v below.
std::vector<L> HorizontalMeasure(int sign) {
  // With every size at its default the end marks run from 1 cm to 2 cm off the measured line (5669
  // to 11338), and the arrows lie midway, at 8504. The two stems stop at 51024 and 62361, which
  // leaves the 2 cm spacing free around the middle, 56692.5.
  auto y = [sign](int v) { return 56693 - sign * v; };
  return {{28346, y(5669), 28346, y(11338)},  {34015, y(5669), 28346, y(8504)},  {28346, y(8504), 34015, y(11339)},
          {34015, y(11339), 34015, y(5669)},  {34015, y(8504), 51024, y(8504)},  {85039, y(5669), 85039, y(11338)},
          {79370, y(5669), 85039, y(8504)},   {85039, y(8504), 79370, y(11339)}, {79370, y(11339), 79370, y(5669)},
          {79370, y(8504), 62361, y(8504)}};
}

TEST_F(LeaderToolsTest, MeasurementOfTenCentimetresOnEitherSideAndInEitherOrder) {
  struct Case {
    // The last row clicks the side at y 200, exactly on the measured line, and expects the same
    // result as a click above it.
    int ax, bx, sidey, sign;
  } cases[] = {{100, 300, 100, 1}, {300, 100, 100, 1}, {100, 300, 300, -1}, {300, 100, 200, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ax << " " << c.bx << " side " << c.sidey);
    // Running the set-up again empties the drawing for each row, which the count of 10 objects and
    // the comparison from index 0 both rely on.
    SetUp();
    RunClickScript({
        Arm([this] { Measurement(); }),
        Click(c.ax, 200).TipText(MeasureSecond).Then([this] { EXPECT_GE(f.markerpoints[0], 0); }),
        Click(c.bx, 200).TipText(MeasureSide).Then([this] { EXPECT_GE(f.markerpoints[2], 0); }),
        Click(150, c.sidey).TipText(MeasureFirst).Objects(10).Routs(0).Undos(1).Then([this] {
          EXPECT_LT(f.markerpoints[0], 0);
          EXPECT_LT(f.markerpoints[2], 0);
          EXPECT_FALSE(f.offsetchain.toolstep);
          EXPECT_EQ(Form_Leader->leaderstep, 0);
        }),
    });
    ExpectLines(0, HorizontalMeasure(c.sign));
    EXPECT_DOUBLE_EQ(objects[0].tooldiameter, f.drilldiameter);
  }
}

TEST_F(LeaderToolsTest, VerticalMeasurementTurnsAboutTheFirstPoint) {
  RunClickScript({Arm([this] { Measurement(); }), Click(200, 100), Click(200, 300), Click(300, 200).Objects(10)});
  // Built on the +x side: x = 56693 + v, y = 28346 + u.
  EXPECT_EQ(objects[0].x1, 62362);
  // The mark runs away from the measured line: 56693 + 5669 = 62362 to 56693 + 11338 = 68031.
  // Object 5 is the matching mark at the second point.
  EXPECT_EQ(objects[0].x2, 68031);
  EXPECT_EQ(objects[0].y1, 28346);
  EXPECT_EQ(objects[0].y2, 28346);
  EXPECT_EQ(objects[5].x1, 62362);
  EXPECT_EQ(objects[5].y1, 85039);
  // The side click on the left mirrors them across the measured line.
  RunClickScript({Click(200, 100), Click(200, 300), Click(100, 200).Objects(20)});
  // Mirrored, the same offsets are subtracted: 56693 - 5669 = 51024 and 56693 - 11338 = 45355. The
  // first ten objects stay, so the new ones begin at index 10.
  EXPECT_EQ(objects[10].x1, 51024);
  EXPECT_EQ(objects[10].x2, 45355);
  EXPECT_EQ(objects[10].y1, 28346);
}

TEST_F(LeaderToolsTest, CoincidentPointsKeepTheirMarksAndFullStoresRefuse) {
  // Equal points are noticed only at the third click, which raises the box. The tool returns to
  // its first step, yet the first mark stays on the drawing and no undo level is recorded.
  RunClickScript({Arm([this] { Measurement(); }), Click(100, 200), Click(100, 200), Answer(IDOK),
                  Click(150, 100).Objects(0).Boxes(1).Undos(0).TipText(MeasureFirst).Then([this] {
                    EXPECT_GE(f.markerpoints[0], 0);
                    EXPECT_FALSE(f.offsetchain.toolstep);
                  })});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("coincide"));

  // A measurement needs ten lines. Nine free slots are one too few, so the store must stay exactly
  // as it was, with no part of the leader added.
  std::vector<ObjectRecord> recs(MaxObjects - 9, LineRec(0, 0, 10, 10));
  PutDrawing(recs);
  RunClickScript({Click(100, 200), Click(300, 200), Answer(IDOK),
                  Click(150, 100).Objects(MaxObjects - 9).Boxes(1).TipText(MeasureFirst).Then([this] {
                    EXPECT_FALSE(f.offsetchain.toolstep);
                    EXPECT_EQ(Form_Leader->leaderstep, 0);
                  })});
}

TEST_F(LeaderToolsTest, ReferenceConnectsTheIdentifierToTheElbow) {
  // The identifier about (56693, 56693): rc 5669, rd 2835.
  const std::vector<L> rectangle = {{51024, 53858, 62362, 53858},
                                    {62362, 53858, 62362, 59528},
                                    {62362, 59528, 51024, 59528},
                                    {51024, 59528, 51024, 53858}};
  // The identifier reaches 20 pixels to either side of its centre and 10 above and below. The
  // connection starts at the middle of the side facing the elbow; an elbow at (205, 201) lies
  // within the rectangle and gets none.
  struct Case {
    const char* name;
    int ex, ey;
    std::vector<L> connection;
  } cases[] = {
      {"left", 100, 200, {{51024, 56693, 28346, 56693}}},
      {"right", 300, 200, {{62362, 56693, 85039, 56693}}},
      {"below", 210, 300, {{56693, 59528, 59528, 85039}}},
      {"above", 210, 100, {{56693, 53858, 59528, 28346}}},
      {"inside", 205, 201, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RunClickScript({Arm([this] { Reference(true); }), Click(200, 200).TipText(RefElbow),
                    Click(c.ex, c.ey).TipText(RefArrow),
                    Click(c.ex + 100, c.ey).TipText(RefFirst).Undos(0).Then([this] {
                      EXPECT_LT(f.markerpoints[0], 0);
                      EXPECT_FALSE(f.offsetchain.toolstep);
                    })});
    std::vector<L> expected = rectangle;
    expected.insert(expected.end(), c.connection.begin(), c.connection.end());
    // The four extra objects are the leader line, the arrowhead's base and its two slanted sides.
    ASSERT_EQ(f.objnum, static_cast<int32_t>(expected.size()) + 4);
    ExpectLines(0, expected, false);
    // The leader ends where the arrowhead's base is, A short of the arrow point.
    const ObjectRecord& leaderline = objects[expected.size()];
    // Two places after the leader comes a side of the arrowhead, which ends at the tip. The last
    // click is level with the elbow and to its right, so the 1 cm arrow length shows in x alone.
    EXPECT_EQ(leaderline.x2, objects[expected.size() + 2].x2 - 5669);
  }
}

TEST_F(LeaderToolsTest, ReferenceArrowheadsAndTheCircularIdentifier) {
  // Rightward with the defaults: tip at T, base 1 cm back, 1 cm wide.
  RunClickScript({Arm([this] { Reference(false); }), Click(200, 200), Click(300, 200), Click(400, 200).Objects(6)});
  EXPECT_EQ(objects[0].type, otArc);
  EXPECT_EQ(objects[0].r, 5669);
  EXPECT_EQ(objects[0].tf, 1296000);
  ExpectLines(1, {{62362, 56693, 85039, 56693},
                  {85039, 56693, 107717, 56693},
                  {107717, 53858, 107717, 59528},
                  {107717, 53858, 113386, 56693},
                  {107717, 59528, 113386, 56693}});

  // Leftward, straight and slanted: the base stays across the leader, centred on its end.
  for (auto [tx, ty] : {std::pair{40, 200}, {40, 150}, {40, 260}}) {
    SCOPED_TRACE(testing::Message() << tx << "," << ty);
    // Each pass adds to the drawing, so indexes count from here: 0 is the circle, 1 the
    // connection, 2 the leader and 3 the arrowhead's base.
    const int32_t from = f.objnum;
    RunClickScript({Click(200, 200), Click(100, 200), Click(tx, ty)});
    const ObjectRecord& lead = objects[from + 2];
    const ObjectRecord& base = objects[from + 3];
    const double lx = lead.x2 - lead.x1, ly = lead.y2 - lead.y1;
    const double bx = base.x2 - base.x1, by = base.y2 - base.y1;
    // The dot product divided by both lengths is the cosine of the angle between leader and base,
    // near 0 when they are perpendicular. Coordinates are whole units, hence the small tolerances
    // here and below.
    EXPECT_LT(std::fabs(lx * bx + ly * by) / std::hypot(lx, ly) / std::hypot(bx, by), 1e-3);
    EXPECT_NEAR((base.x1 + base.x2) / 2.0, lead.x2, 1.0);
    EXPECT_NEAR((base.y1 + base.y2) / 2.0, lead.y2, 1.0);
    EXPECT_NEAR(std::hypot(bx, by), 5669.3, 2.0);
  }

  // An elbow nearer the arrow point than A: the full leader and no arrowhead.
  const int32_t from = f.objnum;
  // From 300 to 310 pixels is 0.5 cm, less than the 1 cm arrow length. The leader therefore runs
  // to the clicked point itself, 87874, instead of stopping short of it.
  RunClickScript({Click(200, 200), Click(300, 200), Click(310, 200)});
  ASSERT_EQ(f.objnum - from, 3);
  EXPECT_EQ(objects[from + 2].x2, 87874);
}

}  // namespace
