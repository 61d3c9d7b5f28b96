/*
 * Checks AnalyzeImage on an image whose fonts are found in the image itself, not taken from a
 * database. The found fonts fill the font and set tables, pick a default font and set for the
 * language, and set the summary figures. A later analysis of an image without fonts must put the
 * tables back to their empty state.
 */
#include "core/SessionReset.h"
#include "fonts/ImageAnalysis.h"

#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontImageBuilder;
using testing::FontLayout;
using testing::SampleFonts;

// An identified 8 MiB image of family "x55" with the signature in block 0.
FontImageBuilder SignedImage() {
  // The image is 8 MiB, and the signature strings sit at fixed offsets below 0x80000, inside block
  // 0.
  FontImageBuilder builder(0x800000);
  builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
  return builder;
}

TEST(DiscoveredFontsAnalysisTest, FoundFontsFillTheTablesInsteadOfTheDatabase) {
  FontImageBuilder builder = SignedImage();
  // The fonts are laid out at 0x600000, and Layout returns their table and glyph offsets.
  const FontLayout layout = builder.Layout(0x600000, SampleFonts());
  core::Document editorDoc;
  core::EditorState editor;
  core::ReplaceImage(editor, editorDoc, builder.Build());
  // This caption is a marker, used to see that the analysis rewrites the font buttons.
  editor.FontButtons[3].Caption = "X";
  firmware::Analysis analysis;
  // The language decides which set is shown, and "rus" picks the Cyrillic set.
  analysis.Db.LangCode = "rus";
  FontListing tables;
  AnalyzeImage(editor, editorDoc.Content(), analysis, firmware::AnalysisContext{}, &tables);

  EXPECT_EQ(analysis.Id.PlatformFamily, "x55");
  ASSERT_TRUE(analysis.Area.FontsFound);
  EXPECT_EQ(analysis.Id.Summary.Finding, firmware::InfoFinding::FontsFound);
  EXPECT_TRUE(analysis.Db.DiscoveredFontsSavable);
  // No database path is set when the fonts come from the image.
  EXPECT_TRUE(analysis.Db.DatabasePath.empty());
  EXPECT_NE(editor.FontButtons[3].Caption, "X");
  EXPECT_EQ(tables.FontRows(), 4);
  EXPECT_EQ(tables.FontName(2), "Normal");
  EXPECT_EQ(tables.SelectedSet().Base, 0x400);
  // The page is font 2, set 4, which is the set at 0x400.
  EXPECT_EQ(editor.PageStart, layout.GlyphOffset[1][3]);
  ASSERT_TRUE(tables.Figures);
  EXPECT_EQ(tables.Figures->FontCount, 4);
  EXPECT_EQ(tables.Figures->CharacterFonts, 3);
}

TEST(DiscoveredFontsAnalysisTest, NewImageResetsTheTables) {
  FontImageBuilder builder = SignedImage();
  builder.Layout(0x600000, SampleFonts());
  core::Document editorDoc;
  core::EditorState editor;
  core::ReplaceImage(editor, editorDoc, builder.Build());
  firmware::Analysis analysis;
  FontListing tables;
  AnalyzeImage(editor, editorDoc.Content(), analysis, firmware::AnalysisContext{}, &tables);
  ASSERT_EQ(tables.FontRows(), 4);

  // This image has the same signature but no font layout.
  core::ReplaceImage(editor, editorDoc, SignedImage().Build()); // no fonts in this one
  AnalyzeImage(editor, editorDoc.Content(), analysis, firmware::AnalysisContext{}, &tables);
  EXPECT_FALSE(analysis.Area.FontsFound);
  // Fifteen font rows and twenty set rows are the sizes of the empty tables.
  EXPECT_EQ(tables.FontRows(), 15);
  EXPECT_FALSE(tables.Fonts[0].Read());
  EXPECT_EQ(tables.SetRows(), 20);
  EXPECT_FALSE(tables.SetsRead);
}

} // namespace
} // namespace karvel::fonts
