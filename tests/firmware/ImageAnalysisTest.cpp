/*
 * Exercises AnalyzeImage and LoadImage on an EditorState, its Document and a firmware::Analysis,
 * with database files written into a temporary application directory. WriteDatabase stores a
 * one-record database for a language, and the image size in that record decides whether a loaded
 * image matches. Analyze swaps the image into the editor before analysing it, so each test shows
 * which font buttons, flags, font format and database fields the analysis sets or clears.
 * LoadImage adds reading from disk, the save-dialog preset, the file-name size prefix and progress
 * reports on top of the same analysis.
 */
#include "fonts/ImageAnalysis.h"
#include "core/SessionReset.h"
#include "fonts/ImageLoad.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace karvel::fonts {
namespace {

using testing::ButtonSpecs;
using testing::DatabaseRecordText;
using testing::FirmwareImageBuilder;

constexpr std::size_t MiB = 0x100000;

class ImageAnalysisTest : public ::testing::Test {
protected:
  // Starts with German as the language and two button specs from which every written record is
  // built.
  ImageAnalysisTest() {
    context.AppDir = dir.Path().string();
    analysis.Db.LangCode = "ger";
    // Button 0 supplies the page start 0x1000 and the 16 x 16 format seen after a match; button 1
    // supplies the caption N that appears at FontButtons[2].
    buttons[0] = {"L", "Large", 0x1000, 16, 16};
    buttons[1] = {"N", "Normal", 0x2000, 8, 14};
  }
  // The record is for model C65 with the given image size; an image of any other size finds no
  // record.
  void WriteDatabase(const std::string& lang, std::size_t imageSize) {
    dir.WriteFile("lang/" + lang + "/siemens.ini",
                  DatabaseRecordText("C65", "C65", "0", {"80"}, std::to_string(imageSize), buttons));
  }
  std::pair<int, int> Format() const { return {editor.CharWidth, editor.CharHeight}; }
  // ReplaceImage must run first so that editorDoc.Content() holds the image that AnalyzeImage
  // reads.
  firmware::RecordResult Analyze(const FirmwareImageBuilder& builder) {
    core::ReplaceImage(editor, editorDoc, builder.Build());
    return AnalyzeImage(editor, editorDoc.Content(), analysis, context);
  }

