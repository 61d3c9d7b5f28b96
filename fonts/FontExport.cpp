/*
 * Plans and performs the export of one character-set block from every font of one kind.
 * PlanFontExport checks the editor's block markers and builds the request, its folder and the
 * question to ask. After confirmation, ExportFonts creates the folder and writes one file for each
 * item ExportItems finds through each font's set map and range record. Ranges cut short by the
 * image's end are noted for the user.
 */
#include "fonts/FontExport.h"

#include "core/AtomicFile.h"
#include "core/NumberText.h"
#include "fonts/RangeReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace karvel::fonts {
namespace {

constexpr const char* kUndefinedCount = "Number of characters is not defined !";

std::string Underscored(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '_');
  return text;
}

// The blocks whose table names make a folder name: the scripts up to Thai and the icons.
bool NamedFolder(std::uint16_t base) {
  // Base 0x1E00, for example, lies in neither range, so its folder takes the Hex4 text of the
  // base.
  return base <= 0xE00 || (base >= 0xE400 && base <= 0xE980);
}

} // namespace

std::string ExportFolderName(char kind, std::int32_t base, const std::string& setName) {
  // The base is cut to 16 bits first, so the range test and the hex name both use its low 16 bits.
  const auto b = static_cast<std::uint16_t>(base);
  std::string name = NamedFolder(b) ? setName : core::Hex4(static_cast<std::uint16_t>(b));
  if (kind == 'N') {
    // Numbers fonts ignore the set name; a base of 0 gives plain "Numbers".
    name = b != 0 ? "Numbers" + core::Hex4(static_cast<std::uint16_t>(b)) : "Numbers";
  }
  return Underscored(name);
}

std::string FontFileName(int widthPixels, int height, const std::string& fontName, int count) {
  return core::PadDecimal(widthPixels, 2) + "x" + core::PadDecimal(height, 2) + "_" + Underscored(fontName) +
         "_" + core::PadDecimal(count, 3) + ".bin";
}

std::string ExportConfirmation(const std::string& setName, const std::string& folder) {
  return "Save \"" + setName + "\" fonts in :\r\n\r\n" + folder;
}

std::string ExportFolderPath(const std::string& fontsDir, const std::string& folderName) {
  if (fontsDir.empty()) {
    return folderName;
  }
  // One slash is added unless fontsDir already ends in one; an empty fontsDir leaves the bare
  // name, which the filesystem resolves against the working directory.
  return fontsDir.back() == '/' ? fontsDir + folderName : fontsDir + "/" + folderName;
}

std::vector<ExportItem> ExportItems(const FontContext& ctx, char kind, std::int32_t base) {
  std::vector<ExportItem> items;
  const RangeReader reader = ctx.Reader();
  const firmware::Pointers& ptr = reader.Ptr();
  // The set map holds one byte per block, indexed by base / kBlockSize; that byte is the index of
  // the block's range record, and 0xFF is skipped.
  const std::int64_t block = static_cast<std::uint16_t>(base) / kBlockSize;
  for (int k = 1; k <= ctx.area.FontCount && k <= firmware::kMaxFonts; ++k) {
    const firmware::FontRecord& font = ctx.area.Font(k);
    // A font without a valid set-map pointer has no known blocks.
    if (ctx.listing.Kind(k) != kind || font.SetsOffset == 0) {
      continue;
    }
    const int e = ptr.ByteAt(font.SetsOffset + block);
    if (e == 0xFF) {
      continue;
    }
    // The range record lies at the font's RangesOffset plus the index times the record size.
    const std::int64_t r = font.RangesOffset + static_cast<std::int64_t>(e) * reader.RecordSize();
    const int count = reader.RangeCharCount(r);
    // A damaged range whose last code lies below its first holds no characters either.
    if (count <= 0) {
      continue;
    }
    const int w = reader.WidthBytes(r);
    const int h = font.Height;
    ExportItem item;
    // The width in pixels is 8 per row byte.
    item.FileName = FontFileName(8 * w, h, ctx.listing.FontName(k), count);
    item.Offset = reader.GlyphOffset(r);
    // Each glyph takes w * h row bytes plus one more byte: w 2, h 16 and 96 characters give (32 +
    // 1) * 96 = 3168 bytes.
    item.Size = (static_cast<std::int64_t>(w) * h + 1) * count;
    items.push_back(std::move(item));
  }
  return items;
}

SaveFontStep PlanFontExport(const FontContext& ctx) {
  SaveFontStep step;
  if (!ctx.area.FontsFound) {
    return step;
  }
  // When BlockStart is not below BlockEnd, the set's character count is unknown, so a message
  // replaces the question.
  if (ctx.editor.BlockStart >= ctx.editor.BlockEnd) {
    step.action = SaveFontStep::Action::Message;
    step.Text = kUndefinedCount;
    return step;
  }
  const FontListing& t = ctx.listing;
  ExportRequest& request = step.Request;
  request.Kind = t.Kind(t.FontRow);
  request.Base = static_cast<std::uint16_t>(t.SelectedSet().Base);
  request.SetName = t.SetName(t.SetRow);
  request.Folder = ExportFolderPath(ctx.editor.AppDir.Fonts,
                                    ExportFolderName(request.Kind, request.Base, request.SetName));
  step.action = SaveFontStep::Action::Confirm;
  step.Text = ExportConfirmation(request.SetName, request.Folder);
  return step;
}

ExportResult ExportFonts(const FontContext& ctx, const ExportRequest& request) {
  ExportResult result;
  std::error_code ec;
  // create_directories reports no error when the folder already exists, so an export into an
  // existing folder goes on.
  std::filesystem::create_directories(request.Folder, ec);
  if (ec) {
    result.ok = false;
    result.Message = "Cannot create the folder \"" + request.Folder + "\": " + ec.message();
    return result;
  }
  const core::Image& image = ctx.image;
  std::string cut;
  for (const ExportItem& item : ExportItems(ctx, request.Kind, request.Base)) {
    const std::string path = ExportFolderPath(request.Folder, item.FileName);
    // Glyph data that starts outside the image has no bytes to copy.
    const auto bytes =
        image.Contains(item.Offset) ? image.Slice(item.Offset, item.Size) : std::span<const std::uint8_t>();
    // A short slice is noted in cut but still written; only an empty one is skipped.
    if (static_cast<std::int64_t>(bytes.size()) < item.Size) {
      cut += "\r\n" + item.FileName + ": " + std::to_string(bytes.size()) + " of " +
             std::to_string(item.Size) + " bytes";
      if (bytes.empty()) {
        cut += ", not written";
        continue;
      }
    }
    // A write failure returns at once with ok false, and the cut note gathered so far is not
    // reported.
    const core::WriteResult written = core::WriteFileAtomic(path, bytes);
    if (!written.ok) {
      result.ok = false;
      result.Message = "Cannot write \"" + path + "\": " + written.error;
      return result;
    }
    result.Written.push_back(path);
  }
  // The note lists each cut file as bytes present of bytes expected and is returned with ok still
  // true.
  if (!cut.empty()) {
    result.Message = "The glyph data of these fonts runs past the end of the image; only the bytes inside "
                     "it were exported:" +
                     cut;
  }
  return result;
}

} // namespace karvel::fonts
