/*
 * Runs the "import-family" command end to end through RunCommand against the font commands' test
 * image. SetUp writes BDF strike files into the same test folder. A table-driven test checks the
 * exit status, standard error and output file for each outcome: 0 for an import, 1 when nothing
 * can be imported, 2 for unreadable files and bad options. A second test checks the JSON plan and
 * the text report of one import. Every case also confirms that the input image still equals the
 * fixture's bytes.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontsImage.h"
#include "tests/support/FamilyBdf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace karvel::cli {
namespace {

namespace fs = std::filesystem;
using testing::FamilyBdf;

// The font commands' test image (fonts 16, 13, 12 and an 8-pixel numbers font) and a family of
// 12- and 16-pixel strikes covering ASCII, Latin-1 and Cyrillic.
class ImportFamilyCommandTest : public testing::FontsImageTest {
protected:
  // The base SetUp runs first, and the files written here join its image in the same folder. The
  // two family strikes span 0x20..0x45F. cjk.bdf holds only 0x3000..0x3010, which drives the case
  // where no font receives a glyph. broken.bdf keeps the first 300 characters and then a closing
  // ENDFONT, so it is cut short yet still ends like a font. blank.bin is 1 MiB of zeros, with no
  // font table to find.
  void SetUp() override {
    FontsImageTest::SetUp();
    dir.WriteFile("f12.bdf", FamilyBdf(12, "Medium", 0x20, 0x45F));
    dir.WriteFile("f16.bdf", FamilyBdf(16, "Medium", 0x20, 0x45F));
    dir.WriteFile("cjk.bdf", FamilyBdf(12, "Medium", 0x3000, 0x3010));
    dir.WriteFile("broken.bdf", FamilyBdf(12, "Medium").substr(0, 300) + "\nENDFONT\n");
    dir.WriteFile("blank.bin", std::vector<std::uint8_t>(0x100000, 0));
  }
  // Joins a file name onto the test folder. The '@' arguments below use it to resolve their names.
  std::string Path(const char* name) const { return (dir / name).string(); }
};

TEST_F(ImportFamilyCommandTest, ExitStatusAndWhatIsWritten) {
  struct Case {
    const char* what;
    std::vector<std::string> args; // after "import-family"; "@name" is a file of the test folder
    int status;
  };
  // Status 1 covers runs that read everything but have nothing to import. Status 2 covers
  // unreadable inputs, unwritable outputs and malformed or out-of-range options.
  const std::vector<Case> cases = {
      {"restyled", {"@c65.bin", "--from", "@f12.bdf", "--from", "@f16.bdf", "-o", "@out.bin"}, 0},
      {"a font left out, another given a file",
       {"@c65.bin", "--from", "@f12.bdf", "-o", "@out.bin", "--skip-font", "3", "--font", "1=@f16.bdf"},
       0},
      {"no font receives a glyph", {"@c65.bin", "--from", "@cjk.bdf", "-o", "@out.bin"}, 1},
      {"every font left out",
       {"@c65.bin", "--from", "@f12.bdf", "-o", "@out.bin", "--skip-font", "1", "--skip-font", "2",
        "--skip-font", "3", "--skip-font", "4"},
       1},
      {"no font table", {"@blank.bin", "--from", "@f12.bdf", "-o", "@out.bin"}, 1},
      {"a file that cannot be read", {"@c65.bin", "--from", "@none.bdf", "-o", "@out.bin"}, 2},
      {"a damaged font file",
       {"@c65.bin", "--from", "@f12.bdf", "--from", "@broken.bdf", "-o", "@out.bin"},
       2},
      {"an image that cannot be read", {"@none.bin", "--from", "@f12.bdf", "-o", "@out.bin"}, 2},
      {"an output that cannot be written", {"@c65.bin", "--from", "@f12.bdf", "-o", "@none/out.bin"}, 2},
      {"no --from", {"@c65.bin", "-o", "@out.bin"}, 2},
      {"--font without a file", {"@c65.bin", "--from", "@f12.bdf", "-o", "@out.bin", "--font", "1"}, 2},
      {"--font of no row", {"@c65.bin", "--from", "@f12.bdf", "-o", "@out.bin", "--font", "9=@f16.bdf"}, 2},
      {"--skip-font of no row", {"@c65.bin", "--from", "@f12.bdf", "-o", "@out.bin", "--skip-font", "0"}, 2},
  };
  // SCOPED_TRACE labels each failure with the case's description, so one loop can report many
  // cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"import-family"};
    for (const std::string& arg : c.args) {
      // Only the first '@' counts. Text before it is kept and the rest becomes a folder path, so
      // "1=@f16.bdf" turns into "1=" followed by the full path of f16.bdf.
      const std::size_t at = arg.find('@');
      args.push_back(at == std::string::npos ? arg : arg.substr(0, at) + Path(arg.c_str() + at + 1));
    }
    // Removing the output first means the existence check reflects this case alone, not a file
    // left by an earlier successful case.
    fs::remove(Path("out.bin"));
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Success is exactly when an output exists and standard error is empty. Every failing case
    // must leave no file and must print a message.
    EXPECT_EQ(fs::exists(Path("out.bin")), c.status == 0);
    EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    // The input image must come back byte for byte, whatever the outcome.
    EXPECT_EQ(testing::ReadFileBytes(image), bytes);
    if (c.status == 0) {
      // A successful import must change at least one byte, so some glyph was really written.
      EXPECT_NE(testing::ReadFileBytes(Path("out.bin")), bytes);
    }
  }
}

// The strikes are given 12 first, yet each font takes the strike of its own height: font 1 (16)
// takes f16.bdf and font 3 (12) takes f12.bdf. Font 2 is skipped by option. Font 4 (8 pixels) gets
// no file, so both show null file and pixel size and no sets.
TEST_F(ImportFamilyCommandTest, JsonTellsThePlanAndTheCountsOfEverySet) {
  const CliRun run = RunCommand({"import-family", image, "--from", Path("f12.bdf"), "--from", Path("f16.bdf"),
                                 "-o", Path("out.bin"), "--skip-font", "2", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json expected = nlohmann::json::parse(R"({"fonts": [
    {"font": 1, "height": 16, "file": ")" + Path("f16.bdf") +
                                                        R"(", "pixel_size": 16, "sets": [
      {"set": 1, "imported": 95, "missing": 0, "cropped": 0},
      {"set": 2, "imported": 96, "missing": 0, "cropped": 0}]},
    {"font": 2, "height": 13, "file": null, "pixel_size": null, "sets": []},
    {"font": 3, "height": 12, "file": ")" + Path("f12.bdf") +
                                                        R"(", "pixel_size": 12, "sets": [
      {"set": 1, "imported": 95, "missing": 0, "cropped": 0},
      {"set": 2, "imported": 96, "missing": 0, "cropped": 0}]},
    {"font": 4, "height": 8, "file": null, "pixel_size": null, "sets": []}]})");
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);

  // The same import told as text: a 13-pixel font takes the 12-pixel strike, centred.
  const CliRun text = RunCommand(
      {"import-family", image, "--from", Path("f12.bdf"), "--from", Path("f16.bdf"), "-o", Path("out.bin")});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Font 2 (13, "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\"" + Path("f12.bdf") + "\" at 12 pixels, centred in the 13-pixel cell\n"),
            std::string::npos)
      << text.out;
  // Font 4 again matches no strike, as the JSON run showed, so the report keeps a "no file fits"
  // line.
  EXPECT_NE(text.out.find("): no file fits\n"), std::string::npos) << text.out;
}

} // namespace
} // namespace karvel::cli
