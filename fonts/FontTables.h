#pragma once
// The font table sgFT, the character-set table sgFS and the labels around them, as data:
// the window only shows these rows and labels and turns clicks into calls of the fonts
// layer. Also the character sets of the selected font and the code labels they drive.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace karvel::fonts {

// A grid with one fixed header row and whole-row selection. Data row r (1-based) is
// Rows[r - 1]; the row count includes the header.
struct GridState {
  std::array<std::string, 3> Headers;
  std::array<int, 3> ColumnWidths{};
  int Width = 0;
  int RowHeight = 16;
  std::vector<std::array<std::string, 3>> Rows;
  int Selected = 1; // 1-based data row
  int TopRow = 1;   // top visible data row, reported by the window

  int RowCount() const { return static_cast<int>(Rows.size()) + 1; }
  int DataRows() const { return static_cast<int>(Rows.size()); }
  // Resizes to rowCount - 1 data rows; new rows are blank (a single space per cell).
  void SetRowCount(int rowCount);
  const std::string& Cell(int column, int row) const;
};

struct LabelText {
  std::string Caption;
  std::string Hint;
};

// One character set of the selected font (one row of sgFS).
struct CharSetRecord {
  std::int32_t Width = 0;       // pixels
  std::int64_t GlyphOffset = 0; // image offset of the glyph data
  std::int32_t Base = 0;        // first code point of the 128-block
  std::int32_t First = 0;       // 0xFF for a sparse set
  std::int32_t Last = 0;        // presence-map index for a sparse set
};

// The code labels of the current character: position, lead byte code and Unicode.
struct CodeLabels {
  std::string Ucodechar = "     ";
  std::string lgchar1 = "  ";
  std::string lgchar2 = "  ";
  std::string CharNO = "  ";
  bool operator==(const CodeLabels&) const = default;
};

// The figures behind the "Font Area" summary.
struct FontAreaFigures {
  std::int64_t Start = 0;
  std::int64_t End = 0; // just past the glyph data of the highest range
  std::int64_t Total = 0;
  std::int64_t Kilobytes = 0;
};

struct FontTables {
  GridState sgFT;
  GridState sgFS;
  std::array<char, 16> FontKind{};        // [1..15]: 'C', 'N' or ' '
  std::vector<CharSetRecord> CharSetList; // [r] belongs to data row r of sgFS; [0] unused
  std::int32_t SetFirstCode = 0;
  LabelText labFtR;
  LabelText labFsR;
  LabelText labTop;
  std::string labFArea;
  std::string fontrow;
  std::string lblIndic;
  FontAreaFigures Figures;
  CodeLabels Codes;

  FontTables();

  // Queries
  // The record of the selected set row; a blank record when there is none.
  const CharSetRecord& SelectedSet() const;
  const std::string& FontName(int k) const { return sgFT.Cell(1, k); }
  char Kind(int k) const { return k >= 1 && k <= 15 ? FontKind[static_cast<std::size_t>(k)] : ' '; }
};

} // namespace karvel::fonts
