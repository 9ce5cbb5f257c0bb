#include "platform/FloatFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Number of digits of the first conversion, as an extended-precision conversion gives them.
constexpr int kConvDigits = 18;
// Smallest decimal exponent (value = 0.ddd x 10^exponent) the general format still
// writes without an exponent: 0.00001 is "0.00001", 0.000001 is "1E-6".
constexpr int kGeneralMinExponent = -4;

// A rounded decimal: value = 0.digits x 10^exponent. digits holds no trailing zeros
// and is empty for zero (then exponent is 0 and negative is false).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Converts a finite value to at most `precision` significant digits and at most
// `decimals` digits after the decimal point, rounding half away from zero.
Decimal ToDecimal(double value, int precision, int decimals) {
  Decimal d;
  if (value == 0) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                           kConvDigits - 1);
  *res.ptr = '\0';
  // buf is "d.ddddddddddddddddde[+-]x..."
  std::string digits;
  digits.reserve(kConvDigits);
  digits += buf[0];
  digits.append(buf + 2, kConvDigits - 1);
  const char* e = buf + 2 + (kConvDigits - 1);
  d.exponent = std::atoi(e + 1) + 1;
  d.negative = value < 0;

  const int keep = std::min(precision, d.exponent + decimals);
  if (keep < 0) return Decimal{};
  if (keep < kConvDigits) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        // Every kept digit was a 9: the carry makes "1". Filled rather than copied from a
        // literal: g++ 12 misreads the copy's length as unbounded (-Wstringop-overflow).
        digits.assign(1, '1');
        ++d.exponent;
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return Decimal{};
  d.digits = std::move(digits);
  return d;
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Sign(const Decimal& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

// "d.dddE+x": `mantissa` digits (at least the one before the point), at least
// `expDigits` exponent digits, "+" in front of a positive exponent when `plus`.
std::string FormatExponent(const Decimal& d, int mantissa, int expDigits, bool plus) {
  std::string s = Sign(d);
  s += DigitAt(d, 0);
  if (mantissa > 1) {
    s += '.';
    for (int i = 1; i < mantissa; ++i) s += DigitAt(d, i);
  }
  s += 'E';
  int exp = d.digits.empty() ? 0 : d.exponent - 1;
  if (exp < 0) {
    s += '-';
    exp = -exp;
  } else if (plus) {
    s += '+';
  }
  std::string num = std::to_string(exp);
  if (static_cast<int>(num.size()) < expDigits) s.append(expDigits - num.size(), '0');
  return s + num;
}

std::string FormatGeneral(const Decimal& d, int precision) {
  if (d.digits.empty()) return "0";
  if (d.exponent > precision || d.exponent < kGeneralMinExponent)
    return FormatExponent(d, static_cast<int>(d.digits.size()), 0, false);
  std::string s = Sign(d);
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    s += "0.";
    s.append(-d.exponent, '0');
    s += d.digits;
  } else {
    for (int i = 0; i < d.exponent; ++i) s += DigitAt(d, i);
    if (n > d.exponent) {
      s += '.';
      s.append(d.digits, d.exponent, std::string::npos);
    }
  }
  return s;
}

std::string FormatFixed(const Decimal& d, int decimals, bool thousands) {
  std::string intPart;
  if (d.exponent <= 0) {
    intPart = "0";
  } else {
    for (int i = 0; i < d.exponent; ++i) {
      if (thousands && i > 0 && (d.exponent - i) % 3 == 0) intPart += ',';
      intPart += DigitAt(d, i);
    }
  }
  std::string s = Sign(d) + intPart;
  if (decimals > 0) {
    s += '.';
    for (int i = 0; i < decimals; ++i) s += DigitAt(d, d.exponent + i);
  }
  return s;
}

}  // namespace

String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
  if (std::isnan(Value)) return QStringLiteral("NAN");
  if (std::isinf(Value)) return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  const int precision = std::clamp(Precision, 1, kConvDigits);
  std::string s;
  switch (Format) {
    case ffGeneral:
      s = FormatGeneral(ToDecimal(Value, precision, 9999), precision);
      break;
    case ffExponent:
      s = FormatExponent(ToDecimal(Value, precision, 9999), precision, std::clamp(Digits, 0, 4),
                         true);
      break;
    case ffFixed:
    case ffNumber:
    case ffCurrency:
    default: {
      const int decimals = std::clamp(Digits, 0, kConvDigits);
      const Decimal d = ToDecimal(Value, precision, decimals);
      s = d.exponent > precision ? FormatGeneral(d, precision)
                                 : FormatFixed(d, decimals, Format == ffNumber);
      break;
    }
  }
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

String FloatToStr(double Value) { return FloatToStrF(Value, ffGeneral, 15, 0); }
