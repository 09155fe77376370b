/*
 * Pins the exact output of the text helpers: case changes limited to ASCII, numbers compared with
 * what snprintf prints, and strict UTF-8 to UTF-16 conversion.
 */
#include "util/text.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "util/utf8.h"

namespace Tessra {
namespace {

TEST(Text, OnlyAsciiLettersHaveCase) {
  // The backquote and the brace are the ASCII neighbours of a and z, so a range off by one would
  // show.
  EXPECT_EQ(DuplicateUpper("`az{\xC3\xA9"), "`AZ{\xC3\xA9");
  EXPECT_EQ(DuplicateNameForVersion("Mass", 27), "MASS");
  EXPECT_EQ(DuplicateNameForVersion("Mass", 29), "Mass");
  EXPECT_TRUE(EqualsIgnoreCase("a.Prt", "A.pRT"));
  EXPECT_FALSE(EqualsIgnoreCase("a.prt", "a.pr"));
  EXPECT_FALSE(EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));
}

TEST(Text, FormatsNumbersAsPrintfDoes) {
  for (const double value : {0.0, -0.0, 0.1, 2.5, -0.125, 1e-5, 1e15, 1.0 / 3, -1.7e308}) {
    // The longest result, -1.7e308 with 15 decimals, takes 1 + 309 + 1 + 15 characters plus the
    // terminator.
    char expected[400];
    for (const int precision : {0, 2, 15}) {
      std::snprintf(expected, sizeof expected, "%.*f", precision, value);
      EXPECT_EQ(FormatFixed(value, precision), expected);
      std::snprintf(expected, sizeof expected, "%.*g", precision, value);
      EXPECT_EQ(FormatGeneral(value, precision), expected);
    }
  }
  // The width includes the sign.
  EXPECT_EQ(FormatDecimal(-7, 4), "-007");
  EXPECT_EQ(FormatDecimal(INT64_MIN, 2), "-9223372036854775808");
  EXPECT_EQ(FormatHex(0xAB, 8), "000000ab");
}

TEST(Text, ConvertsOnlyWellFormedUtf8) {
  EXPECT_EQ(Utf8ToWide("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"),
            u"a\u00E9\u20AC\U0001F600\U0010FFFF");
  // In order: three overlong forms, a surrogate, U+110000, a stray continuation byte, a cut-off
  // sequence, a wrong second byte and an impossible byte.
  for (const char* text : {"\xC0\x80", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",
                           "\xF4\x90\x80\x80", "\x80", "a\xE2\x82", "\xC3(", "\xFF"}) {
    EXPECT_FALSE(Utf8ToWide(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace Tessra
