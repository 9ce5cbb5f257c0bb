// Text-to-number conversions, C-style number I/O and the rounding helpers.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/FloatFormat.h"
#include "platform/Numbers.h"

namespace {

// Two families of parsers are held to opposite rules: StrToFloat and StrToInt take the whole text
// or throw EConvertError, while CAtol and CAtof read a leading number and ignore what follows. The
// Try forms report the same refusals by returning false and leaving the output alone. The rounding
// helpers are checked at halves, at the limits of their types and for NaN. Finally, the
// CommaLocale fixture switches the process to a decimal comma and repeats a selection of the
// conversions, which must still use a point.
TEST(StrToFloat, AcceptsDecimalNumbers) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"3.5", 3.5},     {"  1.25  ", 1.25}, {"-0.5", -0.5},   {"+2", 2.0},
      {".5", 0.5},      {"5.", 5.0},        {"1e3", 1000.0},  {"1.5E-2", 0.015},
      {"-7e+1", -70.0}, {"0.1", 0.1},       {"1e-400", 0.0},  {"0.47625", 0.47625},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
    // No row expects -1, so a call that returns true without storing a result is caught.
    double v = -1;
    EXPECT_TRUE(TryStrToFloat(QString::fromLatin1(c.text), v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// Only spaces may surround the number, so a leading tab is refused. Overflow (1e400) is an error
// too, whereas the underflowing 1e-400 is accepted above as 0.
TEST(StrToFloat, RejectsEverythingElseWithTheLibraryMessage) {
  const char* bad[] = {"",   "   ", "1,5", "abc", "1.2.3", "1e",    "e3",    "-",  ".",
                       "1 2", "0x10", "inf", "nan", "1e400", "\t1.5", "1.5cm", "--1"};
  for (const char* text : bad) {
    double v = 42;
    EXPECT_FALSE(TryStrToFloat(QString::fromLatin1(text), v)) << text;
    EXPECT_EQ(v, 42) << text;  // untouched on failure
    try {
      StrToFloat(QString::fromLatin1(text));
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the text as it was passed, blanks included, not a trimmed copy.
      EXPECT_EQ(e.Message, QStringLiteral("'%1' is not a valid floating point value")
                               .arg(QString::fromLatin1(text)));
    }
  }
  // Digits of other scripts are not decimal digits here.
  EXPECT_THROW(StrToFloat(QString::fromUtf8("\xd9\xa1")), EConvertError);
  // The NUL is put in through QChar because a C string literal would end there. It must be refused
  // as a character of the text, not skipped or taken as the end.
  EXPECT_THROW(StrToFloat(QString(QChar(0)) + "1"), EConvertError);
}

// A dollar sign marks hexadecimal in either letter case, and a minus goes before it: -$10 is -16.
// Leading zeros do not mean octal, so 007 is 7.
TEST(StrToInt, AcceptsDecimalAndHex) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},         {"  -17", -17},     {"+5", 5},           {"$FF", 255},
      {"$ff", 255},       {"-$10", -16},      {"$7FFFFFFF", INT_MAX}, {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN}, {"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
    int v = -1;
    EXPECT_TRUE(TryStrToInt(QString::fromLatin1(c.text), v)) << c.text;
  }
}

// $80000000 is refused, not wrapped round to INT_MIN. Trailing blanks are refused as well,
// although StrToFloat allows them and leading blanks pass here.
TEST(StrToInt, RejectsOutOfRangeAndNonIntegers) {
  const char* bad[] = {"",    "2147483648", "-2147483649", "$80000000", "99999999999999999999",
                       "1.0", "$",          "0x10",        "abc",       "12 ",
                       "1e3", "- 5",        "$G"};
  for (const char* text : bad) {
    int v = 42;
    EXPECT_FALSE(TryStrToInt(QString::fromLatin1(text), v)) << text;
    EXPECT_EQ(v, 42) << text;
    try {
      StrToInt(QString::fromLatin1(text));
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message,
                QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
    }
  }
}

TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(IntToStr(0).toStdString(), "0");
  EXPECT_EQ(IntToStr(-123).toStdString(), "-123");
  // The magnitude of the lowest value does not fit in int64_t, so a conversion that negates first
  // and then prints digits would overflow.
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()).toStdString(), "-9223372036854775808");
}

