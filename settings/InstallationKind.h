// The machine kind of an installation: picked once by name (lathe, milling, plasma or
// design) and kept in the settings store, so that every later start applies it before
// the main window is shown. Plasma is the milling kind with the torch on.
#pragma once

#include <cstdint>

#include "platform/Types.h"

struct InstallationKind {
  const char* name;
  int32_t code;  // the machine kind code
  bool torch;    // the torch mode the kind starts with
};

constexpr int InstallationKindCount = 4;
extern const InstallationKind InstallationKinds[InstallationKindCount];

// The kind of this name; null when there is none.
const InstallationKind* FindInstallationKind(const String& name);
// The error for a name that is no kind, listing the valid ones.
String InstallationKindError(const String& name);
// Keeps the kind as the installation's: the values "MachineKind" and "TorchMode" of the
// program's key in the settings store.
void StoreInstallationKind(const InstallationKind& kind);
