// "config.txt": each line's rule, the single-precision rounding, the unit of lengths,
// the tool diameter presets, a missing file, short and long files, long lines, and the
// lines told because the reader could not take them as written.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "settings/ConfigFile.h"
#include "render/ZentovaAttribute.h"
#include "settings/Settings.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

class ConfigFileTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  QTemporaryDir dir;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    f->programfolder = dir.path();
    drillcaption_ = f->DrillCustom1->Caption();
    depthcaption_ = f->DepthofCut1->Caption();
  }
  // The captions the lines write are not part of the state the fixture puts back.
  void TearDown() override {
    f->DrillCustom1->SetCaption(drillcaption_);
    f->DepthofCut1->SetCaption(depthcaption_);
    ProgramTest::TearDown();
  }
  String drillcaption_, depthcaption_;
  void Inches() {
    Conv->unitmetric = false;
    Conv->unitimperial = true;
  }
  void Write(const std::string& text) {
    QFile file(dir.filePath("config.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
};

struct LineCase {
  int line;
  const char* text;
  bool inches;
  std::function<bool(const TForm_Zentova&)> holds;
  const char* what;
  // Whether the rule took the value as written, or put another in its place (told at
  // start-up).
  bool taken = true;
};

TEST_F(ConfigFileTest, EachLineAcceptsAndRejectsByItsRule) {
  using F = const TForm_Zentova&;
  const LineCase cases[] = {
      {3, "0.1 // tolerance", false, [](F s) { return s.continuousroutingtolerance == 0.10000000149011612; },
       "single rounding"},
      {3, "-1", false, [](F s) { return s.continuousroutingtolerance == -1.0; }, "no lower bound"},
      {3, "9.99999999", false, [](F s) { return s.continuousroutingtolerance == 0.5; }, "rounds to 10: kept", false},
      {4, "2.54", false, [](F s) { return s.zholddistance == 2.5399999618530273; }, "2.54 cm below 2.54"},
      {4, "0.5", true, [](F s) { return s.zholddistance == 1.2699999809265137; }, "inch, rounded twice"},
      {4, "1.0", true, [](F s) { return s.zholddistance == 2.5399999618530273; }, "one inch accepted"},
      {4, "3", false, [](F s) { return s.zholddistance == 0.15875; }, "too far: kept", false},
      {5, "30", false, [](F s) { return s.drilldiameter == 0.3175 && s.toolwidthpixels == 7; }, "ignored", false},
      {5, "0.001", false, [](F s) { return s.drilldiameter == 0.3175; }, "too small: ignored", false},
      {6, "-1", false, [](F s) { return s.singlecutlinked && s.depthofsinglecut == 0.4; }, "linked"},
      {6, "0", false,
       [](F s) { return !s.singlecutlinked && s.depthofsinglecut == 0 && s.materialsinglecut[3] == 0; },
       "zero depth"},
      {8, "-2", false, [](F s) { return s.clearance == 0.0; }, "negative clearance", false},
      {8, "1", true, [](F s) { return s.clearance == 2.54; }, "inch clearance"},
      {9, "2", false, [](F s) { return s.firstroutlocation == 3; }, "2 gives 3"},
      {9, "1", false, [](F s) { return s.firstroutlocation == 1; }, "1"},
      {10, "-5", false, [](F s) { return s.rapidrate == -1.0; }, "controller's rate"},
      {11, "10", true, [](F s) { return s.cuttingrate == 25.4; }, "inch per minute"},
      {13, "2", false, [](F s) { return s.invertxy == 0; }, "0 or 1 only", false},
      {15, "7", false, [](F s) { return s.issueg61g64 == 0; }, "else 0", false},
      {18, "5", false, [](F s) { return s.issuelinenumber; }, "else 1", false},
      {18, "0", false, [](F s) { return !s.issuelinenumber; }, "0"},
      {19, "-300", false, [](F s) { return s.spindlerpm == -300; }, "any value"},
      {23, "0.05", false, [](F s) { return s.ellipsedeltadegree == 0.10000000149011612; }, "small", false},
      {23, "-3", false, [](F s) { return s.ellipsedeltadegree == 5.0; }, "negative", false},
      {24, "0", false, [](F s) { return s.wheelscroll == 10; }, "wheel 0", false},
      {24, "500", false, [](F s) { return s.wheelscroll == 100; }, "wheel 500", false},
      {25, "5", false, [](F s) { return s.printcolor == 0; }, "print colour", false},
      {26, "5", false, [](F s) { return s.parabolaexportdeltax == 10; }, "delta 5", false},
      {26, "0", false, [](F s) { return s.parabolaexportdeltax == 100; }, "delta 0", false},
      {26, "5000", false, [](F s) { return s.parabolaexportdeltax == 5000; }, "no upper bound"},
      {27, "1.6", false, [](F s) { return s.tracewidthcanvas == 1.0; }, "trace width", false},
      {29, "21", false, [](F s) { return s.arrowlength == 8; }, "arrow", false},
      {30, "-1", false, [](F s) { return s.usedefaultwidth && s.workwidth == 58.7; }, "default width"},
      {30, "12", true, [](F s) { return !s.usedefaultwidth && s.workwidth == 12.0; }, "width as written"},
      {32, "0", false, [](F s) { return !s.printfilename; }, "0"},
      {32, "5", false, [](F s) { return s.printfilename; }, "else 1", false},
      {34, "4", false, [](F s) { return s.canvasbackcolor == 0; }, "back colour", false},
      {36, "2", false, [](F s) { return !s.finishdepthlinked && s.finishdepth == 2.0; }, "finish depth"},
      {38, "1000001", false, [](F s) { return s.torchoffdwell == 0; }, "dwell", false},
      {40, "0", false, [](F s) { return !s.lefthanded; }, "right-handed"},
      {41, "", false, [](F s) { return s.workspaceorigin == 0; }, "empty origin", false},
      {43, "2", false, [](F s) { return !s.printpointcross; }, "only 1", false},
      {44, "4", false, [](F s) { return s.gcodeextension == 4; }, "extension"},
  };
  for (const LineCase& c : cases) {
    ResetProgramState();
    if (c.inches) Inches();
    EXPECT_EQ(ApplyConfigLine(f, c.line, c.text), c.taken) << "line " << c.line << " '" << c.text << "'";
    EXPECT_TRUE(c.holds(*f)) << "line " << c.line << " '" << c.text << "': " << c.what;
  }
  // A value that is no number of its line's kind is not taken as written, whatever the
  // rule makes of its leading digits.
  for (const auto& [line, text] : std::initializer_list<std::pair<int, const char*>>{
           {1, "english"}, {24, "12abc"}, {29, "8.5"}, {4, "0.2cm"}, {30, "."}, {7, "0,5"}, {2, ""}}) {
    ResetProgramState();
    EXPECT_FALSE(ApplyConfigLine(f, line, text)) << "line " << line << " '" << text << "'";
  }
  ResetProgramState();
  EXPECT_TRUE(ApplyConfigLine(f, 21, "anything")) << "the reserved line is not read";
  EXPECT_TRUE(ApplyConfigLine(f, 24, "+12//no blank before the comment"));
}

TEST_F(ConfigFileTest, ToolDiameterPresetsCustomCaptionAndPenWidth) {
  Inches();
  ApplyConfigLine(f, 5, "0.125");
  EXPECT_EQ(f->drilldiameter, 0.3175);
  EXPECT_EQ(f->toolwidthpixels, 5);
  EXPECT_TRUE(f->BiteDremel181->Checked());
  EXPECT_FALSE(f->DrillCustom1->Checked());

  ApplyConfigLine(f, 5, "0.1875");
  EXPECT_EQ(f->drilldiameter, 0.47625);
  EXPECT_EQ(f->toolwidthpixels, 9);
  EXPECT_TRUE(f->DrillDiameter04763cm1->Checked());

  ResetProgramState();
  ApplyConfigLine(f, 5, "0.2 // custom");
  EXPECT_TRUE(f->DrillCustom1->Checked());
  EXPECT_FALSE(f->BiteDremel181->Checked());
  EXPECT_EQ(f->DrillCustom1->Caption(), Attribute->MessageTable[432] + "0.20cm");

  // A very fine tool still draws with a pen of one pixel.
  ApplyConfigLine(f, 5, "0.01");
  EXPECT_EQ(f->toolwidthpixels, 1);
  EXPECT_EQ(ToolWidthPixels(0.003), 1);
}

TEST_F(ConfigFileTest, DepthOfCutCaptionInTheSelectedUnit) {
  Inches();
  ApplyConfigLine(f, 7, "0.25");
  EXPECT_EQ(f->depthofcut, 0.25 * 2.54);
  EXPECT_TRUE(f->DepthofCut1->Checked());
  EXPECT_FALSE(f->DepthofCut500cm1->Checked());
  EXPECT_EQ(f->DepthofCut1->Caption(), Attribute->MessageTable[433] + "0.250\"");
}

TEST_F(ConfigFileTest, MissingFileWarnsOnceAndKeepsDefaults) {
  Fakes().messages->Script(IDOK);
  EXPECT_FALSE(settings::readconfigfilefunc(*f));
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "File config.txt not found.");
  EXPECT_EQ(Fakes().messages->boxes[0].caption, "      Warning !");
  EXPECT_EQ(Fakes().messages->beeps, 1);
  EXPECT_TRUE(f->refreshrequest);
  EXPECT_TRUE(Conv->unitmetric);
  EXPECT_EQ(f->workwidth, 58.7);
}

// A file as SAVE writes it is taken line by line as written, in either unit; a line the
// reader cannot take so is told once, with the value its setting holds instead, in the
// language the file chose.
TEST_F(ConfigFileTest, LinesNotTakenAsWrittenAreToldWithTheValuesInUse) {
  for (bool inches : {false, true}) {
    ResetProgramState();
    f->programfolder = dir.path();
    if (inches) Inches();
    Write(ConfigFileText(f));
    ASSERT_TRUE(settings::readconfigfilefunc(*f));
    EXPECT_TRUE(Fakes().messages->boxes.empty()) << (inches ? "inches" : "centimetres");
  }
  struct Row {
    int language;
    const char* expected;
  } rows[] = {
      {0, "Some lines of config.txt do not hold a value their setting takes; those settings use the values "
          "shown:\n\nline 24: \"abc\" - 10 is used\nline 29: \"50\" - 8 is used\n\n"
          "Configuration > Configuration Panel, SAVE writes the file again with the values in use."},
      {1, "Des lignes de config.txt ne contiennent pas une valeur que leur réglage accepte ; ces réglages prennent "
          "les valeurs indiquées :\n\nligne 24 : \"abc\" - 10 est utilisé\nligne 29 : \"50\" - 8 est utilisé\n\n"
          "Configuration > Configuration Panel, SAVE réécrit le fichier avec les valeurs en vigueur."},
  };
  for (const Row& r : rows) {
    ResetProgramState();
    f->programfolder = dir.path();
    f->language = r.language;
    QStringList lines = QString::fromStdString(ConfigFileText(f)).split('\n');
    lines[23].replace(0, lines[23].indexOf(' '), "abc");
    lines[28].replace(0, lines[28].indexOf(' '), "50");
    Write(lines.join('\n').toStdString());
    Fakes().messages->Script(IDOK);
    ASSERT_TRUE(settings::readconfigfilefunc(*f));
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_EQ(Fakes().messages->boxes[0].text, QString::fromUtf8(r.expected));
    EXPECT_EQ(Fakes().messages->boxes[0].caption, Attribute->MessageTable[213]);
    EXPECT_EQ(Fakes().messages->beeps, 1);
    EXPECT_EQ(f->wheelscroll, 10);
    EXPECT_EQ(f->arrowlength, 8);
  }
}

TEST_F(ConfigFileTest, ShortFileLongFileAndLongLines) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  // Ten lines: line 2 selects inches; lines 11 on keep their defaults. Without work-size
  // lines the built-in size is held in inches. Line 1 names no language and line 5 a tool
  // of -1 inch: both are told.
  Write("3\n1\n0.1\n0.5\n-1\n-1\n-1\n0\n1\n-1\n");
  ASSERT_TRUE(settings::readconfigfilefunc(*f));
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("\nline 1: \"3\" - 0 is used\nline 5: \"-1\" - 0.125000 is used\n"))
      << Fakes().messages->boxes[0].text.toStdString();
  EXPECT_TRUE(Conv->unitimperial);
  EXPECT_EQ(f->zholddistance, 1.2699999809265137);
  EXPECT_EQ(f->firstroutlocation, 1);
  EXPECT_EQ(f->cuttingrate, -1.0);
  EXPECT_EQ(f->spindlerpm, 600);
  EXPECT_DOUBLE_EQ(f->workwidth, 58.7 / 2.54);
  EXPECT_DOUBLE_EQ(f->workheight, 38.4 / 2.54);

  // 50 lines: the 45th and later are never read. A line of 300 characters is read in
  // pieces, each counting as a line: the second piece becomes line 2.
  ResetProgramState();
  f->programfolder = dir.path();
  Fakes().messages->okBoxesAnswerThemselves = true;
  // Pieces: line 1 "0...", line 2 "  ...1".
  std::string text(302, ' ');
  text.front() = '0';
  text[300] = '1';
  text.back() = '\n';
  for (int line = 3; line <= 50; ++line) text += "7\n";
  Write(text);
  ASSERT_TRUE(settings::readconfigfilefunc(*f));
  EXPECT_TRUE(Conv->unitimperial);  // the 1 of the second piece
  EXPECT_EQ(f->gcodeextension, 0);   // line 44 holds 7: out of range
  EXPECT_EQ(f->printcolor, 0);       // line 25 holds 7
  EXPECT_EQ(f->arrowlength, 7);      // line 29
}

TEST_F(ConfigFileTest, LineTableMatchesTheFileLayout) {
  EXPECT_STREQ(ConfigLines[0].setting, "language");
  EXPECT_EQ(ConfigLines[3].value, ConfigValue::Length);
  EXPECT_EQ(ConfigLines[20].value, ConfigValue::Ignored);
  EXPECT_EQ(ConfigLines[22].blanks, 7);
  EXPECT_STREQ(ConfigLines[43].comment, "//g-code file extension : 0=.nc , 1=.ngc, 2=.tap, 3=.cnc, 4=.txt");
  // Torch mode is a machine switch, set through the file.
  ApplyConfigLine(f, 37, "1");
  EXPECT_EQ(torchmode, 1);
}

}  // namespace
