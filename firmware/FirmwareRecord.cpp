/*
 * Reads a firmware database or plug-in text into the twelve font buttons of the editor.
 * LoadFirmwareRecord reads and decodes the file. In database mode it lets FindMatchingRecord walk
 * the records until model, version and signature fit the identification. It then reads the 18-line
 * button block, works out the F16 offset shift, rejects a size mismatch and fills the buttons
 * through AssignButtons. FinishDatabaseLookup then sets the glyph flags and selects the first
 * font, or resets to 16x16. LoadPlugin wraps LoadFirmwareRecord for plug-in files.
 */
#include "firmware/FirmwareRecord.h"

#include "core/Navigation.h"
#include "firmware/ImageFile.h"
#include "firmware/InfoSummary.h"
#include "firmware/RecordReader.h"
#include "firmware/TextDecoding.h"

#include <array>
#include <string_view>
#include <vector>

namespace karvel::firmware {
namespace {

// 16 MiB, the image size at which the F16 option shifts signatures and offsets.
constexpr std::int32_t kFlash16Size = 0x1000000;
// The button block holds two rows of nine lines each. Each row has a caption line, six hint lines,
// an offsets line of 9-character fields and a formats line of 4-character fields (2 for width, 2
// for height).
constexpr int kButtonBlockLines = 18;
constexpr int kRowLines = 9;
constexpr int kOffsetWidth = 9;
constexpr int kFormatWidth = 4;

// A signature line below 16 counts in units of 100000 from the usual first place.
std::int64_t RecordSignatureOffset(std::int32_t value) {
  // For example, 3 gives 3 * 100000 + 524160 = 824160, while 524160 or more is used as it stands.
  return value < 16 ? static_cast<std::int64_t>(value) * 100000 + 524160 : value;
}

bool ReadText(const std::string& path, std::string& text, std::string& error) {
  // Progress is not reported; the whole file is read as bytes and then decoded as record text.
  ReadProgress unused;
  ImageReadResult file = ReadImageFile(path, unused);
  if (!file.ok) {
    error = file.error;
    return false;
  }
  const auto bytes = file.image.Bytes();
  text = DecodeRecordText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return true;
}

// Reads records until one matches the identified firmware; false with the reader's error
// when a number does not read.
bool FindMatchingRecord(RecordReader& reader, const core::EditorState& editor, Analysis& analysis,
                        const AnalysisContext& context) {
  const Identification& id = analysis.Id;
  DatabaseState& db = analysis.Db;
  // The loop ends at the end of the text or at the first match. After a match, the reader stands
  // at that record's button block.
  while (!reader.AtEnd() && !db.DbMatched) {
    reader.ReadLine(); // title
    const std::string model = reader.ReadLine();
    const auto signature = reader.ReadNumber("the signature offset");
    if (!signature) {
      return false;
    }
    const auto count = reader.ReadNumber("the number of firmware versions");
    if (!count) {
      return false;
    }
    // The count is a byte; every version line it names is read, so that the next record
    // starts where it should even when a record lists more than the usual eight.
    std::vector<std::uint8_t> versions;
    for (int v = 0; v < (*count & 0xFF); ++v) {
      const auto version = reader.ReadNumber("a firmware version");
      if (!version) {
        return false;
      }
      versions.push_back(static_cast<std::uint8_t>(*version & 0xFF));
    }
    const auto imageSize = reader.ReadNumber("the image size");
    if (!imageSize) {
      return false;
    }
    // Each record overwrites this value, so it ends as the size of the last record read.
    db.RecordImageSize = *imageSize;
    std::int64_t s = id.SignatureOffset;
    for (std::uint8_t version : versions) {
      if (model == id.PhoneModel && version == id.FirmwareVersion) {
        // With the F16 option and a 16 MiB image, the expected signature moves down by the size
        // difference. For example, a record size of 0x800000 lowers it by 0x800000.
        if (context.Flash16Fix && editor.ImageSize == kFlash16Size) {
          s = static_cast<std::int64_t>(id.SignatureOffset) -
              (editor.ImageSize - static_cast<std::int64_t>(*imageSize));
        }
        if (RecordSignatureOffset(*signature) == s) {
          // Any one matching version sets the match, and later versions never clear it.
          db.DbMatched = true;
        }
      }
    }
    if (!db.DbMatched) {
      // Skips the button block of a record that did not match, so the next record's title line is
      // read next.
      for (int i = 0; i < kButtonBlockLines; ++i) {
        reader.ReadLine();
      }
    }
  }
  return true;
}

std::string Field(const std::vector<std::string>& chars, std::size_t start, std::size_t length) {
  std::string field;
  // Counts UTF-8 characters, not bytes. A short line gives a shorter or empty field, and
  // ParseField then judges it.
  for (std::size_t i = start; i < start + length && i < chars.size(); ++i) {
    field += chars[i];
  }
  return field;
}

// Assigns buttons 1..12 from the 18 lines; stops at the first field that does not read.
bool AssignButtons(RecordReader& reader, const std::array<std::string, kButtonBlockLines>& lines,
                   const std::array<int, kButtonBlockLines>& lineNumbers, core::EditorState& editor,
                   std::int32_t delta) {
  for (int r = 0; r < 2; ++r) {
    const int base = r * kRowLines;
    const auto captions = Utf8Characters(lines[base]);
    const auto offsets = Utf8Characters(lines[base + 7]);
    const auto formats = Utf8Characters(lines[base + 8]);
    for (int i = 0; i < 6; ++i) {
      const auto index = static_cast<std::size_t>(i);
      // Row r fills buttons 6r+1 to 6r+6, so index 0 is never touched here.
      core::FontButton& button = editor.FontButtons[static_cast<std::size_t>(6 * r + i + 1)];
      const auto offset = reader.ParseField(Field(offsets, index * kOffsetWidth, kOffsetWidth),
                                            lineNumbers[base + 7], "a font offset");
      if (!offset) {
        return false;
      }
      // The sum is cut to 32 bits, so it wraps like the delta does.
      button.FontOffset = static_cast<std::int32_t>(static_cast<std::int64_t>(*offset) + delta);
      button.Caption = index < captions.size() ? captions[index] : std::string();
      const std::string widthText = Field(formats, index * kFormatWidth, 2);
      const std::string heightText = Field(formats, index * kFormatWidth + 2, 2);
      // The hint is set before width and height are parsed, so a failed parse leaves this button
      // with its new offset, caption and hint.
      button.Hint = lines[base + 1 + i] + "\r\n" + widthText + "x" + heightText;
      const auto width = reader.ParseField(widthText, lineNumbers[base + 8], "a font width");
      if (!width) {
        return false;
      }
      button.FormatWidth = static_cast<std::uint8_t>(*width & 0xFF);
      const auto height = reader.ParseField(heightText, lineNumbers[base + 8], "a font height");
      if (!height) {
        return false;
      }
      button.FormatHeight = static_cast<std::uint8_t>(*height & 0xFF);
    }
  }
  return true;
}

} // namespace

RecordResult LoadFirmwareRecord(const std::string& path, RecordMode mode, core::EditorState& editor,
                                Analysis& analysis, const AnalysisContext& context) {
  DatabaseState& db = analysis.Db;
  // Cleared first, so that any early return leaves the state unmatched.
  db.DbMatched = false;
  RecordResult result;
  std::string text;
  if (!ReadText(path, text, result.error)) {
    result.ok = false;
    return result;
  }
  RecordReader reader(path, text);
  auto fail = [&] {
    result.ok = false;
    result.error = reader.error();
    return result;
  };

  std::string title;
  if (mode == RecordMode::Database) {
    if (!FindMatchingRecord(reader, editor, analysis, context)) {
      return fail();
    }
    if (!db.DbMatched) {
      // When no record matched, the result is still ok; only the page start is reset.
      editor.PageStart = 0;
      return result;
    }
  } else {
    title = reader.ReadLine();
    const auto imageSize = reader.ReadNumber("the image size");
    if (!imageSize) {
      return fail();
    }
    db.RecordImageSize = *imageSize;
    db.DbMatched = true;
  }

  std::array<std::string, kButtonBlockLines> lines;
  std::array<int, kButtonBlockLines> lineNumbers{};
  for (int i = 0; i < kButtonBlockLines; ++i) {
    lines[static_cast<std::size_t>(i)] = reader.ReadLine();
    lineNumbers[static_cast<std::size_t>(i)] = reader.LastLine();
  }
  // A 16 MiB image may hold a smaller firmware at its top: its offsets move up by the difference.
  // The sizes are 32-bit numbers of the file; their difference wraps in 32 bits as the offsets
  // it moves do, so that the F16 option takes a plug-in of any size.
  if (context.Flash16Fix && editor.ImageSize == kFlash16Size) {
    // For example, a 0x1000000 image with a record size of 0x800000 gives a delta of 0x800000.
    // Without F16, ImageDelta keeps whatever value it held.
    db.ImageDelta =
        static_cast<std::int32_t>(static_cast<std::int64_t>(editor.ImageSize) - db.RecordImageSize);
  }
  // A mismatch leaves the state unmatched and the buttons untouched, but the result is still ok.
  if (static_cast<std::int32_t>(static_cast<std::int64_t>(editor.ImageSize) - db.ImageDelta) !=
      db.RecordImageSize) {
    db.DbMatched = false;
    return result;
  }
  if (!AssignButtons(reader, lines, lineNumbers, editor, db.ImageDelta)) {
    return fail();
  }
  db.RightColumnCode.Visible = true;
  db.LeftColumnCode.Visible = true;
  // A plug-in has only one column, and its title replaces the identification summary.
  if (mode == RecordMode::Plugin) {
    db.LeftColumnCode.Visible = false;
    analysis.Id.Summary.Lines = {title};
    analysis.Id.Summary.Finding = InfoFinding::Plugin;
  }
  return result;
}

void FinishDatabaseLookup(core::EditorState& editor, Analysis& analysis) {
  const std::string& model = analysis.Id.PhoneModel;
  core::GlyphFlags& flags = editor.Flags;
  if (analysis.Db.DbMatched) {
    analysis.Id.Summary.Finding = InfoFinding::DatabaseMatch;
    // These two models keep plain glyphs without width bytes.
    const bool plain = model == "A3x" || model == "S10";
    flags.AcwCalculation = !plain;
    flags.HideWidthBytes = !plain;
    flags.TrueCharImage = !plain;
    SelectFirstFont(editor);
    return;
  }
  // With no match, any known model other than A3x keeps its other flags and only turns width
  // calculation on. An empty model or A3x turns all three flags off.
  if (!model.empty() && model != "A3x") {
    flags.AcwCalculation = true;
  } else {
    flags.AcwCalculation = false;
    flags.HideWidthBytes = false;
    flags.TrueCharImage = false;
  }
  core::SetCharFormat(editor, 16, 16);
  ClearFontButtons(editor, analysis.Id.Summary);
}

void SelectFirstFont(core::EditorState& editor) {
  // Takes the first button whose caption is not "-". If every caption is "-", nothing changes.
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    const core::FontButton& button = editor.FontButtons[static_cast<std::size_t>(k)];
    if (button.Caption != "-") {
      editor.PageStart = button.FontOffset;
      core::SetCharFormat(editor, button.FormatWidth, button.FormatHeight);
      editor.FontSlot = static_cast<std::uint8_t>(k);
      // The newly selected button names the font in force, whatever was chosen in a table.
      editor.LastFontChoice = core::FontChoice::Button;
      return;
    }
  }
}

RecordResult LoadPlugin(const std::string& path, core::EditorState& editor, Analysis& analysis,
                        const AnalysisContext& context) {
  // Slot 255 remains when the load fails or no button can be selected.
  editor.FontSlot = 255;
  HideScriptButtons(analysis.Db);
  RecordResult result = LoadFirmwareRecord(path, RecordMode::Plugin, editor, analysis, context);
  if (result.ok) {
    SelectFirstFont(editor);
  }
  return result;
}

void UpdateScriptButtons(Analysis& analysis) {
  if (!analysis.Id.PhoneModel.empty()) {
    analysis.Db.ScriptSwitchOffered = true;
    return;
  }
  // Without an identified model, the switch and both column codes are hidden. HideScriptButtons by
  // itself clears only the switch.
  HideScriptButtons(analysis.Db);
  analysis.Db.LeftColumnCode.Visible = false;
  analysis.Db.RightColumnCode.Visible = false;
}

void HideScriptButtons(DatabaseState& db) {
  db.ScriptSwitchOffered = false;
}

} // namespace karvel::firmware
