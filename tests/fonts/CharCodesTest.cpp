#include "fonts/CharCodes.h"

#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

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

TEST(ComputeCodesTest, LeadByteDependsOnTheSetsFirstCode) {
  struct Case {
    CodeInput in;
    CodeLabels labels;
  };
  const Case cases[] = {
      {Input(0x21, 0x0000, 0x20, 0x7E, 3), {"00 41", "95", "41", "3  (03)"}}, // up to 511: +149
      {Input(0x05, 0x0100, 0x00, 0x7F), {"01 05", "97", "05", "0  (00)"}},
      {Input(0x05, 0x0200, 0x00, 0x7F), {"02 05", "??", "05", "0  (00)"}},      // 512..767: none
      {Input(0x10, 0x0400, 0x00, 0x5F, 16), {"04 10", "9B", "10", "16  (10)"}}, // 768..1791: +147
      {Input(0x10, 0x0800, 0x00, 0x7F), {"08 10", "??", "10", "0  (00)"}},      // up to 19967: none
      {Input(0x00, 0x4E00, 0x00, 0x7F), {"4E 00", "AA", "00", "0  (00)"}},      // from 19968: +14
      {Input(0x7F, 0xFF80, 0x00, 0x7F), {"FF FF", "??", "7F", "0  (00)"}},      // lead byte past 255
      {Input(0x00, 0x0000, 0x20, 0x7E, -1), {"00 20", "95", "20", "       "}},  // before the block
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeCodes(c.in, nullptr), c.labels) << c.in.SetFirstCode << " " << c.in.k;
  }
}

TEST(ComputeCodesTest, SparseSetLooksTheCharacterUpInItsPresenceMap) {
  testing::FontImageBuilder builder(0x1000);
  builder.Pointer(0x100, 0x200).Pointer(0x104, 0x300);
  builder.Raw().Bytes(0x200, {0xFF, 0x00, 0x05, 0x01, 0x05, 0x02});
  builder.Raw().Bytes(0x300, std::vector<std::uint8_t>(128, 0xFF));
  const core::Image image = builder.Build();
  firmware::FontArea area;
  area.FlashBase = builder.FlashBase();
  area.CharMapOffset = 0x100;
  const RangeReader reader(image, area);

  EXPECT_EQ(ComputeCodes(Input(5, 0xE400, 0xFF, 0), &reader), (CodeLabels{"E4 04", "??", "04", "0  (00)"}));
  EXPECT_EQ(ComputeCodes(Input(1, 0x0400, 0xFF, 0), &reader), (CodeLabels{"04 03", "9B", "03", "0  (00)"}));
  EXPECT_EQ(ComputeCodes(Input(9, 0x0400, 0xFF, 1), &reader).lgchar2, "00"); // absent: 0
  EXPECT_EQ(ComputeCodes(Input(9, 0x0400, 0xFF, 7), &reader).lgchar2, "07"); // no such map: Last
  area.CharMapOffset = 0;
  EXPECT_EQ(ComputeCodes(Input(5, 0x0400, 0xFF, 0), &reader).lgchar2, "00"); // no code-map table: Last
}

TEST(ClearCodesTest, BlankTexts) {
  const CodeLabels blank = ClearCodes();
  EXPECT_EQ(blank.Ucodechar, "     ");
  EXPECT_EQ(blank.lgchar1, "  ");
  EXPECT_EQ(blank.lgchar2, "  ");
  EXPECT_EQ(blank.CharNO, "  ");
}

} // namespace
} // namespace karvel::fonts
