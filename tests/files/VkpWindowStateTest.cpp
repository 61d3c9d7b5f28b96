/*
 * Tests the window that compares the edited image with the file it was opened from and shows their
 * differing bytes as vkp text. The tests cover opening that window, changing its options, turning
 * window text into saved text, and writing that text to disk. Opening reads the file named by
 * state.OpenedFile, so the tests set that field before each call and build the image through
 * core::ReplaceImage. Results are read back from the returned status, text and message, and from
 * the settings that opening and the option change rewrite.
 */
#include "files/VkpWindowState.h"
#include "core/SessionReset.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace karvel::files {
namespace {

// Header passed to every export call; the tests look only for body lines in the text, so none of
// its fields is checked.
const VkpHeader kHeader{"KARVEL 5.3", "225", "12.12.2026", "21:55:25", std::nullopt};

// Reads in binary mode so that saved CR LF pairs are compared byte for byte and not translated.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(VkpWindowStateTest, OpeningTicksSafeAndClampsAlign) {
  testing::TempDir dir;
  core::Document doc;
  core::EditorState state;
  core::ReplaceImage(state, doc, core::Image(std::vector<std::uint8_t>{1, 2, 3}));
  core::Settings settings;
  settings.SafeMode = false;
  settings.Align = 999;

  // With no opened file set, the call reports that nothing was opened and leaves SafeMode off.
  EXPECT_TRUE(OpenVkpExport(settings, state, doc.Content(), kHeader).NothingOpened);
  EXPECT_FALSE(settings.SafeMode);

  // The file differs from the image {1, 2, 3} only at offset 1, where it holds 9 against the
  // image's 2, so one line for address 00000001 is expected.
  state.OpenedFile = dir.WriteFile("fw.bin", std::vector<std::uint8_t>{1, 9, 3}).string();
  const VkpOpening opened = OpenVkpExport(settings, state, doc.Content(), kHeader);
  EXPECT_FALSE(opened.NothingOpened);
  EXPECT_EQ(opened.Result.Status, VkpStatus::Changes);
  // Opening turns SafeMode on and caps Align at 255, so the 999 set above comes back as 255.
  EXPECT_TRUE(settings.SafeMode);
  EXPECT_EQ(settings.Align, 255);
  EXPECT_NE(opened.Result.Text.find("00000001: 09 02\r\n"), std::string::npos);

  // The options turn SafeMode off and set Align to 8. The text is rebuilt, and without safe mode
  // the line keeps only the image byte 02, dropping the file's 09.
  const VkpResult rebuilt = VkpOptionsChanged(settings, {true, false, 8}, state, doc.Content(), kHeader);
  EXPECT_FALSE(settings.SafeMode);
  EXPECT_EQ(settings.Align, 8);
  EXPECT_NE(rebuilt.Text.find("00000001: 02\r\n"), std::string::npos);

  // The file gone, or the image equal to it: a message and no text.
  std::filesystem::remove(state.OpenedFile);
  EXPECT_EQ(OpenVkpExport(settings, state, doc.Content(), kHeader).Result.Status, VkpStatus::Unreadable);
  state.OpenedFile = dir.WriteFile("same.bin", std::vector<std::uint8_t>{1, 2, 3}).string();
  const VkpOpening same = OpenVkpExport(settings, state, doc.Content(), kHeader);
  EXPECT_EQ(same.Result.Status, VkpStatus::NoChanges);
  EXPECT_EQ(same.Result.Message, "No changes found!");
}

TEST(VkpWindowStateTest, SavedTextEndsEveryLineWithCrLf) {
  struct Case {
    std::string window, saved;
  };
  // LF, CR LF and a lone CR each end a line and become CR LF, and a last line without an ending
  // gets one. An empty window saves as empty, and the last case keeps an empty line as its own CR
  // LF.
  const Case cases[] = {{"", ""},
                        {"a", "a\r\n"},
                        {"a\nb\n", "a\r\nb\r\n"},
                        {"a\r\nb", "a\r\nb\r\n"},
                        {"a\rb\n\nc", "a\r\nb\r\n\r\nc\r\n"}};
  for (const Case& c : cases) {
    EXPECT_EQ(VkpTextForSaving(c.window), c.saved) << c.window;
  }
  EXPECT_EQ(VkpWindowCaption("KARVEL 5.3"), "KARVEL 5.3 vkp export");
}

TEST(VkpWindowStateTest, SavingWritesTheTextOrKeepsTheOldFile) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("out/fw.vkp", "old");
  // The old content is replaced, and the lines get the same CR LF endings that VkpTextForSaving
  // gives.
  ASSERT_TRUE(SaveVkpText(target.string(), ";hand edit\n00000000: 01 02").ok);
  EXPECT_EQ(ReadAll(target), ";hand edit\r\n00000000: 01 02\r\n");
  CommandResult failed;
  {
    // The file too: a folder alone that takes no new files still lets the file be overwritten.
    testing::ReadOnly fileGuard(target);
    testing::ReadOnly guard(target.parent_path());
    if (!guard.Available() || !fileGuard.Available()) {
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    }
    // The save runs inside the guards' scope, so both read-only settings are undone before the
    // checks below read the file.
    failed = SaveVkpText(target.string(), "new");
  }
  EXPECT_FALSE(failed.ok);
  // Only the prefix with the quoted path and colon is checked, by rfind at position 0; the rest of
  // the message is not.
  EXPECT_EQ(failed.Message.rfind("Cannot save \"" + target.string() + "\": ", 0), 0u);
  // The failed save leaves the earlier content whole.
  EXPECT_EQ(ReadAll(target), ";hand edit\r\n00000000: 01 02\r\n");
}

} // namespace
} // namespace karvel::files
