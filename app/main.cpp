// The program: a Qt application running the main window and its message loop.
#include <QApplication>
#include <QStringList>
#include <clocale>

#include "app/Entry.h"
#include "core/Globals.h"
#include "platform/Vcl.h"

int main(int argc, char** argv) {
  InitializeMainUnitGlobals();
  PrepareApplication();
  QApplication app(argc, argv);
  // Numbers are always written and read with a point.
  std::setlocale(LC_NUMERIC, "C");
  InstallRealServices();
  Application = new TApplication;
  // The command line after the program's name is one text: the project file to open.
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  return WinMain(args.join(' '));
}
