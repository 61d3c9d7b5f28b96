/*
 * Checks a pixel raster's drawing and scaling by rendering it as rows of characters and comparing
 * them with hand-drawn grids. Writes that fall outside the raster are clipped, and reads outside
 * it give 0. Rectangles run from a start corner up to an end corner they stop short of, while
 * lines include both ends in either order. Nearest-neighbour stretching repeats or drops whole
 * pixels.
 */
#include "core/Raster.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace karvel::core {
namespace {

// Renders a raster as rows of characters: '.' for 0, '#' for anything else.
std::string Picture(const Raster& raster) {
  std::string text;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      text += raster.Pixel(x, y) == 0 ? '.' : '#';
    }
    text += '\n';
  }
  return text;
}

TEST(RasterTest, ClipsEveryWriteAndReadsOutsideAsZero) {
  Raster raster(4, 3);
  raster.SetPixel(-1, 0, 1);
  raster.SetPixel(4, 0, 1);
  raster.SetPixel(0, 3, 1);
  // The second corner is excluded, so this rectangle covers only (0, 0) and the next one only (3,
  // 2).
  raster.FillRect(-10, -10, 1, 1, 1);
  raster.FillRect(3, 2, 100, 100, 1);
  raster.FillRect(50, 50, 60, 60, 1);
  // Extreme ends on a row or column outside the raster must neither draw nor overflow.
  raster.HLine(INT_MIN, INT_MAX, 5, 1);
  raster.VLine(INT_MAX, INT_MIN, INT_MAX, 1);
  EXPECT_EQ(Picture(raster), "#...\n"
                             "....\n"
                             "...#\n");
  EXPECT_EQ(raster.Pixel(-1, 0), 0u);
  EXPECT_EQ(raster.Pixel(0, 99), 0u);

  Raster empty(-3, 5);
  EXPECT_EQ(empty.Width(), 0);
  empty.FillRect(0, 0, 5, 5, 1);
  // An empty source leaves the target untouched, so (0, 0) stays set.
  empty.StretchNearest(raster);
  EXPECT_EQ(raster.Pixel(0, 0), 1u);
}

TEST(RasterTest, DrawsLinesWithBothEndsAndFramesInsideTheRectangle) {
  Raster raster(5, 4);
  raster.HLine(3, 1, 0, 7);
  raster.VLine(0, 3, 1, 7);
  EXPECT_EQ(Picture(raster), ".###.\n"
                             "#....\n"
                             "#....\n"
                             "#....\n");
  raster.Fill(0);
  // The end corner (5, 4) is excluded, so the right and bottom edges land on column 4 and row 3.
  raster.FrameRect(1, 0, 5, 4, 9);
  EXPECT_EQ(Picture(raster), ".####\n"
                             ".#..#\n"
                             ".#..#\n"
                             ".####\n");
  EXPECT_EQ(raster.Pixel(4, 3), 9u);
}

TEST(RasterTest, StretchNearestRepeatsAndDropsWholePixels) {
  Raster source(2, 2);
  source.SetPixel(0, 0, 1);
  source.SetPixel(1, 1, 2);
  Raster doubled(4, 4);
  source.StretchNearest(doubled);
  EXPECT_EQ(Picture(doubled), "##..\n"
                              "##..\n"
                              "..##\n"
                              "..##\n");
  EXPECT_EQ(doubled.Pixel(3, 3), 2u);

  Raster wide(6, 1);
  for (int x = 0; x < 6; ++x) {
    wide.SetPixel(x, 0, static_cast<Color>(x + 1));
  }
  Raster halved(3, 1);
  wide.StretchNearest(halved);
  EXPECT_EQ(halved.Pixel(0, 0), 2u);
  EXPECT_EQ(halved.Pixel(1, 0), 4u);
  EXPECT_EQ(halved.Pixel(2, 0), 6u);
}

} // namespace
} // namespace karvel::core
