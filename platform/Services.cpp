#include "platform/Services.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Forms.h"
#include "platform/ModalOwner.h"
#include "platform/Printer.h"

namespace {

// A text with line breaks of its own shows each of its lines whole: the box is made as
// wide as its widest line rather than wrapping lines at half the screen, as long as the
// box then stays within the width Qt allows a message box on this screen.
void KeepLinesWhole(QMessageBox& box, const String& text) {
  if (!text.contains('\n')) return;
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!label || !screen) return;
  const QFontMetrics fm(label->font());
  int widest = 0;
  for (const String& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  // Qt's own limit of a message box's width, less the room of the icon and the margins.
  const int screenwidth = screen->availableGeometry().width();
  const int limit = screenwidth <= 1024 ? screenwidth : std::min(screenwidth - 480, 1000);
  if (widest + 120 <= limit) label->setMinimumWidth(widest + 2);
}

// The box is at least as wide as its title, with room for the window's buttons, so that
// the window manager does not cut the title short; within the width the screen allows.
void KeepTitleWhole(QMessageBox& box, const String& caption) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!label || !screen || caption.isEmpty()) return;
  QFont titlefont = label->font();
  titlefont.setBold(true);  // window titles are often bold, and never narrower
  const int needed = QFontMetrics(titlefont).horizontalAdvance(caption) + 120;
  // A text wider than that makes the box wide enough (wrapped at Qt's width, at least
  // the title's); only a narrower one needs the room.
  int widest = 0;
  for (const String& line : label->text().split('\n'))
    widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(line));
  if (widest >= needed) return;
  const int limit = screen->availableGeometry().width() - 120;
  label->setMinimumWidth(std::max(label->minimumWidth(), std::min(needed, limit)));
}

// Message boxes with Qt: plain text, the buttons asked for, no icon unless asked.
class QtMessages : public MessageService {
 public:
  int MessageBox(const String& text, const String& caption, int flags) override {
    QMessageBox box(ModalOwner());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(caption);
    KeepLinesWhole(box, text);
    KeepTitleWhole(box, caption);
    int icon = flags & 0xF0;
    if (icon == MB_ICONSTOP) box.setIcon(QMessageBox::Critical);
    else if (icon == MB_ICONQUESTION) box.setIcon(QMessageBox::Question);
    else if (icon == MB_ICONWARNING) box.setIcon(QMessageBox::Warning);
    else if (icon == MB_ICONINFORMATION) box.setIcon(QMessageBox::Information);
    int buttons = flags & 0x0F;
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* ok = nullptr;
    switch (buttons) {
      case MB_YESNO:
        yes = box.addButton(QMessageBox::Yes);
        no = box.addButton(QMessageBox::No);
        box.setEscapeButton(no);
        break;
      case MB_YESNOCANCEL:
        yes = box.addButton(QMessageBox::Yes);
        no = box.addButton(QMessageBox::No);
        cancel = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
        break;
      case MB_OKCANCEL:
        ok = box.addButton(QMessageBox::Ok);
        cancel = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
        break;
      default:
        ok = box.addButton(QMessageBox::Ok);
        box.setEscapeButton(ok);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == yes) return IDYES;
    if (clicked && clicked == no) return IDNO;
    if (clicked && clicked == ok) return IDOK;
    if (clicked && clicked == cancel) return IDCANCEL;
    // Closed with the window's close box.
    if (cancel) return IDCANCEL;
    if (no) return IDNO;
    return IDOK;
  }

  void ShowMessage(const String& text) override {
    // Under the program's title (the edition of the kind in use) once it has one.
    const String title = Application && !Application->Title().isEmpty() ? Application->Title()
                                                                         : QApplication::applicationDisplayName();
    MessageBox(text, title, MB_OK);
  }

  void Beep() override { QApplication::beep(); }
};

class QtFileDialogs : public FileDialogService {
 public:
  bool Execute(const FileDialogRequest& req, String& chosen) override {
    QFileDialog dlg(ModalOwner(), req.title);
    // The preview of the open dialogs needs the dialog's own selection signals.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(req.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(req.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!req.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = FilterToQt(req.filter).split(";;", Qt::SkipEmptyParts);
    dlg.setNameFilters(filters);
    if (req.filterIndex >= 1 && req.filterIndex <= filters.size()) dlg.selectNameFilter(filters[req.filterIndex - 1]);
    // A name typed without an extension gets the one of the filter selected.
    auto suffixFor = [&req, &filters](const QString& selected) {
      const int index = static_cast<int>(filters.indexOf(selected)) + 1;
      return AddedExtension(req.filter, index > 0 ? index : req.filterIndex, req.defaultExt);
    };
    dlg.setDefaultSuffix(suffixFor(dlg.selectedNameFilter()));
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                     [&dlg, suffixFor](const QString& selected) { dlg.setDefaultSuffix(suffixFor(selected)); });
    if (!req.initialDir.isEmpty()) dlg.setDirectory(req.initialDir);
    if (!req.fileName.isEmpty()) dlg.selectFile(req.fileName);
    if (req.onSelectionChange) {
      QObject::connect(&dlg, &QFileDialog::currentChanged, &dlg, [&](const QString& path) {
        if (QFileInfo(path).isFile()) req.onSelectionChange(path);
      });
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    chosen = dlg.selectedFiles().first();
    return true;
  }
};

class QtPrintDialogs : public PrintDialogService {
 public:
  bool ExecutePrint() override {
    QPrintDialog dlg(&SystemPrinter(), ModalOwner());
    return dlg.exec() == QDialog::Accepted;
  }
  bool ExecutePrinterSetup() override {
    QPageSetupDialog dlg(&SystemPrinter(), ModalOwner());
    return dlg.exec() == QDialog::Accepted;
  }
};