  testing::TempDir dir;
  core::Document editorDoc;
  core::EditorState editor;
  firmware::Analysis analysis;
  firmware::AnalysisContext context;
  ButtonSpecs buttons;
};

TEST_F(ImageAnalysisTest, WithoutFontsTheDatabaseAssignsTheButtonsFallingBackToRussian) {
  // Only a Russian database exists while the language is German, so the lookup falls back and
  // LangCode becomes rus.
  WriteDatabase("rus", MiB);
  FirmwareImageBuilder builder(MiB);
  builder.Signature(0x7FF80);
  // Flags and BlockStart start wrong so the test shows that a match sets all three flags and
  // stretches the block from 0 to MiB - 1.
  editor.Flags = {false, false, false};
  editor.BlockStart = 5;
  ASSERT_TRUE(Analyze(builder).ok);
  EXPECT_EQ(analysis.Db.LangCode, "rus");
  EXPECT_EQ(analysis.Db.LeftColumnCode.Text, "rus");
  EXPECT_TRUE(analysis.Db.LeftColumnCode.Visible);
  EXPECT_TRUE(analysis.Db.DbMatched);
  EXPECT_EQ(analysis.Db.DatabasePath, (dir / "lang/rus/siemens.ini").string());
  EXPECT_EQ(analysis.Id.Summary.Finding, firmware::InfoFinding::DatabaseMatch);
  EXPECT_EQ(analysis.Id.Summary.Lines.size(), 3u);
  EXPECT_TRUE(analysis.Db.ScriptSwitchOffered);
  EXPECT_FALSE(analysis.Db.DiscoveredFontsSavable);
  EXPECT_TRUE(editor.Flags.TrueCharImage && editor.Flags.HideWidthBytes && editor.Flags.AcwCalculation);
  EXPECT_EQ(editor.FontButtons[2].Caption, "N");
  // A match picks font slot 1; without one the slot is 255.
  EXPECT_EQ(editor.FontSlot, 1);
  EXPECT_EQ(editor.PageStart, 0x1000);
  EXPECT_EQ(editor.BlockStart, 0);
  EXPECT_EQ(editor.BlockEnd, static_cast<std::int32_t>(MiB - 1));
  EXPECT_EQ(Format(), std::pair(16, 16));
}

TEST_F(ImageAnalysisTest, NoMatchingRecordGives16x16AndEmptyButtons) {
  // The record is for 2 MiB, so the 1 MiB image has no match.
  WriteDatabase("ger", 2 * MiB);
  FirmwareImageBuilder builder(MiB);
  builder.Signature(0x7FF80);
  editor.FontButtons[3].Caption = "X";
  ASSERT_TRUE(Analyze(builder).ok);
  EXPECT_EQ(analysis.Db.LangCode, "ger");
  EXPECT_FALSE(analysis.Db.DbMatched);
  EXPECT_EQ(editor.FontButtons[3].Caption, "-");
  // 255 marks that no font slot is chosen, and the planted caption is replaced by '-'.
  EXPECT_EQ(editor.FontSlot, 255);
  EXPECT_EQ(editor.PageStart, 0);
  EXPECT_EQ(analysis.Id.Summary.Finding, firmware::InfoFinding::None);
  EXPECT_EQ(Format(), std::pair(16, 16));
}

TEST_F(ImageAnalysisTest, ImagesWithoutSignatureOrTooSmall) {
  // No signature: buttons cleared, flags unchecked, script buttons hidden; the format stays.
  editor.CharWidth = 24;
  editor.CharHeight = 20;
  editor.FontButtons[1].Caption = "X";
  analysis.Db.ScriptSwitchOffered = true;
  editor.Flags = {true, true, true};
  // The builder plants no signature in this image.
  ASSERT_TRUE(Analyze(FirmwareImageBuilder(MiB)).ok);
  EXPECT_EQ(editor.FontButtons[1].Caption, "-");
  EXPECT_FALSE(editor.Flags.TrueCharImage || editor.Flags.HideWidthBytes || editor.Flags.AcwCalculation);
  EXPECT_FALSE(analysis.Db.ScriptSwitchOffered);
  EXPECT_TRUE(analysis.Id.Summary.Lines.empty());

  // A 32 MiB image of the second layout without fonts: no database, the old buttons go.
  editor.FontButtons[1].Caption = "X";
  editor.Flags = {true, true, true};
  // The database does list a 32 MiB image, yet this layout without fonts gets no record and no
  // database path.
  WriteDatabase("ger", 32 * MiB);
  FirmwareImageBuilder alternative(32 * MiB);
  alternative.AlternativeSignature("CX75", 0x2C);
  ASSERT_TRUE(Analyze(alternative).ok);
  EXPECT_EQ(editor.FontButtons[1].Caption, "-");
  EXPECT_FALSE(analysis.Db.DbMatched);
  EXPECT_TRUE(analysis.Db.DatabasePath.empty());
  // TrueCharImage and AcwCalculation stay set; HideWidthBytes is not checked here.
  EXPECT_TRUE(editor.Flags.TrueCharImage && editor.Flags.AcwCalculation);
  EXPECT_EQ(analysis.Id.Summary.Lines.size(), 2u);

  // Under 512 KiB: buttons cleared, flags and script buttons as they were.
  editor.FontButtons[1].Caption = "X";
  analysis.Db.ScriptSwitchOffered = true;
  editor.Flags = {true, true, true};
  FirmwareImageBuilder small(0x7FFFF);
  ASSERT_TRUE(Analyze(small).ok);
  EXPECT_EQ(editor.FontButtons[1].Caption, "-");
  EXPECT_TRUE(editor.Flags.TrueCharImage && editor.Flags.AcwCalculation);
  EXPECT_TRUE(analysis.Db.ScriptSwitchOffered);
  EXPECT_EQ(Format(), std::pair(24, 20));
}

TEST_F(ImageAnalysisTest, LoadKeepsTheOldImageWhenTheFileDoesNotRead) {
  // The editor holds a three-byte image and a file name, which the failed load must leave
  // untouched.
  core::ReplaceImage(editor, editorDoc, core::Image(std::vector<std::uint8_t>{1, 2, 3}));
  editor.OpenedFile = "/old.bin";
  firmware::ReadProgress bar;
  const auto outcome = LoadImage((dir / "missing.bin").string(), editor, editorDoc, analysis, context, bar);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("missing.bin"), std::string::npos);
  EXPECT_EQ(editorDoc.Content().Size(), 3);
  EXPECT_EQ(editor.OpenedFile, "/old.bin");
  // A failed read never shows the progress bar.
  EXPECT_FALSE(bar.Visible);
}

