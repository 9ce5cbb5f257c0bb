// The main of every test binary: a Qt application on the offscreen platform, the fake
// services, and a settings store in a temporary file that points the program folder at
// the build's program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

#include "core/Globals.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {
QTemporaryDir* settingsDir = nullptr;
}

String TestSettingsFile() { return settingsDir->filePath("settings.ini"); }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  PrepareApplication();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  settingsDir = new QTemporaryDir;
  TestServices& t = Fakes();
  t.messages = std::make_shared<FakeMessages>();
  t.fileDialogs = std::make_shared<FakeFileDialogs>();
  t.printDialogs = std::make_shared<FakePrintDialogs>();
  t.printer = std::make_shared<FakePrinter>();
  t.shell = std::make_shared<FakeShell>();
  t.tcp = std::make_shared<FakeTcpClient>();
  Services& s = services();
  s.messages = t.messages;
  s.fileDialogs = t.fileDialogs;
  s.printDialogs = t.printDialogs;
  s.printer = t.printer;
  s.shell = t.shell;
  s.tcp = t.tcp;
  s.settings = MakeIniSettingsStore(TestSettingsFile());

  ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);
  int rc = RUN_ALL_TESTS();
  delete settingsDir;
  return rc;
}
