#pragma once
// The discovered fonts as the editor lists them: each font with its height, name and kind,
// the character sets of the selected font, which font and set are selected, the figures of
// the font area and the codes of the current character. views/FontTableRows turns these
// records into the rows and labels of the two tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::fonts {

// One font of the font table. A font counted by discovery but not read yet has kind ' '.
struct FontEntry {
  int Height = 0;
  std::string Name;
  char Kind = ' '; // 'C' character font, 'N' numbers font
  bool Read() const { return Kind != ' '; }
  bool operator==(const FontEntry&) const = default;
};

// One character set of the selected font.
struct CharSetRecord {
  std::int32_t Width = 0;       // pixels
  std::int64_t GlyphOffset = 0; // image offset of the glyph data
  std::int32_t Base = 0;        // first code point of the 128-block
  std::int32_t First = 0;       // 0xFF for a sparse set
  std::int32_t Last = 0;        // presence-map index for a sparse set
};

// The top visible row of the set list as the window reports it, and what last placed it.
struct SetListTop {
  enum class Cause { Reset, Filled, Scrolled };
  int Row = 1;
  Cause Last = Cause::Reset;
  std::optional<int> ScrolledTo; // the row of the last scroll since the reset
};

// Where the glyph data of all fonts lies and how large it is.
struct FontAreaFigures {
  std::int64_t Start = 0;
  std::int64_t End = 0; // just past the glyph data of the highest range
  std::int64_t Total = 0;
  std::int64_t Kilobytes = 0;
  int FontCount = 0;
  int CharacterFonts = 0;
  bool LargelyUncovered = false; // the span leaves more than 8192 bytes to no font
};

// The codes of the current character: its position from the block start, its code in the
// phone's lead-byte encoding and its Unicode value.
struct CharCodes {
  std::int64_t Position = 0; // negative before the block start
  std::int64_t LeadByte = 0; // outside 1..255 when the set's block has no lead byte
  std::int64_t TrailByte = 0;
  std::int64_t UnicodeHigh = 0;
  std::int64_t UnicodeLow = 0;
  bool operator==(const CharCodes&) const = default;
};

struct FontListing {
  std::vector<FontEntry> Fonts;           // font row k is Fonts[k - 1]
  std::vector<CharSetRecord> CharSetList; // [r] is set row r; [0] unused
  bool SetsRead = false;                  // the list holds the selected font's sets
  int SetsCounted = 0;                    // sets the font's map counts, damaged ones included
  int FontRow = 1;                        // selected font row
  int FontTopRow = 1;                     // top visible font row, reported by the window
  int SetRow = 1;                         // selected set row
  SetListTop SetTop;
  std::int32_t SetFirstCode = 0;
  std::optional<FontAreaFigures> Figures; // none until the area is summarised, or after New
  std::optional<CharCodes> Codes;         // none while the labels are blank

  FontListing();

  // Queries
  int FontRows() const { return static_cast<int>(Fonts.size()); }
  int SetRows() const { return CharSetList.empty() ? 0 : static_cast<int>(CharSetList.size()) - 1; }
  // The record of the selected set row; a blank record when there is none.
  const CharSetRecord& SelectedSet() const;
  // Name and kind of font row k; empty and ' ' outside the list.
  const std::string& FontName(int k) const;
  char Kind(int k) const;
  // The name of set row r by its Unicode block; a single blank for a row not read.
  std::string SetName(int r) const;
};

} // namespace karvel::fonts
