#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/Dispatch.h"

String FilterToQt(const String& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    out << QString("%1 (%2)").arg(name, pattern);
  }
  return out.join(";;");
}

String WithDefaultExt(const String& path, const String& defaultExt) {
  if (path.isEmpty() || defaultExt.isEmpty()) return path;
  QFileInfo fi(path);
  if (!fi.suffix().isEmpty()) return path;
  return path + "." + defaultExt;
}

bool TOpenDialog::Execute() {
  FileDialogRequest req;
  req.save = IsSave();
  req.title = Title;
  req.filter = Filter;
  req.defaultExt = DefaultExt;
  req.initialDir = InitialDir;
  req.fileName = FileName;
  req.overwritePrompt = Options & ofOverwritePrompt;
  if (OnSelectionChange) {
    req.onSelectionChange = [this](const String& path) {
      selected_ = path;
      Guard([&] { OnSelectionChange(this); });
    };
  }
  String chosen;
  bool ok = services().fileDialogs->Execute(req, chosen);
  selected_.clear();
  if (!ok) return false;
  FileName = WithDefaultExt(chosen, DefaultExt);
  return true;
}

bool TPrintDialog::Execute() { return services().printDialogs->ExecutePrint(); }

bool TPrinterSetupDialog::Execute() { return services().printDialogs->ExecutePrinterSetup(); }
