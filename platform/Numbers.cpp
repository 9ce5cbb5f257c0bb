/*
 * Parses and prints numbers the same way whatever locale the process has set. Typed text passes
 * ToAscii and must be a number as a whole, while the C style parsers take a leading number and
 * ignore what follows. Both floating-point paths measure the text with DecimalNumberLength before
 * ParseDecimal converts it, so one grammar decides what counts as a number. The formatting
 * functions switch the calling thread to the C locale through ScopedCLocale and put the old one
 * back on return.
 */
#include "platform/Numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdarg>

namespace {

locale_t CLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// Makes the calling thread use the C locale for as long as it lives.
class ScopedCLocale {
 public:
  // uselocale returns the locale it replaces, which the destructor puts back. Without a C locale
  // old_ is null and the thread is left alone.
  ScopedCLocale() : old_(CLocale() ? uselocale(CLocale()) : nullptr) {}
  ~ScopedCLocale() {
    if (old_) uselocale(old_);
  }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t old_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Length of the decimal number at the start of p ([sign] digits [. digits]
// [e [sign] digits], at least one mantissa digit), 0 when there is none.
size_t DecimalNumberLength(const char* p) {
  size_t i = 0;
  if (p[i] == '+' || p[i] == '-') ++i;
  size_t mantissaDigits = 0;
  while (IsDigit(p[i])) ++i, ++mantissaDigits;
  if (p[i] == '.') {
    ++i;
    while (IsDigit(p[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  // An exponent counts only when it has a digit: "2e5" has length 3, but "2e+" has length 1, the
  // rest being trailing text.
  if (p[i] == 'e' || p[i] == 'E') {
    size_t j = i + 1;
    if (p[j] == '+' || p[j] == '-') ++j;
    if (IsDigit(p[j])) {
      while (IsDigit(p[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Parses exactly the number in `number` (already checked) in the C locale.
double ParseDecimal(const std::string& number) {
  return strtod_l(number.c_str(), nullptr, CLocale());
}

// The text as 8-bit characters, false when it holds anything outside ASCII.
bool ToAscii(const String& text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (QChar c : text) {
    if (c.unicode() == 0 || c.unicode() > 127) return false;
    out += static_cast<char>(c.unicode());
  }
  return true;
}

}  // namespace

bool TryStrToFloat(const String& text, double& value) {
  std::string s;
  if (!ToAscii(text, s)) return false;
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  s = s.substr(b, e - b);
  if (s.empty() || DecimalNumberLength(s.c_str()) != s.size()) return false;
  const double v = ParseDecimal(s);
  // A text such as 1e999 converts to infinity and is refused here, with value left untouched.
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

double StrToFloat(const String& text) {
  double v = 0;
  if (!TryStrToFloat(text, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return v;
}

bool TryStrToInt(const String& text, int& value) {
  std::string s;
  if (!ToAscii(text, s)) return false;
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  // The sign comes before the dollar: -$10 gives -16. $FFFFFFFF is out of range, not -1.
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == s.size()) return false;
  int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (IsDigit(c))
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    magnitude = magnitude * base + digit;
    // Checked after each digit, so the product stays far inside int64 however long the text is.
    // The limit is one above INT32_MAX to let -2147483648 through; a positive 2147483648 fails at
    // the check after the loop.
    if (magnitude > 2147483648LL) return false;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v > 2147483647LL) return false;
  value = static_cast<int>(v);
  return true;
}

int StrToInt(const String& text) {
  int v = 0;
  if (!TryStrToInt(text, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return v;
}

String IntToStr(int64_t value) { return QString::number(static_cast<qlonglong>(value)); }

long CAtol(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (IsCSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t magnitude = 0;
  for (; IsDigit(*p); ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > 2147483648LL) magnitude = 2147483648LL;  // saturated, keeps no overflow
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v > 2147483647LL) return 2147483647L;
  return static_cast<long>(v);
}

double CAtof(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (IsCSpace(*p)) ++p;
  const size_t n = DecimalNumberLength(p);
  if (n == 0) return 0;
  // Only the measured part is handed on, so of 0x10 strtod_l sees just the 0.
  return ParseDecimal(std::string(p, n));
}

std::string CFormat(const char* fmt, ...) {
  ScopedCLocale cLocale;
  va_list args;
  va_start(args, fmt);
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(again, args);
  char small[256];
  const int n = vsnprintf(small, sizeof small, fmt, args);
  va_end(args);
  std::string out;
  if (n < 0) {
    va_end(again);
    return out;
  }
  // n leaves out the terminating null: 255 characters still fit, while 256 take the second pass,
  // whose extra byte for the terminator is then cut off.
  if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, n);
  } else {
    out.resize(static_cast<size_t>(n) + 1);
    vsnprintf(out.data(), out.size(), fmt, again);
    out.resize(n);
  }
  va_end(again);
  return out;
}

int CFprintf(FILE* file, const char* fmt, ...) {
  ScopedCLocale cLocale;
  va_list args;
  va_start(args, fmt);
  const int n = vfprintf(file, fmt, args);
  va_end(args);
  return n;
}
