// Float-to-text conversion with the class library's rules: the value is turned into
// 18 significant decimal digits, which are then rounded half away from zero to the
// requested number of significant digits (and, for the fixed formats, decimals).
// The decimal separator is always "." and the thousands separator ",", whatever
// the process locale is.
#pragma once

#include "platform/Types.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Precision is the number of significant digits (1 to 18). Digits is, for ffFixed,
// ffNumber and ffCurrency, the number of decimals written (0 to 18), for ffExponent
// the least number of exponent digits (0 to 4); ffGeneral ignores it.
//   ffGeneral:  shortest form, no trailing zeros; exponent form ("1E20", "1.5E-7")
//               when the value needs more than Precision integer digits or is below
//               1E-4 in magnitude.
//   ffExponent: "d.dddE+xx" with Precision digits, sign of the exponent always shown.
//   ffFixed:    exactly Digits decimals; the general form when the integer part
//               needs more than Precision digits.
//   ffNumber:   as ffFixed, with "," between groups of three integer digits.
//   ffCurrency: as ffFixed (no currency symbol).
// NaN and the infinities give "NAN", "INF" and "-INF". A value that rounds to zero
// is written without a sign.
String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);

// The general form with 15 significant digits.
String FloatToStr(double Value);