TEST_F(ImageAnalysisTest, LoadKeepsTheFullPathOfARelativeName) {
  dir.WriteFile("rel.bin", std::vector<std::uint8_t>(16, 0));
  // Changing the working directory makes rel.bin resolve inside the temporary directory; it is
  // restored before any assertion can return early.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  firmware::ReadProgress bar;
  const auto outcome = LoadImage("rel.bin", editor, editorDoc, analysis, context, bar);
  std::filesystem::current_path(before);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(editor.OpenedFile, (dir / "rel.bin").string());
  EXPECT_EQ(outcome.SaveDialog.InitialDir, dir.Path().string());
}

TEST_F(ImageAnalysisTest, LoadAppliesTheSizePrefixAfterTheDatabaseFont) {
  // Database and image are both 7 MiB, so the record matches; the file name has the 12x16 prefix
  // and ends in .fls, which gives filter index 2.
  WriteDatabase("ger", 7 * MiB);
  FirmwareImageBuilder builder(7 * MiB);
  builder.Signature(0x7FF80);
  const auto path = dir.WriteFile("12x16 c65.fls", builder.Data()).string();
  firmware::ReadProgress bar;
  std::vector<bool> shown;
  const auto outcome = LoadImage(path, editor, editorDoc, analysis, context, bar,
                                 [&](const firmware::ReadProgress& b) { shown.push_back(b.Visible); });
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_TRUE(outcome.lookupError.empty());
  EXPECT_EQ(editor.OpenedFile, path);
  EXPECT_EQ(editor.ImageSize, static_cast<std::int32_t>(7 * MiB));
  EXPECT_EQ(outcome.SaveDialog.FilterIndex, 2);
  EXPECT_TRUE(analysis.Db.DbMatched);
  EXPECT_EQ(editor.PageStart, 0x1000);
  // The prefix comes after the database font (16 x 16); its 12 pixels become one byte.
  EXPECT_EQ(Format(), std::pair(8, 16));
  ASSERT_FALSE(shown.empty());
  // 7 MiB is above the 0x600000 bytes that a read can take without the bar, so the second report
  // shows it and the last hides it again.
  EXPECT_TRUE(shown[1]);
  EXPECT_FALSE(shown.back());

  // A bad database file is reported; the image stays loaded.
  dir.WriteFile("lang/ger/siemens.ini", "title\r\nC65\r\nzero\r\n");
  editor.Options.SizePrefix = false;
  const auto bad = LoadImage(path, editor, editorDoc, analysis, context, bar);
  EXPECT_TRUE(bad.ok);
  EXPECT_NE(bad.lookupError.find("siemens.ini, line 3"), std::string::npos) << bad.lookupError;
  EXPECT_EQ(Format(), std::pair(8, 16));
}

} // namespace
} // namespace karvel::fonts