// Results are held to the 32-bit range even where long has 64 bits: 99999999999 gives 2147483647.
// Text without a leading number gives 0, which cannot be told from a real 0.
TEST(CAtol, LeadingIntegerOfALine) {
  const struct {
    const char* text;
    long value;
  } cases[] = {
      {"  42abc", 42},         {"-17 // depth", -17},      {"+3", 3},
      {"\t\n 5", 5},           {"1.9", 1},                 {"abc", 0},
      {"", 0},                 {"- 5", 0},                 {"2147483647", 2147483647L},
      {"99999999999", 2147483647L}, {"-99999999999999999999999", -2147483648L},
      {"-2147483648", -2147483648L},
  };
  for (const auto& c : cases) EXPECT_EQ(CAtol(c.text), c.value) << c.text;
  EXPECT_EQ(CAtol(nullptr), 0);
}

// An exponent without digits is left unread, so 1e+ gives 1. Hexadecimal floats and the words inf
// and nan, which the C library's strtod would accept, give 0 here; 0x1p3 stops after its first
// zero.
TEST(CAtof, LeadingDecimalNumberOfALine) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  0.1 // comment", 0.1}, {"2.54cm", 2.54}, {"-1.5e2x", -150.0}, {"1e", 1.0},
      {"1e+", 1.0},              {".5", 0.5},      {"5.", 5.0},         {"abc", 0.0},
      {".", 0.0},                {"0x1p3", 0.0},   {"inf", 0.0},        {"nan", 0.0},
      {"1,5", 1.0},              {"\t-0.25\r\n", -0.25},
  };
  for (const auto& c : cases) EXPECT_EQ(CAtof(c.text), c.value) << c.text;
  EXPECT_EQ(CAtof(nullptr), 0.0);
  EXPECT_EQ(CAtof("1e999"), std::numeric_limits<double>::infinity());  // as atof: HUGE_VAL
}

TEST(CFormat, PrintfIntoAString) {
  EXPECT_EQ(CFormat("%d|%f|%.20f|%x", -5, 1.5, 0.1, 255),
            "-5|1.500000|0.10000000000000000555|ff");
  // The result has 1001 characters, so formatting into a shorter fixed buffer would cut it off.
  const std::string longText(1000, 'x');
  EXPECT_EQ(CFormat("%s%d", longText.c_str(), 7), longText + "7");
  EXPECT_EQ(CFormat("%s", ""), "");
}

TEST(CFprintf, WritesToAFile) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // The return value counts characters written: one for 3, one space, eight for 2.250000 and the
  // newline make 11.
  EXPECT_EQ(CFprintf(f, "%d %f\n", 3, 2.25), 11);
  // C requires a repositioning call between writing to and reading from the same stream.
  std::rewind(f);
  char buf[64] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  EXPECT_STREQ(buf, "3 2.250000\n");
  std::fclose(f);
}

