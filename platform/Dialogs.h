// File and print dialogs. Execute runs through the dialog services, so tests can
// script the answers. A dialog keeps its FileName when the user cancels.
#pragma once

#include "platform/Services.h"
#include "platform/Types.h"

enum TOpenOption : unsigned {
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,
  ofHideReadOnly = 1u << 2,
  ofExtensionDifferent = 1u << 3,
  ofEnableSizing = 1u << 4,
  ofFileMustExist = 1u << 5,
};

class TOpenDialog : public TObject {
 public:
  TOpenDialog() = default;
  String FileName;
  String Filter;      // "name|pattern|name|pattern"
  String Title;
  // Without the dot. A save dialog adds the extension its filter names ("*.cad" adds
  // "cad"); this one only for a filter that names none, such as "*.*".
  String DefaultExt;
  int FilterIndex = 1;  // the filter offered first, counted from 1
  // Where the dialog starts; when empty and FileName names no folder, it starts in the
  // folder of the file it gave last, or before it was ever used, in the folder of the
  // file any file dialog gave last.
  String InitialDir;
  unsigned Options = 0;
  // Runs while the user moves through the files of the dialog.
  TNotifyEvent OnSelectionChange;
  // The file currently selected, while the dialog is open.
  String SelectedFileName() const { return selected_; }
  // Shows the dialog; true when the user chose a file (FileName then holds it).
  virtual bool Execute();

 protected:
  virtual bool IsSave() const { return false; }
  String selected_;
  String lastFolder_;
};

class TSaveDialog : public TOpenDialog {
 protected:
  bool IsSave() const override { return true; }
};

class TPrintDialog : public TObject {
 public:
  bool Execute();
};

class TPrinterSetupDialog : public TObject {
 public:
  bool Execute();
};

// Converts a class-library filter ("cad Files|*.cad") to Qt's form ("cad Files (*.cad)").
String FilterToQt(const String& filter);
// The chosen name with the default extension added when it has none.
String WithDefaultExt(const String& path, const String& defaultExt);
// The one extension a filter pattern names ("*.cad" gives "cad"), or an empty text for
// a pattern that names none or several ("*.*", "*.nc;*.tap").
String PatternExtension(const String& pattern);
// The extension a file dialog adds to a name typed without one: the one its filter
// number `index` (from 1) names, else the default extension.
String AddedExtension(const String& filter, int index, const String& defaultExt);
