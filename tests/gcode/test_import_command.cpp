// File > Import G-Code as the user meets it: the dialogs and questions in order, the
// drawing it leaves, the report file and the refusal of programs too large to hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/Gcode.h"
#include "input/InputParameter.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"

namespace {

// The tests run the import command with scripted answers, then check the message boxes, the
// drawing and the report file. Answers for the file dialogs and for the message boxes are queued
// separately, in the order the command will ask, before Run() starts it. The fixture writes this
// program to a temporary folder for each test. It yields four elements: a point for the plunge,
// two lines and an arc, while the second cut to X10 is a duplicate. One line ends in CR LF to show
// that the report keeps line ends.
const char* const Program =
    "(part)\n"
    "G90 G21\n"
    "G00 Z5\n"
    "G01 Z-1\n"
    "G01 X10 Y0\n"
    "G01 X0 Y0\n"
    "G01 X10 Y0\r\n"
    "G02 X20 Y0 I5 J0\n"
    "M02";

const char* const Legend =
    "\n\nA marking is placed before each g-code line. The meaning of the marking is as follow:\n"
    "\n"
    "------   =  This g-code block do not translate into a construction element.\n"
    "LINEAR   =  This linear interpolation g-code block translates into a linear construction element.\n"
    "ARC CW   =  This clock wise interpolation g-code block translates into an arc construction element.\n"
    "ARC CCW  =  This counter clock wise interpolation g-code block translates into an arc construction element.\n"
    "****LIN  =  This duplicate linear interpolation g-code block do not translate into a construction element.\n"
    "****ACW  =  This duplicate clock wise interpolation g-code block do not translate into a construction element.\n"
    "***ACCW  =  This duplicate counter clock wise interpolation g-code block do not translate into a construction "
    "element.\n"
    "ERROR    =  The controller refuses this g-code block (an arc radius too small to reach its end point); it does "
    "not translate into a construction element.\n"
    "\n";

std::string ReadFile(const QString& path) {
  QFile f(path);
  // The marker lets a comparison tell a report that was never written from an empty one.
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

void WriteFile(const QString& path, const std::string& text) {
  QFile f(path);
  // Opened without the text flag, so CR LF and LF reach the disk unchanged. A failed assertion
  // leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), qint64(text.size()));
}

const char* const Advice =
    "If the part is outside of the drawing area, offset the g-code origin to make the part visible !\n\n"
    "Would you like to offset the origin of the imported g-code ?";

const String& Msg(int n) { return Attribute->MessageTable[n]; }

// The drawing as it stands counts as saved: no save prompt.
void TakeAsSavedForTest() {
  // Tests that load routs of their own need this before importing, or the command would ask about
  // saving and use up an answer meant for a later question.
  std::copy(objects, objects + MaxObjects, savedobjects);
  std::copy(routs, routs + MaxObjects, savedrouts);
}

class ImportCommandTest : public GcodeTest {
 public:
  void SetUp() override {
    GcodeTest::SetUp();
    nc = dir.filePath("part.nc");
    report = dir.filePath("part.txt");
    WriteFile(nc, Program);
  }
  std::vector<RecordedBox>& Boxes() { return Fakes().messages->boxes; }
  void Run() { gcode::ImportGCode1Click(*Form_Zentova, nullptr); }

  QTemporaryDir dir;
  QString nc, report;
};

TEST_F(ImportCommandTest, ReportIsWrittenAndOpened) {
  Fakes().fileDialogs->ScriptPath(nc);
  // Yes asks for the report, which brings up the second file dialog; the No below turns down the
  // offset.
  Fakes().messages->Script(IDYES);
  Fakes().fileDialogs->ScriptPath(report);
  Fakes().messages->Script(IDNO);
  Run();
  EXPECT_EQ(Form_Zentova->objnum, 4);
  EXPECT_EQ(Form_Zentova->tracecnt, 4);
  EXPECT_EQ(Form_Zentova->Caption(), "Zentova : " + nc);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, Msg(561));
  EXPECT_EQ(Boxes()[1].text, Advice);
  const std::string expected = "Zentova \"TM\" CAD-CAM Orvanel Report for Imported G-Code file :\n" +
                               nc.toStdString() + Legend +
                               "------- (part)\n"
                               "------- G90 G21\n"
                               "------- G00 Z5\n"
                               "LINEAR  G01 Z-1\n"
                               "LINEAR  G01 X10 Y0\n"
                               "LINEAR  G01 X0 Y0\n"
                               "****LIN G01 X10 Y0\r\n"
                               "ARC CW  G02 X20 Y0 I5 J0\n"
                               "------- M02";
  EXPECT_EQ(ReadFile(report), expected);
  ASSERT_EQ(Fakes().shell->opened.size(), 1u);
  EXPECT_EQ(Fakes().shell->opened[0], report);
}

TEST_F(ImportCommandTest, FillsTheUndoLevelsAndNeedsNoSave) {
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDNO);   // no report: straight on to the offset question
  Fakes().messages->Script(IDYES);  // offset
  Run();
  ASSERT_EQ(Boxes().size(), 2u);
  // The explanation is in the box, above the question; the title bar holds the program's
  // title, which a window manager may shorten without cutting the advice.
  EXPECT_EQ(Boxes()[1].text, Advice);
  EXPECT_EQ(Boxes()[1].caption, "Zentova Orvanel CNC Lathe");
  EXPECT_EQ(Boxes()[1].caption, Application->Title());
  EXPECT_TRUE(Form_Zentova->shiftallsel);
  EXPECT_EQ(Form_Zentova->StaticText4->Caption(), Msg(41));
  EXPECT_FALSE(Form_Zentova->cadmodifiedfunc());
  // Every undo level must hold the imported drawing, so undoing cannot bring back what was there
  // before. Index 3 is the arc, the last of the four elements.
  for (int s = 0; s < UndoLevels; ++s) {
    EXPECT_EQ(Form_Zentova->undoobjnum[s], 4);
    EXPECT_EQ(Form_Zentova->undotracecnt[s], 4);
    EXPECT_TRUE(SameRecord(UndoObject(s, 3), objects[3]));
    EXPECT_TRUE(SameRecord(UndoRout(s, 3), routs[3]));
    EXPECT_EQ(UndoRouted(s, 3), 1);
    EXPECT_EQ(UndoRoutIndex(s, 3), 3);
  }
  // The typed offset moves every element whole, the plunge point included.
  TForm_InputParameter* w = Form_InputParameter;
  ASSERT_TRUE(w->Visible());
  ASSERT_EQ(w->Label1->Caption(), "X(cm):");
  // Copies, not references: the offset below changes the stores in place.
  const ObjectRecord point = objects[0], arc = routs[3];
  // The offset moves the origin, so the part goes the other way: -1 cm in X adds 5669 units, and
  // 0.5 cm in Y takes off 2835.
  w->Edit_X1->SetText("-1");
  w->Edit_X2->SetText("0.5");
  w->Butn_ContinueClickEventfunc();
  EXPECT_FALSE(Form_Zentova->shiftallsel);
  EXPECT_EQ(objects[0].type, otPoint);
  EXPECT_EQ(objects[0].x1, point.x1 + 5669);
  EXPECT_EQ(objects[0].y2, point.y2 - 2835);
  EXPECT_EQ(routs[3].xc, arc.xc + 5669);
  EXPECT_EQ(routs[3].y1, arc.y1 - 2835);
  EXPECT_EQ(objects[3].xc, routs[3].xc);
}

