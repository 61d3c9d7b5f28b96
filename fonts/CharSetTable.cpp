#include "fonts/CharSetTable.h"

#include "core/Navigation.h"
#include "fonts/CharCodes.h"
#include "fonts/CharSetNames.h"

#include <algorithm>
#include <cstdio>

namespace karvel::fonts {
namespace {

std::string Format(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool MoreRowsThanVisible(const FontTables& t) {
  return t.sgFS.RowCount() > kVisibleSetRows;
}

// labTop after a fill: the top row's number for long lists.
std::string FilledTopCaption(const FontTables& t) {
  return MoreRowsThanVisible(t) ? Format("%3lld", t.sgFS.TopRow) : "   ";
}

} // namespace

void FillCharSetTable(FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return;
  }
  FontTables& t = ctx.tables;
  const firmware::FontRecord& font = ctx.area.Font(t.sgFT.Selected);
  const std::int64_t ranges = font.RangesOffset;
  const std::int64_t sets = font.SetsOffset;
  if (sets == 0 || ranges == 0) {
    return;
  }
  const RangeReader reader = ctx.Reader();
  const firmware::Pointers& ptr = reader.Ptr();
  const int d = reader.RecordSize();

  int n = reader.CountSets(sets);
  GridState& fs = t.sgFS;
  fs.SetRowCount(n + 1);
  fs.RowHeight = n <= 3 ? 20 : 16;
  fs.Width = n <= 3 ? 183 : 199;
  t.labFsR.Caption = n > 4 ? std::to_string(n) + "  char. sets" : "   ";

  t.CharSetList.assign(static_cast<std::size_t>(n) + 1, CharSetRecord{});
  int row = 0;
  for (int i = 0; i < kSetMapSize && row < n; ++i) {
    if (ptr.ByteAt(sets + i) != 0xFF) {
      ++row;
      t.CharSetList[static_cast<std::size_t>(row)].Base = i * kBlockSize;
      fs.Rows[static_cast<std::size_t>(row - 1)][2] = Format("%04llX", i * kBlockSize);
    }
  }

  for (int r = 1; r <= n; ++r) {
    const std::int64_t rec = ranges + static_cast<std::int64_t>(r - 1) * d;
    const int w = reader.WidthBytes(rec);
    if (w > 7) {
      n = r - 1;
      fs.SetRowCount(n + 1);
      t.CharSetList.resize(static_cast<std::size_t>(n) + 1);
      break;
    }
    CharSetRecord& set = t.CharSetList[static_cast<std::size_t>(r)];
    set.Width = 8 * w;
    set.GlyphOffset = reader.GlyphOffset(rec);
    set.First = reader.First(rec);
    set.Last = reader.Last(rec);
    auto& cells = fs.Rows[static_cast<std::size_t>(r - 1)];
    cells[0] = Format("%02lld", set.Width);
    cells[1] = CharSetName(set.Base);
  }
  fs.Selected = std::clamp(fs.Selected, 1, std::max(1, n));
  fs.TopRow = std::clamp(fs.TopRow, 1, std::max(1, n));

  ctx.editor.CharLabel = " Chars : ";
  t.labTop.Caption = FilledTopCaption(t);
}

void GoToCharSet(FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return;
  }
  FontTables& t = ctx.tables;
  core::EditorState& ed = ctx.editor;
  const int r = t.sgFS.Selected;
  if (r < 1 || r >= static_cast<int>(t.CharSetList.size())) {
    return;
  }
  const CharSetRecord set = t.CharSetList[static_cast<std::size_t>(r)];
  if (!ctx.image.Contains(set.GlyphOffset)) {
    return;
  }
  ed.PageStart = static_cast<std::int32_t>(set.GlyphOffset);
  const int width = std::clamp(set.Width, kMinCharWidth, kMaxCharWidth);
  const int height = std::clamp(ctx.area.Font(t.sgFT.Selected).Height, kMinCharHeight, kMaxCharHeight);
  ed.Flags.AcwCalculation = true;
  ed.Flags.HideWidthBytes = true;
  ed.Flags.TrueCharImage = true;
  core::SetCharFormat(ed, width, height);

  t.SetFirstCode = set.Base + (set.First != 0xFF ? set.First : 0);
  const int charSize = ed.CharSize();
  ed.BlockStart = ed.PageStart;
  std::int64_t count = static_cast<std::uint16_t>(set.Last + 1 - set.First);
  std::int64_t blockEnd = static_cast<std::int64_t>(charSize) * (set.Last + 1 - set.First) + ed.PageStart - 1;
  if (set.First == 0xFF && ctx.area.CharMapOffset != 0) {
    // A valid pointer names the map, even at image offset 0; an invalid one names none, and
    // the set then counts no characters rather than falling back to First and Last.
    count = ctx.Reader().CountSetChars(set.Last);
    blockEnd = static_cast<std::int64_t>(charSize) * count + ed.PageStart - 1;
  }
  ed.BlockEnd = static_cast<std::int32_t>(blockEnd);

  t.Codes = ShowCodes(ctx);
  if (ed.BlockEnd > ed.BlockStart) {
    ed.CharLabel = " Chars : " + std::to_string(count) + "  (" + Format("%.2llX", count) + ")";
    ed.CharLabelVisible = true;
  } else {
    ed.CharLabelVisible = false;
  }
}

void TopRowAfterRefill(FontContext& ctx, int topRow) {
  ScrollCharSetTable(ctx, topRow);
  ctx.tables.labTop.Caption = FilledTopCaption(ctx.tables);
}

void ScrollCharSetTable(FontContext& ctx, int topRow) {
  FontTables& t = ctx.tables;
  t.sgFS.TopRow = topRow;
  t.labTop.Caption = ctx.area.FontsFound && MoreRowsThanVisible(t) ? ">" : "  ";
  t.labTop.Hint = std::to_string(topRow) + " row";
}

} // namespace karvel::fonts
