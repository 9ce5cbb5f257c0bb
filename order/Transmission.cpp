/*
 * Holds the texts of the order header, the reversible byte scrambling applied to them, and the
 * settings for reaching the order server. The header lives in one global array that is filled with
 * a placeholder text and wiped entry by entry. Settings start from built-in defaults, and stored
 * values then replace them one at a time.
 */
#include "order/Transmission.h"

#include "core/Globals.h"
#include "platform/Trace.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

QByteArray TransmissionRecord[TransmissionEntries];

namespace {
// The endpoint and key the order server was built with.
const char* const kDefaultHost = "192.0.2.8";
const int kDefaultPort = 8;
const char* const kDefaultKey = "7305911248663027519084436172950368144027639815520748361029475816";
const int kDefaultTimeoutSeconds = 30;
}  // namespace

QByteArray AddToEachByte(const QByteArray& text, int n) {
  TRACE("AddToEachByte");
  QByteArray out(text);
  // The sum goes through unsigned char and is masked, so it wraps both ways: 250 plus 10 gives 4,
  // and 4 minus 10 gives 250 again.
  for (char& c : out) c = static_cast<char>((static_cast<unsigned char>(c) + n) & 0xFF);
  return out;
}

QByteArray XorWithKey(const QByteArray& text, const QByteArray& key) {
  TRACE("XorWithKey");
  QByteArray out(text);
  // Stops at the shorter of the two; with a 64-byte key, byte 64 and those after it are only
  // shifted by ScrambleText.
  for (qsizetype i = 0; i < out.size() && i < key.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i]);
  return out;
}

QByteArray ScrambleText(const QByteArray& text, const QByteArray& key) {
  TRACE("ScrambleText");
  // The server undoes these steps in reverse, so their order is part of the protocol. For '1' (49)
  // and key byte '5' (53): 59, then 14; back, 14 XOR 53 is 59, minus 10 is 49.
  return XorWithKey(AddToEachByte(text, 10), key);
}

QByteArray UnscrambleText(const QByteArray& text, const QByteArray& key) {
  TRACE("UnscrambleText");
  return AddToEachByte(XorWithKey(text, key), -10);
}

QByteArray OrderBytes(const String& text) {
  TRACE("OrderBytes");
  return text.toLatin1();
}

void FillTransmissionRecord() {
  TRACE("FillTransmissionRecord");
  QByteArray filler = QByteArray("123456789").repeated(20);
  for (QByteArray& e : TransmissionRecord) e = filler;
}

void WipeEntry(QByteArray& entry) {
  TRACE("WipeEntry");
  // The fill must come before clear, which drops the length it works on.
  if (!entry.isEmpty()) entry.fill('\0');
  entry.clear();
  entry.squeeze();
}

void WipeTransmissionRecord() {
  TRACE("WipeTransmissionRecord");
  for (QByteArray& e : TransmissionRecord) WipeEntry(e);
}

bool OrderSettings::KeyValid() const {
  TRACE("OrderSettings::KeyValid");
  if (scramblekey.size() != 64) return false;
  for (char c : scramblekey)
    if (c < '0' || c > '9') return false;
  return true;
}

String OrderSettingsKey() {
  TRACE("OrderSettingsKey");
  return registrytitle + "\\Order";
}

OrderSettings ReadOrderSettings() {
  TRACE("ReadOrderSettings");
  OrderSettings o;
  o.host = kDefaultHost;
  o.port = kDefaultPort;
  o.scramblekey = kDefaultKey;
  o.timeoutms = kDefaultTimeoutSeconds * 1000;
  SettingsStoreService* store = services().settings.get();
  if (!store) return o;
  const String key = OrderSettingsKey();
  int value = 0;
  if (store->ValueExists(key, "Host")) o.host = store->ReadString(key, "Host").trimmed();
  // A number that does not parse or is out of range leaves the default: a stored port of 70000 is
  // ignored.
  if (store->ValueExists(key, "Port") && TryStrToInt(store->ReadString(key, "Port"), value) && value > 0 &&
      value < 65536)
    o.port = value;
  if (store->ValueExists(key, "ScrambleKey")) o.scramblekey = store->ReadString(key, "ScrambleKey").toLatin1();
  if (store->ValueExists(key, "TimeoutMs") && TryStrToInt(store->ReadString(key, "TimeoutMs"), value) && value > 0)
    o.timeoutms = value;
  return o;
}
