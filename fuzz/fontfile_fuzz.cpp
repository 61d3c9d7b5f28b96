// Fuzzing of the font-file import: any bytes read as a font file through FreeType and placed
// into a set of any format. The set's glyphs must keep their size, the codes found, missing
// and damaged must add up, and nothing may be read outside a glyph's bitmap.
//
//   U8  width: 8 * (1 + n % 7)
//   U8  height: 2 + n % 34
//   U8  pixel size: 1 + n % 64
//   U8  baseline: n % (height + 1)
//   U8  the set's block: code points from 128 * n on, 32 of them
//   then the font file's bytes
#include "fuzz/FuzzInput.h"

#include "files/FontFile.h"
#include "files/GlyphPlacement.h"

#include <vector>

namespace karvel::fuzzing {
namespace {

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

} // namespace

void Run(FuzzInput& in) {
  fonts::GlyphSet set;
  set.Width = 8 * (1 + in.U8() % 7);
  set.Height = 2 + in.U8() % 34;
  const int pixelSize = 1 + in.U8() % 64;
  const int baseline = in.U8() % (set.Height + 1);
  set.Base = 128 * in.U8();
  for (int i = 0; i < 32; ++i) {
    set.Glyphs.push_back({set.Base + i, std::int64_t{i} * set.RecordSize()});
  }
  const auto read = files::ReadFontGlyphs(in.Rest(), files::SetCodes(set), pixelSize);
  if (!read.Ok()) {
    return;
  }
  const files::FontGlyphs& font = read.Value();
  Check(font.Glyphs.size() + font.Missing.size() + font.Damaged.size() == set.Glyphs.size());
  for (const files::FontBitmap& glyph : font.Glyphs) {
    Check(glyph.Ink.size() == static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Rows));
  }
  const std::vector<fonts::GlyphRecord> current(set.Glyphs.size(), fonts::GlyphRecord{3, {}});
  const files::GlyphImport import = files::PlaceGlyphs(set, current, font, baseline);
  Check(import.Records.size() == set.Glyphs.size());
  Check(import.Imported == static_cast<int>(font.Glyphs.size()));
  for (std::size_t i = 0; i < import.Records.size(); ++i) {
    const bool found = import.Records[i].Rows.size() == static_cast<std::size_t>(set.RecordSize() - 1);
    Check(found || import.Records[i] == current[i]);
    Check(import.Records[i].WidthByte <= set.Width || !found);
  }
}

} // namespace karvel::fuzzing
