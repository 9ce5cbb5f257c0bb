// The program: a Qt application running the main window and its message loop.
#include <QApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Entry.h"
#include "core/Globals.h"
#include "platform/Vcl.h"

int main(int argc, char** argv) {
  InitializeMainUnitGlobals();
  PrepareApplication();
  // "--help", a wrong "--kind" and an unknown option are answered before anything
  // starts, where no window can open too.
  {
    QStringList given, rest;
    for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    if (WantsHelp(given)) {
      std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout);
      return 0;
    }
    const InstallationKind* kind = nullptr;
    String error;
    if (!ParseKindOption(given, kind, rest, error)) {
      std::fprintf(stderr, "zentova: %s\n", error.toLocal8Bit().constData());
      return 2;
    }
  }
  QApplication app(argc, argv);
  // Numbers are always written and read with a point.
  std::setlocale(LC_NUMERIC, "C");
  InstallRealServices();
  // "--kind NAME" keeps the installation's machine kind; the rest of the command line
  // after the program's name is one text: the project file to open.
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  String error;
  TakeKindOption(args, error);
  Application = new TApplication;
  const int code = WinMain(args.join(' '));
  FinalizeMainUnitGlobals();
  return code;
}
