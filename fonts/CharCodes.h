#pragma once
// The codes of the current character: its position from the block start, its code in the
// phone's lead-byte encoding and its Unicode value, read from the selected character set.

#include "fonts/FontContext.h"
#include "fonts/FontListing.h"

#include <cstdint>
#include <optional>

namespace karvel::fonts {

// What the codes of one character depend on.
struct CodeInput {
  int k = 0;                     // index of the character within its set's glyph data
  std::int32_t SetFirstCode = 0; // code point of the set's first character
  CharSetRecord Set;             // the selected set
  std::int64_t CurOffset = 0;
  std::int64_t BlockStart = 0;
  int CharSize = 13;
};

// The codes of character k of the set. The reader resolves a sparse set's presence map;
// without one (or without a code-map table) a sparse set takes its map index as trail byte.
CharCodes ComputeCodes(const CodeInput& in, const RangeReader* reader);
// The codes of the current character; none unless fonts were found and it lies within the
// selected set's first 128 glyphs and not after the block end.
std::optional<CharCodes> CurrentCharCodes(const FontContext& ctx);

} // namespace karvel::fonts
