/*
 * Looks a machine kind up by name in a four-row table, words the error when no row matches, and
 * writes a chosen row to the settings store as the text the start-up readers parse back.
 */
#include "settings/InstallationKind.h"

#include <QStringList>

#include "core/Globals.h"
#include "platform/Services.h"
#include "platform/Trace.h"

// Plasma and milling share code 5, so only the torch flag tells them apart.
const InstallationKind InstallationKinds[InstallationKindCount] = {
    {"lathe", 6, false},
    {"milling", 5, false},
    {"plasma", 5, true},
    {"design", 18, false},
};

const InstallationKind* FindInstallationKind(const String& name) {
  // The result points into the static table, so the caller must not free it.
  for (const InstallationKind& k : InstallationKinds)
    if (name == k.name) return &k;
  return nullptr;
}

String InstallationKindError(const String& name) {
  QStringList names;
  for (const InstallationKind& k : InstallationKinds) names << k.name;
  if (name.isEmpty()) return "The option --kind needs a machine kind: one of " + names.join(", ") + ".";
  return QString("Unknown machine kind \"%1\": choose one of %2.").arg(name, names.join(", "));
}

void StoreInstallationKind(const InstallationKind& kind) {
  TRACE("StoreInstallationKind");
  SettingsStoreService* store = services().settings.get();
  if (!store) return;
  store->WriteString(registrytitle, "MachineKind", String::number(kind.code));
  // Written for each kind: choosing milling after plasma replaces the stored "1" with "0".
  store->WriteString(registrytitle, "TorchMode", kind.torch ? "1" : "0");
}
