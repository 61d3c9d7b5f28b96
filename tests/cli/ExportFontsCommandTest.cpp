/*
 * Runs export-fonts on the font commands' test image and compares each written file with the glyph
 * bytes it should hold. Those bytes are sliced out of the built image at the offsets its layout
 * gives. Files are named by width x height, font name and glyph count, inside a folder for the
 * set. Status 1 means no font matched, and 2 means a file that cannot be read or written.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontsImage.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace karvel::cli {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kImageSize = testing::kFontsImageSize;

Bytes ReadFile(const fs::path& path) {
  return testing::ReadFileBytes(path);
}

// The font commands' test image (tests/cli/FontsImage.h).
class ExportFontsCommandTest : public testing::FontsImageTest {
protected:
  // The bytes [offset, offset + size) of the image as built, for comparing with an exported file.
  Bytes Glyphs(std::int64_t offset, std::int64_t size) const {
    return Bytes(bytes.begin() + offset, bytes.begin() + offset + size);
  }
};

TEST_F(ExportFontsCommandTest, ExportsTheSetFromEveryCharacterFont) {
  const std::string out = (dir / "export").string();
  const CliRun run = RunCommand({"export-fonts", image, "--base", "400", "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const fs::path folder = fs::path(out) / "Cyrillic";
  // Base 400 is the Cyrillic set, held by font 1 with 96 codes and by font 2 with seven. Each
  // glyph is a width byte followed by its rows: 1 + 16 x 2 = 33 bytes at 16 x 16, and 1 + 13 = 14
  // bytes at 8 x 13.
  EXPECT_EQ(run.out, (folder / "16x16_Large_096.bin").string() + "\n" +
                         (folder / "08x13_Normal_007.bin").string() + "\n");
  EXPECT_EQ(ReadFile(folder / "16x16_Large_096.bin"), Glyphs(layout.GlyphOffset[0][1], 96 * 33));
  EXPECT_EQ(ReadFile(folder / "08x13_Normal_007.bin"), Glyphs(layout.GlyphOffset[1][2], 7 * 14));
}

TEST_F(ExportFontsCommandTest, NumbersGoToTheNumbersFolderOfTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  // With no --out the files go below fonts in the current folder. The old folder is restored
  // before any assertion can end the test.
  fs::current_path(dir.Path());
  const CliRun run = RunCommand({"export-fonts", image, "--base", "0x0", "--numbers"});
  fs::current_path(before);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "fonts/Numbers/08x08_Small_Numbers_011.bin\n");
  // The numbers font holds 0x30..0x3A, which is 11 codes of 1 + 8 = 9 bytes each.
  EXPECT_EQ(ReadFile(dir / "fonts/Numbers/08x08_Small_Numbers_011.bin"),
            Glyphs(layout.GlyphOffset[3][0], 11 * 9));
}

TEST_F(ExportFontsCommandTest, RefusesWhatCannotBeExported) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string blank = dir.WriteFile("blank.bin", Bytes(kImageSize, 0)).string();
  const std::string out = (dir / "refused").string();
  for (const Case& c : {
           Case{"no font table", {blank, "--base", "400"}, 1, "No font table was found"},
           Case{"no font holds the base", {image, "--base", "2000"}, 1, "holds the set with base 2000"},
           Case{"no numbers font holds it", {image, "--base", "400", "--numbers"}, 1, "No numbers font"},
           Case{"missing image", {(dir / "none.bin").string(), "--base", "400"}, 2, "none.bin"},
       }) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"export-fonts"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--out", out});
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_FALSE(fs::exists(out));
  // None of these is accepted as a set base.
  for (const char* base : {"401", "10000", "zz", ""}) {
    EXPECT_NE(RunCommand({"export-fonts", image, "--base", base}).status, 0) << base;
  }
}

TEST_F(ExportFontsCommandTest, UnwritableFolderGivesTheReason) {
  const fs::path folder = dir / "locked" / "Cyrillic";
  fs::create_directories(folder);
  testing::ReadOnly guard(folder);
  if (!guard.Available()) {
    GTEST_SKIP() << "no way to make a folder unwritable here";
  }
  const CliRun run = RunCommand({"export-fonts", image, "--base", "400", "--out", (dir / "locked").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Cannot write"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

} // namespace
} // namespace karvel::cli
