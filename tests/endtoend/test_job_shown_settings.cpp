// What the screen says is what the machine does, from a fresh home with the shipped
// program folder: the depth per pass the Machine menu, the Configuration Panel and the
// Depth of Cut window show is the one the program cuts with, whatever the material; and a
// job reopened after a new start knows the tool (or the torch's kerf) its routed paths
// were made for, sets it when the user agrees, and exports without a false warning.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "app/CommandLine.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/MillScriptWriter.h"
#include "input/InputParameter.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "model/Stores.h"
#include "order/CostEstimate.h"
#include "platform/Services.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"

namespace {

using jobs::Step;

constexpr double kTol = 0.01;  // mm; the interpreter prints four decimals

class ShownSettings : public jobs::JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    ASSERT_TRUE(home_.isValid());
    store_ = services().settings;
    services().settings = MakeIniSettingsStore(home_.filePath(".config/Zentova/settings.ini"));
  }
  void TearDown() override {
    services().settings = store_;
    Form_ConfigPanel->Hide();
    JobTest::TearDown();
  }

  // "zentova --kind <kind>": the kind kept in the fresh home's settings, then the main
  // window's first showing with the shipped program folder. Called again, a new start.
  void Start(const char* kind) {
    QStringList args{"--kind", kind};
    String error;
    ASSERT_TRUE(TakeKindOption(args, error)) << error.toStdString();
    const String folder = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
    const String source = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR"));
    ASSERT_FALSE(folder.isEmpty() || source.isEmpty());
    ASSERT_EQ(jobs::ReadText(folder + "/config.txt"), jobs::ReadText(source + "/programfolder/config.txt"))
        << folder.toStdString() << "/config.txt is not the shipped file";
    Form_Zentova->programfolder = folder;
    Form_Zentova->Initialize(Form_Zentova);
    EXPECT_TRUE(Fakes().messages->boxes.empty()) << "the start showed a message";
    Fakes().messages->boxes.clear();
  }

  String Path(const String& name) const { return dir_.filePath(name); }

  // The depth per pass as the three places show it: the Machine menu's caption after a
  // timer tick, the Configuration Panel's roughing edit, the Depth of Cut : Custom
  // window's second field (the window closed again without a change).
  struct Shown {
    String menu, panel, custom;
  };
  static Shown ShownPassDepth() {
    TForm_Zentova* f = Form_Zentova;
    Shown s;
    f->TimerEvent(f);
    s.menu = f->DepthofSingleCutcm->Caption();
    Menu(f->OpenConfigurationPanel1);
    s.panel = Form_ConfigPanel->Edit5->Text();
    Form_ConfigPanel->Close();
    Menu(f->DepthofCut1);
    s.custom = Form_InputParameter->Edit_X2->Text();
    Form_InputParameter->Close();
    return s;
  }

  // The plate, 50 x 30 mm with a 10 mm hole in its middle, typed in cm, offset by window
  // (the hole inside, the outline outside) and routed from the first offset.
  std::vector<Step> OffsetPlate() {
    return {
        Line(1, 1, 6, 1),
        Line(6, 1, 6, 4),
        Line(6, 4, 1, 4),
        Line(1, 4, 1, 1),
        Circle(3.5, 2.5, 0.5),
        {"the drawing as typed",
         [this] {
           for (int32_t i = 0; i < 5; ++i) part_.border.push_back(sweep::FromRecord(objects[i]));
         }},
        {"Select > Window, Edit > Automatic Contour Offsetting: a click just outside the plate's left side, then a "
         "window over it",
         [] {
           TForm_Zentova* f = Form_Zentova;
           const double cm = Conv->machineunitspercm;
           const double left = std::min(objects[0].x1, objects[0].x2), bottom = objects[0].y1;
           Menu(f->Window1);
           Menu(f->AutomaticContourOffseting1);
           ClickAt(left - 0.1 * cm, bottom + 1.5 * cm);
           ClickAt(left - cm, bottom - cm);
           ClickAt(left + 6 * cm, bottom + 4 * cm);
         },
         true, [] { EXPECT_GT(Form_Zentova->objnum, 5) << "offsets beside the drawing"; }},
        {"Machine > Rout Automatically: a click on the first offset's start",
         [] {
           Menu(Form_Zentova->Rout1);
           Fakes().messages->okBoxesAnswerThemselves = true;
           ClickAt(objects[5].x1, objects[5].y1);
           Fakes().messages->okBoxesAnswerThemselves = false;
         },
         true, [] { EXPECT_GT(Form_Zentova->tracecnt, 0); }},
    };
  }

  // Machine > Export, its boxes answered in order; the boxes shown are kept in `boxes`.
  std::vector<CanonMove> ExportAnswering(const String& name, std::initializer_list<int> answers,
                                         std::vector<RecordedBox>& boxes) {
    Fakes().messages->boxes.clear();
    Run({{"Machine > Export '.rs' and G-Code '.nc'", [&] {
            Answers(answers);
            Paths({Path(name + ".rs"), Path(name + ".nc")});
            Menu(Form_Zentova->Export1);
          }}});
    boxes = Fakes().messages->boxes;
    Fakes().messages->boxes.clear();
    return RunRs274(jobs::ReadText(Path(name + ".nc")), false);
  }

  // The depths (mm below the work surface) at which the cutting moves run across the work.
  static std::vector<double> CuttingLevels(const std::vector<CanonMove>& moves) {
    std::set<long> levels;
    double x = 0, y = 0;
    for (const CanonMove& m : moves) {
      if (m.kind != CanonMove::Traverse && std::hypot(m.x - x, m.y - y) > kTol && m.z < -kTol)
        levels.insert(std::lround(-m.z * 1000));
      x = m.x, y = m.y;
    }
    std::vector<double> out;
    for (long l : levels) out.push_back(l / 1000.0);
    return out;
  }

  QTemporaryDir dir_;
  sweep::Region part_;

 private:
  QTemporaryDir home_;
  std::shared_ptr<SettingsStoreService> store_;
};

