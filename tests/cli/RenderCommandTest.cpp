/*
 * Runs the "render" command, which draws text in one font of image A as a scaled PNG. It writes
 * the PNG to a file or to standard output, and with --json it prints the picture's size and the
 * code points the font lacks. The tests decode the PNG to check its size and selected pixels.
 * Every refusal must exit 2, write no PNG and name the problem. An oversized picture must still
 * report its size in JSON.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontPairFiles.h"

#include "files/PngCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <variant>

namespace karvel::cli {
namespace {

using RenderCommandTest = FontPairFiles;

// Font 2 of A is 8x14; width bytes 2 + code % 6: 'W' 5, 'o' 5, 'd' 6.
TEST_F(RenderCommandTest, WritesThePreviewAsAScaledPng) {
  const std::string png = (dir / "word.png").string();
  // The first line "Wo" is 5 + 5 = 10 wide. The second line is 'd' (6) plus a frame for the
  // missing three-byte character, 19968 (U+4E00), as wide as the format (8), so 14. The widest
  // line, 14, at scale 2 gives 28. Two lines of 14 rows at scale 2 give 56.
  const CliRun run = RunCommand(
      {"render", pathA, "--font", "2", "--text", "Wo\nd\xe4\xb8\x80", "--scale", "2", "-o", png, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The second line: 'd' (6) and a frame as wide as the format (8).
  EXPECT_EQ(nlohmann::json::parse(run.out),
            nlohmann::json::parse(R"({"width": 28, "height": 56, "missing": [19968]})"));
  const auto decoded = files::DecodePng(ReadFile(png));
  ASSERT_TRUE(decoded.Ok());
  const core::Raster& picture = decoded.Value();
  EXPECT_EQ(picture.Width(), 28);
  EXPECT_EQ(picture.Height(), 56);
  // The frame's corner is ink, its inside paper, both as 2x2 blocks.
  EXPECT_EQ(picture.Pixel(12, 28), files::RgbColor(0, 0, 0));
  EXPECT_EQ(picture.Pixel(13, 29), files::RgbColor(0, 0, 0));
  EXPECT_EQ(picture.Pixel(15, 31), files::RgbColor(255, 255, 255));
}

TEST_F(RenderCommandTest, WithoutOutputThePngGoesToStandardOutput) {
  // Without -o the PNG bytes arrive on standard output. One line of font 1 yields a picture 12
  // pixels high.
  const CliRun run = RunCommand({"render", pathA, "--font", "1", "--text", "A"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::uint8_t> bytes(run.out.begin(), run.out.end());
  const auto decoded = files::DecodePng(bytes);
  ASSERT_TRUE(decoded.Ok());
  EXPECT_EQ(decoded.Value().Height(), 12);
}

TEST_F(RenderCommandTest, RefusalsSayWhatIsWrongAndExitTwo) {
  const std::string png = (dir / "out.png").string();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  // 'A' takes one byte and "\xD0\x96" two, so 0xFF sits at offset 3. In the cut case, 0xE4 at
  // offset 2 opens a three-byte sequence that has only two bytes left. For the size case, 20000
  // 'W' of width 5 at scale 64 gives 6,400,000 columns and 14 x 64 gives 896 rows, far above the
  // stated limit.
  for (const Case& c : {
           Case{"font row zero",
                {"render", pathA, "--font", "0", "--text", "A"},
                "--font: 0 is not a font row; this image has rows 1 to 2\n"},
           Case{"font row past the image's",
                {"render", pathA, "--font", "5", "--text", "A", "--json"},
                "--font: 5 is not a font row; this image has rows 1 to 2\n"},
           Case{"unreadable image",
                {"render", (dir / "none.bin").string(), "--font", "1", "--text", "A"},
                "none.bin"},
           Case{"text not UTF-8",
                {"render", pathA, "--font", "1", "--text", "A\xD0\x96\xFF", "-o", png},
                "--text: not valid UTF-8: the byte at offset 3 (0xFF) starts no character"},
           Case{"cut sequence",
                {"render", pathA, "--font", "1", "--text", "AB\xE4\xB8", "-o", png},
                "the byte at offset 2 (0xE4)"},
           Case{"picture past the PNG limit",
                {"render", pathA, "--font", "2", "--text", std::string(20000, 'W'), "--scale", "64", "-o",
                 png},
                "The picture would be 6400000 x 896 pixels; a PNG written here holds at most 67108864 "
                "pixels.\n"},
       }) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCommand(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    // A refused render leaves no PNG behind, even when -o was given.
    EXPECT_FALSE(std::filesystem::exists(png));
  }
}

TEST_F(RenderCommandTest, TooLargeAPictureStillPrintsItsSize) {
  const CliRun run = RunCommand(
      {"render", pathA, "--font", "2", "--text", std::string(20000, 'W'), "--scale", "64", "--json"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("6400000 x 896 pixels"), std::string::npos) << run.err;
  // The size is printed before the refusal, so JSON output still appears with exit status 2.
  EXPECT_EQ(nlohmann::json::parse(run.out),
            nlohmann::json::parse(R"({"width": 6400000, "height": 896, "missing": []})"));
}

} // namespace
} // namespace karvel::cli
