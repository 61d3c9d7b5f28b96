/*
 * Reads a character record from the image into the editor's working matrix and writes the matrix
 * back, through ReadWorkingGlyph, WriteWorkingGlyph, ApplyAutoWidth and ClearWorkingGlyph. The
 * matrix is indexed [column][row]. Row 0 holds the record's first byte, the width byte, and rows 1
 * to CharHeight hold the glyph rows, each CharWidth/8 bytes with the left byte first. StateWith
 * loads an image, opens a document step and sets the format with every flag off, so each test
 * turns on only the flag it checks. A record starts at CurOffset; any part of it outside the image
 * reads as zero and is not written.
 */
#include "core/GlyphCodec.h"
#include "core/SessionReset.h"

#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::core {
namespace {

using testing::ImageBuilder;

// Gathers one row across the first columns; the matrix keeps columns outermost, so each pixel
// comes from a different inner array.
std::vector<int> Row(const EditorState& state, int row, int columns) {
  std::vector<int> out;
  for (int c = 0; c < columns; ++c) {
    out.push_back(state.WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)]);
  }
  return out;
}

// Copies the image bytes into a vector so whole images compare and print with EXPECT_EQ.
std::vector<std::uint8_t> Bytes(const Image& image) {
  return {image.Bytes().begin(), image.Bytes().end()};
}

// The format and flags are set after ReplaceImage and after the step opens, so they are the values
// the codec sees.
EditorState StateWith(Document& doc, Image image, int width, int height) {
  EditorState state;
  ReplaceImage(state, doc, std::move(image));
  doc.BeginStep("Write", {}); // the commands write inside a step, as the session runs them
  state.CharWidth = static_cast<std::uint8_t>(width);
  state.CharHeight = static_cast<std::uint8_t>(height);
  state.Flags = GlyphFlags{false, false, false};
  return state;
}

// 13 bytes of an 8 x 12 record: width byte 0x05, then twelve rows of a letter A with the last
// three blank.
const std::vector<std::uint8_t> kLetterA = {0x05, 0x00, 0x18, 0x24, 0x42, 0x42, 0x7E,
                                            0x42, 0x42, 0x42, 0x00, 0x00, 0x00};

TEST(GlyphCodecTest, EightByTwelveRecordRoundTrips) {
  // The record sits between two neighbours that must survive the write untouched.
  const Image original = ImageBuilder(3 * 13, 0xEE).Bytes(13, kLetterA).Build();
  Document doc;
  EditorState state = StateWith(doc, original, 8, 12);
  state.CurOffset = 13;

  ReadWorkingGlyph(state, doc.Content());
  // Width byte 0x05 is 00000101, read most significant bit first into columns 0 to 7; record byte
  // 3 is 0x24 and byte 6 is 0x7E.
  EXPECT_EQ(Row(state, 0, 8), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(Row(state, 3, 8), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Row(state, 6, 8), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 0}));

  // After the image is replaced with only the 0xEE filler, the write alone must rebuild bytes 13
  // to 25, and bytes 0 to 12 and 26 to 38 must stay 0xEE; a new step follows ReplaceImage, as in
  // StateWith.
  ReplaceImage(state, doc, ImageBuilder(3 * 13, 0xEE).Build());
  doc.BeginStep("Edit", {});
  WriteWorkingGlyph(state, doc);
  EXPECT_EQ(Bytes(doc.Content()), Bytes(original));
}

TEST(GlyphCodecTest, SixteenWideRowsPutTheLeftByteFirst) {
  Document doc;
  // A 16 x 16 record is 33 bytes: one width byte and 16 rows of two bytes, so record bytes 1 and 2
  // are the left and right halves of row 1.
  EditorState state = StateWith(doc, ImageBuilder(33).Bytes(1, {0x80, 0x01}).Build(), 16, 16);
  ReadWorkingGlyph(state, doc.Content());
  std::vector<int> expected(16, 0);
  expected[0] = 1;
  expected[15] = 1;
  EXPECT_EQ(Row(state, 1, 16), expected);
  EXPECT_EQ(Row(state, 0, 16), std::vector<int>(16, 0)); // columns 8.. of the width row are 0
}

