// The Machine menu's machining parameters: the material maximum a tool brings a custom
// depth down to, with the caption it leaves, the tool pen width, the word on objects made
// for another tool, the tap refusals, the 0.40 cm depth with its one-time notice, and the
// exclusive check groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

// Common ground for the menu tests. Each test sets the form's and the program's state, calls a
// menu handler or clicks its item, then reads back the form's fields, the check marks and the
// boxes recorded by the fake message service. That state is shared, so a test that loops over rows
// starts every row with ResetProgramState and sets its own values after it.
class MachineMenuTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
  }
  // Returns the box texts in the order shown, without captions. Comparing the whole list with an
  // expected one therefore checks number, order and wording at once.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const auto& b : Fakes().messages->boxes) out.push_back(b.text.toStdString());
    return out;
  }
  // Expected texts are read from the same message table by slot, so a reworded message does not
  // break the tests, while a handler that picks another slot does.
  std::string Msg(int slot) { return Attribute->MessageTable[slot].toStdString(); }
};

TEST_F(MachineMenuTest, PresetToolClampsCustomDepthAndWritesCaption) {
  struct Case {
    int material;
    bool metric;
    bool wide;  // the 0.4763 cm tool, else the 0.3175 cm tool
    double depth;
    double expected;
    const char* caption;  // after entry 433; empty: no clamp, no message
  };
  // Depths stay in centimetres whatever the unit; only the caption is converted. Material 2 in
  // inches clamps 2.0 to 1.0 cm and writes 1.0 / 2.54 = 0.394 with three decimals, against two
  // decimals in metric.
  const Case cases[] = {
      {1, true, false, 2.0, 1.4, "1.40cm"},     {1, true, false, 1.0, 1.0, ""},
      {2, true, true, 2.0, 1.0, "1.00cm"},      {2, false, true, 2.0, 1.0, "0.394\""},
      {3, true, true, 3.0, 2.54, "2.54cm"},     {3, false, false, 3.0, 2.54, "1.000\""},
      {4, true, false, 7.0, 6.0, "6.00cm"},     {4, true, false, 5.0, 5.0, ""},
  };
  for (const Case& c : cases) {
    // The reset has to come first: the box list is compared per row, so boxes from the row before
    // would make it fail, and the values set below would be lost.
    ResetProgramState();
    f->currentdesign.materialkind = c.material;
    Conv->unitmetric = c.metric;
    f->DepthofCut1->SetChecked(true);
    f->DepthofCut500cm1->SetChecked(false);
    f->depthofcut = c.depth;
    machinekind = 16;  // design kind: no single-drill warning
    Fakes().messages->okBoxesAnswerThemselves = true;
    if (c.wide)
      toolpath::DrillDiameter04763cm1Click(*f, nullptr);
    else
      toolpath::BiteDremel181Click(*f, nullptr);
    SCOPED_TRACE(std::string("material ") + std::to_string(c.material) + " depth " + std::to_string(c.depth));
    EXPECT_DOUBLE_EQ(f->depthofcut, c.expected);
    if (*c.caption) {
      EXPECT_EQ(f->DepthofCut1->Caption().toStdString(), Msg(433) + c.caption);
      EXPECT_EQ(Boxes(), std::vector<std::string>{Msg(480)});
      EXPECT_TRUE(f->refreshrequest);
    } else {
      EXPECT_TRUE(Boxes().empty());
    }
    EXPECT_EQ(f->BiteDremel181->Checked(), !c.wide);
    EXPECT_EQ(f->DrillDiameter04763cm1->Checked(), c.wide);
    EXPECT_FALSE(f->DrillCustom1->Checked());
    EXPECT_EQ(f->toolwidthpixels, c.wide ? 9 : 5);
  }
}

