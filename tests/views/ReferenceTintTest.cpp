/*
 * Checks the tint a reference glyph casts on the editing canvas. Canvas row 0 is the width row, so
 * reference row r lies on canvas row r + 1. A cell is tinted only where the reference has ink, the
 * working glyph has none, and the column lies within the glyph's width.
 */
#include "views/ReferenceTint.h"

#include "views/CanvasDrawing.h"
#include "views/CanvasGeometry.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

// A 16 x 2 reference over an 8 x 12 glyph: ink at (0, 0), (9, 0) beyond the glyph's width,
// and (1, 1), where the glyph has ink of its own.
struct Fixture {
  core::EditorState state;
  // Rows are two bytes: 0x80 0x40 sets columns 0 and 9 of row 0, and 0x40 sets column 1 of row 1.
  fonts::ReferenceGlyph reference{0x41, 16, 2, {0, {0x80, 0x40, 0x40, 0x00}}};
  // Places the glyph's own ink at canvas (1, 2), where the reference's (1, 1) falls.
  Fixture() { state.WorkingGlyph[1][2] = 1; }
};

TEST(ReferenceTintTest, TintsPaperCellsUnderTheReferenceInkOnly) {
  Fixture f;
  EXPECT_TRUE(TintsCell(f.state, f.reference, 0, 1));
  EXPECT_FALSE(TintsCell(f.state, f.reference, 1, 2)) << "the glyph's own ink stays";
  EXPECT_FALSE(TintsCell(f.state, f.reference, 9, 1)) << "past the glyph's width";
  EXPECT_FALSE(TintsCell(f.state, f.reference, 0, 0)) << "the width row";
  EXPECT_FALSE(TintsCell(f.state, f.reference, 0, 3)) << "past the reference's rows";
  EXPECT_FALSE(TintsCell(f.state, f.reference, -1, 1));

  const CanvasLook look;
  core::Raster canvas(kCanvasWidth, kCanvasHeight);
  DrawCanvasGrid(canvas, f.state, look);
  DrawCharCells(canvas, f.state, look);
  const core::Raster drawn = canvas;
  DrawReferenceTint(canvas, f.state, f.reference);
  const int s = views::CanvasCellSize(f.state);
  EXPECT_EQ(canvas.Pixel(s / 2, s + s / 2), kReferenceTint);
  EXPECT_EQ(canvas.Pixel(s + s / 2, 2 * s + s / 2), look.Ink);
  int changed = 0;
  for (std::size_t i = 0; i < drawn.Pixels().size(); ++i) {
    changed += drawn.Pixels()[i] != canvas.Pixels()[i] ? 1 : 0;
  }
  // Only cell (0, 1) is tinted, and its grid lines stay as drawn.
  EXPECT_EQ(changed, (s - 3) * (s - 3)) << "one cell, inside its grid lines";
}

} // namespace
} // namespace karvel::views
