// A libFuzzer harness of one reader (FUZZ_READER names it): the program's windows are
// made once, as the test binaries make them, and every input goes through the reader's
// entry. An input that breaks what must hold aborts with the reason.
#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "core/Globals.h"
#include "fuzz/entries/FuzzEntries.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {
QTemporaryDir* settingsDir = nullptr;
}

String TestSettingsFile() { return settingsDir->filePath("settings.ini"); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareApplication();
  static int qargc = 1;
  static char name[] = "zentova-fuzz";
  static char* qargv[] = {name, nullptr};
  new QApplication(qargc, qargv);
  std::setlocale(LC_NUMERIC, "C");
  settingsDir = new QTemporaryDir;
  InstallFakeServices(TestSettingsFile());
  ProgramEnvironment().SetUp();
  EnsureProgramWindows();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = fuzzentry::Run(fuzzentry::Reader::FUZZ_READER, data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "==zentova-fuzz== %s: %s\n", fuzzentry::ReaderName(fuzzentry::Reader::FUZZ_READER),
                 broken.c_str());
    std::abort();
  }
  return 0;
}
