/*
 * Draws glyph records as a grid sheet and reads an edited sheet back. CellGrid maps a cell and a
 * block inside it to sheet pixels, and PaintCell fills one cell's blocks. DrawGlyphSheet,
 * DrawGlyphCell and MarkSheetBaseline are built on those two. ReadGlyphSheet reverses the drawing:
 * it derives the scale from the sheet's width and checks the whole size. It then averages each
 * block's colour to decide the strip length and every ink bit. The PNG functions join these with
 * the codec and the set's glyphs read from the image.
 */
#include "files/GlyphSheet.h"

#include "files/FilesMessages.h"
#include "files/PngCodec.h"
#include "files/SetGlyphEdits.h"

#include <algorithm>
#include <cstdint>

namespace karvel::files {
namespace {

constexpr core::Color kSeparator = RgbColor(128, 128, 128);
constexpr core::Color kStripOn = RgbColor(255, 0, 0);
constexpr core::Color kStripOff = RgbColor(224, 224, 224);
constexpr core::Color kInk = RgbColor(0, 0, 0);
constexpr core::Color kPaper = RgbColor(255, 255, 255);
constexpr core::Color kBaseline = RgbColor(64, 128, 255);

// Ceiling division: 17 glyphs need 2 rows of 16.
int SheetRows(int count) {
  return (count + kSheetColumns - 1) / kSheetColumns;
}

// Cell geometry of one sheet: where cell i's block (x, y) starts, a block being one scaled
// pixel; block row 0 is the width strip.
struct CellGrid {
  int Width;
  int Height;
  int Scale;
  // Each cell column is Width blocks plus a 1-pixel separator, and the leading 1 is the left
  // frame; with Width 8 and Scale 4, cell 17, block 2 starts at 1 + 1 * 33 + 8 = 42.
  int Left(int cell, int x) const { return 1 + (cell % kSheetColumns) * (Width * Scale + 1) + x * Scale; }
  // Each cell row is Height + 1 blocks tall, to include the strip; with Height 12 and Scale 4,
  // cell 17, block row 0 starts at 1 + 1 * 53 = 54.
  int Top(int cell, int y) const {
    return 1 + (cell / kSheetColumns) * ((Height + 1) * Scale + 1) + y * Scale;
  }
};

struct BlockAverage {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  // Luminance of the stored values, as paint programs weigh them.
  bool Ink() const { return 299 * Red + 587 * Green + 114 * Blue < 128 * 1000; }
  // True only when red exceeds both green and blue by at least 96: the strip's red passes, while
  // light grey, black and white do not.
  bool StripRed() const { return Red - Green >= 96 && Red - Blue >= 96; }
};

BlockAverage Average(const core::Raster& sheet, int left, int top, int scale) {
  std::int64_t r = 0;
  std::int64_t g = 0;
  std::int64_t b = 0;
  for (int y = top; y < top + scale; ++y) {
    for (int x = left; x < left + scale; ++x) {
      const core::Color c = sheet.Pixel(x, y);
      r += Red(c);
      g += Green(c);
      b += Blue(c);
    }
  }
  // The average is the block's integer mean, truncated.
  const std::int64_t n = std::int64_t{scale} * scale;
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

void SetBit(fonts::GlyphRecord& glyph, int bytesPerRow, int x, int y, bool on) {
  const std::size_t at = static_cast<std::size_t>(y * bytesPerRow + x / 8);
  const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
  glyph.Rows[at] = static_cast<std::uint8_t>(on ? glyph.Rows[at] | bit : glyph.Rows[at] & ~bit);
}

// Fills the blocks of cell with the glyph's strip and pixels, or white without a glyph.
void PaintCell(core::Raster& sheet, const CellGrid& grid, int cell, const fonts::GlyphRecord* glyph) {
  const int bytesPerRow = grid.Width / 8;
  // y runs to Height inclusive: block row 0 is the strip, and rows 1..Height show glyph rows
  // 0..Height-1.
  for (int y = 0; y <= grid.Height; ++y) {
    for (int x = 0; x < grid.Width; ++x) {
      core::Color color = kPaper;
      if (glyph != nullptr) {
        if (y == 0) {
          // The strip shows the width byte as leading red blocks, cut at the cell width.
          color = x < glyph->WidthByte ? kStripOn : kStripOff;
        } else if (glyph->Pixel(bytesPerRow, x, y - 1)) {
          color = kInk;
        }
      }
      const int left = grid.Left(cell, x);
      const int top = grid.Top(cell, y);
      sheet.FillRect(left, top, left + grid.Scale, top + grid.Scale, color);
    }
  }
}

} // namespace

SheetSize GlyphSheetSize(int width, int height, int count, int scale) {
  return {1 + kSheetColumns * (width * scale + 1), 1 + SheetRows(count) * ((height + 1) * scale + 1)};
}

core::Raster DrawGlyphSheet(std::span<const fonts::GlyphRecord> glyphs, int width, int height, int scale) {
  scale = std::clamp(scale, kMinSheetScale, kMaxSheetScale);
  const int count = static_cast<int>(glyphs.size());
  const SheetSize size = GlyphSheetSize(width, height, count, scale);
  core::Raster sheet(size.Width, size.Height, kSeparator);
  const CellGrid grid{width, height, scale};
  // Every cell of the last row is painted, so cells past the glyphs are white rather than grey.
  for (int cell = 0; cell < SheetRows(count) * kSheetColumns; ++cell) {
    PaintCell(sheet, grid, cell, cell < count ? &glyphs[static_cast<std::size_t>(cell)] : nullptr);
  }
  return sheet;
}

core::Raster DrawGlyphCell(const fonts::GlyphRecord& glyph, int width, int height, int scale) {
  scale = std::clamp(scale, kMinSheetScale, kMaxSheetScale);
  const CellGrid grid{width, height, scale};
  // One frame pixel lies on each side, around the strip row plus the glyph rows.
  core::Raster cell(width * scale + 2, (height + 1) * scale + 2, kSeparator);
  PaintCell(cell, grid, 0, &glyph);
  return cell;
}

core::Result<std::vector<fonts::GlyphRecord>> ReadGlyphSheet(const core::Raster& sheet,
                                                             std::span<const fonts::GlyphRecord> current,
                                                             int width, int height) {
  const int count = static_cast<int>(current.size());
  const SheetSize unit = GlyphSheetSize(width, height, count, 1);
  // The width grows by 16 * width for each step of the scale, the height by rows * (height + 1).
  const int extraWidth = sheet.Width() - unit.Width;
  // The extra width must be a non-negative multiple of 16 * width. For example, width 8 with a
  // 529-pixel sheet gives 529 - 145 = 384 = 3 * 128, so scale 4. Any other width yields -1, scale
  // 0, which the next test refuses.
  const int scale =
      1 + (extraWidth >= 0 && extraWidth % (kSheetColumns * width) == 0 ? extraWidth / (kSheetColumns * width)
                                                                        : -1);
  // The height is compared too, so a sheet with the right width but a different number of cell
  // rows is refused.
  if (scale < 1 || GlyphSheetSize(width, height, count, scale) != SheetSize{sheet.Width(), sheet.Height()}) {
    return core::Problem(
        core::Message(messages::SheetOfNoScale, {sheet.Width(), sheet.Height(), unit.Width, unit.Height}));
  }
  const CellGrid grid{width, height, scale};
  const int bytesPerRow = width / 8;
  std::vector<fonts::GlyphRecord> glyphs;
  glyphs.reserve(current.size());
  for (int cell = 0; cell < count; ++cell) {
    // Starting from the current record keeps its other fields, and resizing Rows gives SetBit
    // every byte of the cell.
    fonts::GlyphRecord glyph = current[static_cast<std::size_t>(cell)];
    glyph.Rows.resize(static_cast<std::size_t>(height * bytesPerRow), 0);
    int red = 0;
    // The width is the run of leading red blocks, so a red block after a non-red one is not
    // counted.
    while (red < width && Average(sheet, grid.Left(cell, red), grid.Top(cell, 0), scale).StripRed()) {
      ++red;
    }
    // An 8-wide cell with width byte 10 draws 8 red blocks, reads back 8 and keeps 10.
    if (red != std::min<int>(glyph.WidthByte, width)) {
      glyph.WidthByte = static_cast<std::uint8_t>(red);
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The y + 1 skips the strip's block row.
        SetBit(glyph, bytesPerRow, x, y,
               Average(sheet, grid.Left(cell, x), grid.Top(cell, y + 1), scale).Ink());
      }
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

void MarkSheetBaseline(core::Raster& sheet, int width, int height, int baseline, int scale) {
  const CellGrid grid{width, height, std::clamp(scale, kMinSheetScale, kMaxSheetScale)};
  // Block row 1 + baseline begins just below the marked pixel row, which is the last pixel row of
  // glyph row baseline - 1, or of the strip at baseline 0.
  const int y = 1 + std::clamp(baseline, 0, height);
  // The loop steps one cell per sheet row (cells 0, 16, 32 and so on) until the row falls past the
  // sheet, and scans each whole pixel row so every cell in it is marked.
  for (int cell = 0; grid.Top(cell, y) - 1 < sheet.Height(); cell += kSheetColumns) {
    const int row = grid.Top(cell, y) - 1;
    for (int x = 0; x < sheet.Width(); ++x) {
      // Only paper pixels turn blue, so ink, strip and frame pixels stay visible.
      if (sheet.Pixel(x, row) == kPaper) {
        sheet.SetPixel(x, row, kBaseline);
      }
    }
  }
}

std::vector<std::uint8_t> SetSheetPng(const core::Image& image, const fonts::GlyphSet& set, int scale) {
  return EncodePng(DrawGlyphSheet(ReadSetGlyphs(image, set), set.Width, set.Height, scale));
}

core::Result<std::vector<fonts::GlyphRecord>>
ReadSetSheetPng(std::span<const std::uint8_t> png, const core::Image& image, const fonts::GlyphSet& set) {
  const auto picture = DecodePng(png);
  if (!picture) {
    // The decoder's error passes on unchanged.
    return picture.Error();
  }
  return ReadGlyphSheet(picture.Value(), ReadSetGlyphs(image, set), set.Width, set.Height);
}

} // namespace karvel::files
