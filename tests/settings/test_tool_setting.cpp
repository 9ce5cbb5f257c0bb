// The tool set from the configuration panel and from the Machine menu leaves the same
// state: the diameter, the menu's marks, the pen width, the radius the toolpath code
// works with, and a custom depth of cut beyond the material's most for the tool brought
// down, with the same word.
#include <string>

#include "SettingsFixture.h"
#include "input/InputParameter.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Material.h"
#include "model/Tool.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"
#include "toolpath/Toolpath.h"

namespace {

enum class Tool { First, Second, Custom };

struct Row {
  const char* what;
  int material;
  bool inches;
  double before;       // the tool in use before (cm)
  double depth;        // the custom depth of cut in use (cm)
  Tool tool;           // the tool chosen
  const char* custom;  // its size as typed, in the unit in use
  double diameter;     // cm
  int32_t pixels;
  double depthafter;  // cm
};

struct State {
  double diameter, radius, depth;
  int32_t pixels;
  bool first, second, custom;
  int clamped;  // boxes of the depth brought down
};

class ToolSetting : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Kind(5);
    boxes().okBoxesAnswerThemselves = true;
  }

  void Prepare(const Row& r) {
    ResetProgramState();
    Kind(5);
    boxes().okBoxesAnswerThemselves = true;
    if (r.inches) Inches();
    f->currentdesign.materialkind = r.material;
    toolpath::settoolfunc(*f, f->DrillCustom1, r.before, "x", false);
    f->depthofcutlinked = false;
    f->depthofcut = r.depth;
    f->depthofcutcustom = r.inches ? r.depth / 2.54 : r.depth;
    f->DepthofCut1->SetChecked(true);
    f->DepthofCut500cm1->SetChecked(false);
    boxes().boxes.clear();
  }

  State Take() {
    State s{f->drilldiameter, ToolRadiusUnits(*f), f->depthofcut, f->toolwidthpixels,
            f->BiteDremel181->Checked(), f->DrillDiameter04763cm1->Checked(), f->DrillCustom1->Checked(), 0};
    for (const RecordedBox& b : boxes().boxes) s.clamped += b.text == Attribute->MessageTable[480];
    return s;
  }

  // Configuration > Configuration Panel: the tool's button (and size), APPLY.
  State FromPanel(const Row& r) {
    Prepare(r);
    Open();
    w->RadioButton7->SetChecked(r.tool == Tool::First);
    w->RadioButton9->SetChecked(r.tool == Tool::Second);
    w->RadioButton8->SetChecked(r.tool == Tool::Custom);
    if (r.tool == Tool::Custom) w->Edit3->SetText(r.custom);
    w->Button2->Click();
    w->Hide();
    return Take();
  }

  // Machine > Drill Diameter: a standard tool, or Custom with the size typed.
  State FromMenu(const Row& r) {
    Prepare(r);
    if (r.tool == Tool::First) {
      toolpath::BiteDremel181Click(*f, f->BiteDremel181);
    } else if (r.tool == Tool::Second) {
      toolpath::DrillDiameter04763cm1Click(*f, f->DrillDiameter04763cm1);
    } else {
      settings::DrillCustom1Click(*f, f->DrillCustom1);
      TForm_InputParameter* in = Form_InputParameter;
      EXPECT_TRUE(in->Visible());
      in->Edit_X1->SetText(r.custom);
      in->Butn_Continue->Click();
    }
    return Take();
  }
};

