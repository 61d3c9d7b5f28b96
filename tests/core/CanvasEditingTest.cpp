#include "core/CanvasEditing.h"
#include "core/SessionReset.h"

#include "core/EditorHelpers.h"
#include "tests/support/EditingState.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

EditorState StateWithFormat(Document& doc, int width, int height, bool acw) {
  return testing::EditingState(doc, width, height, acw);
}

std::uint8_t& Pixel(EditorState& state, int c, int r) {
  return state.CharImage[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
}

// The centre of a 16-pixel cell.
int At(int cell) {
  return cell * 16 + 8;
}

TEST(CanvasEditingTest, ButtonsSetClearAndInvertTheCellUnderThePointer) {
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
    Document doc;
    EditorState state = StateWithFormat(doc, 8, 12, true);
    StrokePen pen;
    Pixel(state, 3, 5) = test.before;
    const PaintOutcome outcome = StartStroke(state, doc, pen, test.button, At(3), At(5));
    EXPECT_EQ(Pixel(state, 3, 5), test.after) << static_cast<int>(test.button);
    EXPECT_EQ(outcome.Painted, test.button != MouseButton::Other);
    EXPECT_FALSE(outcome.Written);
    EndStroke(pen);
    EXPECT_EQ(pen.Mode, PenMode::Idle);
  }
}

TEST(CanvasEditingTest, PointsOutsideTheEditableCellsPaintNothing) {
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
    Document doc;
    EditorState state = StateWithFormat(doc, test.width, test.height, test.acw);
    StrokePen pen;
    const CharMatrix before = state.CharImage;
    EXPECT_FALSE(StartStroke(state, doc, pen, MouseButton::Left, test.x, test.y).Painted)
        << test.x << "," << test.y;
    EXPECT_EQ(state.CharImage, before);
  }
  // Without "ACW calculation" the 8 cells of the width row are drawn like glyph pixels.
  Document doc;
  EditorState state = StateWithFormat(doc, 16, 16, false);
  StrokePen pen;
  EXPECT_TRUE(StartStroke(state, doc, pen, MouseButton::Left, At(7), At(0)).Painted);
  EXPECT_EQ(Pixel(state, 7, 0), 1);
}

TEST(CanvasEditingTest, AutoWidthFollowsEachEditAndAutoWriteStoresIt) {
  Document doc;
  EditorState state = StateWithFormat(doc, 16, 16, true);
  StrokePen pen;
  state.CurOffset = 33;
  StartStroke(state, doc, pen, MouseButton::Left, At(9), At(1));
  const std::uint8_t expected[] = {0, 0, 0, 0, 1, 0, 1, 0}; // 10
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Pixel(state, k, 0), expected[k]);
  }
  EXPECT_EQ(doc.Content().ByteAt(33), 0); // nothing written without AutoWrite

  state.Options.AutoWrite = true;
  const PaintOutcome outcome = StartStroke(state, doc, pen, MouseButton::Left, At(0), At(2));
  EXPECT_TRUE(outcome.Written);
  EXPECT_EQ(outcome.Column, 0);
  EXPECT_EQ(outcome.Row, 2);
  EXPECT_EQ(doc.Content().ByteAt(33), 10);
  EXPECT_EQ(doc.Content().ByteAt(34), 0x00); // row 1: column 9
  EXPECT_EQ(doc.Content().ByteAt(35), 0x40);
  EXPECT_EQ(doc.Content().ByteAt(36), 0x80); // row 2: column 0
}

TEST(CanvasEditingTest, DragPaintsEachCellEnteredOnce) {
  Document doc;
  EditorState state = StateWithFormat(doc, 8, 12, true);
  StrokePen pen;
  Pixel(state, 1, 3) = 1;
  // The pointer reaches the first cell before the middle button goes down on it.
  ContinueStroke(state, doc, pen, {}, At(1), At(3));
  StartStroke(state, doc, pen, MouseButton::Middle, At(1), At(3));
  const HeldButtons middle{false, true, false};
  for (int dx = -5; dx <= 5; ++dx) {
    EXPECT_FALSE(ContinueStroke(state, doc, pen, middle, At(1) + dx, At(3)).Painted);
  }
  ContinueStroke(state, doc, pen, middle, At(2), At(3));
  ContinueStroke(state, doc, pen, middle, At(2) + 3, At(3) + 3);
  EndStroke(pen);
  EXPECT_EQ(Pixel(state, 1, 3), 0);
  EXPECT_EQ(Pixel(state, 2, 3), 1);

  // Moving without a button changes nothing; right wins over the other buttons.
  ContinueStroke(state, doc, pen, {}, At(1), At(3));
  EXPECT_EQ(Pixel(state, 1, 3), 0);
  ContinueStroke(state, doc, pen, {true, true, true}, At(2), At(3));
  EXPECT_EQ(Pixel(state, 2, 3), 0);
  ContinueStroke(state, doc, pen, {true, true, false}, At(1), At(3));
  EXPECT_EQ(Pixel(state, 1, 3), 1);
}

TEST(CanvasEditingTest, DragOffTheCanvasPaintsNothingAndComingBackPaintsAgain) {
  Document doc;
  EditorState state = StateWithFormat(doc, 32, 20, true);
  StrokePen pen;
  ASSERT_EQ(CanvasCellSize(state), 8);
  const HeldButtons left{true, false, false};
  StartStroke(state, doc, pen, MouseButton::Left, 12 * 8 + 1, 8 + 1);
  Pixel(state, 12, 1) = 0; // undo, to see whether coming back paints it again
  const CharMatrix before = state.CharImage;
  for (const int outside : {-1, -200, -1950}) {
    EXPECT_FALSE(ContinueStroke(state, doc, pen, left, outside, 8 + 1).Painted);
    EXPECT_FALSE(ContinueStroke(state, doc, pen, left, 12 * 8 + 1, outside).Painted);
  }
  EXPECT_EQ(state.CharImage, before);
  // -1950 lands on a cell whose low 8 bits are those of column 12.
  ContinueStroke(state, doc, pen, left, -1950, 8 + 1);
  EXPECT_TRUE(ContinueStroke(state, doc, pen, left, 12 * 8 + 1, 8 + 1).Painted);
  EXPECT_EQ(Pixel(state, 12, 1), 1);
}

} // namespace
} // namespace karvel::core
