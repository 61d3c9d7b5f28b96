#pragma once
// Export of one character set from every font of one kind: the raw glyph data of the block
// of each font that holds it, one file per font, in a folder named after the set. The image
// is only read.

#include "fonts/FontContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace karvel::fonts {

// What to export and where.
struct ExportRequest {
  char Kind = 'C';       // 'C' every character font, 'N' every numbers font
  std::int32_t Base = 0; // first code point of the block, taken as an unsigned 16-bit number
  std::string SetName;   // the set's name as the character-set table shows it
  std::string Folder;    // the folder the files go to
};

// One file of an export: the glyph data of the block in one font.
struct ExportItem {
  std::string FileName;    // e.g. 16x15_Bold_Normal_096.bin
  std::int64_t Offset = 0; // image offset of the glyph data
  std::int64_t Size = 0;   // bytes the range holds
};

// The Save Fonts button's first step: nothing to do, a message to show, or a question to ask
// before ExportFonts runs with the request.
struct SaveFontStep {
  enum class Action { Nothing, Message, Confirm };
  Action action = Action::Nothing;
  std::string Text; // the message, or the confirmation question
  ExportRequest Request;
};

struct ExportResult {
  bool ok = true;
  std::vector<std::string> Written; // paths of the files written, in font order
  // When !ok, why the export stopped; otherwise empty, or the note on fonts whose glyph
  // data runs past the end of the image, to be shown after the export.
  std::string Message;
};

// Queries
// The folder name of a set: its name, or its base in hexadecimal outside the named script
// blocks; "Numbers" (and the base unless 0) for numbers fonts; spaces become "_".
std::string ExportFolderName(char kind, std::int32_t base, const std::string& setName);
// W x H _ name _ N .bin with the zero padding of 2, 2 and 3 digits; spaces become "_".
std::string FontFileName(int widthPixels, int height, const std::string& fontName, int count);
// The question the Save Fonts button asks before writing.
std::string ExportConfirmation(const std::string& setName, const std::string& folder);
// folder below the fonts folder (AppDir.Fonts for the button).
std::string ExportFolderPath(const std::string& fontsDir, const std::string& folderName);
// The files an export of the block at base from every font of the kind writes, in table order.
std::vector<ExportItem> ExportItems(const FontContext& ctx, char kind, std::int32_t base);

// From the selected font and set: whether an export of the set's block can start, and the
// message or question that comes first.
SaveFontStep PlanFontExport(const FontContext& ctx);

// Changes
// Creates the folder and writes one file per font. A file that cannot be written stops the
// export; the files written before it stay.
ExportResult ExportFonts(const FontContext& ctx, const ExportRequest& request);

} // namespace karvel::fonts
