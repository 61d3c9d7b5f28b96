#include "views/MapDrawing.h"
#include "views/MapGeometry.h"
#include "views/WindowColors.h"

#include "core/Navigation.h"
#include "core/SessionReset.h"

#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

using namespace karvel::core;

EditorState StateWith(Document& doc, const testing::ImageBuilder& image) {
  EditorState state;
  ReplaceImage(state, doc, image.Build());
  // The block of a fresh image covers all of it; keep it out of the way so that the plain
  // inside shade shows.
  state.BlockStart = state.BlockEnd = 1 << 30;
  state.Options.Zoomx2 = false;
  return state;
}

// Map pixel of thumbnail pixel (x, y) in cell (column, row) at 1:1.
Color MapPixel(const Raster& map, int column, int row, int x, int y) {
  return map.Pixel(33 * column + 1 + x, 34 * row + 1 + y);
}

TEST(MapThumbnailTest, RowsAreShadedByWhereTheirBytesLie) {
  // 8 x 12 in a 300-byte image: character 0 inside, 1 in the block, 23 straddles the end,
  // 24 onwards lie past it.
  testing::ImageBuilder image(300);
  image.Bytes(0, {0x80, 0x40}).Bytes(13, {0x00, 0x80});
  Document doc;
  EditorState state = StateWith(doc, image);
  state.BlockStart = 13;
  state.BlockEnd = 25;
  const Raster map = RenderMap(state, doc.Content());

  EXPECT_EQ(MapPixel(map, 0, 0, 0, 0), kBlack);       // width byte bit 7
  EXPECT_EQ(MapPixel(map, 0, 0, 1, 0), kThumbInside); // width byte bit 6
  EXPECT_EQ(MapPixel(map, 0, 0, 1, 1), kBlack);       // row 1 = byte 1
  EXPECT_EQ(MapPixel(map, 0, 0, 0, 12), kThumbInside);
  EXPECT_EQ(MapPixel(map, 0, 0, 8, 1), kMapBackground); // right of an 8-pixel glyph

  EXPECT_EQ(MapPixel(map, 0, 1, 1, 0), kThumbInBlock);
  EXPECT_EQ(MapPixel(map, 0, 1, 0, 1), kBlack);
  EXPECT_EQ(MapPixel(map, 0, 1, 1, 12), kThumbInBlock);

  // Character 23 at 299: its width byte is the last byte, every glyph row is past the end.
  EXPECT_EQ(MapPixel(map, 2, 7, 0, 0), kThumbInside);
  EXPECT_EQ(MapPixel(map, 2, 7, 0, 1), kThumbPastEnd);
  EXPECT_EQ(MapPixel(map, 3, 0, 0, 0), kThumbPastEnd);
  EXPECT_EQ(MapPixel(map, 3, 7, 7, 12), kThumbPastEnd);
}

TEST(MapThumbnailTest, ARowIsPastTheEndExactlyWhenItsBytesAre) {
  // Character at 0 in a 10-byte image: row r reads byte r, so row 9 reads the last byte.
  testing::ImageBuilder image(10, 0xFF);
  Document doc;
  EditorState state = StateWith(doc, image);
  state.Options.Test = true; // width byte 255: nothing is beyond the width
  Raster thumb = ComposeThumb(state, doc.Content(), 0);
  EXPECT_EQ(thumb.Pixel(0, 9), kBlack);
  EXPECT_EQ(thumb.Pixel(0, 10), kThumbPastEnd);
  EXPECT_EQ(thumb.Pixel(0, 12), kThumbPastEnd);

  // A 16-pixel row is past the end as soon as its second byte is.
  state.CharWidth = 16;
  thumb = ComposeThumb(state, doc.Content(), 0);
  EXPECT_EQ(thumb.Pixel(0, 4), kBlack);        // bytes 7, 8
  EXPECT_EQ(thumb.Pixel(0, 5), kBlack);        // bytes 9, 10: the first is still read
  EXPECT_EQ(thumb.Pixel(8, 5), kThumbPastEnd); // ...the second is not
  EXPECT_EQ(thumb.Pixel(0, 6), kThumbPastEnd);
}

TEST(MapThumbnailTest, TestMarksColumnsBeyondTheTrueWidth) {
  // Width byte 5; row 1 has pixels in columns 0 and 6.
  testing::ImageBuilder image(2112);
  image.Bytes(0, {5, 0x82});
  Document doc;
  EditorState state = StateWith(doc, image);
  state.Options.Test = true;
  Raster thumb = ComposeThumb(state, doc.Content(), 0);
  EXPECT_EQ(thumb.Pixel(0, 1), kBlack);
  EXPECT_EQ(thumb.Pixel(4, 1), kThumbInside);
  EXPECT_EQ(thumb.Pixel(5, 1), kThumbBeyondWidth);
  EXPECT_EQ(thumb.Pixel(6, 1), kBlack); // a set pixel beyond the width still shows
  EXPECT_EQ(thumb.Pixel(7, 12), kThumbBeyondWidth);
  EXPECT_EQ(thumb.Pixel(5, 0), kBlack); // the width byte row is never marked

  state.Flags.TrueCharImage = true;
  thumb = ComposeThumb(state, doc.Content(), 0);
  EXPECT_EQ(thumb.Pixel(6, 1), kThumbBeyondWidth);

  state.Options.Test = false;
  thumb = ComposeThumb(state, doc.Content(), 0);
  EXPECT_EQ(thumb.Pixel(6, 1), kThumbInside);
  EXPECT_EQ(thumb.Pixel(0, 1), kBlack);
}

