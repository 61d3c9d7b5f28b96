#include "files/TransformEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

namespace karvel::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const core::Document& document) {
  return {document.Content().Bytes().begin(), document.Content().Bytes().end()};
}

// Four 8 x 4 glyphs 0041..0044 (tests/files/GlyphSetFixture.h): glyph i has the width byte
// 1 + i and the rows (37 i + 11 b) mod 251 for b = 1..4.
TEST(TransformEditsTest, TransformsEachListedGlyphOnceAndSkipsCodesTheSetLacks) {
  testing::GlyphSetFixture fixture(0x41, 4, 8, 4);
  core::Document document(fixture.image);
  const Bytes before = BytesOf(document);

  document.BeginStep("Shift down", {});
  const std::vector<std::int32_t> codes{0x43, 0x41, 0x41, 0x99};
  EXPECT_EQ(TransformSetGlyphs(document, fixture.set, codes, {core::TransformKind::ShiftDown, 1}), 2);
  document.CommitStep({});

  Bytes expected = before;
  const auto put = [&](std::int64_t offset, Bytes record) {
    std::copy(record.begin(), record.end(), expected.begin() + offset);
  };
  put(16, {1, 0, 11, 22, 33});
  put(16 + 2 * 5, {3, 0, 85, 96, 107});
  EXPECT_EQ(BytesOf(document), expected);

  // Glyphs already as the transform makes them are not counted, nor written.
  document.BeginStep("Transforms", {});
  const std::vector<std::int32_t> blank{0x41};
  EXPECT_EQ(TransformSetGlyphs(document, fixture.set, blank, {core::TransformKind::ShiftUp, 1}), 1);
  EXPECT_EQ(TransformSetGlyphs(document, fixture.set, blank, {core::TransformKind::ShiftDown, 1}), 1);
  EXPECT_EQ(TransformSetGlyphs(document, fixture.set, blank, {core::TransformKind::FitWidth, 8}), 1);
  EXPECT_EQ(TransformSetGlyphs(document, fixture.set, blank, {core::TransformKind::FitWidth, 8}), 0);
  document.CommitStep({});
  EXPECT_EQ(document.ByteAt(16), 8);
}

} // namespace
} // namespace karvel::files
