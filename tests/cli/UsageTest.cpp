/*
 * Runs the command-line program through RunCommand and checks how it reports bad arguments and how
 * it prints help. A parameterised suite feeds one UsageCase per mistake, across the subcommands.
 * Each case must exit 2, print a short message on standard error that contains the case's expected
 * text, and print nothing on standard output. Two further tests check that each help request exits
 * 0 with a usage text on standard output. They also check that the program's help lists its
 * subcommands one per line, while each subcommand's own help carries the exit statuses.
 */
#include "tests/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace karvel::cli {
namespace {

// One argument list that must be refused. The name field becomes the test's suffix through the
// name generator at the end of the instantiation, so each name must be unique and made only of
// letters, digits and underscores, as gtest requires.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* says = ""; // a part of the message
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// Every kind of usage error, in every subcommand, exits 2 as the help promises and says why
// on standard error only, in a few words (a range is never written out to hundreds of digits).
TEST_P(UsageErrorTest, ExitsTwoWithTheReasonOnStandardError) {
  const CliRun run = RunCommand(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(run.err.empty());
  // The expected text is matched as a substring, so a case only names the part of the message it
  // cares about; the whole stream is printed when the match fails.
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  // The 200-character cap is what gives DiffFontsFontHuge its point: its 400-digit value must not
  // be echoed back into the message.
  EXPECT_LT(run.err.size(), 200u) << run.err;
  // Standard output must stay empty, so nothing half-done is printed before the refusal.
  EXPECT_TRUE(run.out.empty()) << run.out;
}

// The expected texts show how values are echoed. A short bad value is quoted, as in "x is not a
// whole number". A 40-character one is cut to its first 20 characters plus "...". An out-of-range
// number such as 99999999999 for --set is not echoed at all; only the bound 2147483647, the
// largest int, is given. In "ab\x80", 0x80 is a UTF-8 continuation byte with no lead byte before
// it, hence offset 2.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoSubcommand", {}}, UsageCase{"UnknownSubcommand", {"fonts"}},
        UsageCase{"InfoWithoutImage", {"info"}},
        UsageCase{"InfoUnknownOption", {"info", "fw.bin", "--colour"}},
        UsageCase{"InfoOptionWithoutValue", {"info", "fw.bin", "--plugin"}},
        UsageCase{"VkpAlignZero", {"vkp", "a.bin", "b.bin", "--align", "0"}, "--align: must be 1 to 255\n"},
        UsageCase{"VkpAlignNotANumber",
                  {"vkp", "a.bin", "b.bin", "--align", "x"},
                  "--align: x is not a whole number; must be 1 to 255\n"},
        UsageCase{"VkpMissingEdited", {"vkp", "a.bin"}},
        UsageCase{"VkpExtraArgument", {"vkp", "a.bin", "b.bin", "c.bin"}},
        UsageCase{"ExportWithoutBase", {"export-fonts", "fw.bin"}},
        UsageCase{"ExportBaseNotHex", {"export-fonts", "fw.bin", "--base", "zz"}},
        UsageCase{"BdfWithoutFont", {"export-bdf", "fw.bin"}},
        UsageCase{"BdfFontZero", {"export-bdf", "fw.bin", "--font", "0"}},
        UsageCase{"BdfNegativeBaseline",
                  {"export-bdf", "fw.bin", "--font", "1", "--baseline", "-1"},
                  "--baseline: must be 0 or more\n"},
        UsageCase{"BdfFontNotANumber",
                  {"export-bdf", "fw.bin", "--font", "one"},
                  "--font: one is not a whole number\n"},
        UsageCase{"PngSetZero",
                  {"export-png", "fw.bin", "--font", "1", "--set", "0", "-o", "s.png"},
                  "--set: must be 1 or more\n"},
        UsageCase{"PngSetPastInt",
                  {"export-png", "fw.bin", "--font", "1", "--set", "99999999999", "-o", "s.png"},
                  "--set: must be at most 2147483647\n"},
        UsageCase{"PngWithoutOutput", {"export-png", "fw.bin", "--font", "1", "--set", "1"}},
        UsageCase{"PngScaleEleven",
                  {"export-png", "fw.bin", "--font", "1", "--set", "1", "--scale", "11", "-o", "s.png"},
                  "--scale: must be 1 to 10\n"},
        UsageCase{"ImportPngWithoutSheet",
                  {"import-png", "fw.bin", "--font", "1", "--set", "1", "-o", "e.bin"}},
        UsageCase{"ImportGlyphsWithoutSet",
                  {"import-glyphs", "fw.bin", "--font", "1", "--from", "f.bdf", "-o", "e.bin"}},
        UsageCase{"ImportGlyphsPixelSizeZero",
                  {"import-glyphs", "fw.bin", "--font", "1", "--set", "1", "--from", "f.bdf", "--pixel-size",
                   "0", "-o", "e.bin"},
                  "--pixel-size: must be 1 to 255\n"},
        UsageCase{"RenderWithoutText", {"render", "fw.bin", "--font", "1"}},
        UsageCase{"RenderScaleZero",
                  {"render", "fw.bin", "--font", "1", "--text", "a", "--scale", "0"},
                  "--scale: must be 1 to 64\n"},
        UsageCase{"RenderTextNotUtf8",
                  {"render", "fw.bin", "--font", "1", "--text", "ab\x80"},
                  "--text: not valid UTF-8: the byte at offset 2 (0x80) starts no character\n"},
        UsageCase{"DiffFontsFontHuge",
                  {"diff-fonts", "a.bin", "b.bin", "--font", std::string(400, '9')},
                  "--font: must be 1 to 15\n"},
        UsageCase{"PortSetNotANumber",
                  {"port", "a.bin", "b.bin", "--font", "1", "--set", std::string(40, 'x'), "-o", "o"},
                  "--set: xxxxxxxxxxxxxxxxxxxx... is not a whole number; must be 1 or more\n"},
        UsageCase{"PortFontSixteen",
                  {"port", "a.bin", "b.bin", "--font", "16", "-o", "o"},
                  "--font: must be 1 to 15\n"},
        UsageCase{"DiffFontsMissingB", {"diff-fonts", "a.bin"}},
        UsageCase{"PortWithoutOutput", {"port", "a.bin", "b.bin", "--font", "1"}},
        UsageCase{"PortCodesNotHex",
                  {"port", "a.bin", "b.bin", "--font", "1", "--codes", "41,zz", "-o", "o"}},
        UsageCase{"PortCodesAndSet",
                  {"port", "a.bin", "b.bin", "--font", "1", "--codes", "41", "--set", "1", "-o", "o"}},
        UsageCase{"ApplyVkpWithoutOutput", {"apply-vkp", "a.bin", "p.vkp"}},
        UsageCase{"ApplyVkpMissingPatch", {"apply-vkp", "a.bin", "-o", "o.bin"}},
        UsageCase{"ApplyVkpUnknownOption", {"apply-vkp", "a.bin", "p.vkp", "-o", "o.bin", "--undo"}},
        UsageCase{"VkpGlyphsMissingPatch", {"vkp-glyphs", "a.bin"}},
        UsageCase{"VkpGlyphsExtraArgument", {"vkp-glyphs", "a.bin", "p.vkp", "c.vkp"}},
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

// The program's own --help and each subcommand's --help must succeed and print a usage text to
// standard output; args.front() names the case that failed.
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
                                               {"apply-vkp", "--help"},
                                               {"vkp-glyphs", "--help"},
                                               {"transform", "--help"}}) {
    // Each argument list runs the program afresh, so one failing help does not affect the others.
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 0) << args.front();
    EXPECT_NE(run.out.find("Usage"), std::string::npos) << args.front();
  }
}

