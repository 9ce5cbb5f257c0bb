// The main of every test binary: a home folder and a copy of the build's program folder
// of its own, a Qt application on the offscreen platform, the fake services, and a
// settings store in a temporary file that points the program folder at that copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <string>

#include "core/Globals.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {
QTemporaryDir* settingsDir = nullptr;
QTemporaryDir* privateDir = nullptr;
}

String TestSettingsFile() { return settingsDir->filePath("settings.ini"); }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Made before anything reads the home folder or the program folder.
  privateDir = new QTemporaryDir;
  const std::string failed = privateDir->isValid() ? MakePrivateFolders(privateDir->path())
                                                   : "no temporary folder: " + privateDir->errorString().toStdString();
  if (!failed.empty()) {
    std::fprintf(stderr, "%s\n", failed.c_str());
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  PrepareApplication();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  settingsDir = new QTemporaryDir;
  InstallFakeServices(TestSettingsFile());

  ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);
  int rc = RUN_ALL_TESTS();
  delete settingsDir;
  delete privateDir;
  return rc;
}
