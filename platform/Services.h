// Everything that leaves the process goes through one of these services, so that
// tests can replace them: message boxes and beeps, file and print dialogs, opening
// documents and starting programs, the settings store and the TCP client.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QPainter;

#include "platform/TcpClient.h"
#include "platform/Types.h"

// Buttons of a message box, as the class library's flags.
enum : int {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONHAND = 0x10,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};

// Answers of a message box.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Message boxes and the beep.
class MessageService {
 public:
  virtual ~MessageService() = default;
  // A box with a text, a caption and buttons (MB_OK, MB_YESNO, MB_YESNOCANCEL, ...).
  // Closing the box counts as Cancel, or as No when there is no Cancel button.
  virtual int MessageBox(const String& text, const String& caption, int flags) = 0;
  // The plain message: the text alone with an OK button, captioned with the
  // application's title.
  virtual void ShowMessage(const String& text) = 0;
  virtual void Beep() = 0;
};

// What a file dialog asks: its kind, filter, title, default extension, start folder
// and proposed file name.
struct FileDialogRequest {
  bool save = false;
  String title;
  String filter;      // class-library form: "name|pattern|name|pattern"
  // Appended to a name typed without an extension when the selected filter names
  // none; a filter naming one extension appends that one (AddedExtension).
  String defaultExt;
  int filterIndex = 1;  // the filter selected at first, counted from 1
  String initialDir;
  String fileName;
  bool overwritePrompt = false;
  // Called with each file the user selects while the dialog is open (preview).
  std::function<void(const String& path)> onSelectionChange;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // Returns true and the chosen path, or false when the user cancels.
  virtual bool Execute(const FileDialogRequest& req, String& chosen) = 0;
};

// The print and printer set-up dialogs.
class PrintDialogService {
 public:
  virtual ~PrintDialogService() = default;
  virtual bool ExecutePrint() = 0;
  virtual bool ExecutePrinterSetup() = 0;
};

// The printer chosen in the print dialogs (or a PDF file where the machine has none):
// one document of one page at a time.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Starts a document with this name and gives the painter of its page, active on a
  // device whose size is the printable area in printer pixels and whose logical
  // resolution is the printer's; null and the reason when no document can start.
  virtual QPainter* BeginDoc(const String& title, String& error) = 0;
  // Ends the page and sends it; false and the reason when it did not reach the printer
  // or the file.
  virtual bool EndDoc(String& error) = 0;
  // Drops the document begun: nothing is printed.
  virtual void Abort() = 0;
};

// Opening documents with their associated program and starting programs.
class ShellService {
 public:
  virtual ~ShellService() = default;
  // Opens a document (help page, video, manual, report) without waiting; false when it
  // cannot be handed to the desktop. When the desktop, once handed it, finds no program
  // that opens it, `unopened` runs later, on the user-interface thread.
  virtual bool OpenDocument(const String& path, std::function<void()> unopened = {}) = 0;
  // Starts a program detached, without arguments.
  virtual bool StartProgram(const String& path) = 0;
};

// The per-user settings store that stands in for the system registry: keys are
// paths of names joined by "\", each key holds string values.
class SettingsStoreService {
 public:
  virtual ~SettingsStoreService() = default;
  virtual bool KeyExists(const String& key) = 0;
  virtual void CreateKey(const String& key) = 0;
  virtual bool ValueExists(const String& key, const String& name) = 0;
  virtual String ReadString(const String& key, const String& name) = 0;
  virtual void WriteString(const String& key, const String& name, const String& value) = 0;
  // Writes values[i] under names[i] of one key. The program's store writes them all at
  // once: a reader never sees some of them written and not the others.
  virtual void WriteStrings(const String& key, std::span<const String> names, std::span<const String> values) {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) WriteString(key, names[i], values[i]);
  }
  // A number that differs from every one given before whenever the store may have changed
  // since (written by this program or by another), as the system tells it without the
  // store being read. A store that cannot tell gives a new number each time.
  virtual uint64_t Version();
};

// The services in force. Tests install fakes; the program installs the real ones.
struct Services {
  std::shared_ptr<MessageService> messages;
  std::shared_ptr<FileDialogService> fileDialogs;
  std::shared_ptr<PrintDialogService> printDialogs;
  std::shared_ptr<PrinterService> printer;
  std::shared_ptr<ShellService> shell;
  std::shared_ptr<SettingsStoreService> settings;
  std::shared_ptr<TcpClientService> tcp;
};

Services& services();

// A printer that writes each document as a one-page PDF file at this path, with the
// page size and orientation, margins (millimetres) and resolution given.
std::shared_ptr<PrinterService> MakePdfFilePrinter(const String& path, const QPageSize& size,
                                                   QPageLayout::Orientation orientation, const QMarginsF& marginsmm,
                                                   int dpi);

// The message boxes of the running program, on screen.
std::shared_ptr<MessageService> MakeQtMessages();

// Installs the services of the running program (Qt dialogs, the desktop, an INI file).
void InstallRealServices();

// Convenience calls through the services.
int MessageBox(const String& text, const String& caption, int flags);
void ShowMessage(const String& text);
void Beep();

// The per-user folder that holds the program's settings file.
String UserSettingsFolder();

// The desktop's shell: documents are handed to the desktop's opener, programs started
// detached (the program's shell, and the test of the opener's report).
std::shared_ptr<ShellService> MakeDesktopShell();

// A settings store on the given INI file (the program's store, and tests' stores).
std::shared_ptr<SettingsStoreService> MakeIniSettingsStore(const String& file);