// The plate: a fresh milling installation, the depth of cut 1.2 cm typed in the
// Depth of Cut window with the depth per pass left as it shows. The three places show
// 0.4 cm before and after, and the program cuts in passes of no more than that; the help
// box, before anything is written, says that such a pass is deeper than the 3.175 mm
// tool is wide.
TEST_F(ShownSettings, ThePlateIsCutInThePassesTheScreenShows) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  ASSERT_EQ(f->currentdesign.materialkind, 4) << "the default material";
  const Shown before = ShownPassDepth();
  EXPECT_EQ(before.menu, "Depth of Single Cut : 0.40cm");
  EXPECT_EQ(before.panel, "0.4");
  EXPECT_EQ(before.custom, "0.40000");

  Run({{"Machine > Depth of Cut : Custom: 1.2 typed, the depth per pass left as shown; Continue; the note, OK", [] {
          Menu(Form_Zentova->DepthofCut1);
          Answers({IDOK});
          TypeParameters("1.2", "");
        }}});
  EXPECT_DOUBLE_EQ(f->depthofcut, 1.2);
  const Shown after = ShownPassDepth();
  EXPECT_EQ(after.menu, before.menu);
  EXPECT_EQ(after.panel, before.panel);
  EXPECT_EQ(after.custom, before.custom);

  Run(OffsetPlate());
  ASSERT_FALSE(HasFailure());
  std::vector<RecordedBox> boxes;
  const std::vector<CanonMove> moves = ExportAnswering("plate", {IDOK, IDOK}, boxes);
  ASSERT_FALSE(moves.empty());
  ASSERT_EQ(boxes.size(), 2u) << "the help box, and after the files the depth beyond the plate's thickness";
  EXPECT_TRUE(boxes[0].text.startsWith("Caution : one pass cuts 0.4000cm deep, more than the diameter of the "
                                       "0.3175cm tool now set"))
      << boxes[0].text.toStdString();

  // Passes of 4 mm at most down to 12 mm, where both the hole and the outline end.
  const std::vector<double> levels = CuttingLevels(moves);
  ASSERT_FALSE(levels.empty());
  EXPECT_NEAR(levels.back(), 12.0, kTol) << "cut through its depth";
  double above = 0;
  for (double level : levels) {
    EXPECT_LE(level - above, 4.0 + kTol) << "a pass from " << above << " mm down to " << level << " mm";
    above = level;
  }
  ExpectAllReached(CheckMilling(moves, true));
}

