#include "files/GlyphImportPreview.h"

#include "files/PngCodec.h"

#include <algorithm>

namespace karvel::files {

GlyphImportPreview::GlyphImportPreview(std::vector<std::uint8_t> fontFile, fonts::GlyphSet set,
                                       std::vector<fonts::GlyphRecord> current)
    : file_(std::move(fontFile)), set_(std::move(set)), current_(std::move(current)) {
  SetPixelSize(set_.Height);
}

void GlyphImportPreview::SetPixelSize(int size) {
  pixelSize_ = std::clamp(size, kMinFontPixelSize, kMaxFontPixelSize);
  auto read = ReadFontGlyphs(file_, SetCodes(set_), pixelSize_);
  if (auto* error = std::get_if<FontFileError>(&read)) {
    error_ = error->Message;
    font_ = {};
  } else {
    error_.clear();
    font_ = std::move(std::get<FontGlyphs>(read));
  }
  baseline_ = std::clamp(font_.Ascent, 0, set_.Height);
  Place();
}

void GlyphImportPreview::SetBaseline(int baseline) {
  baseline_ = std::clamp(baseline, 0, set_.Height);
  Place();
}

void GlyphImportPreview::Place() {
  import_ = PlaceGlyphs(set_, current_, font_, baseline_);
  if (!error_.empty()) {
    import_.Missing.clear();
  }
}

core::Raster DrawPreviewSheet(std::span<const fonts::GlyphRecord> glyphs, int width, int height, int baseline,
                              int scale) {
  core::Raster sheet = DrawGlyphSheet(glyphs, width, height, scale);
  constexpr core::Color kPaper = RgbColor(255, 255, 255);
  constexpr core::Color kBaseline = RgbColor(64, 128, 255);
  const int cellHeight = (height + 1) * scale + 1;
  // The last pixel row of glyph row baseline - 1, or the strip's last one at baseline 0.
  const int offset = 1 + (1 + std::clamp(baseline, 0, height)) * scale - 1;
  for (int top = 0; top + offset < sheet.Height(); top += cellHeight) {
    for (int x = 0; x < sheet.Width(); ++x) {
      if (sheet.Pixel(x, top + offset) == kPaper) {
        sheet.SetPixel(x, top + offset, kBaseline);
      }
    }
  }
  return sheet;
}

} // namespace karvel::files
