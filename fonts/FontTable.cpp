/*
 * Builds the font list from a discovered font area. ListFonts reads each font's range count and
 * kind from the image. FontNames turns the sequence of heights and kinds into names, each
 * depending on the fonts before it. ListFonts then stores height, name and kind per row.
 * ResetFontListing and SizeFontList set how many rows the listing has before and after discovery.
 */
#include "fonts/FontTable.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

// seen18 outlives the call. Once an 18-high numbers font has passed, a later 8-high one is
// renamed. For example, 18 then 8 gives "little Numbers", and a further 8 (p1 == 8) gives "very
// small Numb.".
std::string NumbersFontName(int h, int p1, bool& seen18) {
  switch (h) {
  case 29:
    return "Grand Digits";
  case 18:
    seen18 = true;
    return "Large Numbers";
  case 12:
    return "Large Numbers";
  case 9:
    return "Short Numbers";
  case 8:
    if (seen18) {
      return p1 == 8 ? "very small Numb." : "little Numbers";
    }
    return p1 == 8 ? "Bold Numbers" : "Small Numbers";
  case 6:
    return "micro Numbers";
  default:
    return "size " + std::to_string(h);
  }
}

// p1 is the previous font's height of any kind, so an equal height means the bold variant. Tracing
// character heights 15, 12, 12, 12 gives "Normal", "Small", "Bold Small" (p2 15) and "Small 2cd"
// (p2 12).
std::string CharacterFontName(int h, int p1, int p2, bool& seen15) {
  if (h == 16 || h == 17 || h >= 23) {
    return p1 == h ? "Bold Large" : "Large";
  }
  if (h == 13 || h == 15) {
    seen15 = seen15 || h == 15;
    return p1 == h ? "Bold Normal" : "Normal";
  }
  if (h == 12) {
    const std::string b = seen15 ? "Small" : "Normal";
    if (p1 != 12) {
      return b;
    }
    return p2 == 12 ? b + " 2cd" : "Bold " + b;
  }
  if (h == 10) {
    if (p1 == 10) {
      return p2 == 10 ? "Small Thin" : "Bold Small";
    }
    return p1 == 12 && seen15 ? "Small Thin" : "Small";
  }
  if (h == 8) {
    return "Extra Small";
  }
  return "Size " + std::to_string(h);
}

} // namespace

// p1, p2 and the two seen flags carry state from font to font, so names depend on table order.
std::vector<std::string> FontNames(const std::vector<FontHeightKind>& fonts) {
  std::vector<std::string> names;
  int p1 = 0;
  int p2 = 0;
  bool seen18 = false;
  bool seen15 = false;
  for (std::size_t k = 0; k < fonts.size(); ++k) {
    const int h = fonts[k].Height;
    if (fonts[k].Kind == 'N') {
      names.push_back(NumbersFontName(h, p1, seen18));
    } else {
      names.push_back(CharacterFontName(h, p1, p2, seen15));
      // p2 moves only after a character font, to the height of the font before it; numbers fonts
      // leave it alone.
      if (k >= 1) {
        p2 = fonts[k - 1].Height;
      }
    }
    p1 = h;
  }
  return names;
}

// Makes 21 set records because [0] is unused. Figures and Codes are left as they are.
void ResetFontListing(FontListing& listing) {
  listing.Fonts.assign(15, FontEntry{});
  listing.FontRow = 1;
  listing.FontTopRow = 1;
  listing.CharSetList.assign(21, CharSetRecord{});
  listing.SetsRead = false;
  listing.SetsCounted = 0;
  listing.SetRow = 1;
  listing.SetTop = SetListTop{};
}

void SizeFontList(const firmware::FontArea& area, FontListing& listing) {
  listing.Fonts.resize(area.FontsFound ? static_cast<std::size_t>(area.FontCount) : 7);
}

void ListFonts(FontContext& ctx) {
  FontListing& t = ctx.listing;
  firmware::FontArea& area = ctx.area;
  const RangeReader reader = ctx.Reader();
  const int n = std::min(area.FontCount, firmware::kMaxFonts);
  const int d = area.RangeRecordSize;
  t.Fonts.resize(static_cast<std::size_t>(std::max(n, 0)));

  std::vector<FontHeightKind> kinds;
  for (int k = 1; k <= n; ++k) {
    firmware::FontRecord& font = area.FontList[static_cast<std::size_t>(k)];
    // Every font but the last takes its range count from the gap to the next font's ranges, for
    // example a gap of 60 with 12-byte records gives 5. The last font has no successor, so it uses
    // its set count.
    if (k < n) {
      const std::int64_t gap = static_cast<std::int64_t>(area.Font(k + 1).RangesOffset) - font.RangesOffset;
      font.RangeCount = static_cast<std::int32_t>(gap / d);
    } else {
      font.RangeCount = reader.CountSets(font.SetsOffset);
    }
    const int sets = reader.CountSets(font.SetsOffset);
    // A font is 'C' when it has more than three sets or byte 2 of its first range record is 81 or
    // above; otherwise it is 'N'.
    const char kind =
        sets > 3 || reader.Ptr().ByteAt(static_cast<std::int64_t>(font.RangesOffset) + 2) >= 81 ? 'C' : 'N';
    kinds.push_back({font.Height, kind});
  }
  const std::vector<std::string> names = FontNames(kinds);
  // This second pass is needed because the names exist only once every kind is known.
  for (int k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    t.Fonts[i] = FontEntry{kinds[i].Height, names[i], kinds[i].Kind};
  }
}

} // namespace karvel::fonts