// A depth per pass larger than the tool: the help box says so before anything is
// written, and the file prompt's Cancel stops the export with no file.
TEST_F(ShownSettings, APassDeeperThanTheToolIsToldBeforeAnythingIsWritten) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  Run({{"Machine > Depth of Cut : Custom: 1.2 cm in one pass; the note, OK", [] {
          Menu(Form_Zentova->DepthofCut1);
          Answers({IDOK});
          TypeParameters("1.2", "1.2");
        }}});
  EXPECT_EQ(ShownPassDepth().menu, "Depth of Single Cut : 1.20cm");
  Run(OffsetPlate());
  ASSERT_FALSE(HasFailure());
  Fakes().messages->boxes.clear();
  Run({{"Machine > Export: the help box, OK; Cancel at the file prompt; the box that nothing was saved, OK", [&] {
          Answers({IDOK, IDOK});
          Fakes().fileDialogs->ScriptCancel();
          Menu(f->Export1);
        }}});
  const std::vector<RecordedBox> boxes = Fakes().messages->boxes;
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.startsWith("Caution : one pass cuts 1.2000cm deep, more than the diameter of the "
                                       "0.3175cm tool now set"))
      << boxes[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(Path("plate.rs")));
}

// The depth per pass of every material kind, a kind a file may name that the program does
// not know among them: the Machine menu, the Configuration Panel, the Depth of Cut
// window, the milling export and the cost estimate all take the same one.
TEST_F(ShownSettings, EveryPlaceTakesTheMaterialsDepthPerPass) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  const struct {
    int32_t kind;
    double cm;
    const char *menu, *panel, *custom;
  } cases[] = {
      {1, 0.4, "Depth of Single Cut : 0.40cm", "0.4", "0.40000"},
      {2, 0.2, "Depth of Single Cut : 0.20cm", "0.2", "0.20000"},
      {3, 2.54, "Depth of Single Cut : 2.54cm", "2.54", "2.54000"},
      {4, 0.4, "Depth of Single Cut : 0.40cm", "0.4", "0.40000"},
      {5, 0.2, "Depth of Single Cut : 0.20cm", "0.2", "0.20000"},
      {0, 0.4, "Depth of Single Cut : 0.40cm", "0.4", "0.40000"},
      {9, 0.4, "Depth of Single Cut : 0.40cm", "0.4", "0.40000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "material kind " << c.kind);
    f->currentdesign.materialkind = c.kind;
    const Shown shown = ShownPassDepth();
    EXPECT_EQ(shown.menu, c.menu);
    EXPECT_EQ(shown.panel, c.panel);
    EXPECT_EQ(shown.custom, c.custom);
    EXPECT_DOUBLE_EQ(MillPassSettings::SingleCutInForce(*f), c.cm);
    ObjectRecord line = blankrecord;
    line.type = otLine;
    line.x2 = 1000;
    line.depth = 0.4;
    CostEstimateInput in;
    in.records = &line;
    in.count = 1;
    in.passmaterialkind = c.kind;
    f->depthofsinglecut = -1;
    EstimateCost(*f, in);
    EXPECT_DOUBLE_EQ(f->depthofsinglecut, c.cm) << "the cost estimate's depth per pass";
  }
}

// The milling job made with the 6 mm tool, saved; a new start sets the shipped 3.175 mm
// tool; File > Open says which tool the job was made for and sets it on Yes; the export
// asks nothing more and cuts the part clean with the 6 mm tool. Answered No, the tool
// stays, and the export's question names the tool to set back.
TEST_F(ShownSettings, AReopenedMillingJobKnowsItsTool) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  std::vector<Step> job = {{"Machine > Drill Diameter : Custom, 0.6 cm", [] {
                              Menu(Form_Zentova->DrillCustom1);
                              TypeParameters("0.6", "");
                            }}};
  for (const Step& s : OffsetPlate()) job.push_back(s);
  Run(job);
  ASSERT_FALSE(HasFailure());
  for (int32_t i = 0; i < f->tracecnt; ++i) ASSERT_DOUBLE_EQ(routs[i].tooldiameter, 0.6);
  std::vector<RecordedBox> boxes;
  const std::vector<CanonMove> made = ExportAnswering("made", {IDOK}, boxes);
  Run({{"File > Save As", [&] {
          Paths({Path("job.cad")});
          Menu(f->Save1);
        }}});
  ASSERT_TRUE(QFile::exists(Path("job.cad")));

  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "Yes: the tool set" : "No: the tool kept");
    Menu(f->New1);
    Start("milling");
    ASSERT_DOUBLE_EQ(f->drilldiameter, 0.3175) << "the shipped tool after a new start";
    Fakes().messages->boxes.clear();
    Run({{"File > Open of the saved job; the tool's question answered", [&] {
            Paths({Path("job.cad")});
            Answers({agree ? IDYES : IDNO});
            Menu(f->Open1);
          }}});
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_EQ(Fakes().messages->boxes[0].text, "This job was made for the 0.6000cm tool; set it now?");
    EXPECT_EQ(Fakes().messages->boxes[0].flags & 0xF, MB_YESNO);
    ASSERT_GT(f->tracecnt, 0);
    if (agree) {
      EXPECT_DOUBLE_EQ(f->drilldiameter, 0.6);
      EXPECT_TRUE(f->DrillCustom1->Checked());
      const std::vector<CanonMove> moves = ExportAnswering("reopened", {IDOK}, boxes);
      EXPECT_EQ(boxes.size(), 1u) << "the help box alone";
      EXPECT_EQ(jobs::ReadText(Path("reopened.nc")), jobs::ReadText(Path("made.nc")));
      EXPECT_FALSE(moves.empty());
    } else {
      EXPECT_DOUBLE_EQ(f->drilldiameter, 0.3175);
      Fakes().messages->boxes.clear();
      Run({{"Machine > Export: the help box, OK; No to the question", [] {
              Answers({IDOK, IDNO});
              Menu(Form_Zentova->Export1);
            }}});
      boxes = Fakes().messages->boxes;
      ASSERT_EQ(boxes.size(), 2u) << "the help box and the question";
      EXPECT_EQ(boxes[1].caption, "Routed for another tool !");
      EXPECT_TRUE(boxes[1].text.startsWith("The routed paths were made for the 0.6000cm tool, not for the 0.3175cm "
                                           "tool now set"))
          << boxes[1].text.toStdString();
      EXPECT_TRUE(boxes[1].text.contains("set the 0.6000cm tool again")) << boxes[1].text.toStdString();
      EXPECT_FALSE(boxes[1].text.contains("make such offsets again")) << boxes[1].text.toStdString();
      EXPECT_FALSE(QFile::exists(Path("kept.rs"))) << "No stops the export before anything is written";
    }
  }
}