// The counterpart of the clamp test: DepthofCut1 is not checked here, so the depth of 2.0 survives
// although material 2 would bring a custom depth down to 1.0. With machine kind 6 the 0.4763 cm
// tool still gives its own warning, message 476, with one beep.
TEST_F(MachineMenuTest, PresetDepthCheckedLeavesDepthAlone) {
  f->currentdesign.materialkind = 2;
  f->depthofcut = 2.0;  // as a preset would never leave it, to show no test is made
  machinekind = 6;
  Fakes().messages->okBoxesAnswerThemselves = true;
  toolpath::DrillDiameter04763cm1Click(*f, nullptr);
  EXPECT_DOUBLE_EQ(f->depthofcut, 2.0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{Msg(476)});
  EXPECT_EQ(Fakes().messages->beeps, 1);
}

TEST_F(MachineMenuTest, PenWidthIsOddAndAtLeastOne) {
  // The last two tools show the lower bound: 0.0025 and 0.01 cm both give 1, never 0. The others
  // give odd widths, so the pen has a middle pixel.
  const std::pair<double, int32_t> cases[] = {{0.3175, 5}, {0.47625, 9}, {0.6, 11}, {0.0025, 1}, {0.01, 1}};
  for (auto [tool, width] : cases) {
    f->drilldiameter = tool;
    toolpath::toolpenwidthfunc(*f);
    EXPECT_EQ(f->toolwidthpixels, width) << tool;
  }
}

