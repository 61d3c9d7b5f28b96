/*
 * Fills the character-set list of the selected font and moves the editor to one of its sets.
 * ListFontSets must run first: it reads the set map and the range records through RangeReader into
 * the 1-based CharSetList. GoToCharSet takes the selected row from that list and sets the
 * character format, block bounds, codes and count of the editor. The other two functions only
 * record how the list's top row last changed.
 */
#include "fonts/CharSetTable.h"

#include "core/Navigation.h"
#include "fonts/CharCodes.h"

#include <algorithm>

namespace karvel::fonts {

void ListFontSets(FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return;
  }
  FontListing& t = ctx.listing;
  const firmware::FontRecord& font = ctx.area.Font(t.FontRow);
  const std::int64_t ranges = font.RangesOffset;
  const std::int64_t sets = font.SetsOffset;
  // A zero offset means the font has no set data, and the list keeps its previous contents.
  if (sets == 0 || ranges == 0) {
    return;
  }
  const RangeReader reader = ctx.Reader();
  const firmware::Pointers& ptr = reader.Ptr();
  const int d = reader.RecordSize();

  int n = reader.CountSets(sets);
  t.SetsCounted = n;
  t.SetsRead = true;
  // Row 0 stays unused, so n sets take n + 1 entries.
  t.CharSetList.assign(static_cast<std::size_t>(n) + 1, CharSetRecord{});
  int row = 0;
  // Each map byte other than 0xFF marks a present block, in map order: bytes present at 0 and 8
  // give row 1 base 0 and row 2 base 8 * kBlockSize.
  for (int i = 0; i < kSetMapSize && row < n; ++i) {
    if (ptr.ByteAt(sets + i) != 0xFF) {
      ++row;
      t.CharSetList[static_cast<std::size_t>(row)].Base = i * kBlockSize;
    }
  }

  for (int r = 1; r <= n; ++r) {
    const std::int64_t rec = ranges + static_cast<std::int64_t>(r - 1) * d;
    const int w = reader.WidthBytes(rec);
    // A width over 7 bytes ends the list at the row before it; later records are not read. Widths
    // are kept in pixels, eight per byte.
    if (w > 7) {
      n = r - 1;
      t.CharSetList.resize(static_cast<std::size_t>(n) + 1);
      break;
    }
    CharSetRecord& set = t.CharSetList[static_cast<std::size_t>(r)];
    set.Width = 8 * w;
    set.GlyphOffset = reader.GlyphOffset(rec);
    set.First = reader.First(rec);
    set.Last = reader.Last(rec);
  }
  // Rows are kept in 1..n, or at 1 when no set was found.
  t.SetRow = std::clamp(t.SetRow, 1, std::max(1, n));
  t.SetTop.Row = std::clamp(t.SetTop.Row, 1, std::max(1, n));
  t.SetTop.Last = SetListTop::Cause::Filled;

  // The block count of the previous set no longer applies.
  ctx.editor.BlockChars.Last = core::BlockCharCount::Stage::Cleared;
}

void GoToCharSet(FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return;
  }
  FontListing& t = ctx.listing;
  core::EditorState& ed = ctx.editor;
  const int r = t.SetRow;
  // Row 0 and rows beyond the list select nothing.
  if (r < 1 || r >= static_cast<int>(t.CharSetList.size())) {
    return;
  }
  const CharSetRecord set = t.CharSetList[static_cast<std::size_t>(r)];
  if (!ctx.image.Contains(set.GlyphOffset)) {
    return;
  }
  ed.PageStart = static_cast<std::int32_t>(set.GlyphOffset);
  // The set's width and the font's height are clamped to the editor's limits before the format is
  // set.
  const int width = std::clamp(set.Width, kMinCharWidth, kMaxCharWidth);
  const int height = std::clamp(ctx.area.Font(t.FontRow).Height, kMinCharHeight, kMaxCharHeight);
  ed.Flags.AcwCalculation = true;
  ed.Flags.HideWidthBytes = true;
  ed.Flags.TrueCharImage = true;
  core::SetCharFormat(ed, width, height);

  // Base 0x400 with First 0x10 gives 0x410; a sparse set starts at its base.
  t.SetFirstCode = set.Base + (set.First != 0xFF ? set.First : 0);
  const int charSize = ed.CharSize();
  ed.BlockStart = ed.PageStart;
  // First 0 and Last 127 give 128 characters, and the block ends at charSize * 128 + PageStart -
  // 1, the last byte of the last glyph.
  std::int64_t count = static_cast<std::uint16_t>(set.Last + 1 - set.First);
  std::int64_t blockEnd = static_cast<std::int64_t>(charSize) * (set.Last + 1 - set.First) + ed.PageStart - 1;
  if (set.First == 0xFF && ctx.area.CharMapOffset != 0) {
    // A valid pointer names the map, even at image offset 0; an invalid one names none, and
    // the set then counts no characters rather than falling back to First and Last.
    count = ctx.Reader().CountSetChars(set.Last);
    blockEnd = static_cast<std::int64_t>(charSize) * count + ed.PageStart - 1;
  }
  ed.BlockEnd = static_cast<std::int32_t>(blockEnd);

  // This comes after the block bounds because CurrentCharCodes checks the character against
  // BlockEnd.
  t.Codes = CurrentCharCodes(ctx);
  // The set's own count is shown whatever its size; an empty set hides the count it had.
  if (ed.BlockEnd > ed.BlockStart) {
    ed.BlockChars = {core::BlockCharCount::Stage::Counted, count, true};
  } else {
    ed.BlockChars.Shown = false;
  }
}

void TopRowAfterRefill(FontContext& ctx, int topRow) {
  // The shared scroll bookkeeping runs first; then the cause is set to Filled, while ScrolledTo
  // still holds topRow.
  ScrollCharSetTable(ctx, topRow);
  ctx.listing.SetTop.Last = SetListTop::Cause::Filled;
}

void ScrollCharSetTable(FontContext& ctx, int topRow) {
  SetListTop& top = ctx.listing.SetTop;
  // Row, cause and target are set together, so ScrolledTo always names the last row requested.
  top.Row = topRow;
  top.Last = SetListTop::Cause::Scrolled;
  top.ScrolledTo = topRow;
}

} // namespace karvel::fonts
