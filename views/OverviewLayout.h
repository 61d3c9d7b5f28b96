#pragma once
// Where the glyph overview puts each glyph: the cells of one or more glyph sets in rows as
// wide as the view, each set under its heading, every cell a zoomed glyph above its code.
// Plain geometry, so that hit tests, scrolling and painting only the cells in view are
// computed and checked without a window.

#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::views {

// One set as the overview lists it.
struct OverviewSection {
  std::string Heading; // empty: the set is shown without a heading
  int Width = 8;       // the set's format
  int Height = 12;
  std::vector<fonts::GlyphRef> Glyphs;
  bool operator==(const OverviewSection&) const = default;
};

// The sizes the window measures: the zoom of the glyphs and the text it writes.
struct OverviewMetrics {
  int Zoom = 2;        // 1..4
  int LabelWidth = 32; // the widest code label
  int LabelHeight = 12;
  int HeadingHeight = 18;
};

struct CellRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const CellRect&) const = default;
};

enum class OverviewMove { Up, Down, Left, Right };

// The cells [First, End) of one section that lie in view.
struct CellRun {
  int First = 0;
  int End = 0;
  bool operator==(const CellRun&) const = default;
};

class OverviewLayout {
public:
  // Space around a glyph inside its cell, enough for the frames that mark it.
  static constexpr int kPadding = 3;

  OverviewLayout() = default;
  OverviewLayout(std::vector<OverviewSection> sections, const OverviewMetrics& metrics, int viewWidth);

  // Queries
  int Height() const { return height_; }
  int CellCount() const { return cellCount_; }
  int SectionCount() const { return static_cast<int>(sections_.size()); }
  const OverviewSection& Section(int section) const {
    return sections_[static_cast<std::size_t>(section)].Set;
  }
  int SectionOf(int cell) const;
  const fonts::GlyphRef& Glyph(int cell) const;
  // The bytes of the cell's record: its width byte, then the rows.
  int RecordSize(int cell) const;
  const OverviewMetrics& Metrics() const { return metrics_; }

  CellRect Cell(int cell) const;
  // The zoomed glyph's pixels inside the cell, and the code label below them.
  CellRect GlyphArea(int cell) const;
  CellRect LabelArea(int cell) const;
  // The heading line of a section; empty height for a section without one.
  CellRect Heading(int section) const;

  // The cell under a point of the whole overview, if any.
  std::optional<int> CellAt(int x, int y) const;
  // The cells that rows [top, bottom) of the overview show, section by section.
  std::vector<CellRun> CellsInView(int top, int bottom) const;
  // The sections whose heading lies in rows [top, bottom).
  std::vector<int> HeadingsInView(int top, int bottom) const;
  // The cell an arrow key leads to from cell: left and right go through the cells in order,
  // up and down by a row of the same section, on into the next or previous section. The
  // cell itself at the ends.
  int Neighbour(int cell, OverviewMove move) const;
  // The first cell of the glyph whose record starts at offset, or of code.
  std::optional<int> CellOfOffset(std::int64_t offset) const;
  std::optional<int> CellOfCode(std::int32_t code) const;

private:
  struct Placed {
    OverviewSection Set;
    int FirstCell = 0;
    int Top = 0;     // the heading's top
    int GridTop = 0; // the first row of cells
    int Columns = 1;
    int CellWidth = 0;
    int CellHeight = 0;
    int Rows() const;
    int Count() const { return static_cast<int>(Set.Glyphs.size()); }
  };
  const Placed& PlacedOf(int cell) const { return sections_[static_cast<std::size_t>(SectionOf(cell))]; }

  std::vector<Placed> sections_;
  OverviewMetrics metrics_;
  int cellCount_ = 0;
  int height_ = 0;
};

} // namespace karvel::views
