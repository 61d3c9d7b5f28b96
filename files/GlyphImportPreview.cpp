/*
 * Holds a font file, a glyph set and the set's current glyphs, and rebuilds the placed import
 * whenever the pixel size or the baseline changes. SetPixelSize rereads the font and moves the
 * baseline back to its ascent, while SetBaseline only moves the baseline. Both end in Place, so
 * import_ always reflects the latest font_, baseline_ and error_. The constructor reads the font
 * at the set's height.
 */
#include "files/GlyphImportPreview.h"

#include "files/FilesMessages.h"

#include <algorithm>

namespace karvel::files {

GlyphImportPreview::GlyphImportPreview(std::vector<std::uint8_t> fontFile, fonts::GlyphSet set,
                                       std::vector<fonts::GlyphRecord> current)
    : file_(std::move(fontFile)), set_(std::move(set)), current_(std::move(current)) {
  SetPixelSize(set_.Height);
}

void GlyphImportPreview::SetPixelSize(int size) {
  pixelSize_ = std::clamp(size, kMinFontPixelSize, kMaxFontPixelSize);
  // A failed read and a file with damaged glyphs both leave font_ empty, so Place then takes no
  // glyph from the font.
  auto read = ReadFontGlyphs(file_, SetCodes(set_), pixelSize_);
  if (!read) {
    error_ = read.Error().What;
    font_ = {};
  } else if (const FontGlyphs& font = read.Value(); !font.Damaged.empty()) {
    // A damaged file's other glyphs are not offered either: what it gives cannot be trusted.
    error_ = core::Message(messages::FontFileIs, {DamagedGlyphsText(font.Damaged.size())});
    font_ = {};
  } else {
    error_.reset();
    font_ = std::move(read.Value());
  }
  // For example, an ascent of 14 in a 12-row set gives baseline 12, and a negative ascent gives 0.
  baseline_ = std::clamp(font_.Ascent, 0, set_.Height);
  Place();
}

core::Message GlyphImportPreview::Report() const {
  return error_ ? *error_ : ImportSummary(import_.Imported, import_.Missing, import_.Cropped);
}

void GlyphImportPreview::SetBaseline(int baseline) {
  baseline_ = std::clamp(baseline, 0, set_.Height);
  Place();
}

void GlyphImportPreview::Place() {
  import_ = PlaceGlyphs(set_, current_, font_, baseline_);
  // With an empty font every code of the set would be listed as missing, so the list is dropped
  // while an error stands.
  if (error_) {
    import_.Missing.clear();
  }
}

core::Raster DrawPreviewSheet(std::span<const fonts::GlyphRecord> glyphs, int width, int height, int baseline,
                              int scale) {
  core::Raster sheet = DrawGlyphSheet(glyphs, width, height, scale);
  MarkSheetBaseline(sheet, width, height, baseline, scale);
  return sheet;
}

} // namespace karvel::files
