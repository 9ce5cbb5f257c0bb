// Start-up applies the installation's machine kind, reads "config.txt", and applies the
// kind again when the file turns the torch on, before the unit captions are written.
#include <QFile>
#include <QTemporaryDir>

#include "SettingsFixture.h"
#include "core/Globals.h"
#include "files/Files.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "settings/ConfigFile.h"
#include "support/TextSnapshot.h"
#include "toolpath/Pocket.h"

namespace {

class StartupOrderTest : public SettingsTest {
 protected:
  // Starts the program with the settings as a "config.txt" of a temporary program folder
  // and the installation's machine kind.
  void Start(const char* kind) {
    ASSERT_TRUE(dir.isValid());
    const std::string text = ConfigFileText(f);
    torchmode = 0;
    {
      QFile file(dir.filePath("config.txt"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(text.data(), static_cast<qint64>(text.size()));
    }
    for (const char* name : {"axis_lefthand_topleft.bmp", "cost.txt"})
      QFile::copy(BuildProgramFolder() + "/" + name, dir.filePath(name));
    f->programfolder = dir.path();
    services().settings->WriteString(registrytitle, "MachineKind", kind);
    boxes().okBoxesAnswerThemselves = true;
    f->Initialize(f);
    services().settings->WriteString(registrytitle, "MachineKind", "");
  }
  QTemporaryDir dir;
};

TEST_F(StartupOrderTest, TheTorchOfTheSettingsFileGivesTheMillingKindItsPlasmaWords) {
  torchmode = 1;
  Start("5");
  EXPECT_EQ(machinekind, 5);
  EXPECT_EQ(torchmode, 1);
  EXPECT_EQ(millingmode, 1);
  EXPECT_EQ(lathemode, 0);
  EXPECT_TRUE(tracedisabled);
  EXPECT_EQ(drillcaption, "Kerf Width");
  EXPECT_EQ(f->BiteDremel181->Caption(), "Kerf Width : 0.3175cm");
  EXPECT_FALSE(w->TabSheet2->TabVisible());
  EXPECT_FALSE(f->DepthofCut1->Visible());
  for (const RecordedBox& b : boxes().boxes) EXPECT_NE(b.text, "File config.txt not found.");
}

// In the lathe kind the four depth settings read from the file are the pocket wizard's
// contour-of-revolution values from the start.
TEST_F(StartupOrderTest, TheLatheKindHandsItsDepthsToThePocketWizard) {
  f->depthofsinglecut = 0.25;
  f->finishsinglecut = 0.125;
  f->depthofcut = 0.75;
  f->finishdepth = 3;
  f->singlecutlinked = f->finishsinglecutlinked = f->depthofcutlinked = f->finishdepthlinked = false;
  Start("6");
  EXPECT_EQ(lathemode, 1);
  EXPECT_EQ(Form_Pocket->DepthRoughContRev, 0.25);
  EXPECT_EQ(Form_Pocket->DepthFinishContRev, 0.125);
  EXPECT_EQ(Form_Pocket->OutMatClearContRev, 0.75);
  EXPECT_EQ(Form_Pocket->NumFinishPass, 3);
  EXPECT_EQ(Form_Pocket->Caption(), "Contour of Revolution and Operations");
  // The features of every kind: printing and the DXF export are offered.
  EXPECT_TRUE(f->Print1->Enabled());
  EXPECT_TRUE(f->PrintSetup1->Enabled());
  EXPECT_TRUE(f->ExportDXF1->Enabled());
}

// A size in inches saved with six decimals (and read back as a single-precision value)
// is the preset it was made from, the inch preset itself included; so is one within
// 0.000001 in the unit it is held in.
TEST_F(StartupOrderTest, AnInchSizeSavedFromAPresetIsThatPresetAgain) {
  struct Row {
    double width, height;  // inches, as the settings file holds them
    int checked;           // 0 the small preset, 1 the large one, 2 custom
  } rows[] = {{15, 8.740157, 0}, {15, 8.7401582, 0}, {15, 8.7401555, 2},
              {23.110236, 15.118110, 1}, {15, 8.75, 0}, {23.125, 15.125, 1}, {15, 8.76, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.height);
    Conv->unitmetric = false;
    Conv->unitimperial = true;
    f->workwidth = r.width;
    f->workheight = r.height;
    f->usedefaultwidth = f->usedefaultheight = false;
    Start("4");
    EXPECT_EQ(f->Work12x16->Checked(), r.checked == 0);
    EXPECT_EQ(f->Work24x32->Checked(), r.checked == 1);
    EXPECT_EQ(f->WorkCustom2->Checked(), r.checked == 2);
  }
}

// The shipped work size, read from the settings file at single precision, is saved in a
// project as 58.700001 x 38.400002 cm; opened again it is still the preset it was.
TEST_F(StartupOrderTest, AProjectOfThePresetSizeOpensWithThePresetChecked) {
  Start("5");
  ASSERT_TRUE(f->Work24x32->Checked());
  const String path = dir.filePath("preset.cad");
  Fakes().fileDialogs->ScriptPath(path);
  files::FileSaveAsClickEvent(*f, nullptr);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  ASSERT_TRUE(saved.readLine().contains(" 58.700001 38.400002 "));
  f->Work24x32->SetChecked(false);
  f->WorkCustom2->SetChecked(true);
  ASSERT_TRUE(files::openprojectfilefunc(*f, path));
  EXPECT_TRUE(f->Work24x32->Checked());
  EXPECT_FALSE(f->WorkCustom2->Checked());
  EXPECT_EQ(f->WorkCustom2->Caption(), "Work : Custom");
}

// A start in a language reads as a start in English and a switch to it from the Language
// menu: every caption, label and message, in each kind and unit.
TEST_F(StartupOrderTest, AStartInALanguageReadsAsASwitchToItFromTheMenu) {
  const TextSnapshot before = TextSnapshot::Take();
  struct Kind {
    const char* code;
    bool torch;
  };
  const Kind kinds[] = {{"5", false}, {"5", true}, {"6", false}, {"16", false}};
  for (const Kind& kind : kinds)
    for (bool inches : {false, true})
      for (int language : {1, 2, 0}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind.code << (kind.torch ? " torch" : "")
                                        << (inches ? " in" : " cm") << ", language " << language);
        const auto start = [&](int in) {
          ResetProgramState();
          if (inches) Inches();
          f->language = in;
          torchmode = kind.torch;
          Start(kind.code);
        };
        start(language);
        const TextSnapshot started = TextSnapshot::Take();
        start(0);
        TMenuItem* const items[] = {f->English1, f->French1, f->Spanish1};
        items[language]->Click();
        for (const QString& d : started.Differences(TextSnapshot::Take())) ADD_FAILURE() << d.toStdString();
      }
  before.Restore();
}

}  // namespace
