/*
 * Works out the codes of the current character. CurrentCharCodes gathers the set and offsets from
 * the listing and the editor and rejects characters outside the set's range. ComputeCodes then
 * does the arithmetic. For a sparse set, marked by First 0xFF, it asks the range reader for the
 * presence map to find the trail byte.
 */
#include "fonts/CharCodes.h"

namespace karvel::fonts {
namespace {

// Lead byte of the phone's two-byte encoding: the offset depends on the block of the set's
// first code.
std::int64_t LeadByte(std::int64_t d, std::int64_t s) {
  // d = 1040 with s = 1024 falls in the block up to 1791: 1040 / 128 + 147 = 155. Sets starting at
  // 512..767 or 1792..19967 get lead byte 0.
  if (s <= 511) {
    return d / 128 + 149;
  }
  if (s <= 767) {
    return 0;
  }
  if (s <= 1791) {
    return d / 128 + 147;
  }
  if (s <= 19967) {
    return 0;
  }
  return d / 128 + 14;
}

} // namespace

CharCodes ComputeCodes(const CodeInput& in, const RangeReader* reader) {
  const std::int64_t s = in.SetFirstCode;
  const std::int64_t p = (in.CurOffset - in.BlockStart) / in.CharSize;
  // d is the character's code point; for d = 1040, h = 4, l = 1040 % 128 = 16 and u = 1040 % 256 =
  // 16.
  const std::int64_t d = in.k + s;
  const std::int64_t h = d / 256;
  const std::int64_t f = LeadByte(d, s);
  std::int64_t l = d % 128;
  std::int64_t u = d % 256;
  // In a sparse set the trail byte is the highest map index whose byte equals k, 0 when none does,
  // and u is rebuilt from it as l + s - 256 * h.
  if (in.Set.First == 0xFF) {
    const std::optional<std::int64_t> m = reader != nullptr ? reader->PresenceMap(in.Set.Last) : std::nullopt;
    if (m) {
      l = 0;
      for (int i = kBlockSize - 1; i >= 0; --i) {
        if (reader->Ptr().ByteAt(*m + i) == in.k) {
          l = i;
          break;
        }
      }
    } else {
      l = in.Set.Last;
    }
    u = l + s - 256 * h;
  }
  return CharCodes{.Position = p, .LeadByte = f, .TrailByte = l, .UnicodeHigh = h, .UnicodeLow = u};
}

std::optional<CharCodes> CurrentCharCodes(const FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return std::nullopt;
  }
  const core::EditorState& ed = ctx.editor;
  CodeInput in;
  in.Set = ctx.listing.SelectedSet();
  in.SetFirstCode = ctx.listing.SetFirstCode;
  in.CurOffset = ed.CurOffset;
  in.BlockStart = ed.BlockStart;
  in.CharSize = ed.CharSize();
  // k counts from the set's glyph data, while the position p counts from the block start.
  const std::int64_t k = (in.CurOffset - in.Set.GlyphOffset) / in.CharSize;
  // Without this check, k could lie outside the presence map's kBlockSize entries.
  if (k < 0 || k >= kBlockSize || ed.BlockEnd < ed.CurOffset) {
    return std::nullopt;
  }
  in.k = static_cast<int>(k);
  const RangeReader reader = ctx.Reader();
  return ComputeCodes(in, &reader);
}

} // namespace karvel::fonts
