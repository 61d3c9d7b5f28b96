/*
 * Drives the vkp-glyphs subcommand, which reads a patch against an image and reports which glyphs
 * it changes, which bytes lie outside every glyph, and any warnings. One patch built through the
 * fixture is read as JSON and as text. Bad patches and missing files must exit 2.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/PatchCommandFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace karvel::cli {
namespace {

class VkpGlyphsCommandTest : public PatchCommandFixture {
protected:
  // 0x41 and 0x416 of font 1 and 0x7A of font 2 redrawn (the last without old data), and a
  // byte outside every glyph.
  std::string GlyphPatch() const {
    return WritePatch("; glyphs\r\n" + Record(a.GlyphOffset(1, 0x41), {0x07, 0xFF}) +
                      Record(a.GlyphOffset(1, 0x416) + 3, {0x18}) +
                      Record(a.GlyphOffset(2, 0x7A) + 1, {0x3C, 0x42}, false) + Record(0x100, {0x5A, 0x5B}));
  }
};

TEST_F(VkpGlyphsCommandTest, JsonListsGlyphsOtherBytesAndWarnings) {
  const CliRun run = RunCommand({"vkp-glyphs", pathA, GlyphPatch(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The JSON gives numbers in decimal: 0x41 is 65, 0x416 is 1046, 0x7A is 122 and offset 0x100 is
  // 256. Code 0x416 of font 1 is reported in set 2.
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "glyphs": [{"font": 1, "set": 1, "code": 65}, {"font": 1, "set": 2, "code": 1046},
               {"font": 2, "set": 1, "code": 122}],
    "other": [{"offset": 256, "length": 2}],
    "warnings": [{"line": 4, "message": "no old data; the bytes there are not checked"}]})");
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

TEST_F(VkpGlyphsCommandTest, TextListsAsDiffFontsDoes) {
  const CliRun run = RunCommand({"vkp-glyphs", pathA, GlyphPatch()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "font 1 (Normal) set 1 0041 differs\n"
                     "font 1 (Normal) set 2 0416 differs\n"
                     "font 2 (Size 14) set 1 007A differs\n"
                     "other 00000100 length 2\n");
  // Warnings go to standard error in the text form, and the listing goes to standard output.
  EXPECT_EQ(run.err, "line 4: no old data; the bytes there are not checked\n");
}

TEST_F(VkpGlyphsCommandTest, PatchAndFileErrorsExitTwo) {
  // A malformed line, a record at 7FFFFFFF, a missing patch and a missing image each fail; args[2]
  // identifies the patch in a failure message.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"vkp-glyphs", pathA, WritePatch(Record(0x100, {1}) + "bad line\r\n", "bad.vkp")},
           {"vkp-glyphs", pathA, WritePatch("7FFFFFFF: 00\r\n", "far.vkp")},
           {"vkp-glyphs", pathA, (dir / "none.vkp").string()},
           {"vkp-glyphs", (dir / "none.bin").string(), GlyphPatch()}}) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 2) << args[2];
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
}

} // namespace
} // namespace karvel::cli
