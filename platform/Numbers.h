// Number parsing and printing that never depends on the process locale, and the
// rounding and conversion helpers every double-to-integer conversion goes through.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/Types.h"

// ---- Typed values (edits, captions) ----

// A decimal number with "." as separator and an optional exponent, blanks allowed
// around it. Anything else, and a value beyond the range of a double, raises
// EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const String& text);
bool TryStrToFloat(const String& text, double& value);

// A decimal integer with an optional sign, or "$" and hexadecimal digits; leading
// blanks allowed. Anything else, and a value beyond the int32 range, raises
// EConvertError "'<text>' is not a valid integer value".
int StrToInt(const String& text);
bool TryStrToInt(const String& text, int& value);

String IntToStr(int64_t value);

// ---- C library style, always in the C locale ----

// The leading integer of a text like atol: white space skipped, optional sign,
// decimal digits up to the first other character; 0 when there is none. Values
// beyond the int32 range give INT32_MAX or INT32_MIN.
long CAtol(const char* text);

// The leading decimal number of a text like atof: white space skipped, optional
// sign, digits with an optional "." and an optional exponent; 0 when there is none.
// Hexadecimal forms, "inf" and "nan" are not numbers here.
double CAtof(const char* text);

// printf-style formatting with "." as the decimal separator.
std::string CFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int CFprintf(FILE* file, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// ---- Rounding and saturating conversions ----

// Rounds half away from zero; values beyond int32 give INT32_MAX / INT32_MIN,
// NaN gives 0.
inline int32_t RoundHalfAway(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.5) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.5) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::round(v));
}

// Truncates toward zero with the same saturation.
inline int32_t TruncSat(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Rounds half away from zero to int64, saturating; NaN gives 0.
inline int64_t RoundHalfAway64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::round(v));
}

// The value of the nearest IEEE single-precision number (round to nearest even),
// widened back to double: 0.1 gives 0.10000000149011612. Beyond the single range
// the result is an infinity, as the hardware conversion gives.
inline double RoundToFloat32(double v) {
  // Half an ulp above FLT_MAX: from here on the nearest single is infinity.
  constexpr double kOverflow = 3.4028235677973366e38;
  if (v >= kOverflow) return std::numeric_limits<double>::infinity();
  if (v <= -kOverflow) return -std::numeric_limits<double>::infinity();
  return static_cast<double>(static_cast<float>(v));
}

// True when v is finite and lies within the int32 range (INT32_MIN..INT32_MAX),
// so that truncating it gives the same integer without saturation.
inline bool IsFiniteInt32(double v) {
  return std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0;
}
