#pragma once
// The glyphs of one font of this image against one font of another: the codes both hold
// whose glyphs differ (width byte or pixel rows), and the codes only one of them holds.
// Each code is taken from the first set that holds it, as the phone finds it.

#include "core/Image.h"
#include "core/Message.h"
#include "firmware/FontArea.h"
#include "fonts/GlyphLookup.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace karvel::fonts {

enum class GlyphChange { Differs, OnlyInA, OnlyInB };

// A font of an image with its sets read once.
struct FontSide {
  const core::Image* Image = nullptr;
  int Row = 0;
  std::vector<GlyphSet> Sets;
};

FontSide ReadFontSide(const core::Image& image, const firmware::FontArea& area, int fontRow);

struct GlyphDifference {
  std::int32_t Code = 0;
  GlyphChange Change = GlyphChange::Differs;
  int SetA = 0; // set row of the code in A, 0 when A lacks it
  int SetB = 0;
  std::int64_t OffsetA = -1; // the glyph's record in A, -1 when A lacks it
  std::int64_t OffsetB = -1;
};

// "differs", "only in A", "only in B".
core::Message ChangeName(GlyphChange change);

struct FontComparison {
  int RowA = 0;
  int RowB = 0;
  std::vector<GlyphDifference> Differences; // in code order

  // Queries
  std::vector<std::int32_t> Codes(GlyphChange change) const;
  bool Same() const { return Differences.empty(); }
};

// The glyph bytes differ: width byte, bytes per row, height or any pixel row.
bool GlyphsDiffer(const FontSide& a, const FoundGlyph& ga, const FontSide& b, const FoundGlyph& gb);

FontComparison CompareFonts(const FontSide& a, const FontSide& b);

// The pairs of font rows (A's, B's) a choice names: rowA 0 is every common row with itself;
// else rowA (when A has it) with rowB, rowB 0 being the same row.
std::vector<std::pair<int, int>> ChosenFontPairs(const firmware::FontArea& a, const firmware::FontArea& b,
                                                 int rowA, int rowB);

// Each pair of font rows (A's, B's) compared, in pair order.
std::vector<FontComparison> ComparePairs(const core::Image& a, const firmware::FontArea& areaA,
                                         const core::Image& b, const firmware::FontArea& areaB,
                                         const std::vector<std::pair<int, int>>& pairs);

// The fonts of a pair of images to compare row with row: 1 .. the smaller font count, or just
// the one row asked for when both images have it. Empty when either has no font table.
std::vector<int> CommonFontRows(const firmware::FontArea& a, const firmware::FontArea& b,
                                std::optional<int> only = std::nullopt);

} // namespace karvel::fonts
