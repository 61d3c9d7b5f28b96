#include "fonts/FontAreaSummary.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

constexpr std::int64_t kUncoveredLimit = 8192;

// The index range [lo, hi] of the records first + i * d, i in [0, count), that start inside
// the image; empty (lo > hi) when none does. Records outside read as absent bytes and
// neither move the bounds nor add to the total, so the walks skip them.
std::pair<std::int64_t, std::int64_t> InsideRecords(std::int64_t first, std::int64_t count, int d,
                                                    std::int64_t size) {
  const std::int64_t lo = first >= 0 ? 0 : (-first + d - 1) / d;
  const std::int64_t hi = std::min(count - 1, first < size ? (size - 1 - first) / d : -1);
  return {lo, hi};
}

} // namespace

// In integers: the floating-point rounding would be the only reason karvel-cli loads libm.
std::int64_t KilobytesHalfEven(std::int64_t bytes) {
  std::int64_t whole = bytes / 1024;
  std::int64_t rest = bytes % 1024;
  if (rest < 0) {
    whole -= 1;
    rest += 1024;
  }
  if (rest > 512 || (rest == 512 && whole % 2 != 0)) {
    whole += 1;
  }
  return whole;
}

void SummarizeFontArea(FontContext& ctx) {
  const firmware::FontArea& area = ctx.area;
  FontListing& t = ctx.listing;
  const RangeReader reader = ctx.Reader();
  const int n = std::min(area.FontCount, firmware::kMaxFonts);
  if (n < 1) {
    return;
  }
  const int d = area.RangeRecordSize;
  const std::int64_t size = ctx.image.Size();
  const std::int64_t first = area.Font(1).RangesOffset;
  const std::int64_t last =
      area.Font(n).RangesOffset + (static_cast<std::int64_t>(area.Font(n).RangeCount) - 1) * d;
  const std::int64_t count = last >= first ? (last - first) / d + 1 : 0;
  const auto [lo, hi] = InsideRecords(first, count, d, size);

  std::int64_t start = reader.GlyphOffset(first);
  std::int64_t end = start;
  for (std::int64_t i = lo; i <= hi; ++i) {
    const std::int64_t r = first + i * d;
    if (reader.Ptr().ByteAt(r + 1) != reader.Ptr().ByteAt(r + 2)) {
      start = std::min(start, reader.GlyphOffset(r));
      end = std::max(end, reader.GlyphOffset(r));
    }
  }
  // The first record of the walk whose glyphs start at End; record 0 when none does (the
  // walk is empty when the last font's records lie before the first font's).
  std::int64_t highest = first;
  if (reader.GlyphOffset(first) != end) {
    for (std::int64_t i = lo; i <= hi; ++i) {
      if (reader.GlyphOffset(first + i * d) == end) {
        highest = first + i * d;
        break;
      }
    }
  }
  int owner = 1;
  for (int k = 1; k <= n && area.Font(k).RangesOffset <= highest; ++k) {
    owner = k;
  }
  end += reader.RangeBytes(highest, area.Font(owner).Height);

  std::int64_t total = 0;
  for (int k = 1; k <= n; ++k) {
    const firmware::FontRecord& font = area.Font(k);
    const auto [from, to] = InsideRecords(font.RangesOffset, font.RangeCount, d, size);
    for (std::int64_t s = from; s <= to; ++s) {
      total += reader.RangeBytes(font.RangesOffset + s * d, font.Height);
    }
  }

  const std::int64_t span = end - start;
  bool uncovered = false;
  if (span < total) {
    total = span;
  } else if (span - total > kUncoveredLimit) {
    uncovered = true;
  }
  int characterFonts = 0;
  for (int k = 1; k <= n; ++k) {
    characterFonts += t.Kind(k) == 'C' ? 1 : 0;
  }
  t.Figures = FontAreaFigures{.Start = start,
                              .End = end,
                              .Total = total,
                              .Kilobytes = KilobytesHalfEven(total),
                              .FontCount = n,
                              .CharacterFonts = characterFonts,
                              .LargelyUncovered = uncovered};
}

} // namespace karvel::fonts