TEST(MapThumbnailTest, HideWidthBytesClearsRowZero) {
  testing::ImageBuilder image(2112);
  image.Bytes(0, {0xFF, 0xFF});
  Document doc;
  EditorState state = StateWith(doc, image);
  state.Flags.HideWidthBytes = true;
  const Raster thumb = ComposeThumb(state, doc.Content(), 0);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(thumb.Pixel(x, 0), kThumbInside) << x;
  }
  EXPECT_EQ(thumb.Pixel(0, 1), kBlack);
}

TEST(MapThumbnailTest, ZoomDoublesSmallCharactersAndLargeOnesShowTheirCornerAtFullSize) {
  testing::ImageBuilder image(4000);
  image.Bytes(0, {0x80, 0x00, 0x00, 0x80}); // 16 wide: width byte, row 1 = 00 00, row 2 = 80 ..
  Document doc;
  EditorState state = StateWith(doc, image);
  state.CharWidth = 16;
  state.Options.Zoomx2 = true;
  Raster map = RenderMap(state, doc.Content());
  // Width-byte pixel (0, 0) covers map pixels 1..2; row 2 of column 0 starts at y 1 + 4.
  EXPECT_EQ(map.Pixel(1, 1), kBlack);
  EXPECT_EQ(map.Pixel(2, 2), kBlack);
  EXPECT_EQ(map.Pixel(3, 1), kThumbInside);
  EXPECT_EQ(map.Pixel(1, 5), kBlack);
  EXPECT_EQ(map.Pixel(2, 6), kBlack);
  EXPECT_EQ(map.Pixel(32, 26), kThumbInside);   // column 15 of glyph row 12, the last
  EXPECT_EQ(map.Pixel(32, 27), kMapBackground); // below the glyph
  EXPECT_EQ(map.Pixel(32, 33), kMapBackground);

  state.Options.Zoomx2 = false;
  map = RenderMap(state, doc.Content());
  EXPECT_EQ(map.Pixel(2, 1), kThumbInside);
  EXPECT_EQ(map.Pixel(1, 3), kBlack);
  EXPECT_EQ(map.Pixel(17, 1), kMapBackground);

  // Taller than 16: the top-left 32 x 32 at 1:1 whatever "Zoom x2" says.
  state.Options.Zoomx2 = true;
  state.CharHeight = 20;
  map = RenderMap(state, doc.Content());
  EXPECT_EQ(map.Pixel(2, 1), kThumbInside);
  EXPECT_EQ(map.Pixel(16, 20), kThumbInside); // column 15, glyph row 19
  EXPECT_EQ(map.Pixel(17, 1), kMapBackground);
  EXPECT_EQ(map.Pixel(1, 22), kMapBackground); // below glyph row 20
}

TEST(MapThumbnailTest, GridIsGreyAndTheCurrentCellIsFramedInRedOverIt) {
  Document doc;
  EditorState state = StateWith(doc, testing::ImageBuilder(2112));
  state.CurOffset = static_cast<std::int32_t>(ThumbOffset(state, 1, 2));
  const Raster map = RenderMap(state, doc.Content());
  EXPECT_EQ(map.Pixel(0, 0), kMapGrid);
  EXPECT_EQ(map.Pixel(132, 271), kMapGrid);
  EXPECT_EQ(map.Pixel(131, 272), kMapGrid);
  EXPECT_EQ(map.Pixel(132, 272), kMapBackground); // each line leaves out its end point
  EXPECT_EQ(map.Pixel(99, 150), kMapGrid);
  for (auto [x, y] : {std::pair{33, 68}, std::pair{66, 68}, std::pair{33, 102}, std::pair{66, 102},
                      std::pair{50, 68}, std::pair{50, 102}}) {
    EXPECT_EQ(map.Pixel(x, y), kMapHighlight) << x << "," << y;
  }
  EXPECT_EQ(map.Pixel(67, 68), kMapGrid);
  EXPECT_EQ(map.Pixel(33, 103), kMapGrid);
  // The row under each thumbnail stays background.
  EXPECT_EQ(map.Pixel(5, 33), kMapBackground);
}

// An input the fuzz target found a fault with, kept as a plain case.
// Formats the window never sets but the fields can hold (a database record's raw format):
// the thumbnail marks the columns beyond the width byte only within the row's bytes.
TEST(MapThumbnailTest, ThumbnailsOfWidthsThatAreNoMultipleOfEight) {
  struct Case {
    std::uint8_t width;
    std::uint8_t height;
  };
  for (const Case c : {Case{12, 16}, Case{127, 26}, Case{4, 2}, Case{60, 48}}) {
    testing::ImageBuilder image(300, 0x0F);
    image.Bytes(0, {0}); // width byte 0: every column is beyond it
    Document doc;
    EditorState state;
    ReplaceImage(state, doc, image.Build());
    state.CharWidth = c.width;
    state.CharHeight = c.height;
    state.Flags.TrueCharImage = true;
    state.Options.Test = true;
    const Raster thumb = ComposeThumb(state, doc.Content(), 0);
    if (c.width >= 8) {
      EXPECT_EQ(thumb.Pixel(0, 1), kThumbBeyondWidth) << int{c.width};
    }
    EXPECT_EQ(RenderMap(state, doc.Content()).Width(), kMapWidth);
  }
}

} // namespace
} // namespace karvel::views
