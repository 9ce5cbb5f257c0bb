#include "app/CommandLine.h"

#include "settings/InstallationKind.h"

namespace {

// Qt's own options, which the application object takes out of the command line: those
// followed by a value, then those without one (each also written with "--").
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                                          "geometry", "title", "name", "style", "stylesheet", "session",
                                          "qmljsdebugger", "visual"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The name of an option without its dashes and value ("--style=x" and "-style" give
// "style").
QString OptionName(const QString& a) {
  QString name = a.mid(a.startsWith("--") ? 2 : 1);
  return name.left(name.indexOf('=') < 0 ? name.size() : name.indexOf('='));
}

// 2 when a is Qt's option with a separate value, 1 when it is one alone (or with its
// value after "="), 0 when it is not Qt's.
int QtOption(const QString& a) {
  const QString name = OptionName(a);
  for (const char* o : QtOptionsWithValue)
    if (name == o) return a.contains('=') ? 1 : 2;
  for (const char* o : QtFlags)
    if (name == o) return 1;
  return 0;
}

}  // namespace

String CommandLineUsage() {
  QStringList names;
  for (const InstallationKind& k : InstallationKinds) names << k.name;
  return "Usage: zentova [--kind KIND] [project.cad]\n"
         "  --kind KIND   the machine kind of this installation, kept for later starts:\n"
         "                " + names.join(", ") + "\n"
         "  -h, --help    print this help and end\n"
         "  project.cad   the project to open (after \"--\" when its name starts with \"-\")\n";
}

bool WantsHelp(const QStringList& arguments) {
  for (const QString& a : arguments) {
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

bool ParseKindOption(const QStringList& arguments, const InstallationKind*& kind, QStringList& rest, String& error) {
  kind = nullptr;
  rest.clear();
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    QString name;
    if (a == "--") {
      rest << arguments.mid(i + 1);
      break;
    }
    if (a == "--kind") {
      name = i + 1 < arguments.size() ? arguments[++i] : QString();
    } else if (a.startsWith("--kind=")) {
      name = a.mid(7);
    } else if (a.startsWith('-') && a.size() > 1) {
      const int qt = QtOption(a);
      if (!qt) {
        error = QString("Unknown option \"%1\".\n").arg(a) + CommandLineUsage();
        return false;
      }
      rest << a;
      if (qt == 2 && i + 1 < arguments.size()) rest << arguments[++i];
      continue;
    } else {
      rest << a;
      continue;
    }
    kind = FindInstallationKind(name);
    if (!kind) {
      error = InstallationKindError(name);
      return false;
    }
  }
  return true;
}

bool TakeKindOption(QStringList& arguments, String& error) {
  const InstallationKind* kind = nullptr;
  QStringList rest;
  if (!ParseKindOption(arguments, kind, rest, error)) return false;
  if (kind) StoreInstallationKind(*kind);
  arguments = rest;
  return true;
}
