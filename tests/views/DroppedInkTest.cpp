#include "views/DroppedInk.h"

#include "core/GlyphCodec.h"
#include "views/CanvasDrawing.h"
#include "views/CanvasGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::views {
namespace {

// An 8 x 12 record at offset 13 stored with the width byte 3: row 1 has ink in columns 0..3,
// row 2 in column 7. Read with "True Char Image", columns 3..7 are cleared.
struct Fixture {
  core::EditorState state;
  core::Image image;
  Fixture() : image(Bytes()) {
    state.CurOffset = 13;
    state.Flags.TrueCharImage = true;
    core::ReadWorkingGlyph(state, image);
  }
  static std::vector<std::uint8_t> Bytes() {
    std::vector<std::uint8_t> bytes(2112, 0xFF); // ink all around the record
    std::fill(bytes.begin() + 13, bytes.begin() + 26, std::uint8_t{0});
    bytes[13] = 3;
    bytes[14] = 0xF0;
    bytes[15] = 0x01;
    return bytes;
  }
};

TEST(DroppedInkTest, CellsAtAndBeyondTheStoredWidthWhoseInkTheWorkingGlyphDropped) {
  Fixture f;
  EXPECT_TRUE(DropsInk(f.state, f.image, 3, 1));
  EXPECT_TRUE(DropsInk(f.state, f.image, 7, 2));
  EXPECT_FALSE(DropsInk(f.state, f.image, 2, 1)) << "inside the width: kept";
  EXPECT_FALSE(DropsInk(f.state, f.image, 4, 1)) << "stored paper";
  EXPECT_FALSE(DropsInk(f.state, f.image, 3, 0)) << "the width row";
  EXPECT_FALSE(DropsInk(f.state, f.image, 8, 1)) << "beyond the format";
  EXPECT_FALSE(DropsInk(f.state, f.image, 3, 13)) << "beyond the format";
  EXPECT_EQ(DroppedInkCount(f.state, f.image), 2);

  // Ink drawn there again is the working glyph's: nothing is lost.
  f.state.WorkingGlyph[3][1] = 1;
  EXPECT_EQ(DroppedInkCount(f.state, f.image), 1);
  // Without "True Char Image" reading drops nothing.
  f.state.Flags.TrueCharImage = false;
  EXPECT_EQ(DroppedInkCount(f.state, f.image), 0);
}

TEST(DroppedInkTest, TheHatchLinesTheDroppedCellsOnly) {
  Fixture f;
  const CanvasLook look;
  core::Raster canvas(kCanvasWidth, kCanvasHeight);
  DrawCanvas(canvas, f.state, look, f.image);
  const core::Raster drawn = canvas;
  DrawDroppedInk(canvas, f.state, f.image);
  const int s = CanvasCellSize(f.state);
  int hatch = 0;
  int paper = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const bool dropped = (x / s == 3 && y / s == 1) || (x / s == 7 && y / s == 2);
      if (canvas.Pixel(x, y) != drawn.Pixel(x, y)) {
        EXPECT_TRUE(dropped) << x << "," << y;
        EXPECT_EQ(canvas.Pixel(x, y), kDroppedInkHatch);
        ++hatch;
      } else if (dropped && canvas.Pixel(x, y) == look.Paper) {
        ++paper;
      }
    }
  }
  // Lines, not a fill: the cell's paper shows between them.
  EXPECT_GT(hatch, 2 * s);
  EXPECT_GT(paper, hatch);

  f.state.Flags.TrueCharImage = false;
  core::Raster plain = drawn;
  DrawDroppedInk(plain, f.state, f.image);
  EXPECT_EQ(plain.Pixels(), drawn.Pixels());
}

} // namespace
} // namespace karvel::views
