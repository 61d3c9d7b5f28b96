/*
 * Checks the font export: planning the Save Font step from the selected set, the folder and file
 * names, and ExportFonts, which writes each font's glyph block for one Unicode block to its own
 * file. The fixture analyses a four-font image under a temporary app folder. The tests read the
 * files back against the image bytes, including data cut at the image end, a write that fails
 * midway and a folder that cannot be made.
 */
#include "fonts/FontExport.h"

#include "fonts/CharSetTable.h"
#include "fonts/TableSelection.h"
#include "tests/fonts/ScriptFixture.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace karvel::fonts {
namespace {

namespace fs = std::filesystem;
using testing::FontImageBuilder;
using testing::FontSpec;
using testing::ScriptFixture;
using testing::SetSpec;
using Bytes = std::vector<std::uint8_t>;

// The image size and the offset of the font area inside it.
constexpr std::int64_t kImageSize = 0x800000;
constexpr std::int64_t kAreaOffset = 0x100000;

// Large (16 wide, 96 Cyrillic characters), Normal (7), Size 20 (1201, a 16-bit Last) and a
// numbers font; the Cyrillic ranges are the third, third and second of their fonts.
std::vector<FontSpec> ExportFonts() {
  const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
  const SetSpec latin1{0x0080, 0x20, 0x7F, 2};
  // Each set is given as base, First, Last and width byte. Size 20's set runs from 0 to 1200, a
  // Last too large for one byte, which gives 1201 characters.
  return {
      {16, {ascii, latin1, {0x0400, 0x00, 0x5F, 2}}},
      {13, {ascii, latin1, {0x0400, 0x00, 0x06, 1}}},
      {20, {ascii, {0x0400, 0x00, 1200, 1}}},
      {8, {{0x0000, 0x30, 0x3A, 1}, {0x0080, 0x30, 0x3A, 1}}},
  };
}

// The fonts laid out with glyph bytes that differ from one position to the next.
FontImageBuilder ExportImage(testing::FontLayout& layout) {
  FontImageBuilder builder(kImageSize);
  layout = builder.Layout(kAreaOffset, ExportFonts());
  // The pattern covers everything from the first glyph to the end of the glyph data.
  Bytes pattern(static_cast<std::size_t>(layout.GlyphEnd - layout.GlyphOffset[0][0]));
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Values stay below 251, so each fits a byte and the sequence repeats only every 251 bytes.
    pattern[i] = static_cast<std::uint8_t>(i % 251);
  }
  builder.Raw().Bytes(static_cast<std::size_t>(layout.GlyphOffset[0][0]), pattern);
  return builder;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes ImageBytes(const core::Image& image, std::int64_t offset, std::int64_t size) {
  const auto span = image.Slice(offset, size);
  return Bytes(span.begin(), span.end());
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  return names;
}

class FontExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Export folders are built under AppDir, so they land in the temporary folder.
    f.editor.AppDir = dir.Path().string();
    ASSERT_TRUE(f.Analyse(ExportImage(f.layout)));
  }
  // Kind 'C' marks character fonts, while 'N' is used for the numbers font in the names test.
  ExportRequest Cyrillic() const { return {'C', 0x400, "Cyrillic", (dir / "fonts" / "Cyrillic").string()}; }
  const std::vector<std::int64_t>& Glyphs(int font) const {
    return f.layout.GlyphOffset[static_cast<std::size_t>(font)];
  }

  testing::TempDir dir;
  ScriptFixture f;
};

TEST(FontExportNamesTest, FolderNames) {
  struct Case {
    char kind;
    std::int32_t base;
    const char* setName;
    const char* folder;
  };
  for (const Case& c : {
           // Spaces become underscores. Some bases give their four hex digits instead of the set
           // name, while 0x0500 keeps the name Unknown. Numbers fonts get Numbers plus the hex
           // base, unless the base is 0.
           Case{'C', 0x0080, "Latin 1 supplem", "Latin_1_supplem"},
           Case{'C', 0x0400, "Cyrillic", "Cyrillic"},
           Case{'C', 0x0E00, "Thai", "Thai"},
           Case{'C', 0x2000, "Punctuation", "2000"}, // outside the named script blocks
           Case{'C', 0xE380, "Unknown", "E380"},
           Case{'C', 0xE600, "Icons1", "Icons1"},
           Case{'C', 0xE980, "Arabic", "Arabic"},
           Case{'C', 0xEA00, "Unknown", "EA00"},
           Case{'C', 0x0500, "Unknown", "Unknown"},
           Case{'N', 0x0000, "English - Latin", "Numbers"},
           Case{'N', 0x0080, "Latin 1 supplem", "Numbers0080"},
           Case{'N', 0xE400, "Icon fonts", "NumbersE400"},
       }) {
    EXPECT_EQ(ExportFolderName(c.kind, c.base, c.setName), c.folder) << std::hex << c.base;
  }
}

