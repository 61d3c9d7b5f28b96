/*
 * Runs the "port" command, which writes a copy of image A in which glyph records of one font are
 * taken from image B. Expected() builds the bytes a correct port must produce from the
 * FontPairFiles pair. The tests cover the default port of every differing glyph, narrowing by
 * --codes and --set, exit 1 when there is nothing to copy or the font or set does not exist, exit
 * 2 for an image without a font table, and feeding the result to "vkp".
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontPairFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace karvel::cli {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PortCommandTest : public FontPairFiles {
protected:
  // A's bytes with the records of codes of font 1 taken from B.
  Bytes Expected(const std::vector<std::int32_t>& codes) const {
    // Starts from A's bytes and overwrites each listed code's record, at A's offset, with B's
    // glyph. Codes not listed keep A's bytes.
    Bytes bytes = a.Bytes();
    for (const std::int32_t code : codes) {
      const Bytes glyph = b.Glyph(1, code);
      std::copy(glyph.begin(), glyph.end(), bytes.begin() + a.GlyphOffset(1, code));
    }
    return bytes;
  }
  std::string out = (dir / "out.bin").string();
};

TEST_F(PortCommandTest, WritesAWithTheDifferingGlyphsOfB) {
  // With only --font, the three codes whose glyphs differ, 0x41, 0x42 and 0x416, are copied.
  const CliRun run = RunCommand({"port", pathA, pathB, "--font", "1", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Copied 3 glyphs.\n");
  EXPECT_EQ(ReadFile(out), Expected({0x41, 0x42, 0x416}));
}

TEST_F(PortCommandTest, ListedCodesAndSetsNarrowThePort) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::int32_t> copied;
    std::string printed;
  };
  // --codes accepts hex with or without "0x". 0043 is skipped because it is the same in both
  // images, and 0450 because A lacks it. --set 1 keeps 0x41 and 0x42 but leaves out 0x416.
  for (const Case& c : {Case{{"--codes", "0416,43,0x450"},
                             {0x416},
                             "Copied 1 glyph.\nSkipped 0043: same\n"
                             "Skipped 0450: not in A\n"},
                        Case{{"--set", "1"}, {0x41, 0x42}, "Copied 2 glyphs.\n"}}) {
    std::vector<std::string> args{"port", pathA, pathB, "--font", "1", "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCommand(args);
    ASSERT_EQ(run.status, 0) << c.options[0] << run.err;
    EXPECT_EQ(run.out, c.printed);
    EXPECT_EQ(ReadFile(out), Expected(c.copied)) << c.options[0];
  }
}

TEST_F(PortCommandTest, NothingToCopyOrNoSuchFontOrSetExitsOneAndWritesNothing) {
  // The three cases are a single code that is already the same, font 4, and set 3. None of them
  // copies anything, so each must exit 1 without an output file.
  for (const auto& options : std::vector<std::vector<std::string>>{
           {"--font", "1", "--codes", "43"}, {"--font", "4"}, {"--font", "1", "--set", "3"}}) {
    std::vector<std::string> args{"port", pathA, pathB, "-o", out};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 1) << options[1];
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST_F(PortCommandTest, AnImageWithoutFontTableExitsTwo) {
  const std::string blank = dir.WriteFile("blank.bin", std::vector<std::uint8_t>(0x10000, 0)).string();
  const CliRun run = RunCommand({"port", pathA, blank, "--font", "1", "-o", out});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("No font table"), std::string::npos) << run.err;
}

TEST_F(PortCommandTest, ThePortedImageMakesAPatch) {
  ASSERT_EQ(RunCommand({"port", pathA, pathB, "--font", "2", "-o", out}).status, 0);
  // The ported copy differs from A, so "vkp" has records to write.
  const CliRun vkp = RunCommand({"vkp", pathA, out});
  EXPECT_EQ(vkp.status, 0) << vkp.err;
  EXPECT_FALSE(vkp.out.empty());
}

} // namespace
} // namespace karvel::cli
