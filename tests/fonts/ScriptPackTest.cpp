#include "core/SessionReset.h"
#include "fonts/ScriptSwitches.h"

#include "tests/fonts/ScriptFixture.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace karvel::fonts {
namespace {

using testing::ButtonSpecs;
using testing::DatabaseRecordText;

constexpr std::int32_t kImageSize = 0x10000;

// An image without a font table whose firmware the language packs of a temporary program
// folder know.
class ScriptPackTest : public ::testing::Test {
protected:
  ScriptPackTest() {
    core::ReplaceImage(f.editor, f.editorDoc, core::Image(kImageSize));
    f.analysis.Id.PhoneModel = "C65";
    f.analysis.Id.FirmwareVersion = 0x50;
    f.analysis.Id.SignatureOffset = 0x1000;
    f.analysis.Db.LangCode = "eng";
  }

  // A pack whose record gives button 1 the font at offset1 and button 7 an 8 x 12 font.
  std::filesystem::path WritePack(const std::string& code, std::int32_t offset1) {
    ButtonSpecs buttons;
    buttons[0] = {"L", "Large " + code, offset1, 16, 16};
    buttons[6] = {"E", "English", 0x3000, 8, 12};
    return dir.WriteFile(
        "lang/" + code + "/siemens.ini",
        DatabaseRecordText(code, "C65", "4096", {"80"}, std::to_string(kImageSize), buttons));
  }
  firmware::RecordResult Press(firmware::RecordResult (*button)(FontContext&, firmware::Analysis&)) {
    FontContext ctx = f.Ctx();
    ctx.analysis.AppDir = dir.Path().string();
    return button(ctx, f.analysis);
  }

  testing::TempDir dir;
  testing::ScriptFixture f;
  firmware::DatabaseState& db = f.analysis.Db;
};

TEST_F(ScriptPackTest, CyrillicReadsTheRussianPackOnce) {
  const auto pack = WritePack("rus", 0x2000);
  ASSERT_TRUE(Press(&SwitchToCyrillic).ok);
  EXPECT_EQ(db.LangCode, "rus");
  EXPECT_TRUE(db.DbMatched);
  EXPECT_EQ(db.LeftColumnCode.Text, "rus");
  EXPECT_TRUE(db.LeftColumnCode.Visible);
  EXPECT_EQ(f.Button(1).Caption, "L");
  EXPECT_EQ(f.editor.PageStart, 0x2000); // the first font is selected
  EXPECT_EQ(f.editor.FontSlot, 1);

  // The second press reads nothing: a changed pack would otherwise show.
  WritePack("rus", 0x2400);
  EXPECT_TRUE(Press(&SwitchToCyrillic).ok);
  EXPECT_EQ(f.Button(1).FontOffset, 0x2000);
}

TEST_F(ScriptPackTest, CyrillicDoesNothingWhenItsPackIsAlreadyInEffect) {
  db.LangCode = "rus";
  EXPECT_TRUE(Press(&SwitchToCyrillic).ok); // no pack on disk, and none is opened
  EXPECT_FALSE(db.LeftColumnCode.Visible);
  EXPECT_EQ(f.Button(1).Caption, "-");
}

TEST_F(ScriptPackTest, MissingGreekPackIsReportedByName) {
  db.LangCode = "rus";
  db.EnglishMark = "eng";
  const auto result = Press(&SwitchToGreek);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("lang/gre/siemens.ini"), std::string::npos) << result.error;
  EXPECT_EQ(db.LangCode, "gre");
  EXPECT_EQ(db.EnglishMark, " ");
  EXPECT_EQ(f.Button(1).Caption, "-");
}

TEST_F(ScriptPackTest, IconsAndNumbersPassOverAMissingPack) {
  EXPECT_TRUE(Press(&SwitchToIcons).ok);
  EXPECT_EQ(db.LangCode, "ico");
  EXPECT_FALSE(db.LeftColumnCode.Visible);
  WritePack("num", 0x2800);
  EXPECT_TRUE(Press(&SwitchToNumbers).ok);
  EXPECT_EQ(db.LangCode, "num");
  EXPECT_EQ(db.LeftColumnCode.Text, "num");
  EXPECT_EQ(f.Button(1).FontOffset, 0x2800);
}

TEST_F(ScriptPackTest, EnglishFallsBackToTheGreekPackAndSelectsButton7) {
  WritePack("gre", 0x2000);
  f.editor.FontSlot = 1;
  f.editor.LastFontChoice = core::FontChoice::Table;
  db.UnicodeMark.Visible = true;
  ASSERT_TRUE(Press(&SwitchToEnglish).ok);
  EXPECT_EQ(db.LangCode, "gre");
  EXPECT_EQ(db.EnglishMark, "eng");
  EXPECT_EQ(f.editor.FontSlot, 7);
  EXPECT_EQ(f.editor.LastFontChoice, core::FontChoice::Button);
  EXPECT_FALSE(db.UnicodeMark.Visible);
  EXPECT_EQ(f.editor.PageStart, 0x3000);
  EXPECT_EQ(f.editor.CharWidth, 8);
  EXPECT_EQ(f.editor.CharHeight, 12);

  // Pressed again it does nothing; Cyrillic then leaves the English fonts.
  f.editor.PageStart = 0;
  EXPECT_TRUE(Press(&SwitchToEnglish).ok);
  EXPECT_EQ(f.editor.PageStart, 0);
  WritePack("rus", 0x2400);
  EXPECT_TRUE(Press(&SwitchToCyrillic).ok);
  EXPECT_EQ(db.EnglishMark, " ");
  EXPECT_EQ(f.editor.PageStart, 0x2400);
}

TEST_F(ScriptPackTest, EnglishWithoutAnyMatchStops) {
  f.editor.FontSlot = 2;
  EXPECT_TRUE(Press(&SwitchToEnglish).ok); // no Greek pack
  EXPECT_EQ(db.LangCode, "gre");
  EXPECT_EQ(db.EnglishMark, " ");
  EXPECT_EQ(f.editor.FontSlot, 2);

  // A Greek pack without this firmware's record: still no English fonts.
  dir.WriteFile("lang/gre/siemens.ini",
                DatabaseRecordText("gre", "S65", "4096", {"80"}, "65536", ButtonSpecs{}));
  EXPECT_TRUE(Press(&SwitchToEnglish).ok);
  EXPECT_FALSE(db.DbMatched);
  EXPECT_EQ(db.EnglishMark, " ");
}

} // namespace
} // namespace karvel::fonts
