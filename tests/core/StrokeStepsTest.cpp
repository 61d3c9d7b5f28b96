/*
 * Checks that an edit stroke makes an undo step only when it ends up changing something.
 * OpenStroke snapshots the working glyph, and a tool drag or a pencil click then changes it
 * through TakeWorkingGlyph or PaintGlyphCell. CloseStroke compares the result against that
 * snapshot. With UnchangedStroke::Drop, a stroke that ends with the same pixels leaves no step and
 * no changed byte, the stored width byte included.
 */
#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/GlyphCodec.h"
#include "core/SessionReset.h"
#include "core/ToolDrag.h"
#include "core/WorkingGlyph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace karvel::core {
namespace {

// Chosen to differ from the width 1 that the single ink pixel gives, so any write-back shows in
// byte 0.
constexpr std::uint8_t kStoredWidth = 68;

// An 8 x 12 glyph stored with the width byte 68 and one pixel at column 0, row 1, read with
// "ACW calculation" and AutoWrite on: the canvas shows the computed width 1, the image keeps 68.
struct Editor {
  Editor() {
    std::vector<std::uint8_t> bytes(2112, 0);
    bytes[0] = kStoredWidth;
    // 0x80 is the leftmost bit, column 0, of the byte for row 1.
    bytes[1] = 0x80;
    ReplaceImage(state, document, Image(bytes));
    state.Options.AutoWrite = true;
    ReadWorkingGlyph(state, document.Content());
    ApplyAutoWidth(state);
  }
  // A press at `from` and the pointer through `path` of a tool, each cell settled as the
  // canvas does it, then the release.
  StepEffect Drag(DrawTool tool, CellPoint from, std::vector<CellPoint> path, std::uint8_t value = 1,
                  std::optional<CellRect> selection = std::nullopt) {
    const CharMatrix before = OpenStroke(state, document, ToolLabel(tool));
    // The drag is built once at the press on an 8 x 12 grid. Each path point then asks it for the
    // glyph at that point, and that glyph replaces the working one.
    const ToolDrag drag{tool, state.WorkingGlyph, GlyphGrid::Of(8, 12), from, value, selection};
    for (const CellPoint at : path) {
      TakeWorkingGlyph(state, document, drag.To(at, false).Glyph);
    }
    // Drop makes CloseStroke discard a stroke whose glyph matches the snapshot.
    return CloseStroke(state, document, before, UnchangedStroke::Drop);
  }

  EditorState state;
  Document document;
};

TEST(StrokeStepsTest, AToolStrokeThatChangesNoPixelMakesNoStepAndWritesNoByte) {
  struct Case {
    std::string name;
    std::function<StepEffect(Editor&)> stroke;
  };
  const std::vector<Case> cases = {
      {"paper line over paper",
       [](Editor& e) {
         return e.Drag(DrawTool::Line, {3, 5}, {{5, 6}, {6, 8}}, 0);
       }},
      {"paper rectangle over paper",
       [](Editor& e) {
         return e.Drag(DrawTool::Rectangle, {2, 4}, {{6, 9}}, 0);
       }},
      {"fill with its own colour",
       [](Editor& e) {
         return e.Drag(DrawTool::FloodFill, {0, 1}, {{0, 1}});
       }},
      {"selection drawn",
       [](Editor& e) {
         return e.Drag(DrawTool::Select, {1, 1}, {{1, 1}, {4, 4}});
       }},
      {"selection pressed and released in place",
       [](Editor& e) {
         return e.Drag(DrawTool::Select, {0, 1}, {{0, 1}}, 1, CellRect{0, 1, 2, 2});
       }},
      {"empty selection moved",
       [](Editor& e) {
         return e.Drag(DrawTool::Select, {5, 5}, {{6, 7}}, 1, CellRect{4, 4, 6, 6});
       }},
      // Written on the way, then brought back before the release.
      {"selection moved away and back",
       [](Editor& e) {
         return e.Drag(DrawTool::Select, {0, 1}, {{3, 3}, {0, 1}}, 1, CellRect{0, 1, 1, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    const std::vector<std::uint8_t> bytes(e.document.Content().Bytes().begin(),
                                          e.document.Content().Bytes().end());
    const CharMatrix glyph = e.state.WorkingGlyph;
    const StepEffect effect = c.stroke(e);
    EXPECT_FALSE(e.document.CanUndo());
    EXPECT_FALSE(e.document.InStep());
    // The bytes are compared only after the stroke, so a write made during the drag and undone by
    // the return trip must leave no trace. Byte 0 in particular must still be 68, not the computed
    // width.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), e.document.Content().Bytes().begin()));
    EXPECT_EQ(e.document.ByteAt(0), kStoredWidth);
    EXPECT_TRUE(e.state.WorkingGlyph == glyph);
    EXPECT_TRUE(effect.Ranges.empty());
    EXPECT_FALSE(effect.GlyphChanged);
  }
}

TEST(StrokeStepsTest, APencilClickAndAToolStrokeThatChangesAPixelStillWrite) {
  Editor clicked;
  const CharMatrix before = OpenStroke(clicked.state, clicked.document);
  // Without Drop, CloseStroke keeps even this unchanging click as a Draw step, and it writes the
  // computed width 1 over the stored 68.
  PaintGlyphCell(clicked.state, clicked.document, {0, 1, true}); // ink over ink
  const StepEffect click = CloseStroke(clicked.state, clicked.document, before);
  EXPECT_EQ(clicked.document.UndoLabel(), "Draw");
  EXPECT_EQ(clicked.document.ByteAt(0), 1);
  EXPECT_FALSE(click.Ranges.empty());

  Editor drawn;
  const StepEffect line = drawn.Drag(DrawTool::Line, {3, 5}, {{3, 6}});
  EXPECT_EQ(drawn.document.UndoLabel(), "Line");
  // The line adds column 3 on rows 5 and 6, so the width byte becomes 4 and row 5's byte gets bit
  // 0x10 for column 3.
  EXPECT_EQ(drawn.document.ByteAt(0), 4);
  EXPECT_EQ(drawn.document.ByteAt(5), 0x10);
  EXPECT_TRUE(line.GlyphChanged);
  EXPECT_TRUE(line.Restored.empty());
}

} // namespace
} // namespace karvel::core
