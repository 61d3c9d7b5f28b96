/*
 * Tests how glyph bitmaps are read from font files with ReadFontGlyphs and placed into a glyph
 * set's cells with PlaceGlyphs and PlaceGlyph. The fonts are PCF, OpenType bitmap, outline
 * TrueType and OpenType, and BDF. Bitmap imports are compared pixel by pixel with what FreeType
 * renders directly. Outline imports are checked against the baseline, and the placement arithmetic
 * is traced with one-pixel glyphs built in the test. Tests that need an installed font skip when
 * FontOrSkip returns no bytes.
 */
#include "files/BdfExport.h"

#include "core/MessageEnglish.h"
#include "files/FontFile.h"
#include "files/GlyphPlacement.h"
#include "files/SetGlyphEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

namespace karvel::files {
namespace {

using testing::FileBytesOf;
using testing::GlyphSetFixture;

// Empty bytes mean the font is absent, and callers skip on empty, so an installed file that is
// empty would be skipped as well.
std::vector<std::uint8_t> FontOrSkip(const char* path) {
  if (!std::filesystem::exists(path)) {
    return {};
  }
  return FileBytesOf(path);
}

// Asks for every code of the set. On failure it adds a non-fatal failure carrying the message and
// returns a default FontGlyphs, so the rest of the test runs against empty results.
FontGlyphs Read(std::span<const std::uint8_t> file, const fonts::GlyphSet& set, int pixelSize) {
  auto read = ReadFontGlyphs(file, SetCodes(set), pixelSize);
  if (!read) {
    ADD_FAILURE() << core::EnglishText(read.Error().What);
    return {};
  }
  return read.Value();
}

// The ink of code in the font's strike of pixelSize, as FreeType hands it over, drawn into
// a width x height cell at the pen position and baseline (rows above it).
std::vector<std::vector<bool>> FreeTypeCell(const std::vector<std::uint8_t>& file, std::int32_t code,
                                            int pixelSize, int width, int height, int baseline) {
  // Indexed [row][column]: height rows of width flags, all off until FreeType's ink is copied in.
  std::vector<std::vector<bool>> cell(static_cast<std::size_t>(height), std::vector<bool>(width, false));
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face), 0);
  // For faces with fixed strikes, selects the one whose height equals pixelSize. The loop does not
  // stop at a match, so if several match, the last one is selected.
  if (face->num_fixed_sizes > 0) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      if (face->available_sizes[i].height == pixelSize) {
        FT_Select_Size(face, i);
      }
    }
  }
  EXPECT_EQ(FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_MONOCHROME), 0);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      // bitmap_top counts rows above the baseline, so with baseline 10 and bitmap_top 9 the first
      // bitmap row lands on cell row 1. bitmap_left is measured from the pen at column 0.
      const int row = baseline - face->glyph->bitmap_top + static_cast<int>(y);
      const int column = face->glyph->bitmap_left + static_cast<int>(x);
      // Monochrome rows pack eight pixels to a byte, most significant bit first, pitch bytes
      // apart; x = 10 reads bit 5 of byte 1. Ink that falls outside the cell is dropped.
      if ((bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x / 8] >> (7 - x % 8) & 1) != 0 &&
          row >= 0 && row < height && column >= 0 && column < width) {
        cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
      }
    }
  }
  // The face is freed before the library that owns it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return cell;
}

// Both Terminus 12 files must give all 96 codes from U+0400 without cropping. Every pixel of each
// 8 x 12 cell must match FreeType's rendering on baseline 10, the font's ascent.
TEST(FontImportTest, CyrillicFromTerminusCarriesTheFontsBitmapsExactly) {
  for (const char* path : {testing::kTerminusPcf12, testing::kTerminusOtb}) {
    SCOPED_TRACE(path);
    const std::vector<std::uint8_t> file = FontOrSkip(path);
    if (file.empty()) {
      // GTEST_SKIP returns from the whole test, so if the PCF is absent the OTB is not tried
      // either.
      GTEST_SKIP() << path << " is not installed";
    }
    const GlyphSetFixture f(0x400, 96, 8, 12);
    const FontGlyphs font = Read(file, f.set, 12);
    EXPECT_EQ(font.PixelSize, 12);
    EXPECT_EQ(font.Ascent, 10);
    // Passing the font's own ascent as the baseline puts the glyph tops where FreeType's
    // bitmap_top puts them in FreeTypeCell.
    const GlyphImport import = PlaceGlyphs(f.set, ReadSetGlyphs(f.image, f.set), font, font.Ascent);
    EXPECT_EQ(import.Imported, 96);
    EXPECT_TRUE(import.Missing.empty());
    EXPECT_EQ(import.Cropped, 0);
    for (std::size_t i = 0; i < f.set.Glyphs.size(); ++i) {
      const std::int32_t code = f.set.Glyphs[i].Code;
      SCOPED_TRACE(code);
      EXPECT_EQ(import.Records[i].WidthByte, 6); // Terminus 12 is a 6-pixel cell
      const auto cell = FreeTypeCell(file, code, 12, 8, 12, 10);
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 8; ++x) {
          // The first argument of Pixel is the bytes per row, 1 for an 8-pixel cell and 2 for a
          // 16-pixel one.
          ASSERT_EQ(import.Records[i].Pixel(1, x, y), cell[y][x]) << "pixel " << x << "," << y;
        }
      }
    }
  }
}

