// Float-to-text formatting: fixed, general, exponent and number formats.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/FloatFormat.h"

namespace {

// Each case pairs a double and its formatting arguments with the exact text expected, so padding,
// sign and exponent style are checked along with the value. FormatCase rows drive the
// parameterised FixedFormat suite for ffFixed, while the plain tests after it cover FloatToStr,
// the other formats, non-finite input and arguments outside the accepted range. Two rules run
// through the tables: an exact half rounds away from zero, and a number whose integer part needs
// more digits than the precision switches to scientific notation.
struct FormatCase {
  double value;
  int precision;
  int digits;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. The stream keeps its default six significant digits: 99999.99999 is shown as 100000
// in a failure message, although the test uses the full value.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " (" << c.precision << "," << c.digits << ") -> " << c.expected;
}

class FixedFormat : public ::testing::TestWithParam<FormatCase> {};

// Rounding happens once, from the double itself, at whichever limit is reached first, precision or
// decimals. Rounding 2.675 to four digits and then to two decimals would give 2.68, but 2.67 is
// expected. With 123.456 and 4/2 the precision stops at 123.5, and a zero then fills the second
// decimal.
TEST_P(FixedFormat, MatchesTheLibraryRules) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FloatToStrF(c.value, ffFixed, c.precision, c.digits).toStdString(), c.expected);
}

// The (precision, digits) pairs the program's captions and edits use.
INSTANTIATE_TEST_SUITE_P(
    PrecisionDigitsPairs, FixedFormat,
    ::testing::Values(
        // 4/2
        FormatCase{0.4, 4, 2, "0.40"}, FormatCase{0.125, 4, 2, "0.13"},  // exact half: away
        FormatCase{2.675, 4, 2, "2.67"},    // the double lies below 2.675
        FormatCase{12.345, 4, 2, "12.35"},  // the double lies above 12.345
        FormatCase{-1.005, 4, 2, "-1.00"}, FormatCase{-0.005, 4, 2, "-0.01"},
        FormatCase{-0.001, 4, 2, "0.00"},  // rounds to zero: no sign
        FormatCase{0.0, 4, 2, "0.00"}, FormatCase{-0.0, 4, 2, "0.00"},
        FormatCase{123.456, 4, 2, "123.50"},  // precision wins over decimals
        FormatCase{12345, 4, 2, "1.235E4"},   // integer part longer than the precision
        FormatCase{9999.996, 4, 2, "1E4"},    // rounding carries into a fifth digit
        // 5/3
        FormatCase{0.4 / 2.54, 5, 3, "0.157"}, FormatCase{1 / 2.54, 5, 3, "0.394"},
        FormatCase{100 / 2.54, 5, 3, "39.370"}, FormatCase{1000 / 2.54, 5, 3, "393.700"},
        FormatCase{-0.0004, 5, 3, "0.000"},
        // 5/4
        FormatCase{3.5, 5, 4, "3.5000"}, FormatCase{-12.34567, 5, 4, "-12.3460"},
        FormatCase{0.00005, 5, 4, "0.0001"}, FormatCase{123456.7, 5, 4, "1.2346E5"},
        FormatCase{99999.99999, 5, 4, "1E5"},
        // 6/4, 7/5
        FormatCase{0.3175, 6, 4, "0.3175"}, FormatCase{-2.54, 6, 4, "-2.5400"},
        FormatCase{0.47625, 7, 5, "0.47625"}, FormatCase{0.47625 / 2.54, 7, 5, "0.18750"},
        FormatCase{1234.56789, 7, 5, "1234.56800"}, FormatCase{-0.000004, 7, 5, "0.00000"},
        FormatCase{12345678, 7, 5, "1.234568E7"},
        // 6/8, 7/8
        FormatCase{0.3175, 6, 8, "0.31750000"}, FormatCase{1.0 / 3, 6, 8, "0.33333300"},
        FormatCase{0.125, 7, 8, "0.12500000"}, FormatCase{1.0 / 3, 7, 8, "0.33333330"},
        // 3/1, 5/1
        FormatCase{58.7, 3, 1, "58.7"}, FormatCase{38.4, 3, 1, "38.4"},
        FormatCase{0.05, 3, 1, "0.1"}, FormatCase{0.25, 3, 1, "0.3"},
        FormatCase{-0.25, 3, 1, "-0.3"}, FormatCase{999.96, 3, 1, "1E3"},
        FormatCase{1000, 3, 1, "1E3"}, FormatCase{10000, 3, 1, "1E4"},
        FormatCase{1234.56, 5, 1, "1234.6"}, FormatCase{123456, 5, 1, "1.2346E5"},
        // 2/4
        FormatCase{0.004, 2, 4, "0.0040"}, FormatCase{0.0254, 2, 4, "0.0250"},
        FormatCase{1.25, 2, 4, "1.3000"}, FormatCase{123, 2, 4, "1.2E2"},
        // 4/3
        FormatCase{1.905, 4, 3, "1.905"}, FormatCase{0.3175, 4, 3, "0.318"},
        FormatCase{0.3175 * (1 / 2.54), 4, 3, "0.125"},  // 0.12499999999999999
        // 2/1, 3/2
        FormatCase{0.635, 2, 1, "0.6"}, FormatCase{2.54, 2, 1, "2.5"},
        FormatCase{12.7, 2, 1, "13.0"}, FormatCase{0.635, 3, 2, "0.64"},
        FormatCase{1.27, 3, 2, "1.27"},
        // 5/2, 6/2
        FormatCase{2.62, 5, 2, "2.62"}, FormatCase{1234.5678, 5, 2, "1234.60"},
        FormatCase{-0.004, 5, 2, "0.00"}, FormatCase{12.5, 6, 2, "12.50"},
        FormatCase{123456.789, 6, 2, "123457.00"}, FormatCase{1234567.8, 6, 2, "1.23457E6"}));