// A read rewrites only columns 0 to CharWidth-1 and rows 0 to CharHeight; pixels past that keep
// whatever an earlier, larger glyph left there.
TEST(GlyphCodecTest, ReadLeavesPixelsOutsideTheFormatAlone) {
  Document doc;
  EditorState state = StateWith(doc, ImageBuilder(13).Build(), 8, 12);
  state.WorkingGlyph[9][3] = 1;  // beyond the width
  state.WorkingGlyph[2][13] = 1; // beyond the height
  state.WorkingGlyph[2][3] = 1;  // inside: overwritten by the zero record
  ReadWorkingGlyph(state, doc.Content());
  EXPECT_EQ(state.WorkingGlyph[9][3], 1);
  EXPECT_EQ(state.WorkingGlyph[2][13], 1);
  EXPECT_EQ(state.WorkingGlyph[2][3], 0);
}

TEST(GlyphCodecTest, TrueCharImageMasksColumnsFromTheStoredWidth) {
  std::vector<std::uint8_t> record(13, 0xFF);
  record[0] = 5;
  Document doc;
  EditorState state = StateWith(doc, ImageBuilder(13).Bytes(0, record).Build(), 8, 12);
  // With TrueCharImage set, width byte 5 clears columns 5 and up after the read, so the 0xFF rows
  // show five set pixels.
  state.Flags.TrueCharImage = true;
  state.WorkingGlyph[6][40] = 1; // below the glyph: still one of the 48 rows that are masked
  state.WorkingGlyph[2][40] = 1; // left of the width: kept
  ReadWorkingGlyph(state, doc.Content());
  for (int r = 1; r <= 12; ++r) {
    EXPECT_EQ(Row(state, r, 8), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0})) << r;
  }
  EXPECT_EQ(state.WorkingGlyph[6][40], 0);
  EXPECT_EQ(state.WorkingGlyph[2][40], 1);

  WriteWorkingGlyph(state, doc);
  // The width byte is written back as 5 and each row as 11111000, 0xF8, because the masked columns
  // now hold 0.
  EXPECT_EQ(doc.Content().ByteAt(0), 5);
  for (int i = 1; i < 13; ++i) {
    EXPECT_EQ(doc.Content().ByteAt(i), 0xF8) << i;
  }
}

TEST(GlyphCodecTest, TrueCharImageMasksNothingWhenTheWidthByteIsAtLeastTheFormat) {
  std::vector<std::uint8_t> record(13, 0xFF);
  // A width byte of 200 is more than the 8 columns, so nothing is cleared; it still fills row 0 as
  // 11001000.
  record[0] = 200;
  Document doc;
  EditorState state = StateWith(doc, ImageBuilder(13).Bytes(0, record).Build(), 8, 12);
  state.Flags.TrueCharImage = true;
  ReadWorkingGlyph(state, doc.Content());
  EXPECT_EQ(Row(state, 0, 8), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Row(state, 12, 8), std::vector<int>(8, 1));
}

TEST(GlyphCodecTest, AutoWidthBecomesTheWrittenWidthByte) {
  Document doc;
  EditorState state = StateWith(doc, ImageBuilder(13).Bytes(0, {0x33}).Build(), 8, 12);
  state.Flags.AcwCalculation = true;
  ReadWorkingGlyph(state, doc.Content());
  EXPECT_EQ(ApplyAutoWidth(state), 8); // empty glyph: the full width
  WriteWorkingGlyph(state, doc);
  EXPECT_EQ(doc.Content().ByteAt(0), 8);

  // Setting column 6 of row 4 makes the computed width 7, one past that column, and row 4 is
  // written as 00000010, 0x02.
  state.WorkingGlyph[6][4] = 1;
  EXPECT_EQ(ApplyAutoWidth(state), 7);
  WriteWorkingGlyph(state, doc);
  EXPECT_EQ(doc.Content().ByteAt(0), 7);
  EXPECT_EQ(doc.Content().ByteAt(4), 0x02);
}