// A new tool while the drawing holds cutting lines and arcs made for another: one box
// names each other tool, with what its offsets would do cut with the new one, in the
// milling and plasma kinds; none when the tool stays or the kind makes no offsets.
TEST_F(MachineMenuTest, ToolChangeNamesTheToolsObjectsWereMadeFor) {
  using tpdraw::Line;
  // Takes the record by value and returns the changed copy, stamped with the tool diameter and
  // depth it was made with.
  auto made = [](ObjectRecord o, double tool, double depth) {
    o.tooldiameter = tool;
    o.depth = depth;
    return o;
  };
  // Three objects count for the 0.3175 tool, two lines and the circle, and one line for 0.47625.
  // The keep-out line and the point must not be counted: they would turn the 3 into 4 or add a
  // line for a 0.8 tool.
  const std::vector<ObjectRecord> drawing = {
      made(Line(0, 0, 1000, 0), 0.3175, 0.4),          made(Line(1000, 0, 1000, 1000), 0.3175, 0.4),
      made(tpdraw::Circle(500, 500, 300), 0.3175, 0.2), made(Line(0, 0, 0, 1000), 0.3175, KeepOutDepth),
      made(Line(0, 1000, 1000, 1000), 0.47625, 0.4),   made(tpdraw::Point(500, 500), 0.8, 0.4),
  };
  struct Row {
    const char* what;
    int kind;  // 0 milling, 1 plasma, 2 lathe, 3 design
    bool inches;
    double before, after;
    const char* caption;  // empty: no box
    std::vector<std::string> lines;
  };
  // The offset error is half the difference of the diameters. From 0.3175 to 0.6 it is 0.2825 / 2
  // = 0.141 cm into the part; from 0.47625 down to 0.3175 it is 0.079 cm of stock left. In inches,
  // 0.3175 to 0.635 cm gives 0.0625. Objects made for the tool now set are not listed, hence the
  // single line in the second row.
  const Row rows[] = {
      {"milling, the 6 mm tool", 0, false, 0.3175, 0.6, "Tool changed !",
       {"The drawing holds objects made for another tool than the 0.6000cm tool now set:",
        "    3 objects made for the 0.3175cm tool: offsets among them would cut 0.141cm into the part",
        "    1 object made for the 0.4763cm tool: offsets among them would cut 0.062cm into the part"}},
      {"milling, back to the first standard tool", 0, false, 0.6, 0.3175, "Tool changed !",
       {"    1 object made for the 0.4763cm tool: offsets among them would leave 0.079cm of stock on the part"}},
      {"milling in inches", 0, true, 0.3175, 0.635, "Tool changed !",
       {"The drawing holds objects made for another tool than the 0.2500\" tool now set:",
        "    3 objects made for the 0.1250\" tool: offsets among them would cut 0.0625\" into the part"}},
      {"plasma, a wider kerf", 1, false, 0.3175, 0.4, "Kerf changed !",
       {"    3 objects made for the 0.3175cm kerf: offsets among them would cut 0.041cm into the part"}},
      {"the same tool chosen again", 0, false, 0.3175, 0.3175, "", {}},
      {"lathe", 2, false, 0.3175, 0.6, "", {}},
      {"design", 3, false, 0.3175, 0.6, "", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ResetProgramState();
    // Plasma sets the milling flag as well as the torch flag; design is the state with none of the
    // three set.
    millingmode = r.kind < 2;
    torchmode = r.kind == 1;
    lathemode = r.kind == 2;
    Conv->unitmetric = !r.inches;
    Conv->unitimperial = r.inches;
    // The tool before the change has to be in place before settoolfunc runs, since choosing the
    // same diameter again must show no box.
    f->drilldiameter = r.before;
    tpdraw::Put(drawing);
    Fakes().messages->okBoxesAnswerThemselves = true;
    toolpath::settoolfunc(*f, f->DrillCustom1, r.after, "x");
    const auto& boxes = Fakes().messages->boxes;
    if (!*r.caption) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption.toStdString(), r.caption);
    const std::string text = boxes[0].text.toStdString();
    // The added line break makes each expected line match up to its end, so a text with something
    // after it fails.
    for (const std::string& line : r.lines) EXPECT_NE(text.find(line + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("make such offsets again for the"), std::string::npos) << text;
    EXPECT_TRUE(f->refreshrequest);
  }
  Conv->unitmetric = true;
  Conv->unitimperial = false;
}

TEST_F(MachineMenuTest, TapRefusalsInMessageOrder) {
  // Each item of Machine > Thread Hole as the user chooses it.
  TMenuItem* const taps[18] = {f->Tap11,  f->Tap21,  f->Tap31,  f->Tap41,  f->Tap51,  f->Tap61,
                               f->Tap71,  f->Tap81,  f->Tap91,  f->Tap101, f->Tap111, f->Tap121,
                               f->Tap131, f->Tap141, f->Tap151, f->Tap161, f->Tap171, f->Tap181};
  struct Case {
    double tool;
    int material;
  };
  // The second standard drill is too large for the small taps, and so is every larger one.
  for (const Case c : {Case{0.47, 1}, Case{0.48, 1}, Case{0.49, 1}, Case{0.47625, 3}, Case{0.3175, 3}}) {
    for (int t = 1; t <= 18; ++t) {
      ResetProgramState();
      Fakes().messages->okBoxesAnswerThemselves = true;
      f->drilldiameter = c.tool;
      f->currentdesign.materialkind = c.material;
      // Tap 7 is the earlier choice, so a refusal can be told from a change: number and check mark
      // must both still be at 7 afterwards.
      f->tapnumber = 7;
      f->none1->SetChecked(false);
      f->Tap71->SetChecked(true);
      // Clicking the item, rather than calling a function, also tests that each of the 18 items
      // leads to its own tap number.
      taps[t - 1]->Click();
      const bool small = t <= 4 || t == 11 || t == 12;
      std::vector<std::string> expected;
      if (small && c.tool >= 0.47625) expected.push_back(Msg(492));
      if (c.material == 3) expected.push_back(Msg(474));
      SCOPED_TRACE("tap " + std::to_string(t) + " tool " + std::to_string(c.tool));
      EXPECT_EQ(Boxes(), expected);
      const int32_t now = expected.empty() ? t : 7;
      EXPECT_EQ(f->tapnumber, now);
      EXPECT_FALSE(f->none1->Checked());
      EXPECT_TRUE(f->Tap71->Checked() == (now == 7));
    }
  }
  // The last round, tap 18 in material 3, was refused, so this click starts from tap 7 and must
  // clear both the number and its check mark.
  f->none1->Click();
  EXPECT_EQ(f->tapnumber, 0);
  EXPECT_TRUE(f->none1->Checked());
  EXPECT_FALSE(f->Tap71->Checked());
}

// Choosing the preset replaces the custom depth of 2.0 by 0.4 and resets the custom item's
// caption. The single cut is stored for material 3 at index 2, as the array counts from 0. The
// finishing depth comes from the deepest object that is not keep-out, here 0.9, and falls back to
// the 0.4 preset when the drawing is empty.
TEST_F(MachineMenuTest, DepthPresetSetsFinishingAndNoticeOnce) {
  using tpdraw::Line;
  ObjectRecord deep = Line(0, 0, 1000, 0);
  deep.depth = 0.9;
  ObjectRecord kept = Line(0, 0, 0, 1000);
  kept.depth = KeepOutDepth;
  tpdraw::Put({deep, kept});
  f->currentdesign.materialkind = 3;
  f->DepthofCut1->SetChecked(true);
  f->DepthofCut500cm1->SetChecked(false);
  f->depthofcut = 2.0;
  // One answer is scripted for the one notice expected; the box count after the second click must
  // still be 1.
  Fakes().messages->Script(IDOK);
  toolpath::DepthofCut500cm1Click(*f, nullptr);
  EXPECT_TRUE(f->DepthofCut500cm1->Checked());
  EXPECT_FALSE(f->DepthofCut1->Checked());
  EXPECT_EQ(f->DepthofCut1->Caption().toStdString(), Msg(465));
  EXPECT_DOUBLE_EQ(f->depthofcut, 0.4);
  EXPECT_DOUBLE_EQ(f->materialsinglecut[2], 0.4);
  EXPECT_DOUBLE_EQ(f->finishsinglecut, 0.4);
  EXPECT_FALSE(f->finishsinglecutlinked);
  EXPECT_FALSE(f->finishdepthlinked);
  EXPECT_DOUBLE_EQ(f->finishdepth, 0.9);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].caption.toStdString(), "Take Notice !");
  // Empty drawing: the depth itself; the notice is not shown again.
  tpdraw::Put({});
  toolpath::DepthofCut500cm1Click(*f, nullptr);
  EXPECT_DOUBLE_EQ(f->finishdepth, 0.4);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
}

