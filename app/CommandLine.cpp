#include "app/CommandLine.h"

#include "settings/InstallationKind.h"

bool ParseKindOption(const QStringList& arguments, const InstallationKind*& kind, QStringList& rest, String& error) {
  kind = nullptr;
  rest.clear();
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    QString name;
    if (a == "--kind") name = i + 1 < arguments.size() ? arguments[++i] : QString();
    else if (a.startsWith("--kind=")) name = a.mid(7);
    else {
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