class DesktopShell : public ShellService {
 public:
  bool OpenDocument(const String& path, std::function<void()> unopened) override {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !unopened) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // The desktop's opener says by its status whether it found a program for the
    // document. It may stay until that program is closed, so it is watched, not waited
    // for; a status given after the first seconds is that program's own, not the
    // opener's, and tells nothing.
    auto* opening = new QProcess(QCoreApplication::instance());
    opening->setStandardOutputFile(QProcess::nullDevice());
    opening->setStandardErrorFile(QProcess::nullDevice());
    auto started = std::make_shared<QElapsedTimer>();
    QObject::connect(opening, &QProcess::finished, opening,
                     [opening, started, unopened](int status, QProcess::ExitStatus how) {
                       opening->deleteLater();
                       if ((how != QProcess::NormalExit || status != 0) && started->elapsed() < OpenerAnswersWithinMs)
                         Guard(unopened);
                     });
    started->start();
    opening->start(opener, {path});
    if (opening->waitForStarted()) return true;
    delete opening;
    return false;
  }
  bool StartProgram(const String& path) override { return QProcess::startDetached(path, QStringList()); }

 private:
  static constexpr qint64 OpenerAnswersWithinMs = 15000;
};

// The settings store: an INI file per user. Key paths use "\" between names; each
// name becomes a group. An INI file has no empty groups, so a created key holds one
// empty value named "." that marks it; the values of the key are unaffected.
class IniSettingsStore : public SettingsStoreService {
 public:
  explicit IniSettingsStore(const QString& file) : settings_(file, QSettings::IniFormat) {}

  bool KeyExists(const String& key) override {
    settings_.sync();
    const QString g = Group(key);
    if (settings_.childGroups().contains(g)) return true;
    settings_.beginGroup(g);
    bool any = !settings_.childKeys().isEmpty() || !settings_.childGroups().isEmpty();
    settings_.endGroup();
    return any;
  }
  void CreateKey(const String& key) override {
    if (KeyExists(key)) return;
    settings_.setValue(Group(key) + "/.", QString());
    settings_.sync();
  }
  bool ValueExists(const String& key, const String& name) override {
    settings_.sync();
    return settings_.contains(Group(key) + "/" + name);
  }
  String ReadString(const String& key, const String& name) override {
    settings_.sync();
    return settings_.value(Group(key) + "/" + name).toString();
  }
  void WriteString(const String& key, const String& name, const String& value) override {
    settings_.setValue(Group(key) + "/" + name, value);
    settings_.sync();
  }
  void WriteStrings(const String& key, std::span<const String> names, std::span<const String> values) override {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
      settings_.setValue(Group(key) + "/" + names[i], values[i]);
    settings_.sync();
  }
  // The file's place on the disk, size and change times. A file written within the last
  // two seconds counts as changed at every call: the system's clock may not have moved
  // between two writes in a row of the same size, which then leave the same times.
  uint64_t Version() override {
    struct stat st {};
    if (::stat(path_.constData(), &st) != 0) return errno == ENOENT ? 0 : Fresh();
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (Nanoseconds(now) - Nanoseconds(st.st_mtim) < 2'000'000'000) return Fresh();
    uint64_t h = 0;
    for (const uint64_t v : {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                             uint64_t(Nanoseconds(st.st_mtim)), uint64_t(Nanoseconds(st.st_ctim))})
      h = Mix(h ^ v);
    // The numbers Fresh gives have the top bit set, those of stores that cannot tell the
    // next one.
    return h & ~(uint64_t{3} << 62);
  }

 private:
  static int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }
  static uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
  }
  uint64_t Fresh() { return (uint64_t{1} << 63) | ++fresh_; }

  static QString Group(const String& key) {
    QStringList parts = key.split('\\', Qt::SkipEmptyParts);
    return parts.join('/');
  }
  QSettings settings_;
  const QByteArray path_ = QFile::encodeName(settings_.fileName());
  uint64_t fresh_ = 0;
};

}  // namespace

uint64_t SettingsStoreService::Version() {
  // Never the same number twice in a process, whichever store gives it.
  static std::atomic<uint64_t> given{0};
  return (uint64_t{1} << 62) | ++given;
}

Services& services() {
  static Services s;
  return s;
}

// The file of the settings store: ZENTOVA_SETTINGS_FILE when set, else the user's
// configuration folder.
static QString SettingsFile() {
  QString env = qEnvironmentVariable("ZENTOVA_SETTINGS_FILE");
  if (!env.isEmpty()) return env;
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) dir = QDir::homePath() + "/.config";
  return dir + "/Zentova/settings.ini";
}

String UserSettingsFolder() { return QFileInfo(SettingsFile()).absolutePath(); }

std::shared_ptr<MessageService> MakeQtMessages() { return std::make_shared<QtMessages>(); }

void InstallRealServices() {
  Services& s = services();
  s.messages = MakeQtMessages();
  s.fileDialogs = std::make_shared<QtFileDialogs>();
  s.printDialogs = std::make_shared<QtPrintDialogs>();
  s.printer = MakeSystemPrinter();
  s.shell = MakeDesktopShell();
  s.settings = std::make_shared<IniSettingsStore>(SettingsFile());
  s.tcp = MakeSystemTcpClient();
}

std::shared_ptr<ShellService> MakeDesktopShell() { return std::make_shared<DesktopShell>(); }

std::shared_ptr<SettingsStoreService> MakeIniSettingsStore(const String& file) {
  return std::make_shared<IniSettingsStore>(file);
}

int MessageBox(const String& text, const String& caption, int flags) {
  return services().messages->MessageBox(text, caption, flags);
}

void ShowMessage(const String& text) { services().messages->ShowMessage(text); }

void Beep() { services().messages->Beep(); }