// The Terminus OTB must give 16 for 16, 14 for 15, and 32 for 200.
TEST(FontImportTest, StrikeNearestTheSizeAskedIsTaken) {
  const std::vector<std::uint8_t> file = FontOrSkip(testing::kTerminusOtb);
  if (file.empty()) {
    GTEST_SKIP() << "fonts-terminus-otb is not installed";
  }
  const GlyphSetFixture f(0x41, 1, 16, 16);
  EXPECT_EQ(Read(file, f.set, 16).PixelSize, 16);
  EXPECT_EQ(Read(file, f.set, 15).PixelSize, 14);
  EXPECT_EQ(Read(file, f.set, 200).PixelSize, 32);
}

// DejaVu Sans is rendered at 12 pixels for the capitals A..Z into 16 x 14 cells, once on baseline
// 10 and once on 11.
TEST(FontImportTest, OutlineFontAt12PixelsInksInsideTheCellOnTheBaseline) {
  const std::vector<std::uint8_t> file = FontOrSkip(testing::kDejaVuSans);
  if (file.empty()) {
    GTEST_SKIP() << "fonts-dejavu-core is not installed";
  }
  const GlyphSetFixture f(0x41, 26, 16, 14); // A..Z
  const FontGlyphs font = Read(file, f.set, 12);
  EXPECT_EQ(font.PixelSize, 12);
  for (const int baseline : {10, 11}) {
    SCOPED_TRACE(baseline);
    // No current records are passed, yet all 26 codes must still be imported.
    const GlyphImport import = PlaceGlyphs(f.set, {}, font, baseline);
    EXPECT_EQ(import.Imported, 26);
    for (const FontBitmap& bitmap : font.Glyphs) {
      // Only J's hook may reach a pixel left of the pen, and that pixel is dropped.
      EXPECT_LE(PlaceGlyph(bitmap, 16, 14, baseline).Cropped, bitmap.Code == 'J' ? 1 : 0)
          << char(bitmap.Code);
    }
    for (const fonts::GlyphRecord& glyph : import.Records) {
      // The width bytes, the rounded advances, must lie between 3 and 13 for these capitals.
      EXPECT_GE(glyph.WidthByte, 3);
      EXPECT_LE(glyph.WidthByte, 13);
      bool onBaseline = false;
      for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 16; ++x) {
          // Capitals stand on the baseline and reach no lower, except the tails of J and Q.
          if (glyph.Pixel(2, x, y)) {
            // Records follow the set's codes from 'A', so Q is record 16 and J record 9; they are
            // told apart by address.
            const bool tail = &glyph == &import.Records['Q' - 'A'] || &glyph == &import.Records['J' - 'A'];
            EXPECT_TRUE(y < baseline || tail) << x << "," << y;
            // Row baseline - 1 is the lowest row above the baseline, and every capital must ink
            // it.
            onBaseline = onBaseline || y == baseline - 1;
          }
        }
      }
      EXPECT_TRUE(onBaseline);
    }
  }
}

// Unifont must import the 27 codes from U+05D0 into 16 x 16 cells, each with width byte 8 and none
// cropped.
TEST(FontImportTest, UnifontGivesItsSixteenPixelGlyphs) {
  const std::vector<std::uint8_t> file = FontOrSkip(testing::kUnifont);
  if (file.empty()) {
    GTEST_SKIP() << "fonts-unifont is not installed";
  }
  const GlyphSetFixture f(0x5D0, 27, 16, 16); // Hebrew letters
  const FontGlyphs font = Read(file, f.set, 16);
  const GlyphImport import = PlaceGlyphs(f.set, {}, font, font.Ascent);
  EXPECT_EQ(import.Imported, 27);
  EXPECT_EQ(import.Cropped, 0);
  for (const fonts::GlyphRecord& glyph : import.Records) {
    EXPECT_EQ(glyph.WidthByte, 8);
  }
}