TEST_F(ImportCommandTest, RefusedOverwriteEndsTheCommand) {
  WriteFile(report, "old");
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDYES);
  Fakes().fileDialogs->ScriptPath(report);
  Fakes().messages->Script(IDNO);  // do not overwrite: no offset question follows
  Run();
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, Msg(403));
  EXPECT_EQ(ReadFile(report), "old");
  EXPECT_EQ(Form_Zentova->objnum, 4);
}

TEST_F(ImportCommandTest, UnwritableReportSaysSoAndKeepsTheImport) {
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDYES);
  // The folder does not exist, so the report cannot be opened for writing. Unlike a refused
  // overwrite, this failure still leads on to the offset question, hence three answers.
  Fakes().fileDialogs->ScriptPath(dir.filePath("missing/part.txt"));
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDNO);
  Run();
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[1].text, Msg(222));
  EXPECT_EQ(Boxes()[1].caption, Msg(223));
  EXPECT_EQ(Form_Zentova->objnum, 4);
}

TEST_F(ImportCommandTest, MissingFileAndCancelLeaveTheDrawing) {
  SetRouts({LineRec(0, 0, 100, 100, 0.2)});
  TakeAsSavedForTest();
  Fakes().fileDialogs->ScriptCancel();
  Run();
  EXPECT_EQ(Form_Zentova->objnum, 1);
  Fakes().fileDialogs->ScriptPath(dir.filePath("nothere.nc"));
  Fakes().messages->Script(IDOK);
  Run();
  // One box after two runs: cancelling the file dialog shows no message, and the only box comes
  // from the file that is not there.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, Msg(212));
  EXPECT_EQ(Boxes()[0].caption, Msg(213));
  EXPECT_EQ(Form_Zentova->objnum, 1);
}

TEST_F(ImportCommandTest, ProgramBeyondTheStoresIsRefusedWhole) {
  SetRouts({LineRec(0, 0, 100, 100, 0.2)});
  TakeAsSavedForTest();
  std::string big = "G21 G91\n";
  // The steps alternate between Y and X and are incremental, so they form a staircase in which no
  // line repeats. Dropping duplicates therefore cannot bring the count down to what the stores
  // hold.
  for (int k = 0; k < 200000; ++k) big += (k % 2) ? "G1 X0.01\n" : "G1 Y0.01\n";
  WriteFile(nc, big);
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDOK);
  Run();
  // The count stays at the one line loaded above, so nothing of the program was kept, not even the
  // part that would have fitted.
  EXPECT_EQ(Form_Zentova->objnum, 1);
  EXPECT_EQ(Form_Zentova->tracecnt, 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, Msg(415));
}

}  // namespace
