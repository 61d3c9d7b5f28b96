/*
 * Compares two fonts glyph by glyph. ReadFontSide reads each side's sets once, and FontCodes maps
 * each code to the first glyph that holds it. CompareFonts walks both sorted maps together,
 * recording codes found on one side only and shared codes whose bytes differ. ChosenFontPairs and
 * CommonFontRows turn a row choice into pairs of font rows, which ComparePairs compares in order.
 */
#include "fonts/FontCompare.h"

#include "fonts/FontsMessages.h"

#include <algorithm>
#include <map>

namespace karvel::fonts {
namespace {

// Every code the font holds, each with the first set that holds it.
std::map<std::int32_t, FoundGlyph> FontCodes(const FontSide& side) {
  std::map<std::int32_t, FoundGlyph> codes;
  for (const GlyphSet& set : side.Sets) {
    for (const GlyphRef& glyph : set.Glyphs) {
      // try_emplace keeps the earlier entry on a duplicate code, so a later set never replaces the
      // first set's glyph.
      codes.try_emplace(glyph.Code, FoundGlyph{&set, glyph});
    }
  }
  return codes;
}

} // namespace

FontSide ReadFontSide(const core::Image& image, const firmware::FontArea& area, int fontRow) {
  return FontSide{&image, fontRow, ReadFontSets(image, area, fontRow)};
}

std::vector<std::int32_t> FontComparison::Codes(GlyphChange change) const {
  std::vector<std::int32_t> codes;
  for (const GlyphDifference& d : Differences) {
    if (d.Change == change) {
      codes.push_back(d.Code);
    }
  }
  return codes;
}

bool GlyphsDiffer(const FontSide& a, const FoundGlyph& ga, const FontSide& b, const FoundGlyph& gb) {
  // Equal bytes per row and height are required first, so the byte loop below compares two records
  // of the same size, taken from A's set.
  if (ga.Set->BytesPerRow() != gb.Set->BytesPerRow() || ga.Set->Height != gb.Set->Height) {
    return true;
  }
  const std::int64_t size = ga.Set->RecordSize();
  // Compares byte by byte from each glyph's offset and stops at the first mismatch.
  for (std::int64_t i = 0; i < size; ++i) {
    if (a.Image->ByteAt(ga.Glyph.Offset + i) != b.Image->ByteAt(gb.Glyph.Offset + i)) {
      return true;
    }
  }
  return false;
}

FontComparison CompareFonts(const FontSide& a, const FontSide& b) {
  FontComparison result{a.Row, b.Row, {}};
  const std::map<std::int32_t, FoundGlyph> codesA = FontCodes(a);
  const std::map<std::int32_t, FoundGlyph> codesB = FontCodes(b);
  auto itA = codesA.begin();
  auto itB = codesB.begin();
  // A merge of two ascending maps: the smaller current code is one-sided, and equal codes advance
  // both. A {0x41, 0x42} against B {0x42, 0x43} gives 0x41 only in A, 0x42 compared, and 0x43 only
  // in B.
  while (itA != codesA.end() || itB != codesB.end()) {
    // Once B is exhausted, every remaining A code is only in A; set row 0 and offset -1 mark the
    // side that lacks it.
    if (itB == codesB.end() || (itA != codesA.end() && itA->first < itB->first)) {
      result.Differences.push_back(
          {itA->first, GlyphChange::OnlyInA, itA->second.Set->Row, 0, itA->second.Glyph.Offset, -1});
      ++itA;
    } else if (itA == codesA.end() || itB->first < itA->first) {
      result.Differences.push_back(
          {itB->first, GlyphChange::OnlyInB, 0, itB->second.Set->Row, -1, itB->second.Glyph.Offset});
      ++itB;
    } else {
      if (GlyphsDiffer(a, itA->second, b, itB->second)) {
        result.Differences.push_back({itA->first, GlyphChange::Differs, itA->second.Set->Row,
                                      itB->second.Set->Row, itA->second.Glyph.Offset,
                                      itB->second.Glyph.Offset});
      }
      ++itA;
      ++itB;
    }
  }
  return result;
}

core::Message ChangeName(GlyphChange change) {
  switch (change) {
  case GlyphChange::OnlyInA:
    return core::Message(messages::OnlyInA);
  case GlyphChange::OnlyInB:
    return core::Message(messages::OnlyInB);
  case GlyphChange::Differs:
    // Differs breaks out to the return after the switch, which also answers any value outside the
    // enum.
    break;
  }
  return core::Message(messages::Differs);
}

std::vector<std::pair<int, int>> ChosenFontPairs(const firmware::FontArea& a, const firmware::FontArea& b,
                                                 int rowA, int rowB) {
  std::vector<std::pair<int, int>> pairs;
  // rowA 0 selects every common row paired with itself; rowB is then ignored.
  if (rowA == 0) {
    for (const int row : CommonFontRows(a, b)) {
      pairs.emplace_back(row, row);
    }
  } else if (a.FontsFound && b.FontsFound && rowA <= a.FontCount) {
    pairs.emplace_back(rowA, rowB == 0 ? rowA : rowB);
  }
  return pairs;
}

std::vector<FontComparison> ComparePairs(const core::Image& a, const firmware::FontArea& areaA,
                                         const core::Image& b, const firmware::FontArea& areaB,
                                         const std::vector<std::pair<int, int>>& pairs) {
  std::vector<FontComparison> comparisons;
  for (const auto& [rowA, rowB] : pairs) {
    comparisons.push_back(CompareFonts(ReadFontSide(a, areaA, rowA), ReadFontSide(b, areaB, rowB)));
  }
  return comparisons;
}

std::vector<int> CommonFontRows(const firmware::FontArea& a, const firmware::FontArea& b,
                                std::optional<int> only) {
  std::vector<int> rows;
  if (!a.FontsFound || !b.FontsFound) {
    return rows;
  }
  // Rows run to the smaller count, capped at kMaxFonts: counts 5 and 3 give rows 1 to 3, and only
  // = 4 then gives none.
  const int count = std::min({a.FontCount, b.FontCount, firmware::kMaxFonts});
  for (int k = 1; k <= count; ++k) {
    if (!only || *only == k) {
      rows.push_back(k);
    }
  }
  return rows;
}

} // namespace karvel::fonts