// The vector is taken by value, so only a copy is cut; an empty input stays empty.
std::vector<std::uint8_t> FirstHalf(std::vector<std::uint8_t> bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// Each broken input must fail with the same FreeType message. A font that is not installed yields
// empty bytes, which still fail like the empty case.
TEST(FontImportTest, DamagedOrUnsuitableFontsGiveAClearMessage) {
  const GlyphSetFixture f(0x400, 8, 8, 12);
  // The fixture's own set written as BDF; it is cut in half below to make the truncated BDF case.
  const std::string bdf = BdfText(f.image, {&f.set, 1}, {});
  const std::string text = "not a font at all";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c : {Case{"truncated PCF", FirstHalf(FontOrSkip(testing::kTerminusPcf12))},
                        Case{"truncated TTF", FirstHalf(FontOrSkip(testing::kDejaVuSans))},
                        Case{"truncated BDF", FirstHalf({bdf.begin(), bdf.end()})},
                        Case{"text", {text.begin(), text.end()}}, Case{"empty", {}}}) {
    SCOPED_TRACE(c.name);
    const auto read = ReadFontGlyphs(c.bytes, SetCodes(f.set), 12);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(
        core::EnglishText(read.Error().What).find("Not a font file FreeType can read, or a damaged one"),
        std::string::npos);
  }
}

// FreeType drops the tables a cut leaves incomplete, so a cut bitmap font reads as an
// outline font without glyphs: its codes are damaged, not missing.
TEST(FontImportTest, CutOpenTypeBitmapFontCountsTheSetsGlyphsAsDamaged) {
  const std::vector<std::uint8_t> otb = FontOrSkip(testing::kTerminusOtb);
  if (otb.empty()) {
    GTEST_SKIP() << "fonts-terminus-otb is not installed";
  }
  const GlyphSetFixture f(0x400, 8, 8, 12);
  // Three cuts: half the file, all but the last 1000 bytes, and only the first 200. Each cut may
  // either fail with a message about damage or read with every code counted as damaged.
  for (const std::size_t cut : {otb.size() / 2, otb.size() - 1000, std::size_t{200}}) {
    SCOPED_TRACE(cut);
    const std::vector<std::uint8_t> bytes(otb.begin(), otb.begin() + static_cast<std::ptrdiff_t>(cut));
    const auto read = ReadFontGlyphs(bytes, SetCodes(f.set), 12);
    if (!read) {
      EXPECT_NE(core::EnglishText(read.Error().What).find("damaged"), std::string::npos);
      continue;
    }
    const FontGlyphs& font = read.Value();
    EXPECT_TRUE(font.Glyphs.empty());
    EXPECT_TRUE(font.Missing.empty());
    EXPECT_EQ(font.Damaged, SetCodes(f.set));
  }
  // Whole, it has them all; its codes it lacks stay missing.
  const GlyphSetFixture yi(0xA000, 2, 8, 12);
  // Read on the whole file, the same eight Cyrillic codes are all present and none is damaged.
  const FontGlyphs whole = Read(otb, f.set, 12);
  EXPECT_EQ(whole.Glyphs.size(), 8u);
  EXPECT_TRUE(whole.Damaged.empty());
  const FontGlyphs lacking = Read(otb, yi.set, 12);
  EXPECT_EQ(lacking.Missing, SetCodes(yi.set));
  EXPECT_TRUE(lacking.Damaged.empty());
}

// Terminus has none of these Yi codes, so nothing is imported, all eight are listed as missing,
// and the records come back unchanged.
TEST(FontImportTest, FontWithoutTheSetsCodesImportsNothing) {
  const std::vector<std::uint8_t> pcf = FontOrSkip(testing::kTerminusPcf12);
  if (pcf.empty()) {
    GTEST_SKIP() << "xfonts-terminus is not installed";
  }
  const GlyphSetFixture f(0xA000, 8, 8, 12); // Yi syllables: not in Terminus
  const FontGlyphs font = Read(pcf, f.set, 12);
  const std::vector<fonts::GlyphRecord> before = ReadSetGlyphs(f.image, f.set);
  const GlyphImport import = PlaceGlyphs(f.set, before, font, 10);
  EXPECT_EQ(import.Imported, 0);
  EXPECT_EQ(import.Missing, SetCodes(f.set));
  EXPECT_EQ(import.Records, before);
}

