/*
 * Checks the text helpers on raw byte strings: the Windows-1251 to UTF-8 conversion, the decoder
 * that keeps valid UTF-8 and converts anything else, the UTF-8 checks and code-point splitting,
 * and the line-based RecordReader with its decimal parser. Each case compares one literal with its
 * expected result.
 */
#include "firmware/TextDecoding.h"
#include "firmware/RecordReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::firmware {
namespace {

TEST(TextDecodingTest, Windows1251WhenTheTextIsNotUtf8) {
  // Cyrillic letters, the special characters around them, and plain ASCII.
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xDF\xE0\xFF \xA8\xB8 \x80\x88\xB9 ok"), "АЯая Ёё Ђ€№ ok");
  // A byte the code page leaves undefined comes out as the three-byte UTF-8 replacement character.
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
  EXPECT_EQ(DecodeRecordText("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
  // Text that is already valid UTF-8 is left as it is, not converted a second time.
  EXPECT_EQ(DecodeRecordText("Привет"), "Привет");
  // A leading UTF-8 byte order mark is dropped.
  EXPECT_EQ(DecodeRecordText("\xEF\xBB\xBFtitle"), "title");
  // Not UTF-8: overlong forms, surrogates, a cut sequence.
  for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xD0", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
  // The offset of the first byte that starts no valid sequence, after whole ones.
  EXPECT_EQ(InvalidUtf8Offset("ab\xD0\x96\xFFz"), 4u);
  // A complete three-byte sequence, then one cut after two bytes that starts at 3.
  EXPECT_EQ(InvalidUtf8Offset("\xE4\xB8\x80\xE4\xB8"), 3u);
  // With no bad byte the result is the text length, 5.
  EXPECT_EQ(InvalidUtf8Offset("ok \xD0\x96"), 5u);
  EXPECT_EQ(Utf8Characters("aЖ€"), (std::vector<std::string>{"a", "Ж", "€"}));
}

TEST(TextDecodingTest, CodePointsOfUtf8WithWhatIsNotUtf8Replaced) {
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
    // Each byte of an invalid or cut sequence becomes its own replacement code, so an overlong
    // pair gives two and a surrogate's three bytes give three.
    EXPECT_EQ(DecodeUtf8(c.text), c.codes) << c.text;
  }
}

TEST(RecordReaderTest, NumbersSkipBlanksAndLineEndsThenTheRestOfTheLine) {
  RecordReader reader("db.ini", "title\r\n\r\n   42 rest of line\r\n-7\nnext\n\t\n");
  EXPECT_EQ(reader.ReadLine(), "title");
  // The empty line and the leading blanks are skipped, and the words after the number are dropped.
  EXPECT_EQ(reader.ReadNumber("n"), 42);
  EXPECT_EQ(reader.LastLine(), 3);
  EXPECT_EQ(reader.ReadNumber("n"), -7);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "next");
  // Only the tab line remains, and a remainder of blanks counts as the end.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadNumber("the image size"));
  // The error names the file and the last line, 6.
  EXPECT_EQ(reader.error(), "db.ini, line 6: the file ends where the image size is due");
  EXPECT_EQ(reader.ReadLine(), "");

  for (const char* bad : {"12a", "0x10", "2147483648", "", "+", "1 2"}) {
    // The whole string must be one decimal int32, so trailing text, hex, overflow, empty input, a
    // lone sign and inner blanks are all refused.
    EXPECT_FALSE(ParseDecimal(bad)) << bad;
  }
  EXPECT_EQ(ParseDecimal("-2147483648"), INT32_MIN);
  // A leading plus sign and leading zeros are accepted.
  EXPECT_EQ(ParseDecimal("+08"), 8);
  // Blanks around the field are trimmed before parsing.
  EXPECT_EQ(reader.ParseField("  524160 ", 9, "an offset"), 524160);
}

} // namespace
} // namespace karvel::firmware