// The plasma nest with a 0.15 cm kerf: two plates offset and routed, saved; a new start
// with the shipped kerf; File > Open names the kerf and sets it; the export asks nothing
// more and writes the program the nest was exported with.
TEST_F(ShownSettings, AReopenedPlasmaNestKnowsItsKerf) {
  TForm_Zentova* f = Form_Zentova;
  Start("plasma");
  std::vector<Step> job = {{"Machine > Kerf Width : Custom, 0.15 cm", [] {
                              Menu(Form_Zentova->DrillCustom1);
                              TypeParameters("0.15", "");
                            }}};
  for (const Step& s : OffsetPlate()) job.push_back(s);
  Run(job);
  ASSERT_FALSE(HasFailure());
  std::vector<RecordedBox> boxes;
  ExportAnswering("nest", {IDOK}, boxes);
  Run({{"File > Save As", [&] {
          Paths({Path("nest.cad")});
          Menu(f->Save1);
        }}});

  Menu(f->New1);
  Start("plasma");
  ASSERT_DOUBLE_EQ(f->drilldiameter, 0.3175);
  Fakes().messages->boxes.clear();
  Run({{"File > Open of the nest; Yes to its kerf", [&] {
          Paths({Path("nest.cad")});
          Answers({IDYES});
          Menu(f->Open1);
        }}});
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "This job was made for the 0.1500cm kerf; set it now?");
  EXPECT_DOUBLE_EQ(f->drilldiameter, 0.15);
  const std::vector<CanonMove> moves = ExportAnswering("reopened", {IDOK}, boxes);
  EXPECT_EQ(boxes.size(), 1u) << "the help box alone";
  EXPECT_EQ(jobs::ReadText(Path("reopened.nc")), jobs::ReadText(Path("nest.nc")));
  EXPECT_FALSE(moves.empty());
}

// Export with nothing routed: Machine > Rout Automatically armed but never clicked. The
// user is told that nothing is routed, and no file is asked for or written.
TEST_F(ShownSettings, NothingRoutedIsToldAndNothingWritten) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  Run({Line(1, 1, 6, 1), Line(6, 1, 6, 4), Line(6, 4, 1, 4), Line(1, 4, 1, 1)});
  Menu(f->Rout1);
  Fakes().messages->boxes.clear();
  Run({{"Machine > Export: the box that nothing is routed, OK", [] {
          Answers({IDOK});
          Menu(Form_Zentova->Export1);
        }}});
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_TRUE(Fakes().messages->boxes[0].text.startsWith("Nothing is routed"))
      << Fakes().messages->boxes[0].text.toStdString();
  EXPECT_TRUE(Fakes().fileDialogs->requests.empty()) << "no file asked for";
}

}  // namespace
