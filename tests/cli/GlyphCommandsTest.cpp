/*
 * Runs the glyph commands (export-png, import-png, import-glyphs and export-bdf) on the font
 * commands' test image and checks the files and messages they produce. The import tests read back
 * the image they wrote and count changed bytes, so any change outside the chosen set shows. Each
 * test also checks that the source image is unchanged unless the output names it. Tests that need
 * a system font skip when it is not installed, or cut 100 bytes of value 1 instead.
 */
#include "files/GlyphSheet.h"
#include "files/PngCodec.h"
#include "tests/cli/CliRunner.h"
#include "tests/cli/FontsImage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace karvel::cli {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kImageSize = testing::kFontsImageSize;
// The Terminus 12-pixel PCF. The import test skips when it is absent.
const char* const kTerminus = "/usr/share/fonts/X11/misc/ter-u12n_unicode.pcf.gz";

Bytes ReadFile(const fs::path& path) {
  return testing::ReadFileBytes(path);
}

// The font commands' test image (tests/cli/FontsImage.h).
class GlyphCommandsTest : public testing::FontsImageTest {
protected:
  std::string Path(const char* name) const { return (dir / name).string(); }
  // Image bytes that differ between a and b, outside [from, to).
  static int ChangedOutside(const Bytes& a, const Bytes& b, std::int64_t from, std::int64_t to) {
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto at = static_cast<std::int64_t>(i);
      // For example, bytes differing at 5 and 200, with [100, 300) excluded, count 1.
      changed += a[i] != b[i] && (at < from || at >= to) ? 1 : 0;
    }
    return changed;
  }
};

