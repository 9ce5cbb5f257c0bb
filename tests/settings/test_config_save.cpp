// SAVE: the 44 lines byte for byte in centimetres and in inches, linked depths, the
// read-back of what was written, and a folder that cannot be written.
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <functional>

#include "SettingsFixture.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigFile.h"

namespace {

class ConfigSaveTest : public SettingsTest {
 protected:
  QTemporaryDir dir;
  void SetUp() override {
    SettingsTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    f->programfolder = dir.path();
  }
  QByteArray Saved() {
    QFile file(dir.filePath("config.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // The value of each line: the text before its first blank.
  QStringList Values() {
    QStringList values;
    for (const QByteArray& line : Saved().split('\n'))
      if (!line.isEmpty()) values << QString::fromLatin1(line.left(line.indexOf(' ')));
    return values;
  }
  void Save() {
    Open();
    w->Button1->Click();
  }
};

// The shipped file is the defaults with the settings of a standard controller: a
// clearance of 0.5 cm, cutting at 60 cm/min and plunging at 20 cm/min with the feed words
// written, Z0 at the work surface, the right-handed frame with its origin at the bottom
// left.
TEST_F(ConfigSaveTest, TheShippedFileIsTheDefaultsSetForAStandardController) {
  Save();
  const QStringList expected = QString("0 0 0.500000 0.158750 0.317500 -1 -1 0.000000 2 -1.000000 -1.000000 -1.000000 "
                                       "0 0 1 0 0 1 600 0 0 0 5.000000 10 0 100 1.000000 1.000000 8 58.700000 "
                                       "38.400000 1 0 0 -1 -1 0 0 0 1 0 1 0 0")
                                   .split(' ');
  EXPECT_EQ(Values(), expected);
  EXPECT_EQ(Saved().size(), 4781);
  // The window closed, the main window took input again, the label says saved.
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(w->Label35->Caption(), "(Current settings were saved.)");

  f->clearance = 0.5;
  f->cuttingrate = 60;
  f->downcutrate = 20;
  f->issuefeedrate = 1;
  f->toolzorigin = 1;
  f->lefthanded = false;
  f->workspaceorigin = 1;
  Save();
  QFile shipped(QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/programfolder/config.txt");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  EXPECT_EQ(Saved(), shipped.readAll());
}

// The lathe kind draws in the lathe's frame whatever lines 40 and 41 say, and its SAVE
// leaves those lines to the other kinds as the file holds them.
TEST_F(ConfigSaveTest, TheLatheKindKeepsItsFrameAndLeavesTheFramesLines) {
  const String shipped = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/programfolder/config.txt";
  ASSERT_TRUE(QFile::copy(shipped, dir.filePath("config.txt")));
  Kind(6, false);
  ASSERT_TRUE(ReadConfigFile(f, dir.filePath("config.txt")));
  EXPECT_TRUE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 0);
  EXPECT_EQ(f->issuefeedrate, 1) << "the other lines apply";
  f->cuttingrate = 30;
  Save();
  const QStringList v = Values();
  ASSERT_EQ(v.size(), 44);
  EXPECT_EQ(v[10], "30.000000");
  EXPECT_EQ(v[39], "0");
  EXPECT_EQ(v[40], "1");

  // The milling kind reads the same file in its frame.
  ResetProgramState();
  Kind(5, false);
  ASSERT_TRUE(ReadConfigFile(f, dir.filePath("config.txt")));
  EXPECT_FALSE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 1);
  EXPECT_EQ(f->cuttingrate, 30);
}

// Ellipses are fitted with arcs, so the ellipse step of line 23 steers nothing: the panel
// says so, and SAVE still writes the line with the value applied.
TEST_F(ConfigSaveTest, TheEllipseStepIsMarkedUnusedAndStillSaved) {
  Open();
  EXPECT_EQ(w->LabelEllipse->Caption(),
            "Delta Degree Increment for .dxf Ellipse Objects : NO LONGER USED. A .dxf ellipse is now imported\nas "
            "arcs fitted to the curve; the value is only kept in the settings file.");
  w->Edit12->SetText("7.5");
  boxes().okBoxesAnswerThemselves = true;
  w->Button2->Click();  // APPLY, then SAVE
  w->Button1->Click();
  const QStringList v = Values();
  ASSERT_EQ(v.size(), 44);
  EXPECT_EQ(v[22], "7.500000");
  EXPECT_TRUE(Saved().contains("7.500000       //delta degree increment used when transforming a .dxf ellipse"));
}

TEST_F(ConfigSaveTest, InchesAndLinkedDepths) {
  Inches();
  f->singlecutlinked = false;
  f->depthofsinglecut = 0.635;
  Save();
  const QStringList v = Values();
  ASSERT_EQ(v.size(), 44);
  EXPECT_EQ(v[1], "1");
  EXPECT_EQ(v[3], "0.062500");
  EXPECT_EQ(v[4], "0.125000");
  EXPECT_EQ(v[5], "0.250000");
  EXPECT_EQ(v[6], "-1");  // a linked depth
  // The controller's rates are -1 in any unit, as the comments say.
  for (int line : {10, 11, 12}) EXPECT_EQ(v[line - 1], "-1.000000") << line;
  EXPECT_EQ(v[29], "58.700000");  // the work size as held, whatever the unit
}

TEST_F(ConfigSaveTest, WhatIsSavedReadsBackAsTheSameSettings) {
  Inches();
  f->workwidth = 23.125;
  f->workheight = 15.125;
  f->usedefaultwidth = f->usedefaultheight = false;
  f->depthofcutlinked = false;
  f->depthofcut = 1.27;
  f->rapidrate = 90;
  f->drilldiameter = 0.25;
  f->spindlerpm = -1200;
  f->gcodeextension = 3;
  f->workspaceorigin = 2;
  f->lefthanded = false;
  f->language = 0;
  Save();
  const ZentovaMainState before = *f;
  const bool imperial = Conv->unitimperial;
  ResetProgramState();
  f->programfolder = dir.path();
  ASSERT_TRUE(ReadConfigFile(f, dir.filePath("config.txt")));
  EXPECT_EQ(bool(Conv->unitimperial), imperial);
  EXPECT_NEAR(f->workwidth, before.workwidth, 1e-6);
  EXPECT_NEAR(f->workheight, before.workheight, 1e-6);
  EXPECT_NEAR(f->depthofcut, before.depthofcut, 1e-5);
  EXPECT_FALSE(f->depthofcutlinked);
  EXPECT_NEAR(f->rapidrate, 90, 1e-4);
  EXPECT_NEAR(f->drilldiameter, 0.25, 1e-5);
  EXPECT_EQ(f->spindlerpm, -1200);
  EXPECT_EQ(f->gcodeextension, 3);
  EXPECT_EQ(f->workspaceorigin, 2);
  EXPECT_FALSE(f->lefthanded);
  EXPECT_TRUE(f->singlecutlinked);
}

// Each way the file cannot be written: beep, entry 501 under caption 213, the saved
// label as it was, the window closed, and whatever stood there before left as it was.
TEST_F(ConfigSaveTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  const QByteArray old = "old settings\n";
  const std::function<bool()> setups[] = {
      // A program folder that does not exist.
      [&] {
        f->programfolder = dir.filePath("missing");
        return true;
      },
      // "config.txt" is a folder: the written file cannot replace it.
      [&] { return QDir(dir.path()).mkpath("config.txt"); },
      // A read-only folder (not effective for the superuser, who can write anyway).
      [&] {
        QFile file(dir.filePath("config.txt"));
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(old);
        file.close();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(dir.filePath("probe"));
        const bool writable = probe.open(QIODevice::WriteOnly);
        if (writable) probe.remove();
        return !writable;
      },
  };
  int run = 0;
  for (const auto& setup : setups) {
    ++run;
    ResetFakes();
    f->programfolder = dir.path();
    QDir(dir.filePath("config.txt")).removeRecursively();
    QFile::remove(dir.filePath("config.txt"));
    if (!setup()) {
      QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      continue;
    }
    w->savesettingtext(false);
    boxes().Script(IDOK);
    Save();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(boxes().boxes.size(), 1u) << run;
    EXPECT_EQ(boxes().boxes[0].text, "File config.txt not found.");
    EXPECT_EQ(boxes().boxes[0].caption, "      Warning !");
    EXPECT_EQ(boxes().beeps, 1);
    EXPECT_EQ(w->Label35->Caption(), "(Current settings will be saved and applied when the program is started.)");
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(f->Enabled());
    const QFileInfo target(dir.filePath("config.txt"));
    if (run == 2) {
      EXPECT_TRUE(target.isDir());
    }
    if (run == 3) {
      EXPECT_EQ(Saved(), old);
    }
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("config").size(), run == 3 ? 1 : 0) << run;
  }
}

TEST_F(ConfigSaveTest, LatheFinishPassesComeBackWhole) {
  lathemode = 1;
  Inches();
  f->finishdepthlinked = false;
  f->finishdepth = 3;
  Save();
  ResetProgramState();
  lathemode = 1;
  ASSERT_TRUE(ReadConfigFile(f, dir.filePath("config.txt")));
  EXPECT_EQ(f->finishdepth, 3.0);
}

TEST_F(ConfigSaveTest, TheReaderRefusesValuesThatAreNotFinite) {
  QFile file(dir.filePath("config.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("0\n0\n-1e60\n");
  file.close();
  ASSERT_TRUE(ReadConfigFile(f, dir.filePath("config.txt")));
  EXPECT_EQ(f->continuousroutingtolerance, 0.5);
}

}  // namespace
