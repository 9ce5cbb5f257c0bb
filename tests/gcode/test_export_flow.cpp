// Machine > Export, milling and lathe: the dialogs and boxes in order, and the files
// each answer leaves behind. Files are written whole or not at all.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/Gcode.h"
#include "model/MachineKind.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"

namespace {

std::string ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

void WriteFile(const QString& path, const std::string& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), qint64(text.size()));
}

const String& Msg(int n) { return Attribute->MessageTable[n]; }

class ExportFlowTest : public GcodeTest {
 public:
  void SetUp() override {
    GcodeTest::SetUp();
    rs = dir.filePath("part.rs");
    nc = dir.filePath("part.nc");
    SetRouts({LineRec(14400, 14400, 28800, 14400, 0.8), LineRec(28800, 14400, 28800, 28800, 0.8),
              PointRec(40000, 20000, 0.3)});
  }
  std::vector<RecordedBox>& Boxes() { return Fakes().messages->boxes; }
  void ExpectBox(size_t i, const String& text, const String& caption) {
    ASSERT_LT(i, Boxes().size());
    EXPECT_EQ(Boxes()[i].text, text);
    EXPECT_EQ(Boxes()[i].caption, caption);
  }

  QTemporaryDir dir;
  QString rs, nc;
};

}  // namespace

TEST_F(ExportFlowTest, MillingExportWritesBothFilesAndWarnsOncePerRun) {
  Form_Zentova->currentdesign.materialthickness = 0.8;
  Form_Zentova->depthwarningshown = false;
  const std::string script = MillScriptText();
  const std::string gcode = MillGcodeText(script);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Boxes().clear();
    Fakes().fileDialogs->ScriptPath(rs);
    Fakes().fileDialogs->ScriptPath(nc);
    Fakes().messages->Script(IDOK);           // help
    if (run == 1) Fakes().messages->Script(IDYES);  // overwrite the script
    if (run == 1) Fakes().messages->Script(IDYES);  // overwrite the G-code
    if (run == 0) Fakes().messages->Script(IDOK);   // depth warning, first run only
    gcode::Export1Click(*Form_Zentova, nullptr);
    EXPECT_EQ(ReadFile(rs), script);
    EXPECT_EQ(ReadFile(nc), gcode);
    // The 0.4 cm passes are deeper than the 0.3175 cm tool is wide: the help box says so
    // first, before anything is written.
    ExpectBox(0, "Caution : one pass cuts 0.4000cm deep, more than the diameter of the 0.3175cm tool now set: a "
                 "pass deeper than the tool is wide may break it. Set a smaller depth of single cut (the second "
                 "value of Menu | Machine -> Depth of Cut : Custom, or the Configuration Panel's Depth of Cut per "
                 "Pass) and export again, or press 'Cancel' at the File Save Prompt.\n\n" + Msg(497),
              Msg(498));
    if (run == 0) {
      ASSERT_EQ(Boxes().size(), 2u);
      EXPECT_EQ(Boxes()[1].caption, "Warning !");
      EXPECT_TRUE(Boxes()[1].text.startsWith("There is an object(s) with a depth of cut that exceeds"));
    } else {
      ASSERT_EQ(Boxes().size(), 3u);
      ExpectBox(1, Msg(403), Msg(404));
      ExpectBox(2, Msg(403), Msg(404));
    }
  }
  const auto& req = Fakes().fileDialogs->requests;
  ASSERT_GE(req.size(), 2u);
  EXPECT_EQ(req[0].title, "Save to rs Format");
  EXPECT_EQ(req[1].title, "Save to nc Format");
  EXPECT_EQ(Form_Zentova->depthofsinglecut, 0.4) << "the material's slot is in force after the export";
}

// The G-code file's dialog offers the extension chosen under Configuration > G-Code File
// Extension, and a name typed without one gets it.
TEST_F(ExportFlowTest, TheGcodeDialogOffersTheConfiguredExtension) {
  const char* const extensions[] = {"nc", "ngc", "tap", "cnc", "txt"};
  Form_Zentova->depthwarningshown = true;
  for (int32_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(extensions[k]);
    Form_Zentova->gcodeextension = k;
    Fakes().fileDialogs->requests.clear();
    const QString script = dir.filePath(QString("part%1.rs").arg(k));
    Fakes().fileDialogs->ScriptPath(script);
    Fakes().fileDialogs->ScriptPath(dir.filePath(QString("part%1").arg(k)));
    Fakes().messages->Script(IDOK);  // help
    gcode::Export1Click(*Form_Zentova, nullptr);
    const auto& req = Fakes().fileDialogs->requests;
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(req[1].filter, QString("\"%1 Files\"|*.%1").arg(extensions[k]));
    EXPECT_EQ(req[1].title, QString("Save to %1 Format").arg(extensions[k]));
    EXPECT_TRUE(QFile::exists(dir.filePath(QString("part%1.%2").arg(k).arg(extensions[k]))));
  }
  Form_Zentova->gcodeextension = 0;
}