// Zero stands for nothing to finish, both for an empty drawing and for one holding only keep-out
// objects. The drawing is put again after b changes because the list passed to Put holds copies.
TEST_F(MachineMenuTest, MaxFinishDepthIgnoresKeepOut) {
  using tpdraw::Line;
  EXPECT_DOUBLE_EQ(toolpath::maxfinishdepthfunc(*f), 0.0);
  ObjectRecord a = Line(0, 0, 10, 0), b = Line(0, 0, 0, 10);
  a.depth = b.depth = KeepOutDepth;
  tpdraw::Put({a, b});
  EXPECT_DOUBLE_EQ(toolpath::maxfinishdepthfunc(*f), 0.0);
  b.depth = 0.9;
  tpdraw::Put({a, b});
  EXPECT_DOUBLE_EQ(toolpath::maxfinishdepthfunc(*f), 0.9);
}

// The check mark and the smoothedges field have to change together, starting from on.
TEST_F(MachineMenuTest, SmoothEdgesToggles) {
  EXPECT_TRUE(f->SmoothEdges1->Checked());
  toolpath::SmoothEdges1Click(*f, nullptr);
  EXPECT_FALSE(f->SmoothEdges1->Checked());
  EXPECT_FALSE(f->smoothedges);
  toolpath::SmoothEdges1Click(*f, nullptr);
  EXPECT_TRUE(f->smoothedges);
}

}  // namespace
