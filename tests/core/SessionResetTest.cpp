/*
 * Checks that resetting the editor for a new session rebuilds the document and state from Settings
 * alone. That covers a blank image of the configured size, the character format, the cursor and
 * block positions, and the flags and options. The glyph clipboard is the only thing carried over.
 * Unusable defaults are expected to be pulled into range rather than used as given.
 */
#include "core/SessionReset.h"

#include "core/GlyphTransforms.h"
#include "core/Navigation.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

TEST(SessionResetTest, DefaultsGiveABlankEightByTwelveImage) {
  Document doc;
  EditorState state;
  // Leftovers of an earlier session that the reset must not keep.
  ReplaceImage(state, doc, Image(std::vector<std::uint8_t>(5000, 0xAA)));
  state.CharWidth = 40;
  state.PageStart = 416;
  state.CurOffset = 429;
  state.BlockStart = 13;
  state.FontSlot = 4;
  state.WorkingGlyph[3][3] = 1;

  ResetEditorState(state, doc, Settings{});

  EXPECT_EQ(state.ImageSize, 2112);
  EXPECT_EQ(std::count(doc.Content().Bytes().begin(), doc.Content().Bytes().end(), 0), 2112);
  EXPECT_EQ(state.FileName, "blank.bin");
  EXPECT_EQ(state.CharWidth, 8);
  EXPECT_EQ(state.CharHeight, 12);
  EXPECT_EQ(state.PageStart, 0);
  EXPECT_EQ(state.CurOffset, 0);
  EXPECT_EQ(state.BlockStart, 0);
  // The block ends on the last byte of the blank image, one below its size.
  EXPECT_EQ(state.BlockEnd, 0x83F);
  EXPECT_EQ(CurrentMapCell(state), MapCell{});
  EXPECT_EQ(state.FontSlot, 255);
  EXPECT_EQ(state.WorkingGlyph, CharMatrix{});
  EXPECT_FALSE(state.Flags.TrueCharImage);
  EXPECT_FALSE(state.Flags.HideWidthBytes);
  EXPECT_TRUE(state.Flags.AcwCalculation);
  EXPECT_FALSE(state.Options.AutoWrite);
  EXPECT_TRUE(state.Options.Zoomx2);
  EXPECT_TRUE(state.Options.SizePrefix);
  EXPECT_FALSE(state.Options.AddrPrefix);
  EXPECT_FALSE(state.Options.Test);
}

TEST(SessionResetTest, SettingsReachFlagsOptionsAndFormat) {
  Settings settings;
  settings.TCI = true;
  settings.HWB = true;
  settings.ACWC = false;
  settings.AutoWrite = true;
  settings.Test = true;
  settings.defX = 24;
  settings.defY = 20;
  settings.FileSize = 100;
  settings.FileName = "mine.bin";
  Document doc;
  EditorState state;
  ResetEditorState(state, doc, settings);
  EXPECT_TRUE(state.Flags.TrueCharImage);
  EXPECT_TRUE(state.Flags.HideWidthBytes);
  EXPECT_FALSE(state.Flags.AcwCalculation);
  EXPECT_TRUE(state.Options.AutoWrite);
  EXPECT_TRUE(state.Options.Test);
  EXPECT_EQ(state.CharWidth, 24);
  EXPECT_EQ(state.CharHeight, 20);
  EXPECT_EQ(state.ImageSize, 100);
  EXPECT_EQ(state.BlockEnd, 99);
  EXPECT_EQ(state.FileName, "mine.bin");
}

TEST(SessionResetTest, UnusableDefaultsAreBroughtIntoRange) {
  struct Case {
    int defX, defY;
    std::int32_t fileSize;
    int width, height;
    std::int32_t size;
  };
  // As the cases show, widths end up a multiple of 8 from 8 to 56, so 12 becomes 8 and 57 becomes
  // 56. Heights are held to 2 through 35. A size below 1 or above kMaxBlankSize falls back to
  // 2112, while 1 and kMaxBlankSize themselves are kept.
  const Case cases[] = {
      {12, 1, 0, 8, 2, 2112},
      {0, 0, -5, 8, 2, 2112},
      {60, 40, kMaxBlankSize + 1, 56, 35, 2112},
      {-8, 100, 1, 8, 35, 1},
      {57, 35, kMaxBlankSize, 56, 35, kMaxBlankSize},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.defX = c.defX;
    settings.defY = c.defY;
    settings.FileSize = c.fileSize;
    // An empty file name is expected to fall back to blank.bin.
    settings.FileName.clear();
    Document doc;
    EditorState state;
    ResetEditorState(state, doc, settings);
    EXPECT_EQ(state.CharWidth, c.width) << c.defX;
    EXPECT_EQ(state.CharHeight, c.height) << c.defY;
    EXPECT_EQ(state.ImageSize, c.size) << c.fileSize;
    EXPECT_EQ(state.BlockEnd, c.size - 1) << c.fileSize;
    EXPECT_EQ(state.FileName, "blank.bin");
  }
}

TEST(SessionResetTest, TheClipboardSurvivesANewSession) {
  Document doc;
  EditorState state;
  ResetEditorState(state, doc, Settings{});
  state.WorkingGlyph[2][5] = 1;
  // The copy is taken before the second reset, which clears the working glyph but must not clear
  // what was copied.
  CopyWorkingGlyph(state);
  ResetEditorState(state, doc, Settings{});
  EXPECT_EQ(state.WorkingGlyph[2][5], 0);
  ASSERT_TRUE(PasteWorkingGlyph(state, doc));
  EXPECT_EQ(state.WorkingGlyph[2][5], 1);
}

} // namespace
} // namespace karvel::core