TEST(GlyphCodecTest, WithoutAutoWidthRowZeroIsWrittenAsEdited) {
  Document doc;
  EditorState state = StateWith(doc, ImageBuilder(13).Bytes(0, {0x33}).Build(), 8, 12);
  ReadWorkingGlyph(state, doc.Content());
  const std::vector<std::uint8_t> bits = {1, 0, 1, 0, 0, 0, 0, 1};
  for (std::size_t c = 0; c < 8; ++c) {
    state.WorkingGlyph[c][0] = bits[c];
  }
  EXPECT_EQ(ApplyAutoWidth(state), 8); // reported, but row 0 is not touched
  WriteWorkingGlyph(state, doc);
  // Row 0 bits 10100001 become the width byte 0xA1.
  EXPECT_EQ(doc.Content().ByteAt(0), 0xA1);
}

TEST(GlyphCodecTest, ClearWorkingGlyphClearsTheWholeMatrix) {
  Document doc;
  EditorState state;
  state.WorkingGlyph[0][0] = 1;
  // Pixels in both far corners used here, column 55 and row 48, must be cleared too.
  state.WorkingGlyph[55][48] = 1;
  ClearWorkingGlyph(state);
  EXPECT_EQ(state.WorkingGlyph, CharMatrix{});
}

TEST(GlyphCodecTest, RecordPastTheImageEndReadsZeroAndIsNotWrittenThere) {
  // 20 bytes: less than one page, and the second 8x12 record (13..25) is cut at 20.
  const Image original = ImageBuilder(20, 0xFF).Build();
  Document doc;
  EditorState state = StateWith(doc, original, 8, 12);
  state.CurOffset = 13;
  // Bytes 13 to 19 exist, so the width byte and rows 1 to 6 read as 0xFF; rows 7 to 12 lie past
  // byte 19 and read as zero.
  ReadWorkingGlyph(state, doc.Content());
  for (int r = 1; r <= 12; ++r) {
    EXPECT_EQ(Row(state, r, 8), std::vector<int>(8, r <= 6 ? 1 : 0)) << r;
  }

  for (auto& column : state.WorkingGlyph) {
    column.fill(0);
  }
  // Only the seven bytes inside the image are written, so the size stays 20 and bytes 13 to 19
  // become zero.
  WriteWorkingGlyph(state, doc);
  EXPECT_EQ(doc.Content().Size(), 20);
  const std::vector<std::uint8_t> expected =
      ImageBuilder(20, 0xFF).Bytes(13, std::vector<std::uint8_t>(7, 0)).Data();
  EXPECT_EQ(Bytes(doc.Content()), expected);

  // Wholly outside, on either side: a blank read and a write that changes nothing.
  for (std::int32_t offset : {-13, 20, 1000}) {
    // At -13 the whole record lies at bytes -13 to -1; at 20 or 1000 it starts at or past the end.
    state.CurOffset = offset;
    state.WorkingGlyph[1][1] = 1;
    ReadWorkingGlyph(state, doc.Content());
    EXPECT_EQ(state.WorkingGlyph[1][1], 0) << offset;
    state.WorkingGlyph[1][1] = 1;
    WriteWorkingGlyph(state, doc);
    EXPECT_EQ(Bytes(doc.Content()), expected) << offset;
  }
}

TEST(GlyphCodecTest, WidestAndTallestFormatRoundTrips) {
  // A 56 x 35 record is 1 + 35 * 7 = 246 bytes; i * 37 + 11 gives every byte a different value, so
  // a byte that lands in the wrong place shows up as a mismatch.
  std::vector<std::uint8_t> record(246);
  for (std::size_t i = 0; i < record.size(); ++i) {
    record[i] = static_cast<std::uint8_t>(i * 37 + 11);
  }
  const Image original = ImageBuilder(246).Bytes(0, record).Build();
  Document doc;
  EditorState state = StateWith(doc, original, 56, 35);
  ReadWorkingGlyph(state, doc.Content());
  ReplaceImage(state, doc, Image(246));
  doc.BeginStep("Edit", {});
  WriteWorkingGlyph(state, doc);
  EXPECT_EQ(Bytes(doc.Content()), Bytes(original));
}

} // namespace
} // namespace karvel::core
