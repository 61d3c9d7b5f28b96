/*
 * Tests reading a database or plug-in record that assigns fonts to the editor's font buttons for
 * an identified firmware. The fixture builds an image with a signature at a chosen offset, loads
 * it into the editor and identifies it into analysis.Id. Record files are then written to a temp
 * folder and read with LoadFirmwareRecord or LoadPlugin, which match model, version, signature
 * offset and image size, fill the buttons and set analysis.Db. FinishDatabaseLookup and
 * UpdateScriptButtons then work on the state that loading leaves. The fixture's editor, analysis
 * and context are shared across the calls of a test, so loops reset editor and analysis before
 * each case.
 */
#include "firmware/FirmwareRecord.h"
#include "core/SessionReset.h"
#include "firmware/IdentifyFirmware.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace karvel::firmware {
namespace {

using testing::ButtonSpecs;
using testing::DatabaseRecordText;
using testing::FirmwareFields;
using testing::FirmwareImageBuilder;
using testing::PluginText;

constexpr std::size_t MiB = 0x100000;

// Each spec is caption, hint text, font offset, width and height. Spec i lands on Button(i + 1),
// so specs 0 and 7 are read back as Button(1) and Button(8).
ButtonSpecs TwoFonts() {
  ButtonSpecs buttons;
  buttons[0] = {"L", "Large", 0x1000, 16, 16};
  buttons[7] = {"S", "Small", 0x2000, 8, 12};
  return buttons;
}

class FirmwareRecordTest : public ::testing::Test {
protected:
  // Replaces the image with a new one of the given size and signature offset, then identifies it
  // into analysis.Id.
  void Load(std::size_t size, std::size_t signature, const FirmwareFields& fields = {}) {
    FirmwareImageBuilder builder(size);
    builder.Signature(signature, fields);
    core::ReplaceImage(editor, editorDoc, builder.Build());
    IdentifyFirmware(editorDoc.Content(), analysis.Id);
  }
  // Every read writes to the same file name, replacing the earlier text, so error messages name
  // siemens.ini or fonts.krp.
  RecordResult ReadDatabase(const std::string& text) {
    return LoadFirmwareRecord(dir.WriteFile("siemens.ini", text).string(), RecordMode::Database, editor,
                              analysis, context);
  }
  RecordResult ReadPlugin(const std::string& text) {
    return LoadPlugin(dir.WriteFile("fonts.krp", text).string(), editor, analysis, context);
  }
  const core::FontButton& Button(int k) const { return editor.FontButtons[static_cast<std::size_t>(k)]; }

