/*
 * Tests that DecodeUtf8 maps each valid UTF-8 sequence to its code point and puts U+FFFD in place
 * of invalid input, one replacement per bad byte as the expected strings show.
 */
#include "core/CodePoints.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

TEST(CodePointsTest, DecodesUtf8AndReplacesWhatIsNotUtf8) {
  struct Case {
    std::string text;
    std::u32string codes;
  };
  for (const Case& c :
       {Case{"Ab\n", U"Ab\n"}, Case{"\xd0\x96\xe4\xb8\x80\xf0\x9f\x98\x80", U"\u0416\u4E00\U0001F600"},
        Case{"a\xff"
             "b",
             U"a\uFFFDb"},
        Case{"\xc0\x80", U"\uFFFD\uFFFD"},           // an overlong zero
        Case{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        Case{"\xe4\xb8", U"\uFFFD\uFFFD"}}) {        // cut short
    // Printing the raw input on failure shows which case broke.
    EXPECT_EQ(DecodeUtf8(c.text), c.codes) << c.text;
  }
}

} // namespace
} // namespace karvel::core
