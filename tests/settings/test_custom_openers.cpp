// The Machine menu's custom work size, tool size and depth of cut: each fills the Input
// Parameters window for its mode in the unit in force, keeps the TIP line for the
// window's Continue or close, and arms its mode alone.
#include "SettingsFixture.h"
#include "core/Globals.h"
#include "input/InputParameter.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"
#include "settings/WorkArea.h"

namespace {

class CustomOpenersTest : public SettingsTest {
 protected:
  void TearDown() override {
    Form_InputParameter->Hide();
    SettingsTest::TearDown();
  }
};

enum Opener { Work, Tool, Depth };

TEST_F(CustomOpenersTest, EachOpenerFillsTheWindowForItsMode) {
  struct Row {
    const char* what;
    Opener opener;
    bool metric;
    int32_t kind;
    int32_t material;
    const char* label1;
    const char* label2;
    const char* text1;
    const char* text2;
    int tip;
    bool TForm_Zentova::*mode;
    bool torch = false;  // the milling kind with the torch on
  };
  using F = TForm_Zentova;
  const Row rows[] = {
      {"work, cm", Work, true, 6, 4, "X(cm):", "Y(cm):", "58.7", "38.4", 149, &F::workcustomsel},
      {"work, in", Work, false, 6, 4, "X(in):", "Y(in):", "23.125", "15.125", 149,
       &F::workcustomsel},
      {"tool, cm", Tool, true, 6, 4, "Diam.(cm):", "", "0.31750", "", 152, &F::drillcustomsel},
      {"tool, in", Tool, false, 6, 4, "Diam.(in):", "", "0.12500", "", 152, &F::drillcustomsel},
      {"tool, design", Tool, true, 18, 4, "Width (cm):", "", "0.31750", "", 152,
       &F::drillcustomsel},
      {"tool, plasma", Tool, true, 5, 4, "Width (cm):", "", "0.31750", "", 152, &F::drillcustomsel, true},
      {"depth, wood", Depth, true, 6, 3, "Depth(cm):", "Single DOC(cm):", "0.40000", "2.54000", 191,
       &F::depthofcutsel},
      {"depth, aluminium", Depth, true, 6, 2, "Depth(cm):", "Single DOC(cm):", "0.40000", "0.20000",
       191, &F::depthofcutsel},
      {"depth, other, in", Depth, false, 6, 4, "Depth(in):", "Single DOC(in):", "0.15748", "0.15748",
       191, &F::depthofcutsel},
  };
  TForm_InputParameter* window = Form_InputParameter;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ResetProgramState();
    if (!r.metric) {
      Inches();
      f->workwidth = 23.125;
      f->workheight = 15.125;
    }
    machinekind = r.kind;
    if (r.torch) {
      millingmode = torchmode = 1;
      lathemode = 0;
    }
    f->currentdesign.materialkind = r.material;
    f->StaticText4->SetCaption("TIP : 'before'");
    // A command that uses the window for its own values is disarmed.
    f->scalesel = true;
    f->shiftallsel = true;
    if (r.opener == Work) settings::WorkCustom2Click(*f, f->WorkCustom2);
    else if (r.opener == Tool) settings::DrillCustom1Click(*f, f->DrillCustom1);
    else settings::DepthofCut1Click(*f, f->DepthofCut1);
    EXPECT_EQ(window->Label1->Caption(), r.label1);
    EXPECT_EQ(window->Label2->Caption(), r.label2);
    EXPECT_EQ(window->Edit_X1->Text(), r.text1);
    EXPECT_EQ(window->Edit_X2->Text(), r.text2);
    EXPECT_EQ(window->Edit_X2->Enabled(), r.label2[0] != 0);
    EXPECT_EQ(f->StaticText4->Caption(), Attribute->MessageTable[r.tip]);
    EXPECT_EQ(Attribute->savedtiptext, "TIP : 'before'");
    EXPECT_TRUE(f->*r.mode);
    EXPECT_EQ(f->workcustomsel + f->drillcustomsel + f->depthofcutsel, 1);
    EXPECT_FALSE(f->scalesel || f->shiftallsel);
    EXPECT_TRUE(window->Visible());
    EXPECT_FALSE(f->Enabled());
    window->CloseWindowClickedfunc();
    EXPECT_FALSE(f->*r.mode);
    EXPECT_EQ(f->StaticText4->Caption(), "TIP : 'before'");
    EXPECT_TRUE(f->Enabled());
  }
}