TEST_F(ExportFlowTest, AnswersAndFailuresLeaveTheFilesAsTheySay) {
  const std::string notsaved = "<missing>";
  struct Row {
    const char* name;
    std::function<void(ExportFlowTest&)> script;  // dialogs and boxes after the help box
    bool showsnotsaved;
    std::string rs, nc;  // expected contents; "old" keeps what was there, "" none
  };
  const std::string script = MillScriptText();
  const std::string gcode = MillGcodeText(script);
  Row rows[] = {
      {"script dialog cancelled", [](ExportFlowTest&) { Fakes().fileDialogs->ScriptCancel(); }, true, notsaved,
       notsaved},
      {"G-code dialog cancelled", [](ExportFlowTest& t) {
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().fileDialogs->ScriptCancel();
       }, true, script, notsaved},
      {"No to overwriting the script", [](ExportFlowTest& t) {
         WriteFile(t.rs, "old");
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().messages->Script(IDNO);
       }, false, "old", notsaved},
      {"No to overwriting the G-code", [](ExportFlowTest& t) {
         WriteFile(t.nc, "old");
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().fileDialogs->ScriptPath(t.nc);
         Fakes().messages->Script(IDNO);
       }, false, script, "old"},
      {"closing the overwrite box goes on", [](ExportFlowTest& t) {
         WriteFile(t.rs, "old");
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().messages->Script(IDCANCEL);
         Fakes().fileDialogs->ScriptPath(t.nc);
       }, false, script, gcode},
      {"unwritable folder for the script", [](ExportFlowTest& t) {
         Fakes().fileDialogs->ScriptPath(t.dir.filePath("no/such/folder/part.rs"));
       }, true, notsaved, notsaved},
      {"unwritable folder for the G-code", [](ExportFlowTest& t) {
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().fileDialogs->ScriptPath(t.dir.filePath("no/such/folder/part.nc"));
       }, true, script, notsaved},
      {"the same file for both", [](ExportFlowTest& t) {
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().fileDialogs->ScriptPath(t.rs);
         Fakes().messages->Script(IDYES);
       }, false, gcode, notsaved},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.name);
    QFile::remove(rs);
    QFile::remove(nc);
    ResetFakes();
    Form_Zentova->depthwarningshown = true;
    Fakes().messages->Script(IDOK);  // help
    r.script(*this);
    if (r.showsnotsaved) Fakes().messages->Script(IDOK);
    gcode::Export1Click(*Form_Zentova, nullptr);
    EXPECT_EQ(ReadFile(rs), r.rs);
    EXPECT_EQ(ReadFile(nc), r.nc);
    EXPECT_EQ(Boxes().back().text == Msg(206), r.showsnotsaved);
    EXPECT_TRUE(Fakes().messages->answers.empty()) << "every scripted box was shown";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              int(r.rs != notsaved) + int(r.nc != notsaved))
        << "no temporary file is left";
  }
}

TEST_F(ExportFlowTest, AFailingWriteLeavesNoPartialFile) {
  WriteFile(nc, "old program");
  // Enough elements that the G-code outgrows the limit below while the script fits.
  std::vector<ObjectRecord> many;
  for (int i = 0; i < 400; ++i) many.push_back(PointRec(1000 + 2000 * i, 1000, 0.3));
  SetRouts(many);
  const std::string script = MillScriptText();
  ASSERT_LT(script.size(), 30000u);
  Fakes().messages->Script(IDOK);   // help
  Fakes().fileDialogs->ScriptPath(rs);
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDYES);  // overwrite the G-code
  Fakes().messages->Script(IDOK);   // not saved
  Form_Zentova->depthwarningshown = true;
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 30000;
  setrlimit(RLIMIT_FSIZE, &small);
  gcode::Export1Click(*Form_Zentova, nullptr);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldhandler);
  EXPECT_EQ(ReadFile(rs), script);
  EXPECT_TRUE(ReadFile(nc) == "old program") << "the old file stays whole";
  EXPECT_EQ(Boxes().back().text, Msg(206));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(ExportFlowTest, RefusalsBeforeAnyDialog) {
  // Not in milling mode: nothing at all.
  millingmode = 0;
  gcode::Export1Click(*Form_Zentova, nullptr);
  EXPECT_TRUE(Boxes().empty());
  millingmode = 1;

  // Broken links: the integrity message instead of the help box.
  Form_Zentova->objnum = 0;
  Fakes().messages->Script(IDOK);
  gcode::Export1Click(*Form_Zentova, nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  ExpectBox(0, Msg(535), Msg(536));

  // A single cut that would need more than 1000 passes.
  ResetFakes();
  SetRouts({LineRec(0, 0, 14400, 0, 0.8)});
  Form_Zentova->materialsinglecut[0] = 0.0001;
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDOK);
  gcode::Export1Click(*Form_Zentova, nullptr);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_TRUE(Boxes()[1].text.contains("depth of single cut of 0.0001 cm needs more than 1000 passes"));
  EXPECT_TRUE(Fakes().fileDialogs->requests.empty()) << "no file dialog";
}

