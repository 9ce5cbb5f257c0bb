// The order header and its byte scrambler. An order goes to the order server as 21
// texts: the customer's data (entries 0 to 9), a separator, the payment data, the file
// count, the cost, the memo and a length check. The customer and payment texts are
// scrambled with a key the server shares; the scrambling only hides the bytes from a
// casual look, it is not encryption.
#pragma once

#include <QByteArray>

#include "platform/Types.h"

constexpr int TransmissionEntries = 50;
constexpr int HeaderEntries = 21;
constexpr int SeparatorEntry = 10;
constexpr int CardTypeEntry = 11;
constexpr int CardNumberEntry = 13;
constexpr int SecurityCodeEntry = 14;
constexpr int FileCountEntry = 17;
constexpr int CostEntry = 18;
constexpr int MemoEntry = 19;
constexpr int LengthEntry = 20;

// The header texts; bytes, zero bytes included.
extern QByteArray TransmissionRecord[TransmissionEntries];

// Every byte plus n, modulo 256.
QByteArray AddToEachByte(const QByteArray& text, int n);
// Each byte XOR the key's byte at the same position; bytes beyond the key stay.
QByteArray XorWithKey(const QByteArray& text, const QByteArray& key);
// XorWithKey(AddToEachByte(text, 10), key).
QByteArray ScrambleText(const QByteArray& text, const QByteArray& key);
// The server's way back: XOR first, then minus 10.
QByteArray UnscrambleText(const QByteArray& text, const QByteArray& key);

// A text of the pages as the 8-bit bytes the server reads.
QByteArray OrderBytes(const String& text);

// Every entry set to the filler the header starts with ("123456789" twenty times).
void FillTransmissionRecord();
// Overwrites an entry's bytes, then empties it.
void WipeEntry(QByteArray& entry);
// Every entry wiped.
void WipeTransmissionRecord();

// The order server's endpoint, the scramble key and the time limit of every wait,
// from the program's settings (section "Order"), with the built-in values as defaults.
struct OrderSettings {
  String host;
  int port = 8;
  QByteArray scramblekey;
  int timeoutms = 30000;
  // The key must be 64 decimal digits.
  bool KeyValid() const;
};
OrderSettings ReadOrderSettings();
// The settings key of the order section.
String OrderSettingsKey();
