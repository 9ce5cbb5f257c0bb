/*
 * Moves the hand-over values between the settings store and the shared handovervalues array, and
 * keeps the flag word in HandoverFlags. Reads fill the array first; ParseHandoverFlags then makes
 * the word from entry 2, and FormatHandoverFlags makes the text again before a write. The key is
 * built from registrytitle, so InitializeMainUnitGlobals has to run before any of this.
 */
#include "core/Handover.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "core/Globals.h"
#include "platform/Services.h"
#include "platform/Trace.h"

uint32_t HandoverFlags = 0;

namespace {

// May be null, which the callers test; the service list keeps ownership.
SettingsStoreService* Store() { return services().settings.get(); }

}  // namespace

String HandoverKey() {
  // Beside "InstallLocation", under the program's entry of the settings store.
  return registrytitle + "\\ztkey";
}

// The whole trimmed text must convert: " -12 " gives -12, while "12.5" and "3000000000" give 0, so
// a failure looks like a real 0.
int32_t HandoverInteger(const String& text) {
  bool ok = false;
  const int32_t v = text.trimmed().toInt(&ok, 10);
  return ok ? v : 0;
}

bool ReadHandoverValues() {
  TRACE("ReadHandoverValues");
  SettingsStoreService* store = Store();
  const String key = HandoverKey();
  // On this exit handovervalues keeps its former contents, so the result must be checked before
  // they are used.
  if (!store || !store->KeyExists(key)) return false;
  for (int i = 0; i < 4; ++i)
    handovervalues[i] = store->ValueExists(key, handovernames[i]) ? store->ReadString(key, handovernames[i]) : String();
  return true;
}

bool PollHandoverValues() {
  // What the poll last read, and the store's version before that read: a change made
  // while it read shows at the next poll.
  static SettingsStoreService* readfrom = nullptr;
  static uint64_t version = 0;
  static bool opened = false;
  static String values[4];
  SettingsStoreService* store = Store();
  if (!store) return false;
  const uint64_t now = store->Version();
  // A replaced store forces a read even when its version number happens to equal the old one.
  if (store != readfrom || now != version) {
    readfrom = store;
    version = now;
    opened = ReadHandoverValues();
    if (opened) std::copy(std::begin(handovervalues), std::end(handovervalues), std::begin(values));
    return opened;
  }
  // Other code writes handovervalues too, for instance WriteExitHandover, so the private copy is
  // put back over it.
  if (opened) std::copy(std::begin(values), std::end(values), std::begin(handovervalues));
  return opened;
}

void WriteExitHandover() {
  TRACE("WriteExitHandover");
  SettingsStoreService* store = Store();
  const String key = HandoverKey();
  handovervalues[2] = "0";
  if (store && store->KeyExists(key) && store->ValueExists(key, handovernames[2]))
    handovervalues[2] = store->ReadString(key, handovernames[2]);
  HandoverFlags = ParseHandoverFlags(handovervalues[2]);
  // A stored "29" (1+4+8+16) becomes 1 here and 3 after the next line; the controller-started bit
  // survives.
  HandoverFlags &= ~(HandoverDrawingRunning | HandoverWantWindow | HandoverPathSent);
  HandoverFlags |= HandoverClicked;
  handovervalues[2] = FormatHandoverFlags(HandoverFlags);
  handovervalues[3] = "none";
  // HandoverFlags and the array are already updated here, but an absent key is not created.
  if (!store || !store->KeyExists(key)) return;
  // Entries 2 and 3 are written; the two window positions before them stay as stored.
  store->WriteStrings(key, std::span(handovernames).subspan(2), std::span(handovervalues).subspan(2));
}

uint32_t ParseHandoverFlags(const String& text) {
  TRACE("ParseHandoverFlags");
  const String t = text.trimmed();
  bool ok = false;
  const qulonglong u = t.toULongLong(&ok);
  if (ok && u <= 0xFFFFFFFFull) return static_cast<uint32_t>(u);
  const qlonglong s = t.toLongLong(&ok);
  if (ok && t.startsWith('-') && s >= INT32_MIN) return static_cast<uint32_t>(static_cast<int32_t>(s));
  return 0;
}

String FormatHandoverFlags(uint32_t flags) {
  TRACE("FormatHandoverFlags");
  return String::number(flags);
}

bool ReadHandoverFlags(SettingsStoreService& store) {
  TRACE("ReadHandoverFlags");
  handovervalues[2] = "0";
  const String key = HandoverKey();
  const bool opened = store.KeyExists(key);
  if (opened) handovervalues[2] = store.ReadString(key, handovernames[2]);
  HandoverFlags = ParseHandoverFlags(handovervalues[2]);
  return opened;
}