TEST_F(ExportFlowTest, LatheExportWritesBothFiles) {
  millingmode = 0;
  lathemode = 1;
  const std::string script = LatheScriptText();
  Fakes().messages->Script(IDOK);
  Fakes().fileDialogs->ScriptPath(rs);
  Fakes().fileDialogs->ScriptPath(nc);
  gcode::Export2Click(*Form_Zentova, nullptr);
  EXPECT_EQ(ReadFile(rs), script);
  EXPECT_EQ(ReadFile(nc), LatheGcodeText(script));
  ASSERT_EQ(Boxes().size(), 1u);
  ExpectBox(0, Msg(556), Msg(557));
  gcode::Export1Click(*Form_Zentova, nullptr);  // the milling export does nothing on a lathe
  EXPECT_EQ(Boxes().size(), 1u);
}

// The help box before the export sends the milling user to the depth of cut; with the
// torch on there is none to set, and the box says so instead.
TEST_F(ExportFlowTest, ThePlasmaExportHelpNamesNoDepthOfCut) {
  millingmode = 1;
  for (const uint8_t torch : {0, 1}) {
    SCOPED_TRACE(torch ? "plasma" : "milling");
    torchmode = torch;
    Boxes().clear();
    Fakes().messages->okBoxesAnswerThemselves = true;  // the help, then "File not saved."
    Fakes().fileDialogs->ScriptCancel();
    gcode::Export1Click(*Form_Zentova, nullptr);
    ASSERT_GE(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text.contains("Depth of Cut"), torch == 0) << Boxes()[0].text.toStdString();
    EXPECT_EQ(Boxes()[0].text.contains("no depth of cut to set"), torch == 1);
    EXPECT_TRUE(Boxes()[0].text.contains("Rout Semi-Automatically"));
  }
  torchmode = 0;
}

// Routed paths made for another tool than the one set are named before anything is
// written: No stops the export, Yes writes the program the paths give, which does not
// change with the tool.
TEST_F(ExportFlowTest, PathsMadeForAnotherToolAreNamedBeforeAnythingIsWritten) {
  Form_Zentova->depthwarningshown = true;
  const std::string script = MillScriptText();
  const std::string gcode = MillGcodeText(script);
  Form_Zentova->drilldiameter = 0.6;
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    Boxes().clear();
    Fakes().fileDialogs->requests.clear();
    Fakes().messages->Script(IDOK);  // help
    Fakes().messages->Script(answer);
    if (answer == IDYES) {
      Fakes().fileDialogs->ScriptPath(rs);
      Fakes().fileDialogs->ScriptPath(nc);
    }
    gcode::Export1Click(*Form_Zentova, nullptr);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].caption, "Routed for another tool !");
    EXPECT_EQ(Boxes()[1].flags, MB_YESNO);
    // The two lines, all made for one tool: the way out is to set it again. The point
    // keeps the drill of its hole.
    EXPECT_TRUE(Boxes()[1].text.startsWith(
        "The routed paths were made for the 0.3175cm tool, not for the 0.6000cm tool now set:\n"
        "    2 paths made for the 0.3175cm tool\n\nTo cut the part they were made for, set the 0.3175cm tool again"))
        << Boxes()[1].text.toStdString();
    EXPECT_TRUE(Boxes()[1].text.endsWith("\n\nExport all the same?"));
    EXPECT_EQ(Fakes().fileDialogs->requests.size(), answer == IDYES ? 2u : 0u);
    EXPECT_EQ(ReadFile(rs), answer == IDYES ? script : "<missing>");
    EXPECT_EQ(ReadFile(nc), answer == IDYES ? gcode : "<missing>");
  }
  Form_Zentova->drilldiameter = 0.3175;
}
