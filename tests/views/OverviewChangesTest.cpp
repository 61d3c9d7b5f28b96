/*
 * Checks how byte changes are mapped onto overview cells. Each cell owns its glyph record's byte
 * range; change notices pick out the cells they touch; comparing against the opened image marks
 * the glyphs that differ.
 */
#include "views/OverviewChanges.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::views {
namespace {

// Four 8 x 4 glyphs (5-byte records) at offsets 0, 5, 10 and 15 of a 20-byte image.
OverviewLayout FourGlyphs() {
  std::vector<OverviewSection> sections;
  // An 8 x 4 glyph takes 4 * 8 / 8 + 1 = 5 bytes per record.
  sections.push_back({"", 8, 4, {{0x30, 0}, {0x31, 5}, {0x32, 10}, {0x33, 15}}});
  return OverviewLayout(std::move(sections), {}, 400);
}

TEST(OverviewChangesTest, ChangeNoticesReachTheCellsOfTheirBytes) {
  const OverviewLayout layout = FourGlyphs();
  EXPECT_EQ(CellRecord(layout, 2), (core::ByteRange{10, 5}));
  const std::vector<core::ByteRange> ranges = {{4, 2}, {14, 1}};
  // Bytes 4..5 reach cells 0 and 1, and byte 14 is the last byte of cell 2 (10..14).
  EXPECT_EQ(CellsTouching(layout, ranges), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(CellsTouching(layout, std::vector<core::ByteRange>{}), std::vector<int>{});
}

TEST(OverviewChangesTest, GlyphsChangedSinceOpeningAreMarkedAndKeptUpToDate) {
  const OverviewLayout layout = FourGlyphs();
  core::Image image(20);
  files::OpenedImage opened;
  // Before Opened has recorded the image there is nothing to compare against, so no cell is
  // marked.
  EXPECT_EQ(CellsChangedSinceOpened(layout, image, opened), std::vector<bool>(4, false));
  opened.Opened(image);
  image.WriteByte(7, 1);
  image.WriteByte(19, 1);
  std::vector<bool> changed = CellsChangedSinceOpened(layout, image, opened);
  EXPECT_EQ(changed, (std::vector<bool>{false, true, false, true}));

  image.WriteByte(7, 0); // put back: the mark goes
  image.WriteByte(0, 9);
  const std::vector<int> cells = CellsTouching(layout, std::vector<core::ByteRange>{{0, 1}, {7, 1}});
  // Only the listed cells are rechecked, so cell 3 keeps its mark.
  RefreshChangedMarks(changed, layout, image, opened, cells);
  EXPECT_EQ(changed, (std::vector<bool>{true, false, false, true}));
}

} // namespace
} // namespace karvel::views