TEST(FontImportTest, BdfGlyphLargerThanTheCellIsCroppedAndCounted) {
  // One 12 x 14 glyph, all ink, its top 11 rows above the baseline, one column left of the pen.
  std::string bdf = "STARTFONT 2.1\nFONT -Test-Big-Medium-R-Normal--14-140-72-72-C-120-ISO10646-1\n"
                    "SIZE 14 72 72\nFONTBOUNDINGBOX 12 14 -1 -3\nSTARTPROPERTIES 4\n"
                    "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 11\nFONT_DESCENT 3\n"
                    "ENDPROPERTIES\nCHARS 1\nSTARTCHAR big\nENCODING 1040\nSWIDTH 857 0\nDWIDTH 12 0\n"
                    "BBX 12 14 -1 -3\nBITMAP\n";
  // Each FFF0 row is twelve ink bits and four padding bits, a 12-pixel row rounded up to two bytes
  // as BDF requires.
  for (int row = 0; row < 14; ++row) {
    bdf += "FFF0\n";
  }
  bdf += "ENDCHAR\nENDFONT\n";
  const std::span<const std::uint8_t> file{reinterpret_cast<const std::uint8_t*>(bdf.data()), bdf.size()};
  const GlyphSetFixture f(0x410, 2, 8, 12);
  const FontGlyphs font = Read(file, f.set, 12);
  // The BDF has only a 14-pixel strike, so 14 is taken although 12 was asked.
  EXPECT_EQ(font.PixelSize, 14);
  const std::vector<fonts::GlyphRecord> before = ReadSetGlyphs(f.image, f.set);
  const GlyphImport import = PlaceGlyphs(f.set, before, font, 10);
  EXPECT_EQ(import.Imported, 1);
  // The font encodes only 1040 = 0x410, so 0x411, the set's second code, is missing.
  EXPECT_EQ(import.Missing, (std::vector<std::int32_t>{0x411}));
  // Rows -1..12 and columns -1..10 of the cell: 12 x 8 of the 14 x 12 fit.
  EXPECT_EQ(import.Cropped, 14 * 12 - 12 * 8);
  EXPECT_EQ(import.Records[0].WidthByte, 8);
  // The 8 x 12 cell is full ink: 12 rows of 0xFF at one byte per row.
  EXPECT_EQ(import.Records[0].Rows, std::vector<std::uint8_t>(12, 0xFF));
  // The record of the missing code is left exactly as it was.
  EXPECT_EQ(import.Records[1], before[1]);
}

TEST(FontImportTest, PlacementRoundsTheAdvanceAndFollowsTheBearings) {
  struct Case {
    std::int64_t advance;
    int left;
    int top;
    int expectedWidth;
    int column; // where the single ink pixel lands; -1 when cropped
    int row;
  };
  // Advances are in 64ths of a pixel. 5 * 64 + 31 rounds to 5 and 5 * 64 + 32 to 6; -64 is held to
  // 0 and 40 * 64 to the cell width 8. The ink row is 10 - Top, so Top 11 gives row -1 and is
  // cropped, and Top -2 gives row 12, the last of 13. Left -1 and Left 8 fall outside the 8
  // columns.
  for (const Case& c :
       {Case{5 * 64 + 31, 0, 3, 5, 0, 7}, Case{5 * 64 + 32, 2, 10, 6, 2, 0}, Case{-64, -1, 3, 0, -1, -1},
        Case{40 * 64, 7, 0, 8, 7, 10}, Case{64, 3, 11, 1, -1, -1}, Case{64, 8, 5, 1, -1, -1},
        Case{64, 0, -2, 1, 0, 12 - 0}}) {
    SCOPED_TRACE(std::to_string(c.advance) + " " + std::to_string(c.left) + " " + std::to_string(c.top));
    FontBitmap glyph;
    glyph.Advance = c.advance;
    glyph.Left = c.left;
    glyph.Top = c.top;
    glyph.Width = 1;
    glyph.Rows = 1;
    glyph.Ink = {1};
    // Cell 8 wide and 13 high on baseline 10.
    const PlacedGlyph placed = PlaceGlyph(glyph, 8, 13, 10);
    EXPECT_EQ(placed.Record.WidthByte, c.expectedWidth);
    // A cropped pixel is counted once; one that lands is counted as none.
    EXPECT_EQ(placed.Cropped, c.column < 0 ? 1 : 0);
    if (c.column >= 0) {
      EXPECT_TRUE(placed.Record.Pixel(1, c.column, c.row));
    }
  }
}

} // namespace
} // namespace karvel::files
