/*
 * Checks the small text helpers. BinStr writes a byte as eight digits, most significant bit first,
 * and BinVal reads such digits back. ZeroStr, the fixed-width upper-case hex writers, PadDecimal
 * and CountText format numbers for display.
 */
#include "core/BitText.h"
#include "core/NumberText.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace karvel::core {
namespace {

TEST(BitTextTest, BinStrAndBinValAreInverse) {
  EXPECT_EQ(BinStr(5), "00000101");
  EXPECT_EQ(BinStr(160), "10100000");
  EXPECT_EQ(BinStr(255), "11111111");
  // Every one of the 256 byte values must survive the round trip.
  for (int v = 0; v < 256; ++v) {
    ASSERT_EQ(BinVal(BinStr(static_cast<std::uint8_t>(v))), v) << v;
  }
}

TEST(BitTextTest, BinValReadsShortAndOddTexts) {
  EXPECT_EQ(BinVal(""), 0);
  EXPECT_EQ(BinVal("1"), 1);
  EXPECT_EQ(BinVal("101"), 5);
  EXPECT_EQ(BinVal("1x1"), 5);           // anything but '1' is a clear bit
  EXPECT_EQ(BinVal("11111111111"), 255); // never more than one byte
}

TEST(BitTextTest, ZeroStr) {
  EXPECT_EQ(ZeroStr(3), "000");
  EXPECT_EQ(ZeroStr(0), "");
  EXPECT_EQ(ZeroStr(-4), "");
}

TEST(NumberTextTest, HexTextsAreFixedWidthUpperCase) {
  EXPECT_EQ(Hex8(0x19F), "0000019F");
  EXPECT_EQ(Hex8(0xFFFFFFFFu), "FFFFFFFF");
  EXPECT_EQ(Hex2(0x0A), "0A");
  EXPECT_EQ(Hex2(0xFF), "FF");
  EXPECT_EQ(Hex4(0x400), "0400");
  EXPECT_EQ(CodeHex(0x41), "0041");
  EXPECT_EQ(CodeHex(0xFFFF), "FFFF");
  // CodeHex pads to four digits but grows past them for larger code points.
  EXPECT_EQ(CodeHex(0x1F600), "1F600");
  EXPECT_EQ(CodeHex(0x10FFFF), "10FFFF");
}

TEST(NumberTextTest, PadDecimalPadsButNeverTruncates) {
  EXPECT_EQ(PadDecimal(8, 2), "08");
  EXPECT_EQ(PadDecimal(12, 2), "12");
  EXPECT_EQ(PadDecimal(1234, 2), "1234");
  EXPECT_EQ(PadDecimal(0, 0), "0");
  // The requested width counts the minus sign, so -5 at width 3 gives "-05".
  EXPECT_EQ(PadDecimal(-5, 3), "-05");
  // INT_MIN must come out exactly as std::to_string writes it.
  EXPECT_EQ(PadDecimal(INT_MIN, 1), std::to_string(INT_MIN));
}

TEST(NumberTextTest, CountTextIsSingularForOneOnly) {
  EXPECT_EQ(CountText(1, "glyph"), "1 glyph");
  EXPECT_EQ(CountText(2, "glyph"), "2 glyphs");
  EXPECT_EQ(CountText(0, "code"), "0 codes");
  // Only exactly 1 is singular, so -1 takes the plural.
  EXPECT_EQ(CountText(-1, "pixel"), "-1 pixels");
  EXPECT_EQ(CountText(1, "entry", "entries"), "1 entry");
  EXPECT_EQ(CountText(3, "entry", "entries"), "3 entries");
}

} // namespace
} // namespace karvel::core
