#include "tests/cli/CliRunner.h"
#include "tests/support/FontImageBuilder.h"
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
using testing::FontImageBuilder;
using testing::FontLayout;
using testing::SetSpec;

constexpr std::size_t kImageSize = 0x800000;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// An identified 8 MiB image of family "x55": Large, Normal and Normal character fonts with a
// Cyrillic set each and a numbers font, glyph bytes numbered so that every copy shows.
class ExportFontsCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    FontImageBuilder builder(kImageSize);
    builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
    const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
    layout = builder.Layout(0x600000, {{16, {ascii, {0x0400, 0x00, 0x5F, 2}}},
                                       {13, {ascii, {0x0080, 0x20, 0x7F, 2}, {0x0400, 0x10, 0x16, 1}}},
                                       {12, {ascii, {0x0080, 0x20, 0x7F, 1}}},
                                       {8, {{0x0000, 0x30, 0x3A, 1}}}});
    for (std::int64_t at = layout.GlyphOffset[0][0]; at < layout.GlyphEnd; ++at) {
      builder.Raw().Bytes(static_cast<std::size_t>(at), {static_cast<std::uint8_t>(at % 253)});
    }
    bytes = builder.Raw().Data();
    image = dir.WriteFile("c65.bin", bytes).string();
  }
  Bytes Glyphs(std::int64_t offset, std::int64_t size) const {
    return Bytes(bytes.begin() + offset, bytes.begin() + offset + size);
  }

  testing::TempDir dir;
  FontLayout layout;
  Bytes bytes;
  std::string image;
};

TEST_F(ExportFontsCommandTest, ExportsTheSetFromEveryCharacterFont) {
  const std::string out = (dir / "export").string();
  const CliRun run = RunCommand({"export-fonts", image, "--base", "400", "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const fs::path folder = fs::path(out) / "Cyrillic";
  EXPECT_EQ(run.out, (folder / "16x16_Large_096.bin").string() + "\n" +
                         (folder / "08x13_Normal_007.bin").string() + "\n");
  EXPECT_EQ(ReadFile(folder / "16x16_Large_096.bin"), Glyphs(layout.GlyphOffset[0][1], 96 * 33));
  EXPECT_EQ(ReadFile(folder / "08x13_Normal_007.bin"), Glyphs(layout.GlyphOffset[1][2], 7 * 14));
}

TEST_F(ExportFontsCommandTest, NumbersGoToTheNumbersFolderOfTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(dir.Path());
  const CliRun run = RunCommand({"export-fonts", image, "--base", "0x0", "--numbers"});
  fs::current_path(before);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "fonts/Numbers/08x08_Small_Numbers_011.bin\n");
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