  testing::TempDir dir;
  core::Document editorDoc;
  core::EditorState editor;
  Analysis analysis;
  // The second field is Flash16Fix, on unless a test turns it off.
  AnalysisContext context{"", true};
  std::pair<int, int> Format() const { return {editor.CharWidth, editor.CharHeight}; }
};

TEST_F(FirmwareRecordTest, MatchesModelVersionAndSignatureOffset) {
  struct Case {
    const char* name;
    std::string text;
    bool matched;
  };
  const std::string size = std::to_string(MiB);
  // The image's signature sits at 0x7FF80, which is 524160 in decimal, so that record line matches
  // as 0 does, while 1 does not. Versions are decimal and compared by their low 8 bits with the
  // image's version byte: 80 and 336 (0x150) both give 0x50, while 50 does not.
  const std::vector<Case> cases{
      {"signature line 0", DatabaseRecordText("t", "C65", "0", {"80"}, size, TwoFonts()), true},
      {"signature line in decimal", DatabaseRecordText("t", "C65", "524160", {"80"}, size, TwoFonts()), true},
      {"version 80 is byte 0x50 only", DatabaseRecordText("t", "C65", "0", {"50"}, size, TwoFonts()), false},
      {"model compared exactly", DatabaseRecordText("t", "c65", "0", {"80"}, size, TwoFonts()), false},
      {"another signature unit", DatabaseRecordText("t", "C65", "1", {"80"}, size, TwoFonts()), false},
      {"version byte keeps its low 8 bits", DatabaseRecordText("t", "C65", "0", {"336"}, size, TwoFonts()),
       true},
      {"a wrong version is skipped, the next record taken",
       DatabaseRecordText("first", "C65", "0", {"81", "82"}, size, ButtonSpecs{}) +
           DatabaseRecordText("second", "C65", "0", {"79", "80"}, size, TwoFonts()),
       true},
      {"more than eight versions",
       DatabaseRecordText("t", "C65", "0", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "80"}, size,
                          TwoFonts()),
       true},
      {"a record with many versions does not throw the next one off",
       DatabaseRecordText("t", "X", "0", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, size,
                          ButtonSpecs{}) +
           DatabaseRecordText("t", "C65", "0", {"80"}, size, TwoFonts()) + "\r\n\r\n",
       true},
      {"LF line ends", DatabaseRecordText("t", "C65", "0", {"80"}, size, TwoFonts(), "\n"), true},
      {"image size of another image", DatabaseRecordText("t", "C65", "0", {"80"}, "2097152", TwoFonts()),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    editor = core::EditorState{};
    analysis = Analysis{};
    Load(MiB, 0x7FF80);
    editor.PageStart = 0x777;
    const auto result = ReadDatabase(c.text);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(analysis.Db.DbMatched, c.matched);
    // An unmatched record leaves both checked buttons at "-" with offset 0 and an empty hint.
    EXPECT_EQ(Button(1).Caption, c.matched ? "L" : "-");
    EXPECT_EQ(Button(1).FontOffset, c.matched ? 0x1000 : 0);
    EXPECT_EQ(Button(8).Caption, c.matched ? "S" : "-");
    EXPECT_EQ(Button(8).FontOffset, c.matched ? 0x2000 : 0);
    // The hint is the record's text, CR LF, then width x height with two digits each, so 8 and 12
    // give 08x12.
    EXPECT_EQ(Button(8).Hint, c.matched ? "Small\r\n08x12" : "");
    EXPECT_EQ(analysis.Db.RightColumnCode.Visible, c.matched);
  }
}

TEST_F(FirmwareRecordTest, Flash16FixMovesASmallerFirmwareToTheTopOfA16MiBImage) {
  // A 16 MiB image with the signature 8 MiB up, and a record for an 8 MiB image. With Flash16Fix
  // the record matches and every offset moves up by the 0x800000 difference, so 0x1000 becomes
  // 0x801000.
  Load(16 * MiB, 0x800000 + 0x7FF80);
  const std::string record = DatabaseRecordText("t", "C65", "0", {"80"}, std::to_string(8 * MiB), TwoFonts());
  ASSERT_TRUE(ReadDatabase(record).ok);
  EXPECT_TRUE(analysis.Db.DbMatched);
  EXPECT_EQ(analysis.Db.ImageDelta, 0x800000);
  EXPECT_EQ(Button(1).FontOffset, 0x801000);
  EXPECT_EQ(Button(8).FontOffset, 0x802000);

  // With the option off, and the delta from the first read cleared, the size mismatch rejects the
  // record.
  context.Flash16Fix = false;
  analysis.Db.ImageDelta = 0;
  ASSERT_TRUE(ReadDatabase(record).ok);
  EXPECT_FALSE(analysis.Db.DbMatched);
}

TEST_F(FirmwareRecordTest, CaptionsFormatsAndFirstFont) {
  Load(MiB, 0x7FF80);
  editor.LastFontChoice = core::FontChoice::Table; // a table click had chosen the font
  ButtonSpecs buttons;
  buttons[1] = {"B", "Bold", 0x3000, 16, 15};
  buttons[2] = {"C", "Caps", 0x4000, 8, 12};
  ASSERT_TRUE(ReadPlugin(PluginText("My plug-in", std::to_string(MiB), buttons)).ok);
  EXPECT_TRUE(analysis.Db.DbMatched);
  // Only spec positions 1 and 2 are filled, so only Button(2) and Button(3) get captions.
  for (int k : {1, 4, 5, 6, 7, 12}) {
    EXPECT_EQ(Button(k).Caption, "-") << k;
  }
  EXPECT_EQ(Button(2).Caption, "B");
  EXPECT_EQ(Button(3).Caption, "C");
  EXPECT_EQ(Button(3).FormatWidth, 8);
  EXPECT_EQ(Button(3).FormatHeight, 12);
  EXPECT_EQ(Button(3).Hint, "Caps\r\n08x12");
  // The first assigned button is selected.
  EXPECT_EQ(editor.FontSlot, 2);
  EXPECT_EQ(editor.LastFontChoice, core::FontChoice::Button);
  // Selecting the first assigned font moves the page to its offset and sets the character format
  // to its width and height.
  EXPECT_EQ(editor.PageStart, 0x3000);
  EXPECT_EQ(Format(), std::pair(16, 15));
  // The plug-in's title becomes the only summary line.
  EXPECT_EQ(analysis.Id.Summary.Lines, std::vector<std::string>{"My plug-in"});
  EXPECT_EQ(analysis.Id.Summary.Finding, InfoFinding::Plugin);
  EXPECT_TRUE(analysis.Db.RightColumnCode.Visible);
  // After a plug-in only the right column code is shown and no script switch is offered.
  EXPECT_FALSE(analysis.Db.LeftColumnCode.Visible);
  EXPECT_FALSE(analysis.Db.ScriptSwitchOffered);
}

TEST_F(FirmwareRecordTest, PluginOfAnotherImageSizeChangesNoButton) {
  Load(MiB, 0x7FF80);
  // Button 4 is set by hand. The 2 MiB plug-in does not match the 1 MiB image, so no button
  // changes and the hand-set one stays selected.
  editor.FontButtons[4] = {"X", "old", 0x500, 8, 8};
  ASSERT_TRUE(ReadPlugin(PluginText("p", "2097152", TwoFonts())).ok);
  EXPECT_FALSE(analysis.Db.DbMatched);
  EXPECT_EQ(Button(1).Caption, "-");
  // The first font is still selected from the buttons as they were.
  EXPECT_EQ(editor.FontSlot, 4);
  EXPECT_EQ(editor.PageStart, 0x500);

  // A 16 MiB image with the F16 option takes any plug-in, moved up by the difference.
  Load(16 * MiB, 0xFBFF80);
  // The record's 12 MiB size leaves a 4 MiB difference from 16 MiB, so 0x1000 becomes 0x401000.
  ASSERT_TRUE(ReadPlugin(PluginText("p", std::to_string(12 * MiB), TwoFonts())).ok);
  EXPECT_TRUE(analysis.Db.DbMatched);
  EXPECT_EQ(Button(1).FontOffset, 0x401000);
}

// With the F16 option, sizes whose difference from 16 MiB leaves 32 bits still give a plug-in
// its place: the difference and the offsets wrap in 32 bits as every offset of a record does.
// The model the image stores in windows-1251 matches the same model in a database of either
// encoding.
TEST_F(FirmwareRecordTest, ModelsBeyondAsciiMatchTheirDatabaseRecord) {
  const std::string size = std::to_string(MiB);
  for (const char* model : {"\xC0\xC1"
                            "65",
                            "\xD0\x90\xD0\x91"
                            "65"}) {
    SCOPED_TRACE(model);
    editor = core::EditorState{};
    analysis = Analysis{};
    Load(MiB, 0x7FF80,
         FirmwareFields{"\xC0\xC1"
                        "65",
                        "v1", "SG65", 0x50});
    ASSERT_TRUE(ReadDatabase(DatabaseRecordText("t", model, "0", {"80"}, size, TwoFonts())).ok);
    EXPECT_TRUE(analysis.Db.DbMatched);
    EXPECT_EQ(Button(1).Caption, "L");
  }
}

TEST_F(FirmwareRecordTest, Flash16FixTakesPluginsOfAnySize) {
  struct Case {
    const char* size;
    std::int32_t delta;
  };
  // The delta is 16 MiB minus the size, taken modulo 2^32. For example, -2147483648 gives
  // 0x1000000 + 0x80000000 = 0x81000000, read as a signed value.
  const Case cases[] = {
      {"-2147483648", static_cast<std::int32_t>(0x81000000U)},
      {"-2130706433", static_cast<std::int32_t>(0x80000001U)},
      {"-2000000000", static_cast<std::int32_t>(0x1000000U + 2000000000U)},
      {"2147483647", 0x1000000 - 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Load(16 * MiB, 0xFBFF80);
    ASSERT_TRUE(ReadPlugin(PluginText("p", c.size, TwoFonts())).ok);
    EXPECT_TRUE(analysis.Db.DbMatched);
    EXPECT_EQ(analysis.Db.ImageDelta, c.delta);
    // The expected offset is added in unsigned 32-bit arithmetic and cast back, so a sum past 32
    // bits wraps.
    EXPECT_EQ(Button(1).FontOffset, static_cast<std::int32_t>(0x1000U + static_cast<std::uint32_t>(c.delta)));
  }
}

TEST_F(FirmwareRecordTest, Windows1251TextIsDecodedAndUtf8KeptAsItIs) {
  Load(MiB, 0x7FF80);
  ButtonSpecs buttons;
  buttons[0] = {"\xC1", "\xCA\xF0\xF3\xEF\xED\xFB\xE9", 0x100, 16, 16}; // "Б", "Крупный" in windows-1251
  // The plug-in uses LF line ends, and its title and button texts are given as windows-1251 bytes.
  ASSERT_TRUE(ReadPlugin(PluginText("\xD8\xF0\xE8\xF4\xF2", std::to_string(MiB), buttons, "\n")).ok);
  EXPECT_EQ(Button(1).Caption, "Б");
  EXPECT_EQ(Button(1).Hint, "Крупный\r\n16x16");
  EXPECT_EQ(analysis.Id.Summary.Lines, std::vector<std::string>{"Шрифт"});

  buttons[0] = {"Ж", "Жирный", 0x100, 16, 16};
  ASSERT_TRUE(ReadPlugin(PluginText("utf", std::to_string(MiB), buttons)).ok);
  EXPECT_EQ(Button(1).Caption, "Ж");
  EXPECT_EQ(Button(1).Hint, "Жирный\r\n16x16");
}

TEST_F(FirmwareRecordTest, BadNumbersStopWithTheFileAndLine) {
  Load(MiB, 0x7FF80);
  const std::string size = std::to_string(MiB);
  // Version line 5 holds no number.
  auto result = ReadDatabase(DatabaseRecordText("t", "C65", "0", {"eighty"}, size, TwoFonts()));
  // A bad number fails the whole read with the file and line in the message and leaves the record
  // unmatched.
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("siemens.ini, line 5"), std::string::npos) << result.error;
  EXPECT_FALSE(analysis.Db.DbMatched);

  // The file ends inside the header of a record.
  result = ReadDatabase("title\r\nC65\r\n0\r\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("line 3: the file ends"), std::string::npos) << result.error;

  // An offset of the second row (plug-in line 19) that is not a number: the first row
  // stays assigned.
  ButtonSpecs buttons = TwoFonts();
  std::string text = PluginText("p", size, buttons);
  // The second row's offset 8192 (0x2000) is found by its padded text and spoiled with a letter of
  // the same width.
  const auto at = text.find("     8192");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 9, "    8x192");
  result = ReadPlugin(text);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("fonts.krp, line 19"), std::string::npos) << result.error;
  EXPECT_EQ(Button(1).Caption, "L");
  EXPECT_EQ(Button(1).FontOffset, 0x1000);
  EXPECT_EQ(Button(7).Caption, "-");

