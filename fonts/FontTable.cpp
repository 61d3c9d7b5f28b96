#include "fonts/FontTable.h"

#include <algorithm>
#include <cstdio>

namespace karvel::fonts {
namespace {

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

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

} // namespace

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
      if (k >= 1) {
        p2 = fonts[k - 1].Height;
      }
    }
    p1 = h;
  }
  return names;
}

void ResetFontTables(FontTables& tables) {
  GridState& ft = tables.sgFT;
  ft.Headers = {" H.", " Font size/style", "T"};
  ft.ColumnWidths = {26, 122, 18};
  ft.Width = 189;
  ft.RowHeight = 16;
  ft.Rows.assign(15, {" ", " ", " "});
  ft.Selected = 1;
  ft.TopRow = 1;
  tables.FontKind.fill(' ');

  GridState& fs = tables.sgFS;
  fs.Headers = {" W.", " Char. set", "base"};
  fs.ColumnWidths = {26, 120, 30};
  fs.Width = 199;
  fs.RowHeight = 16;
  fs.Rows.assign(20, {" ", " ", " "});
  fs.Selected = 1;
  fs.TopRow = 1;
  tables.CharSetList.assign(21, CharSetRecord{});

  tables.labFtR = {" ", " "};
  tables.labFsR.Caption = "     ";
  tables.labTop = {" ", " "};
}

void SetFontTableRows(const firmware::FontArea& area, FontTables& tables) {
  tables.sgFT.SetRowCount(area.FontsFound ? area.FontCount + 1 : 8);
}

void FillFontTable(FontContext& ctx) {
  FontTables& t = ctx.tables;
  firmware::FontArea& area = ctx.area;
  const RangeReader reader = ctx.Reader();
  const int n = std::min(area.FontCount, firmware::kMaxFonts);
  const int d = area.RangeRecordSize;
  t.sgFT.SetRowCount(n + 1);
  t.labFtR = {"  ", std::to_string(n) + " rows"};

  std::vector<FontHeightKind> kinds;
  for (int k = 1; k <= n; ++k) {
    firmware::FontRecord& font = area.FontList[static_cast<std::size_t>(k)];
    auto& row = t.sgFT.Rows[static_cast<std::size_t>(k - 1)];
    row[0] = TwoDigits(font.Height);
    if (k < n) {
      const std::int64_t gap = static_cast<std::int64_t>(area.Font(k + 1).RangesOffset) - font.RangesOffset;
      font.RangeCount = static_cast<std::int32_t>(gap / d);
    } else {
      font.RangeCount = reader.CountSets(font.SetsOffset);
    }
    const int sets = reader.CountSets(font.SetsOffset);
    const char kind =
        sets > 3 || reader.Ptr().ByteAt(static_cast<std::int64_t>(font.RangesOffset) + 2) >= 81 ? 'C' : 'N';
    t.FontKind[static_cast<std::size_t>(k)] = kind;
    row[2] = std::string(1, kind);
    kinds.push_back({font.Height, kind});
  }
  const std::vector<std::string> names = FontNames(kinds);
  for (int k = 1; k <= n; ++k) {
    t.sgFT.Rows[static_cast<std::size_t>(k - 1)][1] = names[static_cast<std::size_t>(k - 1)];
  }
}

} // namespace karvel::fonts
