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
  InstallFakeServices(TestSettingsFile());

  ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);
  int rc = RUN_ALL_TESTS();
  delete settingsDir;
  return rc;
}