TEST_F(GlyphCommandsTest, PngExportThenImportChangesNoByte) {
  // Font 1 set 2 is the Cyrillic set, 96 glyphs of 16 x 16, drawn here at scale 3.
  const CliRun exported =
      RunCommand({"export-png", image, "--font", "1", "--set", "2", "--scale", "3", "-o", Path("cyr.png")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const auto sheet = files::DecodePng(ReadFile(Path("cyr.png")));
  ASSERT_TRUE(sheet.Ok());
  EXPECT_EQ(sheet.Value().Width(), files::GlyphSheetSize(16, 16, 96, 3).Width);
  EXPECT_EQ(sheet.Value().Height(), files::GlyphSheetSize(16, 16, 96, 3).Height);

  // Importing the exported sheet unchanged must give back every byte of the image, so the PNG
  // keeps each glyph and width exactly.
  const CliRun imported = RunCommand({"import-png", image, "--font", "1", "--set", "2", "--from",
                                      Path("cyr.png"), "-o", Path("edited.bin")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "Imported 96 glyphs, 0 codes missing, 0 pixels cropped.\n");
  EXPECT_EQ(ReadFile(Path("edited.bin")), bytes);
  EXPECT_EQ(ReadFile(image), bytes);
}

TEST_F(GlyphCommandsTest, ImportFromTerminusWritesOnlyTheSetsGlyphs) {
  if (!fs::exists(kTerminus)) {
    GTEST_SKIP() << "xfonts-terminus is not installed";
  }
  const CliRun run = RunCommand(
      {"import-glyphs", image, "--font", "1", "--set", "2", "--from", kTerminus, "-o", Path("edited.bin")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Imported 96 glyphs, 0 codes missing, 0 pixels cropped.\n");
  const Bytes edited = ReadFile(Path("edited.bin"));
  ASSERT_EQ(edited.size(), bytes.size());
  // The set spans 96 glyphs of 33 bytes from its offset, and nothing outside that range may
  // change.
  const std::int64_t cyrillic = layout.GlyphOffset[0][1];
  EXPECT_EQ(ChangedOutside(edited, bytes, cyrillic, cyrillic + 96 * 33), 0);
  EXPECT_EQ(edited[static_cast<std::size_t>(cyrillic)], 6); // Terminus 12 advances 6 pixels
  EXPECT_EQ(ReadFile(image), bytes);

  // The glyphs the font gave come back through a BDF export of the edited image.
  const CliRun bdf =
      RunCommand({"export-bdf", Path("edited.bin"), "--font", "1", "--set", "2", "--baseline", "10"});
  ASSERT_EQ(bdf.status, 0) << bdf.err;
  // Code 1046 is 0x416, inside the set's 0x400..0x45F. With baseline 10 on 16 rows, the descent is
  // 16 - 10 = 6.
  EXPECT_NE(bdf.out.find("STARTCHAR uni0416\nENCODING 1046\n"), std::string::npos);
  EXPECT_NE(bdf.out.find("FONT_ASCENT 10\nFONT_DESCENT 6\n"), std::string::npos);

  // Importing again into the edited image changes no byte and still succeeds.
  const CliRun again = RunCommand({"import-glyphs", Path("edited.bin"), "--font", "1", "--set", "2", "--from",
                                   kTerminus, "-o", Path("again.bin")});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadFile(Path("again.bin")), edited);
}

TEST_F(GlyphCommandsTest, WholeFontBdfHoldsEverySet) {
  const CliRun run = RunCommand({"export-bdf", image, "--font", "1", "-o", Path("font.bdf")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  const Bytes text = ReadFile(Path("font.bdf"));
  const std::string bdf(text.begin(), text.end());
  // The whole font holds 95 ASCII codes (0x20..0x7E) and 96 Cyrillic ones (0x400..0x45F). Ascent
  // and descent add up to the 16 rows.
  EXPECT_NE(bdf.find("CHARS " + std::to_string(95 + 96) + "\n"), std::string::npos);
  EXPECT_NE(bdf.find("FONT_ASCENT 13\nFONT_DESCENT 3\n"), std::string::npos);
}

TEST_F(GlyphCommandsTest, RefusalsLeaveNoOutputAndSayWhy) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string blank = dir.WriteFile("blank.bin", Bytes(kImageSize, 0)).string();
  const std::string wrongSheet =
      dir.WriteFile("wrong.png", files::EncodePng(core::Raster(40, 30, 0xFFFFFF))).string();
  const std::string notPng = dir.WriteFile("not.png", std::string("GIF89a")).string();
  // A BDF whose only glyph is A, code 65, so it has nothing for the Cyrillic set.
  const std::string noCyrillic =
      dir.WriteFile(
             "latin.bdf",
             std::string("STARTFONT 2.1\nFONT -x-y-Medium-R-Normal--8-80-72-72-C-80-ISO10646-1\nSIZE 8 72 "
                         "72\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\nCHARSET_REGISTRY "
                         "\"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 8\nFONT_DESCENT "
                         "0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 8 "
                         "0\nBBX 8 8 0 0\nBITMAP\nFF\nFF\nFF\nFF\nFF\nFF\nFF\nFF\nENDCHAR\nENDFONT\n"))
          .string();
  // Cut in half: a PCF, a TTF, an OpenType bitmap font and a BDF that export-bdf wrote.
  auto cut = [&](const char* from, const char* name) {
    // Where the system font is missing, 100 bytes of value 1 are cut instead, leaving 50.
    Bytes font = fs::exists(from) ? ReadFile(from) : Bytes(100, 1);
    font.resize(font.size() / 2);
    return dir.WriteFile(name, font).string();
  };
  // The PCF is gzip-compressed, and half of it is not a font that can be read.
  const std::string truncated = cut(kTerminus, "cut.pcf.gz");
  const std::string cutTtf = cut("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "cut.ttf");
  const std::string cutOtb = cut("/usr/share/fonts/opentype/terminus/terminus-normal.otb", "cut.otb");
  // Makes a whole-font BDF to cut. It goes to font.bdf rather than out, so the no-output check
  // below still holds.
  EXPECT_EQ(RunCommand({"export-bdf", image, "--font", "1", "-o", Path("font.bdf")}).status, 0);
  const std::string cutBdf = cut(Path("font.bdf").c_str(), "cut.bdf");
  const std::string out = Path("out.bin");
  // The test image has four font rows, so rows 0 and 9 are refused. Row 4, the numbers font, has
  // only one set. Font 1 is 16 rows high, so baseline 17 falls outside 0..16. Status 1 marks
  // inputs that can be read but hold nothing to use.
  for (const Case& c : {
           Case{"no font table", {"export-bdf", blank, "--font", "1"}, 1, "No font table was found"},
           Case{"font row past the image's",
                {"export-bdf", image, "--font", "9"},
                2,
                "--font: 9 is not a font row; this image has rows 1 to 4\n"},
           Case{"font row zero",
                {"import-glyphs", image, "--font", "0", "--set", "2", "--from", noCyrillic, "-o", out},
                2,
                "--font: 0 is not a font row; this image has rows 1 to 4\n"},
           Case{"no such set",
                {"export-png", image, "--font", "4", "--set", "2", "-o", out},
                1,
                "Font 4 has no character set in row 2"},
           Case{"missing image", {"export-bdf", Path("none.bin"), "--font", "1"}, 2, "none.bin"},
           Case{"baseline above the height",
                {"export-bdf", image, "--font", "1", "--baseline", "17"},
                2,
                "outside 0..16"},
           Case{"sheet of the wrong size",
                {"import-png", image, "--font", "1", "--set", "2", "--from", wrongSheet, "-o", out},
                2,
                "at scale 1 it is 273 x 109 pixels"},
           Case{"not a PNG",
                {"import-png", image, "--font", "1", "--set", "2", "--from", notPng, "-o", out},
                2,
                "not a readable PNG"},
           Case{"missing sheet",
                {"import-png", image, "--font", "1", "--set", "2", "--from", Path("no.png"), "-o", out},
                2,
                "Cannot read"},
           Case{"truncated PCF",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", truncated, "-o", out},
                2,
                "Not a font file FreeType can read, or a damaged one"},
           Case{"truncated TTF",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", cutTtf, "-o", out},
                2,
                "or a damaged one"},
           Case{"truncated BDF",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", cutBdf, "-o", out},
                2,
                "or a damaged one"},
           Case{"truncated OTB",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", cutOtb, "-o", out},
                2,
                "cut.otb\" is damaged: 96 glyphs of the set cannot be read from it; nothing was written."},
           Case{"font without the set's codes",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", noCyrillic, "-o", out},
                1,
                "has no glyph for any code of set 2"},
           Case{"import baseline above the height",
                {"import-glyphs", image, "--font", "1", "--set", "2", "--from", noCyrillic, "--baseline",
                 "17", "-o", out},
                2,
                "outside 0..16"},
       }) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCommand(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    // No case may create out, whether it stopped early or late.
    EXPECT_FALSE(fs::exists(out));
  }
  EXPECT_EQ(ReadFile(image), bytes);
}

TEST_F(GlyphCommandsTest, ImportNamingTheImageAsEditedRewritesIt) {
  const CliRun exported =
      RunCommand({"export-png", image, "--font", "2", "--set", "1", "--scale", "1", "-o", Path("latin.png")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  // Font 2 set 1 is ASCII starting at the space: 95 glyphs of 8 x 13 at scale 1.
  auto sheet = files::DecodePng(ReadFile(Path("latin.png"))).Value();
  // Cell 0 (the space), pixel (0, 0): the block just under the width strip, turned to the other colour.
  const bool ink = sheet.Pixel(1, 2) == files::RgbColor(0, 0, 0);
  // Whichever colour the pixel had, it is turned to the other, so the test needs no knowledge of
  // the space's ink.
  sheet.SetPixel(1, 2, ink ? files::RgbColor(255, 255, 255) : files::RgbColor(0, 0, 0));
  dir.WriteFile("latin.png", files::EncodePng(sheet));
  const CliRun run = RunCommand(
      {"import-png", image, "--font", "2", "--set", "1", "--from", Path("latin.png"), "-o", image});
  ASSERT_EQ(run.status, 0) << run.err;
  Bytes expected = bytes;
  // The flipped pixel is row 0, column 0 of the space. That is the top bit, 0x80, of the byte
  // after its width byte, so only that bit may change.
  expected[static_cast<std::size_t>(layout.GlyphOffset[1][0] + 1)] ^= 0x80;
  EXPECT_EQ(ReadFile(image), expected);
}

} // namespace
} // namespace karvel::cli