// The program's help lists each command in one line; the command's own help holds its
// paragraph with the exit statuses.
TEST(UsageHelpTest, ProgramHelpListsEachCommandInOneLine) {
  // ASSERT rather than EXPECT, since the parsing below is meaningless if the program's help
  // failed.
  const CliRun program = RunCommand({"--help"});
  ASSERT_EQ(program.status, 0);
  // The program's help keeps to the list; exit statuses belong only in each command's own help.
  EXPECT_EQ(program.out.find("Exit status"), std::string::npos) << program.out;
  const std::size_t list = program.out.find("Subcommands:\n");
  ASSERT_NE(list, std::string::npos) << program.out;
  // 13 is the length of "Subcommands:\n", so the stream starts at the first listed line.
  std::istringstream lines(program.out.substr(list + 13));
  std::vector<std::string> names;
  // The list ends at the first line not indented by two spaces. For a line like "  info  Show
  // ...", the name is the text from column 2 up to the next space, here "info". Each line must
  // also fit in 80 columns.
  for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
    EXPECT_LE(line.size(), 80u) << line;
    names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  // These known names guard against a list that parsed to nothing, which would let the loop below
  // pass without checking anything.
  for (const char* known : {"info", "vkp", "apply-vkp", "transform"}) {
    EXPECT_NE(std::ranges::find(names, known), names.end()) << known << " not in:\n" << program.out;
  }
  // Every listed name must itself be a working subcommand whose help shows "Usage: karvel-cli"
  // followed by that name, and states exit status 0.
  for (const std::string& name : names) {
    const CliRun command = RunCommand({name, "--help"});
    EXPECT_EQ(command.status, 0) << name;
    EXPECT_NE(command.out.find("Usage: karvel-cli " + name), std::string::npos) << command.out;
    EXPECT_NE(command.out.find("Exit status: 0"), std::string::npos) << command.out;
  }
}

} // namespace
} // namespace karvel::cli
