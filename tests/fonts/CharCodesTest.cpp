/*
 * Checks ComputeCodes, which turns a character's place in a set into its lead and trail bytes and
 * its Unicode high and low byte. A dense set computes these from the set's first code alone. A
 * sparse set, marked by First 0xFF, looks the character up instead, through a code-map table of
 * pointers to presence maps built into a small image.
 */
#include "fonts/CharCodes.h"

#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

// The set starts at base + First, or at base alone for a sparse set. CurOffset is position
// characters of 13 bytes past BlockStart, which the expected Position gives back.
CodeInput Input(int k, std::int32_t base, int first, int last, int position = 0) {
  CodeInput in;
  in.k = k;
  in.Set = {8, 0x1000, base, first, last};
  in.SetFirstCode = base + (first != 0xFF ? first : 0);
  in.CharSize = 13;
  in.BlockStart = 0x1000;
  in.CurOffset = 0x1000 + position * 13;
  return in;
}

// Position, lead byte, trail byte, Unicode high and low byte.
CharCodes Codes(std::int64_t position, std::int64_t lead, std::int64_t trail, std::int64_t high,
                std::int64_t low) {
  return CharCodes{
      .Position = position, .LeadByte = lead, .TrailByte = trail, .UnicodeHigh = high, .UnicodeLow = low};
}

TEST(ComputeCodesTest, LeadByteDependsOnTheSetsFirstCode) {
  struct Case {
    CodeInput in;
    CharCodes codes;
  };
  // In every row the lead byte is the code shifted right by seven plus the offset named in the row
  // comment, for example 0x4E00 >> 7 = 156, and 156 + 14 = 0xAA. The trail byte is the code's low
  // seven bits.
  const Case cases[] = {
      {Input(0x21, 0x0000, 0x20, 0x7E, 3), Codes(3, 0x95, 0x41, 0x00, 0x41)}, // up to 511: +149
      {Input(0x05, 0x0100, 0x00, 0x7F), Codes(0, 0x97, 0x05, 0x01, 0x05)},
      {Input(0x05, 0x0200, 0x00, 0x7F), Codes(0, 0, 0x05, 0x02, 0x05)},         // 512..767: none
      {Input(0x10, 0x0400, 0x00, 0x5F, 16), Codes(16, 0x9B, 0x10, 0x04, 0x10)}, // 768..1791: +147
      {Input(0x10, 0x0800, 0x00, 0x7F), Codes(0, 0, 0x10, 0x08, 0x10)},         // up to 19967: none
      {Input(0x00, 0x4E00, 0x00, 0x7F), Codes(0, 0xAA, 0x00, 0x4E, 0x00)},      // from 19968: +14
      {Input(0x7F, 0xFF80, 0x00, 0x7F), Codes(0, 525, 0x7F, 0xFF, 0xFF)},       // lead byte past 255
      {Input(0x00, 0x0000, 0x20, 0x7E, -1), Codes(-1, 0x95, 0x20, 0x00, 0x20)}, // before the block
  };
  for (const auto& c : cases) {
    // The position before the block, -1, still gets codes.
    EXPECT_EQ(ComputeCodes(c.in, nullptr), c.codes) << c.in.SetFirstCode << " " << c.in.k;
  }
}

TEST(ComputeCodesTest, SparseSetLooksTheCharacterUpInItsPresenceMap) {
  testing::FontImageBuilder builder(0x1000);
  // Code-map entries lie four bytes apart from CharMapOffset: entry 0 points to 0x200 and entry 1
  // to 0x300.
  builder.Pointer(0x100, 0x200).Pointer(0x104, 0x300);
  builder.Raw().Bytes(0x200, {0xFF, 0x00, 0x05, 0x01, 0x05, 0x02});
  builder.Raw().Bytes(0x300, std::vector<std::uint8_t>(128, 0xFF));
  const core::Image image = builder.Build();
  firmware::FontArea area;
  area.FlashBase = builder.FlashBase();
  area.CharMapOffset = 0x100;
  const RangeReader reader(image, area);

  // Last picks code-map entry 0 here. The lead byte is 0xE404 >> 7 = 456, plus 14, giving 470.
  EXPECT_EQ(ComputeCodes(Input(5, 0xE400, 0xFF, 0), &reader), Codes(0, 470, 0x04, 0xE4, 0x04));
  EXPECT_EQ(ComputeCodes(Input(1, 0x0400, 0xFF, 0), &reader), Codes(0, 0x9B, 0x03, 0x04, 0x03));
  // Map 1 holds only 0xFF bytes, so k 9 is not found in it.
  EXPECT_EQ(ComputeCodes(Input(9, 0x0400, 0xFF, 1), &reader).TrailByte, 0); // absent: 0
  EXPECT_EQ(ComputeCodes(Input(9, 0x0400, 0xFF, 7), &reader).TrailByte, 7); // no such map: Last
  area.CharMapOffset = 0;
  EXPECT_EQ(ComputeCodes(Input(5, 0x0400, 0xFF, 0), &reader).TrailByte, 0); // no code-map table: Last
}

} // namespace
} // namespace karvel::fonts