  // A missing file names itself and the reason.
  result = LoadFirmwareRecord((dir / "none.ini").string(), RecordMode::Database, editor, analysis, context);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("none.ini"), std::string::npos);
  EXPECT_NE(result.error.find("No such file"), std::string::npos);
}

TEST_F(FirmwareRecordTest, FinishDatabaseLookupSetsFlagsColourAndFormat) {
  struct Case {
    const char* model;
    bool matched;
    core::GlyphFlags before;
    core::GlyphFlags after;
  };
  // A matched C65 turns every flag on, and A3x, S10 and an empty model turn every flag off,
  // matched or not. An unmatched C65 changes only AcwCalculation, from off to on.
  const std::vector<Case> cases{
      {"C65", true, {false, false, false}, {true, true, true}},
      {"A3x", true, {true, true, true}, {false, false, false}},
      {"S10", true, {true, true, true}, {false, false, false}},
      {"C65", false, {true, false, false}, {true, false, true}},
      {"A3x", false, {true, true, true}, {false, false, false}},
      {"", false, {true, true, true}, {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + (c.matched ? " matched" : " not matched"));
    editor = core::EditorState{};
    // A match selects this button and its 16x14 format. Without one, its caption is reset to "-"
    // but its offset is kept and the format stays 16x16.
    editor.FontButtons[2] = {"N", "", 0x4400, 16, 14};
    analysis.Id.PhoneModel = c.model;
    analysis.Db.DbMatched = c.matched;
    editor.Flags = c.before;
    FinishDatabaseLookup(editor, analysis);
    EXPECT_EQ(editor.Flags.TrueCharImage, c.after.TrueCharImage);
    EXPECT_EQ(editor.Flags.HideWidthBytes, c.after.HideWidthBytes);
    EXPECT_EQ(editor.Flags.AcwCalculation, c.after.AcwCalculation);
    if (c.matched) {
      EXPECT_EQ(analysis.Id.Summary.Finding, InfoFinding::DatabaseMatch);
      EXPECT_EQ(editor.FontSlot, 2);
      EXPECT_EQ(Format(), std::pair(16, 14));
    } else {
      EXPECT_EQ(analysis.Id.Summary.Finding, InfoFinding::None);
      EXPECT_EQ(Button(2).Caption, "-");
      EXPECT_EQ(Button(2).FontOffset, 0x4400);
      EXPECT_EQ(Format(), std::pair(16, 16));
    }
  }
}

TEST_F(FirmwareRecordTest, ScriptButtonsShowWhileAModelIsKnown) {
  analysis.Db.LeftColumnCode.Visible = true;
  analysis.Db.RightColumnCode.Visible = true;
  analysis.Id.PhoneModel = "C65";
  // With a model known the switch is offered and the column codes stay visible; clearing the model
  // withdraws the switch and hides both codes.
  UpdateScriptButtons(analysis);
  EXPECT_TRUE(analysis.Db.ScriptSwitchOffered);
  EXPECT_TRUE(analysis.Db.LeftColumnCode.Visible);
  analysis.Id.PhoneModel.clear();
  UpdateScriptButtons(analysis);
  EXPECT_FALSE(analysis.Db.ScriptSwitchOffered);
  EXPECT_FALSE(analysis.Db.LeftColumnCode.Visible);
  EXPECT_FALSE(analysis.Db.RightColumnCode.Visible);
}

} // namespace
} // namespace karvel::firmware
