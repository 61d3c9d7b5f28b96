#include "tests/cli/CliRunner.h"

#include <gtest/gtest.h>

namespace karvel::cli {
namespace {

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// Every kind of usage error, in every subcommand, exits 2 as the help promises and says why
// on standard error only.
TEST_P(UsageErrorTest, ExitsTwoWithTheReasonOnStandardError) {
  const CliRun run = RunCommand(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(run.err.empty());
  EXPECT_TRUE(run.out.empty()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoSubcommand", {}}, UsageCase{"UnknownSubcommand", {"fonts"}},
        UsageCase{"InfoWithoutImage", {"info"}},
        UsageCase{"InfoUnknownOption", {"info", "fw.bin", "--colour"}},
        UsageCase{"InfoOptionWithoutValue", {"info", "fw.bin", "--plugin"}},
        UsageCase{"VkpAlignZero", {"vkp", "a.bin", "b.bin", "--align", "0"}},
        UsageCase{"VkpAlignNotANumber", {"vkp", "a.bin", "b.bin", "--align", "x"}},
        UsageCase{"VkpMissingEdited", {"vkp", "a.bin"}},
        UsageCase{"VkpExtraArgument", {"vkp", "a.bin", "b.bin", "c.bin"}},
        UsageCase{"ExportWithoutBase", {"export-fonts", "fw.bin"}},
        UsageCase{"ExportBaseNotHex", {"export-fonts", "fw.bin", "--base", "zz"}},
        UsageCase{"BdfWithoutFont", {"export-bdf", "fw.bin"}},
        UsageCase{"BdfFontZero", {"export-bdf", "fw.bin", "--font", "0"}},
        UsageCase{"BdfNegativeBaseline", {"export-bdf", "fw.bin", "--font", "1", "--baseline", "-1"}},
        UsageCase{"PngWithoutOutput", {"export-png", "fw.bin", "--font", "1", "--set", "1"}},
        UsageCase{"PngScaleEleven",
                  {"export-png", "fw.bin", "--font", "1", "--set", "1", "--scale", "11", "-o", "s.png"}},
        UsageCase{"ImportPngWithoutSheet",
                  {"import-png", "fw.bin", "--font", "1", "--set", "1", "-o", "e.bin"}},
        UsageCase{"ImportGlyphsWithoutSet",
                  {"import-glyphs", "fw.bin", "--font", "1", "--from", "f.bdf", "-o", "e.bin"}},
        UsageCase{"ImportGlyphsPixelSizeZero",
                  {"import-glyphs", "fw.bin", "--font", "1", "--set", "1", "--from", "f.bdf", "--pixel-size",
                   "0", "-o", "e.bin"}},
        UsageCase{"RenderWithoutText", {"render", "fw.bin", "--font", "1"}},
        UsageCase{"RenderScaleZero", {"render", "fw.bin", "--font", "1", "--text", "a", "--scale", "0"}},
        UsageCase{"DiffFontsMissingB", {"diff-fonts", "a.bin"}},
        UsageCase{"PortWithoutOutput", {"port", "a.bin", "b.bin", "--font", "1"}},
        UsageCase{"PortCodesNotHex",
                  {"port", "a.bin", "b.bin", "--font", "1", "--codes", "41,zz", "-o", "o"}},
        UsageCase{"PortCodesAndSet",
                  {"port", "a.bin", "b.bin", "--font", "1", "--codes", "41", "--set", "1", "-o", "o"}},
        UsageCase{"TransformUnknownOp",
                  {"transform", "fw.bin", "--font", "1", "--set", "1", "--op", "rotate-90", "-o", "o"}},
        UsageCase{"TransformNegativeMargin",
                  {"transform", "fw.bin", "--font", "1", "--set", "1", "--op", "fit-width=-1", "-o", "o"}},
        UsageCase{"TransformWithoutOp", {"transform", "fw.bin", "--font", "1", "--set", "1", "-o", "o"}},
        UsageCase{"TransformWithoutSet", {"transform", "fw.bin", "--font", "1", "--op", "invert", "-o", "o"}},
        UsageCase{"TransformCodesNotHex",
                  {"transform", "fw.bin", "--font", "1", "--set", "1", "--codes", "x", "--op", "invert", "-o",
                   "o"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UsageHelpTest, HelpExitsZeroOnStandardOutput) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"info", "--help"},
                                               {"vkp", "--help"},
                                               {"export-fonts", "--help"},
                                               {"export-bdf", "--help"},
                                               {"export-png", "--help"},
                                               {"import-png", "--help"},
                                               {"import-glyphs", "--help"},
                                               {"render", "--help"},
                                               {"diff-fonts", "--help"},
                                               {"port", "--help"},
                                               {"transform", "--help"}}) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 0) << args.front();
    EXPECT_NE(run.out.find("Usage"), std::string::npos) << args.front();
  }
}

} // namespace
} // namespace karvel::cli
