/*
 * Converts the flag text in handovervalues[2] to the HandoverFlags word and back, reading it from
 * the settings store under a key built from registrytitle.
 */
#include "core/HandoverFlags.h"

#include <climits>

#include "core/Globals.h"
#include "platform/Services.h"
#include "platform/Trace.h"

uint32_t HandoverFlags = 0;

String HandoverKey() {
  TRACE("HandoverKey");
  return registrytitle + "\\ztkey";
}

uint32_t ParseHandoverFlags(const String& text) {
  TRACE("ParseHandoverFlags");
  const String t = text.trimmed();
  bool ok = false;
  const qulonglong u = t.toULongLong(&ok);
  if (ok && u <= 0xFFFFFFFFull) return static_cast<uint32_t>(u);
  const qlonglong s = t.toLongLong(&ok);
  // "-1" gives 0xFFFFFFFF; the minus test turns away "4294967296", which is too large for the
  // first branch yet fits a signed 64-bit number.
  if (ok && t.startsWith('-') && s >= INT32_MIN) return static_cast<uint32_t>(static_cast<int32_t>(s));
  return 0;
}

String FormatHandoverFlags(uint32_t flags) {
  TRACE("FormatHandoverFlags");
  return String::number(flags);
}

bool ReadHandoverFlags(SettingsStoreService& store) {
  TRACE("ReadHandoverFlags");
  // Preset so that an absent key gives flag word 0 and not an earlier one.
  handovervalues[2] = "0";
  const String key = HandoverKey();
  const bool opened = store.KeyExists(key);
  if (opened) handovervalues[2] = store.ReadString(key, handovernames[2]);
  HandoverFlags = ParseHandoverFlags(handovervalues[2]);
  return opened;
}
