#include "views/CanvasStroke.h"

#include "tests/support/EditingState.h"
#include "views/CanvasGeometry.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

// A canvas over a glyph in an open step, whose pen's paints reach the glyph as the widget
// hands them on.
struct Canvas {
  Canvas(int width, int height, bool acw) : state(testing::EditingState(doc, width, height, acw)) {}

  bool Press(MouseButton button, int x, int y) { return Apply(StartStroke(state, pen, button, x, y)); }
  bool Move(HeldButtons held, int x, int y) { return Apply(ContinueStroke(state, pen, held, x, y)); }
  bool Apply(const std::optional<core::CellPaint>& paint) {
    return paint && core::PaintGlyphCell(state, doc, *paint).Painted;
  }
  std::uint8_t& Pixel(int c, int r) {
    return state.WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  }

  core::Document doc;
  core::EditorState state;
  StrokePen pen;
};

// The centre of a 16-pixel cell.
int At(int cell) {
  return cell * 16 + 8;
}

TEST(CanvasStrokeTest, ButtonsSetClearAndInvertTheCellUnderThePointer) {
  struct Case {
    MouseButton button;
    std::uint8_t before;
    std::uint8_t after;
  };
  const Case cases[] = {
      {MouseButton::Left, 0, 1},   {MouseButton::Left, 1, 1},   {MouseButton::Right, 1, 0},
      {MouseButton::Middle, 0, 1}, {MouseButton::Middle, 1, 0}, {MouseButton::Other, 1, 1},
  };
  for (const Case& test : cases) {
    Canvas canvas(8, 12, true);
    canvas.Pixel(3, 5) = test.before;
    const auto paint = StartStroke(canvas.state, canvas.pen, test.button, At(3), At(5));
    EXPECT_EQ(paint.has_value(), test.button != MouseButton::Other);
    if (paint) {
      EXPECT_EQ(paint->Column, 3);
      EXPECT_EQ(paint->Row, 5);
    }
    canvas.Apply(paint);
    EXPECT_EQ(canvas.Pixel(3, 5), test.after) << static_cast<int>(test.button);
    EndStroke(canvas.pen);
    EXPECT_EQ(canvas.pen.Mode, PenMode::Idle);
  }
}

TEST(CanvasStrokeTest, PointsOutsideTheEditableCellsPaintNothing) {
  struct Case {
    int width, height;
    bool acw;
    int x, y;
  };
  const Case cases[] = {
      {8, 12, true, At(2), At(0)},       // width row under "ACW calculation"
      {16, 16, false, At(8), At(0)},     // width row has only 8 cells
      {16, 16, false, At(15), At(0)},    //
      {8, 12, false, At(8), At(4)},      // right of the format
      {8, 12, false, At(2), At(13)},     // below the format
      {8, 12, false, -1, At(4)},         // left of the canvas
      {8, 12, false, At(2), -3},         // above it
      {8, 12, false, -65536 + 5, At(4)}, // would wrap onto column 0 in 16 bits
      {8, 12, false, At(2), 65536 + 20}, // would wrap onto row 1
  };
  for (const Case& test : cases) {
    Canvas canvas(test.width, test.height, test.acw);
    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle}) {
      EXPECT_EQ(StartStroke(canvas.state, canvas.pen, button, test.x, test.y), std::nullopt)
          << test.x << "," << test.y;
    }
  }
}

TEST(CanvasStrokeTest, DragPaintsEachCellEnteredOnce) {
  Canvas canvas(8, 12, true);
  canvas.Pixel(1, 3) = 1;
  // The pointer reaches the first cell before the middle button goes down on it.
  canvas.Move({}, At(1), At(3));
  canvas.Press(MouseButton::Middle, At(1), At(3));
  const HeldButtons middle{false, true, false};
  for (int dx = -5; dx <= 5; ++dx) {
    EXPECT_FALSE(canvas.Move(middle, At(1) + dx, At(3)));
  }
  canvas.Move(middle, At(2), At(3));
  canvas.Move(middle, At(2) + 3, At(3) + 3);
  EndStroke(canvas.pen);
  EXPECT_EQ(canvas.Pixel(1, 3), 0);
  EXPECT_EQ(canvas.Pixel(2, 3), 1);

  // Moving without a button changes nothing; right wins over the other buttons.
  canvas.Move({}, At(1), At(3));
  EXPECT_EQ(canvas.Pixel(1, 3), 0);
  canvas.Move({true, true, true}, At(2), At(3));
  EXPECT_EQ(canvas.Pixel(2, 3), 0);
  canvas.Move({true, true, false}, At(1), At(3));
  EXPECT_EQ(canvas.Pixel(1, 3), 1);
}

TEST(CanvasStrokeTest, DragOffTheCanvasPaintsNothingAndComingBackPaintsAgain) {
  Canvas canvas(32, 20, true);
  ASSERT_EQ(CanvasCellSize(canvas.state), 8);
  const HeldButtons left{true, false, false};
  canvas.Press(MouseButton::Left, 12 * 8 + 1, 8 + 1);
  canvas.Pixel(12, 1) = 0; // undo, to see whether coming back paints it again
  const core::CharMatrix before = canvas.state.WorkingGlyph;
  for (const int outside : {-1, -200, -1950}) {
    EXPECT_FALSE(canvas.Move(left, outside, 8 + 1));
    EXPECT_FALSE(canvas.Move(left, 12 * 8 + 1, outside));
  }
  EXPECT_EQ(canvas.state.WorkingGlyph, before);
  // -1950 lands on a cell whose low 8 bits are those of column 12.
  canvas.Move(left, -1950, 8 + 1);
  EXPECT_TRUE(canvas.Move(left, 12 * 8 + 1, 8 + 1));
  EXPECT_EQ(canvas.Pixel(12, 1), 1);
}

TEST(CanvasStrokeTest, FollowingThePointerRestsThePen) {
  Canvas canvas(8, 12, true);
  canvas.Press(MouseButton::Left, At(2), At(4));
  FollowPointer(canvas.state, canvas.pen, At(5), At(6));
  EXPECT_EQ(canvas.pen.Mode, PenMode::Idle);
  EXPECT_EQ(canvas.pen.LastColumn, 5);
  EXPECT_EQ(canvas.pen.LastRow, 6);
}

} // namespace
} // namespace karvel::views
