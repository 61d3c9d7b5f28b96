/*
 * Reads each glyph record of a set through fonts::ReadGlyph, and writes records back only where
 * their encoded bytes differ from the document's.
 */
#include "files/SetGlyphEdits.h"

#include <algorithm>

namespace karvel::files {

std::vector<fonts::GlyphRecord> ReadSetGlyphs(const core::Image& image, const fonts::GlyphSet& set) {
  std::vector<fonts::GlyphRecord> records;
  records.reserve(set.Glyphs.size());
  for (const fonts::GlyphRef& glyph : set.Glyphs) {
    records.push_back(fonts::ReadGlyph(image, set, glyph));
  }
  return records;
}

int WriteSetGlyphs(core::Document& document, const fonts::GlyphSet& set,
                   std::span<const fonts::GlyphRecord> records) {
  int changed = 0;
  // Records beyond the set's glyph count, or glyphs beyond the records, are left untouched.
  const std::size_t count = std::min(records.size(), set.Glyphs.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::uint8_t> bytes = fonts::EncodeGlyph(set, records[i]);
    const std::int64_t offset = set.Glyphs[i].Offset;
    bool same = true;
    // The compare stops at the first differing byte; a glyph whose bytes all match writes nothing
    // and is not counted.
    for (std::size_t b = 0; b < bytes.size() && same; ++b) {
      same = document.ByteAt(offset + static_cast<std::int64_t>(b)) == bytes[b];
    }
    if (!same) {
      document.Write(offset, bytes);
      ++changed;
    }
  }
  return changed;
}

} // namespace karvel::files
