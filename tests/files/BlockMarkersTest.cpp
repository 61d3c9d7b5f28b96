/*
 * Checks the block commands on an EditorState and its Document. These count the 13-byte characters
 * between BlockStart and BlockEnd, set markers from the cursor or from hexadecimal text, copy the
 * block to the cursor with PasteBlock, and use RestoreTrueCharMap to clear pixels right of each
 * character's width byte. MakeState replaces the image and opens a document step first, because
 * the commands write inside a step. Counting fills an image with bytes equal to their offsets, so
 * moved bytes can be traced.
 */
#include "files/BlockMarkers.h"
#include "core/SessionReset.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace karvel::files {
namespace {

// A 2112-byte image in 8x12 (13 bytes a character), markers on the whole image.
core::EditorState MakeState(core::Document& doc, std::size_t size = 2112) {
  core::EditorState state;
  core::ReplaceImage(state, doc, core::Image(size));
  doc.BeginStep("Paste block", {}); // the commands write inside a step, as the session runs them
  // The markers then span the whole image, the same range ResetBlock returns to.
  state.BlockEnd = state.ImageSize - 1;
  return state;
}

std::vector<std::uint8_t> Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // iota on a byte wraps after 255; the 64-byte images used here stay below that.
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  return bytes;
}

TEST(BlockMarkersTest, CountCases) {
  using Stage = core::BlockCharCount::Stage;
  const core::BlockCharCount none{Stage::Cleared, 0, false};
  struct Case {
    std::int32_t start, end;
    core::BlockCharCount count;
  };
  // A count is given only for whole characters up to 255. 26..38 is 13 bytes, one character. 256
  // characters, a 12-byte range, a reversed range and the whole image all give the cleared,
  // unshown result.
  const Case cases[] = {
      {0, 2111, none},                                // the whole image
      {26, 38, {Stage::Counted, 1, true}},            // one character
      {0, 32 * 13 - 1, {Stage::Counted, 32, true}},   // a page
      {0, 255 * 13 - 1, {Stage::Counted, 255, true}}, // the largest shown
      {0, 256 * 13 - 1, none},                        // one more
      {26, 37, none},                                 // shorter than one character
      {100, 50, none},                                // end before start
  };
  core::Document doc;
  core::EditorState state = MakeState(doc, 4000);
  for (const Case& c : cases) {
    // The whole-image case uses 2112 bytes. The others use 4000 bytes, so that 256 characters
    // (3328 bytes) fit.
    core::ReplaceImage(state, doc, core::Image(c.end == 2111 ? 2112 : 4000));
    doc.BeginStep("Edit", {});
    state.BlockStart = c.start;
    state.BlockEnd = c.end;
    SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end);
    EXPECT_EQ(CountBlockChars(state), c.count);
  }
}

TEST(BlockMarkersTest, StartAndEndButtonsMarkOneCharacter) {
  using Stage = core::BlockCharCount::Stage;
  core::Document doc;
  core::EditorState state = MakeState(doc);
  state.CurOffset = 26;
  MarkBlockStart(state);
  // From 26 to the last byte, 2111, is 2086 bytes, which hold 160 whole characters; the partial
  // rest is not counted.
  EXPECT_EQ(state.BlockChars, (core::BlockCharCount{Stage::Counted, 160, true})); // 2086 bytes
  // The end goes on the last byte of the cursor's character, 26 + 12 = 38.
  MarkBlockEnd(state);
  EXPECT_EQ(state.BlockStart, 26);
  EXPECT_EQ(state.BlockEnd, 38);
  EXPECT_EQ(state.BlockChars, (core::BlockCharCount{Stage::Counted, 1, true}));
  ResetBlock(state);
  EXPECT_EQ(state.BlockStart, 0);
  EXPECT_EQ(state.BlockEnd, 2111);
  EXPECT_EQ(state.BlockChars.Last, Stage::Cleared); // the count goes, the label stays shown
  EXPECT_TRUE(state.BlockChars.Shown);
}

TEST(BlockMarkersTest, HexEntrySetsMarkersInsideTheImageOnly) {
  core::Document doc;
  core::EditorState state = MakeState(doc);
  state.PageStart = 0x1A0;
  state.CurOffset = 0x1A0 + 13;

  // Setting the start also moves the cursor back to PageStart.
  EXPECT_EQ(EnterBlockStart(state, "0000019f").Status, MarkerEntryStatus::Set);
  EXPECT_EQ(state.BlockStart, 0x19F);
  EXPECT_EQ(state.CurOffset, state.PageStart);

  EXPECT_EQ(EnterBlockEnd(state, "0000083F").Status, MarkerEntryStatus::Set);
  EXPECT_EQ(state.BlockEnd, 0x83F);
  // 0x83F is 2111, the last byte. 0x840 lies past the image, so it is refused and the end stays.
  EXPECT_EQ(EnterBlockEnd(state, "00000840").Status, MarkerEntryStatus::OutOfRange);
  EXPECT_EQ(state.BlockEnd, 0x83F);

  state.CurOffset = 0x1A0 + 13;
  // Embedded and trailing spaces make the text no number, and the failure leaves the markers and
  // the cursor untouched.
  const MarkerEntryResult bad = EnterBlockStart(state, "0000 1  ");
  EXPECT_EQ(bad.Status, MarkerEntryStatus::NotANumber);
  EXPECT_EQ(bad.Message, "'0000 1  ' is not a valid hexadecimal address");
  EXPECT_EQ(state.BlockStart, 0x19F);
  EXPECT_EQ(state.CurOffset, 0x1A0 + 13); // nothing changes
}

