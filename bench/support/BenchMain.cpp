/*
 * Starts Qt and swaps the services that would wait for a user before handing control to the
 * benchmark library. Windows are made only when a benchmark first calls EnsureBenchWindows, so
 * they find those services in place. Later benchmarks share the same windows and inherit whatever
 * state they hold.
 */
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

#include "app/Entry.h"
#include "core/Globals.h"
#include "platform/Vcl.h"

namespace {

// Boxes answer OK (or Yes), beeps are silent, dialogs are cancelled.
class QuietMessages : public MessageService {
 public:
  int MessageBox(const String&, const String&, int flags) override {
    // The low four bits hold the button set; masking drops icon flags that would defeat the
    // comparisons.
    int b = flags & 0x0F;
    return b == MB_YESNO || b == MB_YESNOCANCEL ? IDYES : IDOK;
  }
  void ShowMessage(const String&) override {}
  void Beep() override {}
};

class NoFileDialogs : public FileDialogService {
 public:
  bool Execute(const FileDialogRequest&, String&) override { return false; }
};

class NoPrintDialogs : public PrintDialogService {
 public:
  bool ExecutePrint() override { return false; }
  bool ExecutePrinterSetup() override { return false; }
};

class NoShell : public ShellService {
 public:
  // Reports success without opening anything, and the callback is never called.
  bool OpenDocument(const String&, std::function<void()>) override { return true; }
  bool StartProgram(const String&) override { return true; }
};

QTemporaryDir* settingsDir = nullptr;
bool windowsMade = false;

}  // namespace

void EnsureBenchWindows() {
  if (windowsMade) return;
  windowsMade = true;
  InitializeMainUnitGlobals();
  if (!Application) Application = new TApplication;
  CreateProgramWindows();
}

int main(int argc, char** argv) {
  // Qt reads this while constructing QApplication, so it must be set earlier.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareApplication();
  QApplication app(argc, argv);
  // Follows QApplication, whose constructor can adopt the environment's locale on Unix.
  std::setlocale(LC_NUMERIC, "C");
  settingsDir = new QTemporaryDir;
  Services& s = services();
  s.messages = std::make_shared<QuietMessages>();
  s.fileDialogs = std::make_shared<NoFileDialogs>();
  s.printDialogs = std::make_shared<NoPrintDialogs>();
  s.shell = std::make_shared<NoShell>();
  s.settings = MakeIniSettingsStore(settingsDir->filePath("settings.ini"));
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  delete settingsDir;
  return 0;
}
