// Shared set-up of the help tests: a temporary program folder and a settings store on a
// temporary INI file, both put back after each test.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/Zentova1.h"
#include "platform/Services.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

// A shell whose opens and starts fail.
class RefusingShell : public FakeShell {
 public:
  bool OpenDocument(const String& path, std::function<void()> unopened) override {
    FakeShell::OpenDocument(path, unopened);
    return false;
  }
  bool StartProgram(const String& path) override {
    FakeShell::StartProgram(path);
    return false;
  }
};

// The base SetUp runs before the shell and settings are saved, and TearDown puts both back before
// the base TearDown, so a test may replace either in services() freely.
class HelpTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath("program");
    ASSERT_TRUE(QDir().mkpath(folder));
    savedShell = services().shell;
    savedSettings = services().settings;
    store = MakeIniSettingsStore(dir.filePath("user.ini"));
    services().settings = store;
    Form_Zentova->programfolder = folder;
    Fakes().messages->okBoxesAnswerThemselves = true;
  }
  void TearDown() override {
    services().shell = savedShell;
    services().settings = savedSettings;
    Form_Zentova->SetWindowState(wsNormal);
    ProgramTest::TearDown();
  }
  static void Touch(const QString& path, const QByteArray& bytes = "x") {
    // The destructor of f closes it on return, so the bytes are on disk for the caller. A failed
    // ASSERT here leaves only Touch, not the calling test.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Taken from Fakes(), not services(), so this is not the RefusingShell a test may have
  // installed.
  FakeShell& Shell() { return *Fakes().shell; }
  static QString ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  // Declared before store, so it is destroyed after it.
  QTemporaryDir dir;
  QString folder;
  std::shared_ptr<SettingsStoreService> store;
  std::shared_ptr<ShellService> savedShell;
  std::shared_ptr<SettingsStoreService> savedSettings;
};
