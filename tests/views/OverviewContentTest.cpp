/*
 * Checks how overview content is read from a discovered font area. Passing set 0 lists every set
 * of a font under a heading. A set row gives that set alone with an empty heading. An unknown set
 * or font gives empty content. Sparse sets list only the codes their presence map holds.
 */
#include "views/OverviewContent.h"

#include "firmware/FontDiscovery.h"
#include "fonts/CharSetNames.h"
#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

// Collects the glyph codes of a section in their listed order.
std::vector<std::int32_t> Codes(const OverviewSection& section) {
  std::vector<std::int32_t> codes;
  for (const fonts::GlyphRef& glyph : section.Glyphs) {
    codes.push_back(glyph.Code);
  }
  return codes;
}

TEST(OverviewContentTest, OneSetOrEverySetUnderHeadingsWithOnlyThePresentCodesOfASparseSet) {
  // The sparse set holds 0x401 at glyph position 1 and 0x410 at position 0.
  std::vector<std::uint8_t> presence(128, 0xFF);
  // Each presence entry is the glyph position of its code, and 0xFF marks a code as absent.
  presence[0x01] = 1;
  presence[0x10] = 0;
  testing::LayoutOptions options;
  options.PresenceMaps = {presence};
  testing::FontImageBuilder builder(0x400000);
  const testing::FontLayout placed =
      builder.Layout(0x3F8000, {{14, {{0x00, 0x20, 0x7E, 2}, {0x400, 0xFF, 0, 2}}}}, options);
  const core::Image image = builder.Build();
  firmware::FontArea area;
  ASSERT_EQ(firmware::DiscoverFontArea(image, "x55", 0, area), firmware::DiscoveryOutcome::FontsFound);

  const OverviewContent all = ReadOverviewContent(image, area, 1, 0);
  ASSERT_EQ(all.Sections.size(), 2u);
  EXPECT_EQ(all.SetRows, (std::vector<int>{1, 2}));
  EXPECT_EQ(all.Sections[0].Heading, fonts::CharSetName(0) + " (0000)");
  EXPECT_EQ(all.Sections[1].Heading, fonts::CharSetName(0x400) + " (0400)");
  EXPECT_EQ(Codes(all.Sections[0]).size(), 95u);
  EXPECT_EQ(all.Sections[0].Width, 16);
  EXPECT_EQ(all.Sections[1].Width, 16);
  EXPECT_EQ(all.Sections[1].Height, 14);
  EXPECT_EQ(Codes(all.Sections[1]), (std::vector<std::int32_t>{0x401, 0x410}));
  // Glyphs are listed in code order, but each offset follows the presence position, so 0x410
  // points at the set's first record.
  EXPECT_EQ(all.Sections[1].Glyphs[1].Offset, placed.GlyphOffset[0][1]) << "0x410 is the set's first glyph";

  const OverviewContent sparse = ReadOverviewContent(image, area, 1, 2);
  ASSERT_EQ(sparse.Sections.size(), 1u);
  EXPECT_EQ(sparse.Sections[0].Heading, "");
  // Reading the set alone gives the same glyphs as its section among all sets, with no heading.
  EXPECT_EQ(sparse.Sections[0], (OverviewSection{"", 16, 14, all.Sections[1].Glyphs}));
  EXPECT_EQ(ReadOverviewContent(image, area, 1, 3), OverviewContent{});
  EXPECT_EQ(ReadOverviewContent(image, area, 2, 0), OverviewContent{});
}

} // namespace
} // namespace karvel::views
