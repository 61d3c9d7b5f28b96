#include "views/OverviewPainting.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::views {
namespace {

// One 8 x 2 glyph at zoom 1: a 14 x 12 cell with the glyph at (3, 3). Its record at offset 0
// has the width byte 3, a pixel at the left of row 0 and one at the right of row 1; a second
// record at 3 runs past the end of the 5-byte image.
struct Fixture {
  core::Image image{std::vector<std::uint8_t>{3, 0x80, 0x01, 0, 0}};
  OverviewLayout layout;
  Fixture() {
    std::vector<OverviewSection> sections;
    sections.push_back({"", 8, 2, {{0x41, 0}, {0x42, 3}}});
    layout = OverviewLayout(std::move(sections), {.Zoom = 1, .LabelWidth = 8, .LabelHeight = 4}, 14);
  }
};

TEST(OverviewPaintingTest, GlyphPixelsAndPaperPastTheWidthByte) {
  Fixture f;
  core::Raster screen(14, 24);
  PaintOverview(screen, f.layout, 0, f.image, {});
  EXPECT_EQ(screen.Pixel(3, 3), kOverviewInk);
  EXPECT_EQ(screen.Pixel(4, 3), kOverviewPaper);
  EXPECT_EQ(screen.Pixel(6, 3), kOverviewPastWidth) << "column 3 lies past the width byte";
  EXPECT_EQ(screen.Pixel(10, 4), kOverviewInk);
  EXPECT_EQ(screen.Pixel(0, 0), kOverviewBackground);
  // The second record's width byte is 0 (all columns in the width) and its rows lie past the
  // image's end: paper, read safely.
  EXPECT_EQ(screen.Pixel(3, 15), kOverviewPaper);
  EXPECT_EQ(screen.Pixel(10, 16), kOverviewPaper);
}

TEST(OverviewPaintingTest, MarksOfSelectionCurrentAndChange) {
  Fixture f;
  core::Raster screen(14, 24);
  OverviewMarks marks;
  marks.Selected = {true};
  marks.Changed = {false, true};
  marks.Current = 0;
  PaintOverview(screen, f.layout, 0, f.image, marks);
  EXPECT_EQ(screen.Pixel(0, 0), kOverviewCurrent);
  EXPECT_EQ(screen.Pixel(13, 11), kOverviewCurrent);
  EXPECT_EQ(screen.Pixel(2, 9), kOverviewSelected);
  EXPECT_EQ(screen.Pixel(0, 12), kOverviewChanged);
  EXPECT_EQ(screen.Pixel(2, 14), kOverviewChanged);
  EXPECT_EQ(screen.Pixel(13, 23), kOverviewBackground);
}

TEST(OverviewPaintingTest, ScrolledViewPaintsTheCellsInView) {
  Fixture f;
  core::Raster screen(14, 8);
  PaintOverview(screen, f.layout, 12, f.image, {});
  EXPECT_EQ(screen.Pixel(3, 3), kOverviewPaper) << "the second glyph is at the top now";
  // One cell repainted alone leaves the rest of the screen as it was.
  core::Raster tall(14, 20, 0x123456);
  OverviewMarks marks;
  marks.Current = 0;
  PaintOverviewCell(tall, f.layout, 3, f.image, marks, 0);
  EXPECT_EQ(tall.Pixel(3, 0), kOverviewInk) << "the glyph's first row, 3 below the cell's top";
  EXPECT_EQ(tall.Pixel(0, 5), kOverviewCurrent);
  EXPECT_EQ(tall.Pixel(7, 15), 0x123456u);
}

} // namespace
} // namespace karvel::views