TEST(FontExportNamesTest, FileNamesPadWithoutCutting) {
  // Width and height take at least two digits and the count at least three. Longer numbers are not
  // cut, and spaces become underscores.
  EXPECT_EQ(FontFileName(16, 15, "Bold Normal", 96), "16x15_Bold_Normal_096.bin");
  EXPECT_EQ(FontFileName(8, 20, "Size 20", 7), "08x20_Size_20_007.bin");
  EXPECT_EQ(FontFileName(8, 8, "very small Numb.", 1201), "08x08_very_small_Numb._1201.bin");
  EXPECT_EQ(FontFileName(56, 100, "Large", 1000), "56x100_Large_1000.bin");
}

TEST(FontExportNamesTest, ConfirmationText) {
  EXPECT_EQ(ExportConfirmation("Latin 1 supplem", "/opt/karvel/fonts/Latin_1_supplem"),
            "Save \"Latin 1 supplem\" fonts in :\r\n\r\n/opt/karvel/fonts/Latin_1_supplem");
}

TEST_F(FontExportTest, SaveFontAsksAboutTheSelectedSet) {
  auto ctx = f.Ctx();
  // The default font (Normal) with its Latin-1 set applied.
  ASSERT_TRUE(SelectSetRow(ctx, 2));
  const SaveFontStep step = PlanFontExport(ctx);
  ASSERT_EQ(step.action, SaveFontStep::Action::Confirm);
  const std::string folder = f.editor.AppDir.Data + "/fonts/Latin_1_supplem";
  EXPECT_EQ(step.Text, "Save \"Latin 1 supplem\" fonts in :\r\n\r\n" + folder);
  EXPECT_EQ(step.Request.Kind, 'C');
  EXPECT_EQ(step.Request.Base, 0x80);
  EXPECT_EQ(step.Request.Folder, folder);

  // A block that ends where it starts counts as undefined, so a message replaces the confirmation.
  f.editor.BlockEnd = f.editor.BlockStart;
  const SaveFontStep undefined = PlanFontExport(ctx);
  EXPECT_EQ(undefined.action, SaveFontStep::Action::Message);
  EXPECT_EQ(undefined.Text, "Number of characters is not defined !");

  // Without found fonts nothing is planned.
  f.analysis.Area.FontsFound = false;
  EXPECT_EQ(PlanFontExport(ctx).action, SaveFontStep::Action::Nothing);
}

TEST_F(FontExportTest, NumbersFontSelectedExportsNumbersFontsOnly) {
  auto ctx = f.Ctx();
  ASSERT_TRUE(SelectFontRow(ctx, 4));
  ASSERT_TRUE(SelectSetRow(ctx, 2));
  const SaveFontStep step = PlanFontExport(ctx);
  ASSERT_EQ(step.action, SaveFontStep::Action::Confirm);
  EXPECT_EQ(step.Request.Folder, f.editor.AppDir.Data + "/fonts/Numbers0080");
  const ExportResult result = ExportFonts(ctx, step.Request);
  ASSERT_TRUE(result.ok) << result.Message;
  // Only the numbers font is written: 0x30 to 0x3A is 11 characters, 8 by 8.
  EXPECT_EQ(FolderEntries(step.Request.Folder), (std::vector<std::string>{"08x08_Small_Numbers_011.bin"}));
}