TEST_F(ToolSetting, PanelAndMenuLeaveTheSameState) {
  const Row rows[] = {
      {"wood, a custom tool and 3 cm deep, then the first standard tool", 3, false, 0.6, 3.0, Tool::First, "",
       0.3175, 5, 2.54},
      {"wood, then the second standard tool", 3, false, 0.6, 3.0, Tool::Second, "", 0.47625, 9, 2.54},
      {"wood in inches, then the first standard tool", 3, true, 0.6, 3.0, Tool::First, "", 0.3175, 5, 2.54},
      {"wood, within the standard tools' most", 3, false, 0.6, 2.0, Tool::First, "", 0.3175, 5, 2.0},
      {"wood, a standard tool, then a custom one: more is allowed", 3, false, 0.3175, 2.54, Tool::Custom, "0.6",
       0.6, 11, 2.54},
      {"plastic, 1 cm deep, within its 1.4 whatever the tool", 1, false, 0.3175, 1.0, Tool::Second, "", 0.47625, 9,
       1.0},
      {"other material, 7 cm deep", 4, false, 0.6, 7.0, Tool::First, "", 0.3175, 5, 6.0},
      {"a custom tool in inches", 4, true, 0.3175, 2.54, Tool::Custom, "0.25", 0.635, 13, 2.54},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const State panel = FromPanel(r);
    const State menu = FromMenu(r);
    for (const State& s : {panel, menu}) {
      SCOPED_TRACE(&s == &panel ? "from the panel" : "from the menu");
      EXPECT_DOUBLE_EQ(s.diameter, r.diameter);
      EXPECT_DOUBLE_EQ(s.radius, r.diameter / 2 * Conv->machineunitspercm);
      EXPECT_EQ(s.pixels, r.pixels);
      EXPECT_DOUBLE_EQ(s.depth, r.depthafter);
      EXPECT_EQ(s.clamped, r.depthafter < r.depth ? 1 : 0);
      EXPECT_EQ(s.first, r.tool == Tool::First);
      EXPECT_EQ(s.second, r.tool == Tool::Second);
      EXPECT_EQ(s.custom, r.tool == Tool::Custom);
    }
  }
}

// The deepest cut a stock allows is one rule: a tool chosen, the depth typed in the
// Input Parameters window and Done in the material window bring a custom depth of 50 cm
// down to the same depth.
TEST_F(ToolSetting, EveryCallerBringsTheDepthDownToTheSameMost) {
  struct Stock {
    int kind;
    double thickness, tool;
  };
  const Stock stocks[] = {{1, 0.3, 0.3175}, {2, 0.16, 0.6},     {5, 0.16, 0.47625}, {3, 1.11, 0.3175},
                          {3, 1.11, 0.6},   {4, 0.635, 0.3175}, {4, 8.0, 0.6}};
  for (const Stock& s : stocks) {
    SCOPED_TRACE("material " + std::to_string(s.kind) + ", " + std::to_string(s.thickness) + " cm, tool " +
                 std::to_string(s.tool));
    DesignAttributes stock;
    stock.materialkind = s.kind;
    stock.materialthickness = s.thickness;
    const double most = MaterialMaximumDepth(stock, s.tool);
    auto prepare = [&] {
      Prepare({"", s.kind, false, 0.7, 50.0, Tool::Custom, "", s.tool, 0, 0});
      f->currentdesign.materialthickness = s.thickness;
    };

    prepare();
    toolpath::settoolfunc(*f, f->DrillCustom1, s.tool, "x");
    EXPECT_DOUBLE_EQ(f->depthofcut, most) << "the tool chosen";

    prepare();
    toolpath::settoolfunc(*f, f->DrillCustom1, s.tool, "x", false);
    settings::DepthofCut1Click(*f, f->DepthofCut1);
    Form_InputParameter->Edit_X1->SetText("50");
    Form_InputParameter->Butn_Continue->Click();
    EXPECT_DOUBLE_EQ(f->depthofcut, most) << "the depth typed";

    prepare();
    toolpath::settoolfunc(*f, f->DrillCustom1, s.tool, "x", false);
    settings::MaterialSelect(*f, f->MaterialSelection1);
    Form_DesignSelect->Button1->Click();
    EXPECT_DOUBLE_EQ(f->depthofcut, most) << "the material window's Done";
  }
}

}  // namespace
