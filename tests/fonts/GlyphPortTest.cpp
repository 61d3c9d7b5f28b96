/*
 * Checks porting glyph records from image B of a discovered pair into a document that holds image
 * A. Port reads the same font row from both sides, plans the copy with PlanPort and applies it to
 * the document as one edit. Expected builds A's bytes with B's records for the given codes copied
 * over them, so a whole-content comparison also proves that nothing outside those records moved.
 * The cases cover copying the differing codes and undoing it, skipping codes with a reason,
 * refusing glyphs of another format, and listing the differences per set.
 */
#include "fonts/GlyphPort.h"
#include "core/MessageEnglish.h"

#include "files/Edits.h"
#include "tests/fonts/FontPairFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace karvel::fonts {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Codes = std::vector<std::int32_t>;
using Reason = std::pair<std::int32_t, std::string>;

// The skipped codes with their reasons in English.
std::vector<Reason> Reasons(const PortPlan& plan) {
  // Pairs each skipped code with its English reason text, so the expectations compare readable
  // strings in skip order.
  std::vector<Reason> reasons;
  for (const SkippedGlyph& skipped : plan.Skipped) {
    reasons.emplace_back(skipped.Code, core::EnglishText(skipped.Reason));
  }
  return reasons;
}

class GlyphPortTest : public ::testing::Test {
protected:
  // Ports codes of font row from B into the document holding A.
  PortPlan Port(const testing::DiscoveredImage& from, int row, const Codes& codes) {
    // A is read from the document's current content rather than from a.image, so the plan sees
    // whatever the document holds now.
    const FontSide sideA = ReadFontSide(document.Content(), a.area, row);
    const FontSide sideB = ReadFontSide(from.image, from.area, row);
    PortPlan plan = PlanPort(sideA, sideB, codes);
    // A throwaway editor is enough: the undo history stays with the document, which the tests
    // later query.
    core::EditorState editor;
    files::ApplyEdit(editor, document, files::PortEdit(plan));
    return plan;
  }
  Bytes Content() const {
    const auto bytes = document.Content().Bytes();
    return {bytes.begin(), bytes.end()};
  }
  // A's bytes with the records of codes of font row taken from B.
  Bytes Expected(int row, const Codes& codes) const {
    // Starts from pairA's own bytes rather than the document, so the expected image does not
    // depend on the port being checked.
    Bytes bytes = pairA.Bytes();
    for (const std::int32_t code : codes) {
      const Bytes glyph = pairB.Glyph(row, code);
      std::copy(glyph.begin(), glyph.end(), bytes.begin() + pairA.GlyphOffset(row, code));
    }
    return bytes;
  }

  // Members are initialised in declaration order. Both pair images must exist before Discover runs
  // on them, and document copies a.image, so it has to come last.
  testing::FontPairImage pairA{testing::PairSideA()};
  testing::FontPairImage pairB = testing::ChangedPairB();
  testing::DiscoveredImage a = testing::Discover(pairA);
  testing::DiscoveredImage b = testing::Discover(pairB);
  core::Document document{a.image};
};

// After the differing codes of font 1 are ported, a fresh comparison finds no differences. A
// single Undo then restores A exactly and leaves nothing more to undo, so the whole port is one
// undo step.
TEST_F(GlyphPortTest, PortingTheDifferencesMakesAsGlyphsBsAndTouchesNothingElse) {
  const FontComparison c = CompareFonts(ReadFontSide(a.image, a.area, 1), ReadFontSide(b.image, b.area, 1));
  const PortPlan plan = Port(b, 1, c.Codes(GlyphChange::Differs));
  EXPECT_EQ(plan.CopiedCodes(), (Codes{0x41, 0x42, 0x416}));
  EXPECT_TRUE(plan.Skipped.empty());
  EXPECT_EQ(Content(), Expected(1, {0x41, 0x42, 0x416}));
  EXPECT_EQ(document.UndoLabel(), "Port glyphs");
  EXPECT_TRUE(CompareFonts(ReadFontSide(document.Content(), a.area, 1), ReadFontSide(b.image, b.area, 1))
                  .Codes(GlyphChange::Differs)
                  .empty());

  ASSERT_TRUE(document.Undo().has_value());
  EXPECT_EQ(Content(), pairA.Bytes());
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(GlyphPortTest, ListedCodesThatCannotBeCopiedAreSkippedWithTheirReason) {
  // 0x43 is already equal, 0x20 is missing in B and 0x450 is missing in A. 0x7A is listed twice,
  // yet it is copied once and earns no skip entry. Skips keep the order of the input.
  const PortPlan plan = Port(b, 2, {0x43, 0x7A, 0x20, 0x450, 0x7A});
  EXPECT_EQ(plan.CopiedCodes(), (Codes{0x7A}));
  EXPECT_EQ(Reasons(plan), (std::vector<Reason>{{0x43, "same"}, {0x20, "not in B"}, {0x450, "not in A"}}));
  EXPECT_EQ(Content(), Expected(2, {0x7A}));
}

TEST_F(GlyphPortTest, AGlyphOfAnotherFormatIsRefusedAndNothingChanges) {
  testing::FontPairSide wide = testing::PairSideB();
  // Widening B's font 2 to two width bytes turns its 8x14 glyphs into 16x14. Every code is
  // refused, no write is planned, and the document keeps A's bytes with nothing to undo.
  wide.Fonts[1].Sets[0].WidthBytes = 2;
  const testing::FontPairImage pairWide = testing::ChangedPairB(wide);
  const testing::DiscoveredImage w = testing::Discover(pairWide);
  const PortPlan plan = Port(w, 2, {0x41, 0x7A});
  EXPECT_TRUE(plan.Writes.empty());
  EXPECT_EQ(Reasons(plan), (std::vector<Reason>{{0x41, "format differs: 8x14 in A, 16x14 in B"},
                                                {0x7A, "format differs: 8x14 in A, 16x14 in B"}}));
  EXPECT_EQ(Content(), pairA.Bytes());
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(GlyphPortTest, AllOfASetIsItsDifferingCodes) {
  const FontSide sideA = ReadFontSide(a.image, a.area, 1);
  const FontSide sideB = ReadFontSide(b.image, b.area, 1);
  const FontComparison c = CompareFonts(sideA, sideB);
  // Set indexes count from 1. Sets 1 and 2 yield their differing codes, and set 3 yields no value
  // at all rather than an empty list.
  EXPECT_EQ(SetDifferences(sideA, sideB, c, 1), (Codes{0x41, 0x42}));
  EXPECT_EQ(SetDifferences(sideA, sideB, c, 2), (Codes{0x416}));
  EXPECT_FALSE(SetDifferences(sideA, sideB, c, 3).has_value());
  // Font 2 of B has no Cyrillic set for A's set 2 to match.
  const FontSide font2B = ReadFontSide(b.image, b.area, 2);
  EXPECT_FALSE(SetDifferences(sideA, font2B, CompareFonts(sideA, font2B), 2).has_value());
}

} // namespace
} // namespace karvel::fonts