TEST_F(FontExportTest, WritesTheBlockOfEveryFontByteForByte) {
  auto ctx = f.Ctx();
  const ExportRequest request = Cyrillic();
  const ExportResult result = ExportFonts(ctx, request);
  ASSERT_TRUE(result.ok) << result.Message;
  EXPECT_TRUE(result.Message.empty());
  const fs::path folder = request.Folder;
  // The numbers font has no set at 0x400, so three files are written, with the font heights 16, 13
  // and 20 in their names.
  const std::vector<std::string> expected{"16x16_Large_096.bin", "08x13_Normal_007.bin",
                                          "08x20_Size_20_1201.bin"};
  ASSERT_EQ(result.Written.size(), 3u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.Written[i], (folder / expected[i]).string());
  }
  const core::Image& image = f.editorDoc.Content();
  // Each character is width bytes × height + 1: 2 × 16 + 1 = 33, 1 × 13 + 1 = 14 and 1 × 20 + 1 =
  // 21.
  EXPECT_EQ(ReadFile(folder / expected[0]), ImageBytes(image, Glyphs(0)[2], 96 * 33));
  EXPECT_EQ(ReadFile(folder / expected[1]), ImageBytes(image, Glyphs(1)[2], 7 * 14));
  EXPECT_EQ(ReadFile(folder / expected[2]), ImageBytes(image, Glyphs(2)[1], 1201 * 21));

  // A second export overwrites the files and leaves nothing else behind.
  std::ofstream(folder / expected[1], std::ios::binary) << "stale";
  ASSERT_TRUE(ExportFonts(ctx, request).ok);
  // The stale bytes are replaced with the image bytes.
  EXPECT_EQ(ReadFile(folder / expected[1]), ImageBytes(image, Glyphs(1)[2], 7 * 14));
  auto names = expected;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(FolderEntries(folder), names);
}

TEST_F(FontExportTest, DataPastTheImageEndIsCutAndReported) {
  FontImageBuilder builder = ExportImage(f.layout);
  const int d = builder.RecordSize();
  // Normal's Cyrillic glyphs now start 10 bytes before the end; Size 20's lie beyond it.
  builder.Pointer(f.layout.RangesOffset[1] + 2 * d + d - 4, kImageSize - 10);
  builder.Raw().Bytes(static_cast<std::size_t>(kImageSize - 10), Bytes(10, 0x5A));
  builder.Pointer(f.layout.RangesOffset[2] + 1 * d + d - 4, kImageSize + 0x1000);
  ASSERT_TRUE(f.Analyse(builder));
  auto ctx = f.Ctx();
  const ExportRequest request = Cyrillic();
  const ExportResult result = ExportFonts(ctx, request);
  ASSERT_TRUE(result.ok) << result.Message;
  EXPECT_EQ(FolderEntries(request.Folder),
            (std::vector<std::string>{"08x13_Normal_007.bin", "16x16_Large_096.bin"}));
  // Only the 10 bytes inside the image are written.
  EXPECT_EQ(ReadFile(fs::path(request.Folder) / "08x13_Normal_007.bin"), Bytes(10, 0x5A));
  EXPECT_NE(result.Message.find("08x13_Normal_007.bin: 10 of 98 bytes"), std::string::npos) << result.Message;
  // The file needs 1201 × 21 = 25221 bytes, and none lie inside the image, so no file is made.
  EXPECT_NE(result.Message.find("08x20_Size_20_1201.bin: 0 of 25221 bytes, not written"), std::string::npos)
      << result.Message;
}

TEST_F(FontExportTest, AFailedWriteKeepsEarlierFilesAndStops) {
  auto ctx = f.Ctx();
  const ExportRequest request = Cyrillic();
  // The second file's name is taken by a folder.
  fs::create_directories(fs::path(request.Folder) / "08x13_Normal_007.bin");
  const ExportResult result = ExportFonts(ctx, request);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.Message.find("Cannot write \"" + request.Folder + "/08x13_Normal_007.bin\": "),
            std::string::npos)
      << result.Message;
  // The first file stays and is listed. The export stops there, so the third file is never
  // written.
  EXPECT_EQ(result.Written, (std::vector<std::string>{request.Folder + "/16x16_Large_096.bin"}));
  EXPECT_TRUE(fs::exists(fs::path(request.Folder) / "16x16_Large_096.bin"));
  EXPECT_FALSE(fs::exists(fs::path(request.Folder) / "08x20_Size_20_1201.bin"));
}

TEST_F(FontExportTest, AFolderThatCannotBeMadeIsReported) {
  fs::create_directories(dir / "fonts");
  testing::ReadOnly guard(dir / "fonts");
  // Where the guard cannot remove write access, the creation cannot be made to fail, so the test
  // is skipped.
  if (!guard.Available()) {
    GTEST_SKIP() << "no way to make a folder unwritable here";
  }
  auto ctx = f.Ctx();
  const ExportResult result = ExportFonts(ctx, Cyrillic());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.Message.find("Cannot create the folder"), std::string::npos) << result.Message;
  // No file is written when the folder cannot be made.
  EXPECT_TRUE(result.Written.empty());
}

} // namespace
} // namespace karvel::fonts
