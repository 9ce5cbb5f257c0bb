// The machine kind picked on the command line: "--kind" with each name keeps its kind in
// the settings store for every later start; a wrong name is refused with the list of the
// valid ones and changes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/CommandLine.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "platform/Services.h"
#include "settings/Settings.h"
#include "support/ProgramFixture.h"

namespace {

String Stored(const char* name) { return services().settings->ReadString(registrytitle, name); }

class KindOptionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    saved_ = services().settings;
    Fresh();
  }
  void TearDown() override {
    services().settings = saved_;
    ProgramTest::TearDown();
  }
  // A settings store of a new home folder.
  void Fresh() {
    dirs_.push_back(std::make_unique<QTemporaryDir>());
    services().settings = MakeIniSettingsStore(dirs_.back()->filePath("settings.ini"));
  }

 private:
  std::shared_ptr<SettingsStoreService> saved_;
  std::vector<std::unique_ptr<QTemporaryDir>> dirs_;
};

TEST_F(KindOptionTest, EachNameKeepsItsKindAndTheRestIsTheProjectFile) {
  const struct {
    QStringList args;
    const char *code, *torch;
    QStringList rest;
  } rows[] = {
      {{"--kind", "lathe"}, "6", "0", {}},
      {{"--kind", "milling", "part.cad"}, "5", "0", {"part.cad"}},
      {{"--kind=plasma"}, "5", "1", {}},
      {{"my", "part.cad", "--kind", "design"}, "18", "0", {"my", "part.cad"}},
      {{"--kind", "plasma", "--kind", "milling"}, "5", "0", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    Fresh();
    QStringList args = row.args;
    String error;
    ASSERT_TRUE(TakeKindOption(args, error)) << error.toStdString();
    EXPECT_EQ(Stored("MachineKind"), row.code);
    EXPECT_EQ(Stored("TorchMode"), row.torch);
    EXPECT_EQ(args, row.rest);
  }
  // Without the option the store is not touched.
  Fresh();
  QStringList args{"part.cad"};
  String error;
  EXPECT_TRUE(TakeKindOption(args, error));
  EXPECT_EQ(args, QStringList{"part.cad"});
  EXPECT_FALSE(services().settings->ValueExists(registrytitle, "MachineKind"));
}

TEST_F(KindOptionTest, AWrongNameIsRefusedWithTheValidOnesAndChangesNothing) {
  QStringList first{"--kind", "milling"};
  String error;
  ASSERT_TRUE(TakeKindOption(first, error));
  const QStringList rows[] = {
      {"--kind", "mill"},
      {"--kind=Lathe"},
      {"--kind"},
      {"--kind="},
      {"part.cad", "--kind", "plasma", "--kind", "router"},
  };
  for (const QStringList& row : rows) {
    SCOPED_TRACE(row.join(' ').toStdString());
    QStringList args = row;
    String message;
    EXPECT_FALSE(TakeKindOption(args, message));
    for (const char* name : {"lathe", "milling", "plasma", "design"})
      EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_EQ(args, row);
    EXPECT_EQ(Stored("MachineKind"), "5");
    EXPECT_EQ(Stored("TorchMode"), "0");
  }
}

// "--help" asks for the usage; an option the program does not know is an error with the
// usage, never a project name; Qt's own options and anything after "--" pass on.
TEST_F(KindOptionTest, HelpAndUnknownOptions) {
  const struct {
    QStringList args;
    bool help, accepted;
    QStringList rest;
  } rows[] = {
      {{"--help"}, true, false, {}},
      {{"-h"}, true, false, {}},
      {{"part.cad", "--help"}, true, false, {}},
      {{"--", "--help"}, false, true, {"--help"}},
      {{"--verbose"}, false, false, {}},
      {{"-x", "part.cad"}, false, false, {}},
      {{"--kind", "milling", "--helpme"}, false, false, {}},
      {{"-style", "fusion", "part.cad"}, false, true, {"-style", "fusion", "part.cad"}},
      {{"--platform=offscreen", "part.cad"}, false, true, {"--platform=offscreen", "part.cad"}},
      {{"--", "-odd name.cad"}, false, true, {"-odd name.cad"}},
      {{"-"}, false, true, {"-"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    EXPECT_EQ(WantsHelp(row.args), row.help);
    if (row.help) continue;
    QStringList args = row.args;
    String error;
    EXPECT_EQ(TakeKindOption(args, error), row.accepted) << error.toStdString();
    if (row.accepted) {
      EXPECT_EQ(args, row.rest);
    } else {
      EXPECT_TRUE(error.startsWith("Unknown option")) << error.toStdString();
      EXPECT_TRUE(error.contains(CommandLineUsage()));
      EXPECT_EQ(args, row.args);
    }
  }
  for (const char* word : {"Usage: zentova", "--kind", "lathe, milling, plasma, design", "--help", "project.cad"})
    EXPECT_TRUE(CommandLineUsage().contains(word)) << word;
}

// A later start without the option applies the kept kind: its code before the windows
// are shown, its torch over line 37 of "config.txt".
TEST_F(KindOptionTest, TheKindIsKeptAcrossStarts) {
  // Nothing picked: the built-in lathe and the file's torch.
  settings::readmachinekindfunc();
  EXPECT_EQ(machinekind, 6);
  torchmode = 1;
  settings::readinstallationtorchfunc();
  EXPECT_EQ(torchmode, 1);

  const struct {
    const char* name;
    int32_t code;
    uint8_t filetorch, torch;
  } rows[] = {{"plasma", 5, 0, 1}, {"milling", 5, 1, 0}, {"design", 18, 1, 0}, {"lathe", 6, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QStringList install{"--kind", row.name}, later{"part.cad"};
    String error;
    ASSERT_TRUE(TakeKindOption(install, error));
    ASSERT_TRUE(TakeKindOption(later, error));
    machinekind = -1;
    settings::readmachinekindfunc();
    EXPECT_EQ(machinekind, row.code);
    torchmode = row.filetorch;
    settings::readinstallationtorchfunc();
    EXPECT_EQ(torchmode, row.torch);
  }
}

// The program itself, started from a fresh home folder: a wrong kind ends it at once with
// the list, a good one is written to the user's settings file before the window opens.
TEST(KindOptionProgram, TheProgramRefusesAWrongKindAndKeepsAGoodOne) {
  const QString exe = QCoreApplication::applicationDirPath() + "/zentova";
  ASSERT_TRUE(QFile::exists(exe)) << exe.toStdString() << " is not built";
  QTemporaryDir home;
  const QString ini = home.filePath(".config/Zentova/settings.ini");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.remove("XDG_CONFIG_HOME");
  env.remove("ZENTOVA_SETTINGS_FILE");
  // Refused before anything starts: also where no window can open.
  QProcessEnvironment headless = env;
  headless.insert("QT_QPA_PLATFORM", "xcb");
  headless.remove("DISPLAY");
  auto refused = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(headless);
    p.start(exe, args);
    EXPECT_TRUE(p.waitForFinished(-1));
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("Unknown machine kind \"router\": choose one of lathe, milling, plasma, design."))
        << err.toStdString();
  };
  refused({"--kind", "router"});
  EXPECT_FALSE(QFile::exists(ini)) << "a refused kind wrote the settings";

  {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(exe, {"--kind", "milling"});
    ASSERT_TRUE(p.waitForStarted());
    auto stored = MakeIniSettingsStore(ini);
    // The two values are written one after the other: wait for both before ending the program.
    auto written = [&] {
      return stored->ReadString(registrytitle, "MachineKind") == "5" &&
             !stored->ReadString(registrytitle, "TorchMode").isEmpty();
    };
    // No time limit of its own, the test's (ctest's) is the only one; a program that ends
    // first ends the wait.
    while (!written() && !p.waitForFinished(50)) {
    }
    p.kill();
    p.waitForFinished(-1);
    EXPECT_EQ(stored->ReadString(registrytitle, "MachineKind"), "5");
    EXPECT_EQ(stored->ReadString(registrytitle, "TorchMode"), "0");
  }
  refused({"--kind", "router"});
  EXPECT_EQ(MakeIniSettingsStore(ini)->ReadString(registrytitle, "MachineKind"), "5");

  // "--help" prints the usage and ends well; an unknown option ends with the usage as an
  // error. Neither opens a window, nor needs a display.
  for (const bool help : {true, false}) {
    SCOPED_TRACE(help ? "--help" : "--frobnicate");
    QProcess p;
    p.setProcessEnvironment(headless);
    p.start(exe, {help ? "--help" : "--frobnicate", "part.cad"});
    EXPECT_TRUE(p.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), help ? 0 : 2) << err.toStdString();
    EXPECT_TRUE((help ? out : err).contains(CommandLineUsage())) << out.toStdString() << err.toStdString();
    if (!help) { EXPECT_TRUE(err.contains("Unknown option \"--frobnicate\"")) << err.toStdString(); }
  }
}

}  // namespace
