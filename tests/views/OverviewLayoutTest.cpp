/*
 * Checks the overview grid and its selection. OverviewLayout places the sections one after
 * another, each as a heading followed by rows of cells as wide as the view allows. It maps between
 * cells, points, offsets and codes, and finds a cell's neighbour for arrow keys. OverviewSelection
 * keeps the selected cells and the anchor for range selection.
 */
#include "views/OverviewLayout.h"
#include "views/OverviewSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvel::views {
namespace {

OverviewSection Section(std::string heading, int width, int height, int count, std::int32_t firstCode,
                        std::int64_t firstOffset) {
  OverviewSection section{std::move(heading), width, height, {}};
  // Record size is the width byte plus the glyph bits, e.g. 12 * 8 / 8 + 1 = 13 bytes for set A
  // and 25 for set B.
  const int record = height * width / 8 + 1;
  for (int i = 0; i < count; ++i) {
    section.Glyphs.push_back({firstCode + i, firstOffset + std::int64_t{i} * record});
  }
  return section;
}

// Set A, 8 x 12 at zoom 2: cells 36 x 40, three to a 110-pixel row, 7 glyphs in 3 rows under a
// 20-pixel heading (rows 20..140). Set B, 16 x 12: cells 38 x 40, two to a row, 3 glyphs in 2
// rows below its heading (rows 160..240).
OverviewLayout TwoSets() {
  std::vector<OverviewSection> sections;
  sections.push_back(Section("Latin", 8, 12, 7, 0x41, 1000));
  sections.push_back(Section("Cyrillic", 16, 12, 3, 0x410, 5000));
  return OverviewLayout(std::move(sections),
                        {.Zoom = 2, .LabelWidth = 30, .LabelHeight = 10, .HeadingHeight = 20}, 110);
}

TEST(OverviewLayoutTest, CellsFillRowsAsWideAsTheViewUnderTheirHeadings) {
  const OverviewLayout layout = TwoSets();
  EXPECT_EQ(layout.CellCount(), 10);
  EXPECT_EQ(layout.Height(), 240);
  EXPECT_EQ(layout.Cell(0), (CellRect{0, 20, 36, 40}));
  EXPECT_EQ(layout.Cell(4), (CellRect{36, 60, 36, 40}));
  EXPECT_EQ(layout.Cell(7), (CellRect{0, 160, 38, 40}));
  EXPECT_EQ(layout.Cell(9), (CellRect{0, 200, 38, 40}));
  // The 16 x 24 zoomed glyph is centred across the 36-pixel cell at x (36 - 16) / 2 = 10, and its
  // label starts right below it at 23 + 24 = 47.
  EXPECT_EQ(layout.GlyphArea(0), (CellRect{10, 23, 16, 24}));
  EXPECT_EQ(layout.LabelArea(0), (CellRect{0, 47, 36, 10}));
  EXPECT_EQ(layout.Heading(1), (CellRect{0, 140, 76, 20}));
  EXPECT_EQ(layout.RecordSize(0), 13);
  EXPECT_EQ(layout.RecordSize(8), 25);
  EXPECT_EQ(layout.Glyph(8).Code, 0x411);
  // Only the first byte of a record finds its cell. Byte 5026 lies inside cell 8's record
  // (5025..5049) but does not start it.
  EXPECT_EQ(layout.CellOfOffset(5025), 8);
  EXPECT_EQ(layout.CellOfOffset(5026), std::nullopt);
  EXPECT_EQ(layout.CellOfCode(0x47), 6);
  EXPECT_EQ(layout.CellOfCode(0x48), std::nullopt);
}

TEST(OverviewLayoutTest, PointsFindTheirCellAndNothingElse) {
  const OverviewLayout layout = TwoSets();
  struct Case {
    int x, y;
    std::optional<int> cell;
  };
  // (40, 65) is column 1, row 1: cell 4. Set A's three columns end at x 108 and set B's two at 76,
  // so points past a row's cells find nothing.
  const std::vector<Case> cases = {
      {40, 65, 4},
      {0, 20, 0},
      {1, 200, 9},
      {5, 10, std::nullopt},   // the heading
      {109, 25, std::nullopt}, // right of the last column
      {80, 170, std::nullopt},
      {40, 205, std::nullopt}, // past the end of a short row
      {-1, 30, std::nullopt},
      {5, 240, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(layout.CellAt(c.x, c.y), c.cell);
  }
}

TEST(OverviewLayoutTest, OnlyTheRowsInViewAreListed) {
  const OverviewLayout layout = TwoSets();
  // Spans are top and bottom y, and runs are half-open. At y 50..170 all seven set A cells show,
  // and set B's first row (160..200) holds cells 7 and 8.
  EXPECT_EQ(layout.CellsInView(50, 170), (std::vector<CellRun>{{0, 7}, {7, 9}}));
  EXPECT_EQ(layout.CellsInView(100, 140), (std::vector<CellRun>{{6, 7}}));
  EXPECT_EQ(layout.CellsInView(240, 400), std::vector<CellRun>{});
  EXPECT_EQ(layout.HeadingsInView(100, 150), std::vector<int>{1});
  EXPECT_EQ(layout.HeadingsInView(0, 10), std::vector<int>{0});
}

TEST(OverviewLayoutTest, ArrowsMoveThroughTheGridAndOnAcrossSets) {
  const OverviewLayout layout = TwoSets();
  using enum OverviewMove;
  struct Case {
    int from;
    OverviewMove move;
    int to;
  };
  // Moving down or up into a shorter row lands on its last cell (4 and 8 both reach 6). Right and
  // Down carry on into the next set, and edges keep the current cell.
  const std::vector<Case> cases = {
      {0, Left, 0}, {6, Right, 7}, {9, Right, 9},
      {4, Up, 1},   {1, Up, 1},    {4, Down, 6}, // below it the row is short: its last cell
      {5, Down, 6}, {6, Down, 7},  {7, Up, 6},
      {8, Up, 6},   {9, Down, 9},  {3, Down, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(static_cast<int>(c.move)));
    EXPECT_EQ(layout.Neighbour(c.from, c.move), c.to);
  }
}

TEST(OverviewLayoutTest, ANarrowViewStillHasOneColumnAndAnEmptySetNoRows) {
  std::vector<OverviewSection> sections;
  sections.push_back(Section("", 56, 35, 2, 0x20, 0));
  sections.push_back(Section("empty", 8, 12, 0, 0, 0));
  // Zoom is capped at 4: 56 x 35 becomes 224 x 140 in a 230 x 156 cell. A view narrower than a
  // cell still gets one column, and the empty set adds a heading but no rows.
  const OverviewLayout layout(std::move(sections), {.Zoom = 9, .LabelWidth = 10, .LabelHeight = 10}, 5);
  EXPECT_EQ(layout.Metrics().Zoom, 4);
  EXPECT_EQ(layout.Cell(1), (CellRect{0, 156, 230, 156}));
  EXPECT_EQ(layout.Height(), 312 + 18);
  EXPECT_EQ(layout.Neighbour(1, OverviewMove::Down), 1);
  EXPECT_EQ(layout.CellAt(5, 320), std::nullopt);
}

// Select sets the anchor, and ExtendTo replaces the selection with the span from it. Toggle flips
// one cell and moves the anchor. Indexes outside 0..9 change nothing.
TEST(OverviewSelectionTest, ClickShiftClickCtrlClickAndAll) {
  OverviewSelection selection(10);
  selection.Select(2);
  selection.ExtendTo(5);
  EXPECT_EQ(selection.Cells(), (std::vector<int>{2, 3, 4, 5}));
  selection.Toggle(3);
  EXPECT_EQ(selection.Cells(), (std::vector<int>{2, 4, 5}));
  selection.ExtendTo(1); // from the last Ctrl+click
  // The extended span replaces cells 4 and 5 rather than adding to them.
  EXPECT_EQ(selection.Cells(), (std::vector<int>{1, 2, 3}));
  selection.Toggle(7);
  selection.Toggle(7);
  EXPECT_EQ(selection.Cells(), (std::vector<int>{1, 2, 3}));
  selection.Select(10);
  selection.Toggle(-1);
  EXPECT_EQ(selection.Cells(), (std::vector<int>{1, 2, 3}));
  selection.SelectAll();
  EXPECT_EQ(selection.Cells().size(), 10u);
  selection.Select(9);
  EXPECT_EQ(selection.Cells(), std::vector<int>{9});

  OverviewSelection fresh(4);
  fresh.ExtendTo(2); // no anchor yet: a plain selection
  EXPECT_EQ(fresh.Cells(), std::vector<int>{2});
}

} // namespace
} // namespace karvel::views