// Out-of-range values stop at the nearest limit instead of reaching a cast whose result would be
// undefined, and NaN becomes 0. 2147483647.5 would round to one above INT32_MAX, so it stays at
// the maximum.
TEST(Rounding, HalfAwayFromZeroAndSaturating) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    int32_t round;
    int32_t trunc;
  } cases[] = {
      {0.5, 1, 0},
      {-0.5, -1, 0},
      {1.5, 2, 1},
      {2.5, 3, 2},
      {-2.5, -3, -2},
      {2.4999999999999996, 2, 2},
      {-1.7, -2, -1},
      {2147483647.4, INT32_MAX, INT32_MAX},
      {2147483647.5, INT32_MAX, INT32_MAX},
      {2147483648.0, INT32_MAX, INT32_MAX},
      {-2147483648.4, INT32_MIN, INT32_MIN},
      {-2147483648.5, INT32_MIN, INT32_MIN},
      {-2147483648.9, INT32_MIN, INT32_MIN},
      {1e300, INT32_MAX, INT32_MAX},
      {-1e300, INT32_MIN, INT32_MIN},
      {inf, INT32_MAX, INT32_MAX},
      {-inf, INT32_MIN, INT32_MIN},
      {nan, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.v), c.round) << c.v;
    EXPECT_EQ(TruncSat(c.v), c.trunc) << c.v;
  }
  EXPECT_EQ(RoundHalfAway64(2.5), 3);
  EXPECT_EQ(RoundHalfAway64(-2.5), -3);
  EXPECT_EQ(RoundHalfAway64(1e12 + 0.5), 1000000000001LL);
  // This is 2 to the 63rd, one more than INT64_MAX; its negative below is exactly INT64_MIN and
  // fits.
  EXPECT_EQ(RoundHalfAway64(9223372036854775808.0), INT64_MAX);
  EXPECT_EQ(RoundHalfAway64(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(RoundHalfAway64(-1e300), INT64_MIN);
  EXPECT_EQ(RoundHalfAway64(nan), 0);
}

TEST(Rounding, RoundToFloat32) {
  EXPECT_EQ(RoundToFloat32(0.1), 0.10000000149011612);
  EXPECT_EQ(RoundToFloat32(2.54), 2.5399999618530273);
  // Floats just below 10 are about 0.00000095 apart, so 10 is the nearest one to 9.99999999.
  EXPECT_EQ(RoundToFloat32(9.99999999), 10.0);
  EXPECT_EQ(RoundToFloat32(0.5), 0.5);
  EXPECT_EQ(RoundToFloat32(DBL_MAX), std::numeric_limits<double>::infinity());
  EXPECT_EQ(RoundToFloat32(-1e39), -std::numeric_limits<double>::infinity());
  // These two neighbouring doubles straddle the overflow boundary. The second is exactly halfway
  // between FLT_MAX and 2 to the 128th, and the tie goes to even, which is infinity; the first
  // lies just below and comes back to FLT_MAX.
  EXPECT_EQ(RoundToFloat32(3.4028235677973362e38), static_cast<double>(FLT_MAX));
  EXPECT_EQ(RoundToFloat32(3.4028235677973366e38), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(RoundToFloat32(std::nan(""))));
}

// The range is tested on the value itself, not after truncation: 2147483647.5 fails although its
// integer part would fit. Fractions inside the range, such as -12.75, pass.
TEST(Rounding, IsFiniteInt32) {
  EXPECT_TRUE(IsFiniteInt32(0.0));
  EXPECT_TRUE(IsFiniteInt32(2147483647.0));
  EXPECT_TRUE(IsFiniteInt32(-2147483648.0));
  EXPECT_TRUE(IsFiniteInt32(-12.75));
  EXPECT_FALSE(IsFiniteInt32(2147483647.5));
  EXPECT_FALSE(IsFiniteInt32(-2147483648.5));
  EXPECT_FALSE(IsFiniteInt32(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(IsFiniteInt32(std::nan("")));
}

// The process locale (as a desktop session sets it) must not change any of the above.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The returned pointer refers to storage that later setlocale calls may overwrite, so the name
    // is copied before the loop changes the locale.
    saved_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      // Being able to set a locale is not enough: its decimal point must really be a comma, or the
      // test would prove nothing.
      if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",")
        return;
    }
    // An attempt in the loop may have taken effect without offering a comma, so the old locale is
    // put back before skipping.
    std::setlocale(LC_ALL, saved_.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // The locale belongs to the whole process; left in place, the comma would carry over into later
  // tests. This also runs after a skip.
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_F(CommaLocale, FormattingAndParsingKeepThePoint) {
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.1f", 1.5);
  ASSERT_STREQ(plain, "1,5");  // the locale is really in effect

  EXPECT_EQ(FloatToStrF(3.5, ffFixed, 5, 4).toStdString(), "3.5000");
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 10, 2).toStdString(), "1,234,567.89");
  EXPECT_EQ(FloatToStr(1.25).toStdString(), "1.25");
  EXPECT_EQ(StrToFloat("1.25"), 1.25);
  EXPECT_THROW(StrToFloat("1,25"), EConvertError);
  EXPECT_EQ(CAtof("2.54 // cm"), 2.54);
  // The comma ends the number even though the current locale would read it as a decimal point.
  EXPECT_EQ(CAtof("2,54"), 2.0);
  EXPECT_EQ(CFormat("%f %.20f", 1.5, 0.1), "1.500000 0.10000000000000000555");

  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  CFprintf(f, "%f", 0.25);
  std::rewind(f);
  char buf[32] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  EXPECT_STREQ(buf, "0.250000");
  std::fclose(f);

  // The thread's locale is restored after each call.
  std::snprintf(plain, sizeof plain, "%.1f", 2.5);
  EXPECT_STREQ(plain, "2,5");
}

}  // namespace