// Fifteen significant digits hide the binary error of 0.1 + 0.2, and trailing zeros are dropped.
// Plain notation holds from 0.00001 up to fifteen integer digits: 1e14 is written out, while 1e15
// and 1e-6 take an exponent.
TEST(FloatToStr, ShortestFormWithFifteenDigits) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {5.0, "5"},
      {1.25, "1.25"},
      {0.47625, "0.47625"},
      {1.2, "1.2"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {35.43307, "35.43307"},
      {-1234.5, "-1234.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {123456789012345678.0, "1.23456789012346E17"},
      {0.0001, "0.0001"},
      {0.00015, "0.00015"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {1.5e-7, "1.5E-7"},
      {-2.5e-9, "-2.5E-9"},
      {DBL_MAX, "1.79769313486232E308"},
      {5e-324, "4.94065645841247E-324"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStr(c.value).toStdString(), c.expected) << c.value;
}

// The precision counts significant digits and the last argument is 0 throughout. 1234.5 still fits
// four digits and its half rounds up to 1235, while 12345 has five integer digits and becomes
// 1.235E4.
TEST(FloatToStrF, GeneralUsesThePrecision) {
  EXPECT_EQ(FloatToStrF(3.14159, ffGeneral, 3, 0).toStdString(), "3.14");
  EXPECT_EQ(FloatToStrF(1234.5, ffGeneral, 4, 0).toStdString(), "1235");
  EXPECT_EQ(FloatToStrF(12345, ffGeneral, 4, 0).toStdString(), "1.235E4");
  // Eighteen digits go past what a double holds exactly, so the excess of the stored 0.1 over one
  // tenth becomes visible.
  EXPECT_EQ(FloatToStrF(0.1, ffGeneral, 18, 0).toStdString(), "0.100000000000000006");
}

// Here the precision is the number of mantissa digits, zeros included, and the last argument is
// the minimum number of exponent digits. The exponent has a plus sign, unlike the scientific
// fallback of the fixed and general formats.
TEST(FloatToStrF, ExponentFormat) {
  EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2).toStdString(), "1.235E+03");
  EXPECT_EQ(FloatToStrF(-0.000123, ffExponent, 3, 0).toStdString(), "-1.23E-4");
  EXPECT_EQ(FloatToStrF(0.0, ffExponent, 4, 2).toStdString(), "0.000E+00");
  EXPECT_EQ(FloatToStrF(1e100, ffExponent, 5, 1).toStdString(), "1.0000E+100");
  // Rounding to five digits carries 9.99995 up to 10.000, so the mantissa becomes 1.0000 and the
  // exponent must rise from 0 to 1.
  EXPECT_EQ(FloatToStrF(9.99995, ffExponent, 5, 3).toStdString(), "1.0000E+001");
  EXPECT_EQ(FloatToStrF(1.0, ffExponent, 1, 2).toStdString(), "1E+00");
  EXPECT_EQ(FloatToStrF(123, ffExponent, 3, 9).toStdString(), "1.23E+0002");  // at most four digits
}

// Commas are inserted after rounding and only in the integer part; the minus sign does not count
// towards a group, and 999 gets no comma.
TEST(FloatToStrF, NumberFormatGroupsThousands) {
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 10, 2).toStdString(), "1,234,567.89");
  EXPECT_EQ(FloatToStrF(-1234.5, ffNumber, 6, 1).toStdString(), "-1,234.5");
  EXPECT_EQ(FloatToStrF(123456, ffNumber, 6, 0).toStdString(), "123,456");
  EXPECT_EQ(FloatToStrF(999, ffNumber, 5, 2).toStdString(), "999.00");
  // Seven integer digits exceed the precision of five, so the scientific form is used without any
  // grouping.
  EXPECT_EQ(FloatToStrF(1234567, ffNumber, 5, 2).toStdString(), "1.2346E6");
  EXPECT_EQ(FloatToStrF(2.62, ffCurrency, 5, 2).toStdString(), "2.62");
}

// Precision and digits have no effect on these texts: nothing is padded, and only infinity carries
// a sign.
TEST(FloatToStrF, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  for (TFloatFormat f : {ffGeneral, ffExponent, ffFixed, ffNumber}) {
    EXPECT_EQ(FloatToStrF(std::nan(""), f, 5, 2).toStdString(), "NAN");
    EXPECT_EQ(FloatToStrF(inf, f, 5, 2).toStdString(), "INF");
    EXPECT_EQ(FloatToStrF(-inf, f, 5, 2).toStdString(), "-INF");
  }
}

TEST(FloatToStrF, OutOfRangeArgumentsAreClamped) {
  EXPECT_EQ(FloatToStrF(2.5, ffFixed, 0, 2).toStdString(), "3.00");        // precision at least 1
  // One third is 0.33333333333333331483 as stored. Limiting both arguments to 18 ends the text at
  // ...315; twenty decimals would make it longer.
  EXPECT_EQ(FloatToStrF(1.0 / 3, ffFixed, 40, 20).toStdString(), "0.333333333333333315");  // 18 and 18
  // Negative digits count as 0, which leaves the exact half 2.5 to round up to 3 with no decimal
  // point.
  EXPECT_EQ(FloatToStrF(2.5, ffFixed, 5, -3).toStdString(), "3");
}

}  // namespace
