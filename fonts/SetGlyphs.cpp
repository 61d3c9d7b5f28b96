/*
 * Builds each set's glyph list from a font's tables. ReadFontSets takes set bases from the set map
 * and uses one range record per set, in order. It lists codes either as a dense First..Last run
 * or, when First is 0xFF, from the presence map whose index is stored in Last. ReadGlyph, Pixel
 * and EncodeGlyph all size records by the set's RecordSize.
 */
#include "fonts/SetGlyphs.h"

#include "fonts/CharSetTable.h"
#include "fonts/RangeReader.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

// The codes of a sparse set with each glyph's position in the set's data, from its presence
// map; none when the map's pointer is not valid.
std::vector<std::pair<std::int32_t, int>> PresentCodes(const RangeReader& reader, std::int32_t base,
                                                       int mapIndex) {
  std::vector<std::pair<std::int32_t, int>> codes;
  const std::optional<std::int64_t> map = reader.PresenceMap(mapIndex);
  if (!map) {
    return codes;
  }
  // Each byte holds the position of a code in the set's data, and 0xFF marks an absent code.
  for (int i = 0; i < kBlockSize; ++i) {
    const std::uint8_t position = reader.Ptr().ByteAt(*map + i);
    if (position != 0xFF) {
      codes.emplace_back(base + i, position);
    }
  }
  return codes;
}

} // namespace

std::optional<GlyphRef> GlyphSet::Find(std::int32_t code) const {
  // The binary search relies on Glyphs being sorted by code, which holds because both branches of
  // ReadFontSets add codes in ascending order.
  const auto it = std::lower_bound(Glyphs.begin(), Glyphs.end(), code,
                                   [](const GlyphRef& g, std::int32_t c) { return g.Code < c; });
  if (it == Glyphs.end() || it->Code != code) {
    return std::nullopt;
  }
  return *it;
}

bool GlyphRecord::Pixel(int bytesPerRow, int x, int y) const {
  // Row y starts y * bytesPerRow bytes in, x / 8 picks the byte and 7 - x % 8 picks the bit. So x
  // = 10 at two bytes per row reads bit 5 of byte 1.
  const std::size_t at =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow) + static_cast<std::size_t>(x / 8);
  if (x < 0 || y < 0 || x >= 8 * bytesPerRow || at >= Rows.size()) {
    return false;
  }
  return (Rows[at] >> (7 - x % 8) & 1) != 0;
}

std::vector<GlyphSet> ReadFontSets(const core::Image& image, const firmware::FontArea& area, int fontRow) {
  std::vector<GlyphSet> sets;
  const firmware::FontRecord& font = area.Font(fontRow);
  if (!area.FontsFound || font.SetsOffset == 0 || font.RangesOffset == 0) {
    return sets;
  }
  const RangeReader reader(image, area);
  const firmware::Pointers& ptr = reader.Ptr();
  const int count = reader.CountSets(font.SetsOffset);
  std::vector<std::int32_t> bases;
  // Map entry i covers codes from i * 128 upward. Stopping after count entries keeps this loop in
  // step with where CountSets ended.
  for (int i = 0; i < kSetMapSize && static_cast<int>(bases.size()) < count; ++i) {
    if (ptr.ByteAt(font.SetsOffset + i) != 0xFF) {
      bases.push_back(i * kBlockSize);
    }
  }
  for (int r = 1; r <= static_cast<int>(bases.size()); ++r) {
    const std::int64_t rec = font.RangesOffset + static_cast<std::int64_t>(r - 1) * reader.RecordSize();
    const int widthBytes = reader.WidthBytes(rec);
    // A width of more than seven bytes ends the list, as in the set table.
    if (widthBytes > 7) {
      break;
    }
    GlyphSet set;
    set.Row = r;
    set.Base = bases[static_cast<std::size_t>(r - 1)];
    // The width is 8 pixels per width byte, so 2 bytes give 16, clamped to the format limits.
    set.Width = std::clamp(8 * widthBytes, kMinCharWidth, kMaxCharWidth);
    set.Height = std::clamp(font.Height, kMinCharHeight, kMaxCharHeight);
    const std::int64_t data = reader.GlyphOffset(rec);
    const std::int64_t size = set.RecordSize();
    // The glyph at position p lies p records past the set's data. Records that run past the image
    // end are left out.
    const auto add = [&](std::int32_t code, std::int64_t position) {
      const std::int64_t offset = data + position * size;
      if (offset >= 0 && offset + size <= image.Size()) {
        set.Glyphs.push_back({code, offset});
      }
    };
    const int first = reader.First(rec);
    if (first == 0xFF) {
      set.Sparse = true;
      for (const auto& [code, position] : PresentCodes(reader, set.Base, reader.Last(rec))) {
        add(code, position);
      }
    } else {
      for (int i = first; i <= reader.Last(rec); ++i) {
        // Code Base + i sits at position i - First, so with First 0x20 the code Base + 0x20 is
        // record 0.
        add(set.Base + i, i - first);
      }
    }
    sets.push_back(std::move(set));
  }
  return sets;
}

GlyphRecord ReadGlyph(const core::Image& image, const GlyphSet& set, const GlyphRef& glyph) {
  GlyphRecord record;
  record.WidthByte = image.ByteAt(glyph.Offset);
  record.Rows.resize(static_cast<std::size_t>(set.RecordSize() - 1));
  for (std::size_t i = 0; i < record.Rows.size(); ++i) {
    record.Rows[i] = image.ByteAt(glyph.Offset + 1 + static_cast<std::int64_t>(i));
  }
  return record;
}

std::vector<std::uint8_t> EncodeGlyph(const GlyphSet& set, const GlyphRecord& glyph) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(set.RecordSize()), 0);
  bytes[0] = glyph.WidthByte;
  // Longer rows are cut, and shorter ones leave the vector's zero fill.
  const std::size_t n = std::min(glyph.Rows.size(), bytes.size() - 1);
  std::copy_n(glyph.Rows.begin(), n, bytes.begin() + 1);
  return bytes;
}

} // namespace karvel::fonts
