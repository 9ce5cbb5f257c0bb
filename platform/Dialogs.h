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
  String DefaultExt;  // without the dot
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