// The depth marks change as the window opens; cancelling keeps the custom item with the
// unchanged depth in its caption.
TEST_F(CustomOpenersTest, TheDepthMarksChangeAtOnceAndStayOnCancel) {
  f->depthofcut = 0.4;
  settings::DepthofCut1Click(*f, nullptr);
  EXPECT_TRUE(f->DepthofCut1->Checked());
  EXPECT_FALSE(f->DepthofCut500cm1->Checked());
  Form_InputParameter->CloseWindowClickedfunc();
  EXPECT_TRUE(f->DepthofCut1->Checked());
  EXPECT_EQ(f->DepthofCut1->Caption(), Attribute->MessageTable[433] + "0.40cm");
}

// The work and tool marks change only when a value is applied.
TEST_F(CustomOpenersTest, ContinueAppliesTheTypedWorkSizeAndTool) {
  settings::WorkCustom2Click(*f, nullptr);
  EXPECT_TRUE(f->Work24x32->Checked());
  Form_InputParameter->Edit_X1->SetText("50");
  Form_InputParameter->Edit_X2->SetText("30");
  Form_InputParameter->Butn_ContinueClickEventfunc();
  EXPECT_EQ(f->workwidth, 50);
  EXPECT_EQ(f->workheight, 30);
  EXPECT_TRUE(f->WorkCustom2->Checked());
  EXPECT_FALSE(f->Work24x32->Checked());

  settings::DrillCustom1Click(*f, nullptr);
  Form_InputParameter->Edit_X1->SetText("0.6");
  Form_InputParameter->Butn_ContinueClickEventfunc();
  EXPECT_EQ(f->drilldiameter, 0.6);
  EXPECT_EQ(f->toolwidthpixels, 11);
  EXPECT_TRUE(f->DrillCustom1->Checked());
  EXPECT_FALSE(f->BiteDremel181->Checked());
}

// Material Selection shows the material window over the disabled main window.
TEST_F(CustomOpenersTest, MaterialSelectionShowsTheMaterialWindow) {
  settings::MaterialSelect(*f, f->MaterialSelection1);
  EXPECT_TRUE(Form_DesignSelect->Visible());
  EXPECT_FALSE(f->Enabled());
}

// A new work size moves the user's origin on the work area, unless it is the top-left
// corner: the drawing and the undo levels go with it, so that the part keeps its
// coordinates in the user's axes, whichever command changes the size.
TEST_F(CustomOpenersTest, TheDrawingKeepsItsPlaceFromTheUsersOriginWhenTheWorkAreaChangesSize) {
  const double cm = Conv->machineunitspercm;
  struct Command {
    const char* what;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Machine > Work : Custom",
       [&] {
         settings::WorkCustom2Click(*f, nullptr);
         Form_InputParameter->Edit_X1->SetText("80");
         Form_InputParameter->Edit_X2->SetText("50.5");
         Form_InputParameter->Butn_ContinueClickEventfunc();
       }},
      {"Machine > Work 12x16", [&] { settings::Work12x16Click(*f, nullptr); }},
      {"Configuration Panel, APPLY", [&] {
         f->workcustomx = 70, f->workcustomy = 45;
         ApplyWorkSize(f);
       }},
  };
  // A line typed at (2, 3) to (8, 5) cm in the user's axes, then a second one.
  auto line = [&](double x1, double y1, double x2, double y2) {
    ObjectRecord l = blankrecord;
    l.type = otLine;
    l.x1 = RoundHalfAway(f->usertoaxisxdfunc(x1) * cm), l.y1 = RoundHalfAway(f->usertoaxisydfunc(y1) * cm);
    l.x2 = RoundHalfAway(f->usertoaxisxdfunc(x2) * cm), l.y2 = RoundHalfAway(f->usertoaxisydfunc(y2) * cm);
    objects[f->objnum++] = l;
    DrawObject->Undo();
  };
  auto expectat = [&](const ObjectRecord& l, double x1, double y1) {
    // Within the roundings of the point and of the origin before and after.
    EXPECT_NEAR(f->axistouserxdfunc(l.x1 / cm), x1, 2 / cm);
    EXPECT_NEAR(f->axistouserydfunc(l.y1 / cm), y1, 2 / cm);
  };
  for (const Command& c : commands) {
    for (int32_t origin = 0; origin <= 4; ++origin) {
      SCOPED_TRACE(testing::Message() << c.what << ", origin " << origin);
      f->workspaceorigin = origin, f->lefthanded = origin == 0;
      f->workwidth = 58.7, f->workheight = 38.4;
      f->objnum = 0;
      DrawObject->FillUndoRing();
      line(2, 3, 8, 5);
      line(10, 10, 12, 12);
      c.run();
      ASSERT_NE(f->workwidth, 58.7);
      ASSERT_EQ(f->objnum, 2);
      expectat(objects[0], 2, 3);
      expectat(objects[1], 10, 10);
      f->UndoClkfunc();
      ASSERT_EQ(f->objnum, 1);
      expectat(objects[0], 2, 3);
    }
  }
}

}  // namespace
