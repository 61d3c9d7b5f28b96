#pragma once
// What the import preview shows and Apply writes: the glyphs of a font file placed into a
// set at a pixel size and a baseline the user adjusts. The font file is read anew at each
// pixel size, which puts the baseline back at the font's ascent at that size.

#include "core/Message.h"
#include "core/Raster.h"
#include "files/GlyphPlacement.h"
#include "files/GlyphSheet.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace karvel::files {

class GlyphImportPreview {
public:
  // current: the set's glyphs as they are, in the set's order.
  GlyphImportPreview(std::vector<std::uint8_t> fontFile, fonts::GlyphSet set,
                     std::vector<fonts::GlyphRecord> current);

  // Queries
  const fonts::GlyphSet& Set() const { return set_; }
  const std::vector<fonts::GlyphRecord>& Current() const { return current_; }
  int PixelSize() const { return pixelSize_; }
  int Baseline() const { return baseline_; }
  // The set after the import; empty of imported glyphs while the font cannot be read.
  const GlyphImport& Import() const { return import_; }
  // Why the font cannot be read at the pixel size, or that glyphs of the set are damaged in
  // it; none when it can be read whole.
  const std::optional<core::Message>& Error() const { return error_; }
  // What the preview reports under the sheet: the error, else the import's summary.
  core::Message Report() const;

  // Changes
  // Reads the font at size (clamped to 1..255); the baseline becomes its ascent, held to the
  // set's height.
  void SetPixelSize(int size);
  // Rows above the baseline, held to 0..height.
  void SetBaseline(int baseline);

private:
  void Place();

  std::vector<std::uint8_t> file_;
  fonts::GlyphSet set_;
  std::vector<fonts::GlyphRecord> current_;
  int pixelSize_ = 0;
  int baseline_ = 0;
  FontGlyphs font_;
  GlyphImport import_;
  std::optional<core::Message> error_;
};

// The glyphs as a sheet (the layout of the PNG export) with the baseline drawn in blue over
// the paper of every cell, below row baseline - 1.
core::Raster DrawPreviewSheet(std::span<const fonts::GlyphRecord> glyphs, int width, int height, int baseline,
                              int scale);

} // namespace karvel::files
