/*
 * Runs the file and print dialogs through the dialog services. A file dialog packs its fields into
 * a request, and an accepted name passes through AddedExtension and WithDefaultExt before it lands
 * in FileName. The folder of that name is kept both in the dialog and program-wide, to start a
 * later dialog that is given no folder.
 */
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/Dispatch.h"

String FilterToQt(const String& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  // Takes name and pattern in pairs, so a last name without a pattern is dropped:
  // "NC|*.nc;*.tap|Rest" gives "NC (*.nc *.tap)".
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
  // Whatever follows the last dot counts as an extension: with "cad", "part" becomes "part.cad"
  // but "part.v2" stays.
  QFileInfo fi(path);
  if (!fi.suffix().isEmpty()) return path;
  return path + "." + defaultExt;
}

String PatternExtension(const String& pattern) {
  const String p = pattern.trimmed();
  if (!p.startsWith("*.") || p.contains(';') || p.contains(' ')) return String();
  const String ext = p.mid(2);
  // A wildcard or a second dot names no single plain extension, so "*.*" and "*.tar.gz" both give
  // an empty text.
  for (QChar c : ext)
    if (c == '*' || c == '?' || c == '.' || c == '[') return String();
  return ext;
}

String AddedExtension(const String& filter, int index, const String& defaultExt) {
  const QStringList parts = filter.split('|');
  // Patterns sit at the odd places: index 2 reads parts[3].
  const int at = 2 * (index - 1) + 1;
  if (index >= 1 && at < parts.size()) {
    const String ext = PatternExtension(parts[at]);
    if (!ext.isEmpty()) return ext;
  }
  return defaultExt;
}

namespace {
// The folder of the file the last accepted file dialog gave.
String& LastDialogFolder() {
  static String folder;
  return folder;
}
}  // namespace

bool TOpenDialog::Execute() {
  FileDialogRequest req;
  req.save = IsSave();
  req.title = Title;
  req.filter = Filter;
  req.defaultExt = DefaultExt;
  req.filterIndex = FilterIndex;
  req.initialDir = InitialDir;
  if (req.initialDir.isEmpty() && !FileName.contains('/'))
    req.initialDir = lastFolder_.isEmpty() ? LastDialogFolder() : lastFolder_;
  req.fileName = FileName;
  req.overwritePrompt = Options & ofOverwritePrompt;
  if (OnSelectionChange) {
    req.onSelectionChange = [this](const String& path) {
      // Set before the handler runs, so that it can read SelectedFileName.
      selected_ = path;
      Guard([&] { OnSelectionChange(this); });
    };
  }
  String chosen;
  bool ok = services().fileDialogs->Execute(req, chosen);
  // Cleared on cancel too, as the selection counts only while the dialog is open.
  selected_.clear();
  if (!ok) return false;
  const String extended = WithDefaultExt(chosen, AddedExtension(Filter, FilterIndex, DefaultExt));
  // An open dialog names a file that exists: the name typed gains the extension only
  // when it names no file and the name with the extension does.
  const bool keepTyped = !IsSave() && (QFileInfo::exists(chosen) || !QFileInfo::exists(extended));
  FileName = keepTyped ? chosen : extended;
  lastFolder_ = LastDialogFolder() = QFileInfo(FileName).absolutePath();
  return true;
}

bool TPrintDialog::Execute() { return services().printDialogs->ExecutePrint(); }

bool TPrinterSetupDialog::Execute() { return services().printDialogs->ExecutePrinterSetup(); }
