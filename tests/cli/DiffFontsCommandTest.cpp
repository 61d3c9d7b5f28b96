/*
 * Runs diff-fonts on the two font pair files and checks its output. The status is 1 when the fonts
 * differ and 0 when they match. It is 2 when a file or a font table cannot be read, or when the
 * row asked for is absent.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontPairFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace karvel::cli {
namespace {

using DiffFontsCommandTest = FontPairFiles;

TEST_F(DiffFontsCommandTest, JsonListsEachFontsDifferences) {
  const CliRun run = RunCommand({"diff-fonts", pathA, pathB, "--json"});
  ASSERT_EQ(run.status, 1) << run.err;
  const nlohmann::json expected = nlohmann::json::parse(R"({"fonts": [
    {"row": 1, "name": "Normal", "differ": [65, 66, 1046], "only_in_a": [], "only_in_b": [1104]},
    {"row": 2, "name": "Size 14", "differ": [122], "only_in_a": [32], "only_in_b": []}]})");
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

TEST_F(DiffFontsCommandTest, TextHasOneLinePerDifferenceOfTheFontAsked) {
  const CliRun run = RunCommand({"diff-fonts", pathA, pathB, "--font", "2"});
  EXPECT_EQ(run.status, 1) << run.err;
  // Codes print as four hex digits, so 32 and 122 in the JSON appear as 0020 and 007A. The --font
  // 2 option keeps row 2 only.
  EXPECT_EQ(run.out, "font 2 (Size 14) 0020 only in A\nfont 2 (Size 14) 007A differs\n");
}

TEST_F(DiffFontsCommandTest, AnImageAgainstItselfIsTheSame) {
  const CliRun run = RunCommand({"diff-fonts", pathA, pathA});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(DiffFontsCommandTest, FileErrorsAndMissingTablesExitTwo) {
  // A 64 KiB image of zeros holds no font table, and row 3 is past the pair's two rows.
  const std::string blank = dir.WriteFile("blank.bin", std::vector<std::uint8_t>(0x10000, 0)).string();
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"diff-fonts", pathA, (dir / "none.bin").string()},
                                             {"diff-fonts", blank, pathB},
                                             {"diff-fonts", pathA, pathB, "--font", "3"}}) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 2) << args[2];
    EXPECT_FALSE(run.err.empty());
  }
}

} // namespace
} // namespace karvel::cli
