#include "core/Handover.h"

#include "core/Globals.h"
#include "platform/Services.h"
#include "platform/Trace.h"

int32_t HandoverFlags = 0;
bool handoverwritten = false;
int32_t handoverpollcount = 0;

namespace {

SettingsStoreService* Store() { return services().settings.get(); }

}  // namespace

String HandoverKey() {
  return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + registrytitle + "\\ztkey";
}

int32_t HandoverInteger(const String& text) {
  bool ok = false;
  const int32_t v = text.trimmed().toInt(&ok, 10);
  return ok ? v : 0;
}

bool ReadHandoverValues() {
  TRACE("HandoverStore::ReadHandoverValues");
  SettingsStoreService* store = Store();
  const String key = HandoverKey();
  if (!store || !store->KeyExists(key)) return false;
  for (int i = 0; i < 4; ++i)
    handovervalues[i] = store->ValueExists(key, handovernames[i]) ? store->ReadString(key, handovernames[i]) : String();
  return true;
}

void WriteExitHandover() {
  TRACE("HandoverStore::WriteExitHandover");
  SettingsStoreService* store = Store();
  const String key = HandoverKey();
  handovervalues[2] = "0";
  if (store && store->KeyExists(key) && store->ValueExists(key, handovernames[2]))
    handovervalues[2] = store->ReadString(key, handovernames[2]);
  HandoverFlags = HandoverInteger(handovervalues[2]);
  HandoverFlags &= ~(HandoverStartup4 | HandoverWantWindow | HandoverHasPath);
  HandoverFlags |= HandoverDrawingSent;
  handovervalues[2] = String::number(HandoverFlags);
  handovervalues[3] = "none";
  if (!store || !store->KeyExists(key)) return;
  store->WriteString(key, handovernames[2], handovervalues[2]);
  store->WriteString(key, handovernames[3], handovervalues[3]);
}
