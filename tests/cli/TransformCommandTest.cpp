/*
 * Runs the "transform" command, which applies an operation to glyphs of one set of one font and
 * writes a copy of the image. The operations covered are flip-h, flip-v, invert, shift-down and
 * fit-width=N. The fixture can plant known glyphs in set 2 of font 1 by editing both its byte copy
 * and c65.bin, so the expected output follows from that copy. The tests check the changed records
 * byte for byte, the reports of changed and absent codes, refusals that leave no output, and that
 * the input image stays untouched.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontsImage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace karvel::cli {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One width byte plus sixteen rows of two bytes gives 1 + 16 x 2 = 33.
constexpr int kRecordSize = 33; // font 1 is 16 x 16

// The font commands' test image (tests/cli/FontsImage.h); its set 2 of font 1 is Cyrillic
// 0400..045F.
class TransformCommandTest : public testing::FontsImageTest {
protected:
  std::string Path(const char* name) const { return (dir / name).string(); }
  // Valid only for codes of set 2, 0x400..0x45F. For 0x416, the offset is set 2's first glyph +
  // 0x16 x 33 = +726.
  std::size_t RecordOf(std::int32_t code) const {
    return static_cast<std::size_t>(layout.GlyphOffset[0][1] + (code - 0x400) * kRecordSize);
  }
  // The glyph of code replaced by a known one: width byte, then sixteen rows of two bytes.
  void SetGlyph(std::int32_t code, const Bytes& record) {
    // Updating bytes and then rewriting the file keeps the expected image and the command's input
    // the same.
    std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(RecordOf(code)));
    dir.WriteFile("c65.bin", bytes);
  }
  // Unlisted rows stay zero, and firstRows fills bytes from row 0 onward.
  static Bytes Record(std::uint8_t width, std::initializer_list<std::uint8_t> firstRows) {
    Bytes record(kRecordSize, 0);
    record[0] = width;
    std::copy(firstRows.begin(), firstRows.end(), record.begin() + 1);
    return record;
  }
};

TEST_F(TransformCommandTest, FlipsListedGlyphsWithinTheirWidthAndNamesTheCodesNotInTheSet) {
  // Width 5: columns 0, 1 and 15 of row 1 set, column 4 of row 2.
  SetGlyph(0x416, Record(5, {0xC0, 0x01, 0x08, 0x00}));
  const CliRun run = RunCommand({"transform", image, "--font", "1", "--set", "2", "--codes", "0416,0500",
                                 "--op", "flip-h", "-o", Path("out.bin")});
  ASSERT_EQ(run.status, 0) << run.err;
  // 0500 lies outside set 2, so it is named and not counted. One of the one code in the set was
  // changed.
  EXPECT_EQ(run.out, "Changed 1 glyph of 1.\nNot in the set: 0500.\n");
  Bytes expected = bytes;
  // Flipping within width 5 maps column c to 4 - c. Row 1's columns 0 and 1 become 4 and 3 (0x18),
  // and column 15 lies beyond the width and stays (0x01). Row 2's column 4 becomes column 0
  // (0x80).
  const Bytes flipped = Record(5, {0x18, 0x01, 0x80, 0x00});
  std::copy(flipped.begin(), flipped.end(), expected.begin() + static_cast<std::ptrdiff_t>(RecordOf(0x416)));
  EXPECT_EQ(testing::ReadFileBytes(Path("out.bin")), expected);
  EXPECT_EQ(testing::ReadFileBytes(image), bytes);
}

TEST_F(TransformCommandTest, WholeSetInvertedTwiceIsAsBeforeAndOtherSetsStay) {
  const CliRun once =
      RunCommand({"transform", image, "--font", "1", "--set", "2", "--op", "invert", "-o", Path("once.bin")});
  ASSERT_EQ(once.status, 0) << once.err;
  EXPECT_EQ(once.out, "Changed 96 glyphs of 96.\n");
  const Bytes inverted = testing::ReadFileBytes(Path("once.bin"));
  ASSERT_EQ(inverted.size(), bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The check covers only bytes outside the set and each record's width byte. Row bytes may
    // change anywhere, including columns outside the width.
    const bool inSet = i >= RecordOf(0x400) && i < RecordOf(0x460);
    // Width bytes stay; glyph rows may keep bytes only where the width byte spares columns.
    if (!inSet || (i - RecordOf(0x400)) % kRecordSize == 0) {
      ASSERT_EQ(inverted[i], bytes[i]) << i;
    }
  }
  // The output path equals the input, so the second run overwrites once.bin. Inverting twice must
  // restore the original bytes exactly.
  const CliRun twice = RunCommand(
      {"transform", Path("once.bin"), "--font", "1", "--set", "2", "--op", "invert", "-o", Path("once.bin")});
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(testing::ReadFileBytes(Path("once.bin")), bytes);
}

TEST_F(TransformCommandTest, ShiftDropsTheLastRowAndNoChangeStillWritesTheCopy) {
  // Rows 0 and 2 carry ink, and the last row is all ink.
  Bytes glyph = Record(16, {0x80, 0x01, 0x00, 0x00, 0x3C, 0x00});
  glyph[kRecordSize - 2] = glyph[kRecordSize - 1] = 0xFF; // the last row, which leaves the cell
  SetGlyph(0x410, glyph);
  const CliRun run = RunCommand({"transform", image, "--font", "1", "--set", "2", "--codes", "410", "--op",
                                 "shift-down", "-o", Path("down.bin")});
  ASSERT_EQ(run.status, 0) << run.err;
  Bytes expected = bytes;
  // Shifting down one row leaves row 0 blank, moves rows 0 and 2 to rows 1 and 3, and drops the
  // last row.
  const Bytes shifted = Record(16, {0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x3C, 0x00});
  std::copy(shifted.begin(), shifted.end(), expected.begin() + static_cast<std::ptrdiff_t>(RecordOf(0x410)));
  EXPECT_EQ(testing::ReadFileBytes(Path("down.bin")), expected);

  // fit-width=2 on the shifted glyph: ink reaches column 15, so the width byte stays 16.
  const CliRun same = RunCommand({"transform", Path("down.bin"), "--font", "1", "--set", "2", "--codes",
                                  "0410", "--op", "fit-width=2", "-o", Path("same.bin")});
  ASSERT_EQ(same.status, 0) << same.err;
  // No glyph changed, yet the copy is still written and equals its input.
  EXPECT_EQ(same.out, "Changed 0 glyphs of 1.\n");
  EXPECT_EQ(testing::ReadFileBytes(Path("same.bin")), expected);
}

TEST_F(TransformCommandTest, RefusalsLeaveNoOutputAndSayWhy) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string blank = dir.WriteFile("blank.bin", Bytes(testing::kFontsImageSize, 0)).string();
  const std::string out = Path("out.bin");
  // Builds a flip-v run from one image, font and set to the shared output path.
  const auto transform = [&](const std::string& from, const char* font, const char* set) {
    return std::vector<std::string>{"transform", from,   "--font", font, "--set",
                                    set,         "--op", "flip-v", "-o", out};
  };
  std::vector<std::string> noCode = transform(image, "1", "2");
  // Neither 0x41 nor 0x500 lies in set 2, so the run has nothing to transform.
  noCode.insert(noCode.end(), {"--codes", "41,0500"});
  for (const Case& c : {
           // Status 1 is for images and sets that lack what was asked. Status 2 is for usage
           // errors and unreadable files.
           Case{"no font table", transform(blank, "1", "1"), 1, "No font table was found"},
           // A row past the image's font rows is a usage error, as for every command.
           Case{"no such font row", transform(image, "9", "1"), 2, "--font: 9 is not a font row"},
           Case{"no such set", transform(image, "4", "2"), 1, "Font 4 has no character set in row 2"},
           Case{"no listed code in the set", noCode, 1, "holds none of the codes 41,0500"},
           Case{"missing image", transform(Path("none.bin"), "1", "2"), 2, "none.bin"},
       }) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCommand(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(fs::exists(out));
  }
  // An output folder that does not exist gives exit 2, a message naming it, and an untouched
  // input.
  const CliRun unwritable = RunCommand({"transform", image, "--font", "1", "--set", "2", "--op", "flip-v",
                                        "-o", Path("no-such-folder/out.bin")});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("no-such-folder"), std::string::npos) << unwritable.err;
  EXPECT_EQ(testing::ReadFileBytes(image), bytes);
}

} // namespace
} // namespace karvel::cli