TEST(BlockMarkersTest, PasteBlockCopiesAsThroughATemporaryBuffer) {
  // Destination inside the block, and source inside the destination: both directions.
  struct Case {
    std::int32_t start, end, destination;
  };
  // 10..29 pasted to 15 overlaps forward and 15..34 pasted to 10 overlaps backward. 100..100
  // starts past the 64-byte image, so nothing is pasted.
  for (const Case c : {Case{10, 29, 15}, Case{15, 34, 10}, Case{100, 100, 0}}) {
    core::Document doc;
    core::EditorState state = MakeState(doc, 64);
    core::ReplaceImage(state, doc, core::Image(Counting(64)));
    doc.BeginStep("Edit", {});
    state.BlockStart = c.start;
    state.BlockEnd = c.end;
    state.CurOffset = c.destination;
    std::vector<std::uint8_t> expected = Counting(64);
    // The block is cut at the image's last byte, 63. The expectation copies that length through a
    // separate buffer, as an overlapping copy needs.
    const std::int32_t length = std::min(c.end, 63) - c.start + 1;
    if (c.start < 64) {
      std::vector<std::uint8_t> aside(expected.begin() + c.start, expected.begin() + c.start + length);
      std::copy(aside.begin(), aside.end(), expected.begin() + c.destination);
    }
    const PasteResult result = PasteBlock(state, doc);
    SCOPED_TRACE(c.start);
    EXPECT_EQ(result.Pasted, c.start < 64);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), doc.Content().Bytes().begin()));
    // Pasting leaves the cursor and the markers where they were.
    EXPECT_EQ(state.CurOffset, c.destination);
    EXPECT_EQ(state.BlockStart, c.start);
  }
}

TEST(BlockMarkersTest, PasteBlockNeverMovesBytesItShouldNot) {
  const auto original = Counting(64);
  struct Case {
    std::int32_t start, end, destination;
    bool pasted;
  };
  // 10..19 pasted to 60 would need bytes 60..69 of a 64-byte image, so nothing moves. 56..70 is
  // cut to 56..63, and those 8 bytes land at 0, which is what the expectation copies.
  const Case cases[] = {
      {0, 63, 10, false},  // whole image: nothing, silently
      {20, 10, 0, false},  // end before start
      {10, 19, 60, false}, // would run past the image end
      {56, 70, 0, true},   // block end past the image end: cut at the end (8 bytes)
  };
  for (const Case& c : cases) {
    core::Document doc;
    core::EditorState state = MakeState(doc, 64);
    core::ReplaceImage(state, doc, core::Image(original));
    doc.BeginStep("Edit", {});
    state.BlockStart = c.start;
    state.BlockEnd = c.end;
    state.CurOffset = c.destination;
    SCOPED_TRACE(c.start);
    EXPECT_EQ(PasteBlock(state, doc).Pasted, c.pasted);
    auto expected = original;
    if (c.pasted) {
      std::copy(original.begin() + 56, original.end(), expected.begin());
    }
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), doc.Content().Bytes().begin()));
  }
}

TEST(BlockMarkersTest, TrueCharMapClearsPixelsRightOfTheStoredWidth) {
  // 8x2 characters of 3 bytes: widths 3, 0 and 8, all pixels set; the rest of the page blank.
  core::Document doc;
  core::EditorState state = MakeState(doc, 200);
  // With 2 rows, a character is 3 bytes: its width byte, then one byte per row.
  state.CharHeight = 2;
  core::ReplaceImage(state, doc,
                     testing::ImageBuilder(200)
                         .Bytes(30, {3, 0xFF, 0xFF, 0, 0xFF, 0xFF, 8, 0xFF, 0xFF})
                         .Bytes(30 + 32 * 3, {2, 0xFF, 0xFF}) // first character of the next page
                         .Build());
  doc.BeginStep("Edit", {});
  state.PageStart = 30;
  state.CurOffset = 36;
  state.Flags = {false, true, true};
  RestoreTrueCharMap(state, doc);
  const auto bytes = doc.Content().Bytes();
  const std::vector<std::uint8_t> page(bytes.begin() + 30, bytes.begin() + 39);
  // Width 3 keeps the three leftmost pixels, 0xE0. Width 0 clears both rows, and width 8 keeps
  // 0xFF.
  EXPECT_EQ(page, (std::vector<std::uint8_t>{3, 0xE0, 0xE0, 0, 0, 0, 8, 0xFF, 0xFF}));
  // A page is 32 characters, so the next page starts at 30 + 96 = 126, and its row byte 127 keeps
  // its pixels.
  EXPECT_EQ(bytes[127], 0xFF); // outside the page
  // The cursor moves to PageStart. TrueCharImage is cleared while the other two flags stay set.
  EXPECT_EQ(state.CurOffset, 30);
  EXPECT_FALSE(state.Flags.TrueCharImage);
  EXPECT_TRUE(state.Flags.HideWidthBytes);
  EXPECT_TRUE(state.Flags.AcwCalculation);
}

// The image is 20 bytes, less than a page. The character at 13 lies only partly inside it; its 6
// row bytes present are cut to width 1, 0x80, and nothing is written past the end.
TEST(BlockMarkersTest, TrueCharMapStaysInsideAnImageSmallerThanAPage) {
  core::Document doc;
  core::EditorState state = MakeState(doc, 20);
  core::ReplaceImage(state, doc,
                     testing::ImageBuilder(20).Bytes(13, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).Build());
  doc.BeginStep("Edit", {});
  RestoreTrueCharMap(state, doc);
  const auto bytes = doc.Content().Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 13, bytes.end()),
            (std::vector<std::uint8_t>{1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));
}

} // namespace
} // namespace karvel::files
