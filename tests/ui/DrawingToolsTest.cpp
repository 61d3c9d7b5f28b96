// The drawing tools beside the canvas and Edit > Transform in the window: what a drag of each
// tool, a selection's keys and a transform change, and the steps they leave in the history.

#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/EditActions.h"
#include "ui/EditorSession.h"
#include "ui/GlyphCanvas.h"
#include "ui/MainWindow.h"
#include "ui/ToolGroup.h"
#include "ui/TransformActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using karvel::core::CellRect;
using karvel::core::DrawTool;
using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// The centre of the canvas cell (c, r) at 16 pixels a cell.
QPoint Cell(int c, int r) {
  return {c * 16 + 8, r * 16 + 8};
}

// The blank 8 x 12 image of start-up, with "ACW calculation" on and AutoWrite off.
struct Window {
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}),
        canvas(window.findChild<karvel::ui::GlyphCanvas*>("glyphCanvas")) {
    window.show();
    // The window's shortcuts (Ctrl+C, End, Delete) answer only in the active window.
    window.activateWindow();
  }
  karvel::core::EditorState& State() { return window.Session().State(); }
  std::uint8_t& Pixel(int c, int r) {
    return State().WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  }
  // The glyph rows 1..12 as '#' and '.'.
  QStringList Glyph() {
    QStringList rows;
    for (int r = 1; r <= 12; ++r) {
      QString row;
      for (int c = 0; c < 8; ++c) {
        row += Pixel(c, r) == 1 ? '#' : '.';
      }
      rows << row;
    }
    return rows;
  }
  void Choose(const char* button) {
    QTest::mouseClick(window.findChild<QToolButton*>(button), Qt::LeftButton);
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(canvas, button, keys, from);
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, button, keys, to);
  }
  QString UndoText() { return window.findChild<QAction*>("undoAction")->text(); }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
  karvel::ui::GlyphCanvas* canvas;
};

} // namespace

class DrawingToolsTest : public QObject {
  Q_OBJECT
private slots:
  void EachToolDrawsOneStepNamedAfterIt();
  void SelectionMovesPastTheEdgeDeletesCopiesAndEscapes();
  void AStrokeThatChangesNoPixelLeavesNoStepAndNoByte();
  void TransformMenuChangesTheGlyphAndAListOfGlyphs();
};

void DrawingToolsTest::EachToolDrawsOneStepNamedAfterIt() {
  Window w;
  auto* tools = w.window.findChild<karvel::ui::ToolGroup*>("toolGroup");
  QVERIFY(tools != nullptr && tools->isVisible());
  QCOMPARE(tools->findChildren<QToolButton*>().size(), 6);
  QVERIFY(w.window.findChild<QToolButton*>("pencilTool")->isChecked());
  const karvel::core::CharMatrix blank = w.State().WorkingGlyph;

  w.Choose("lineTool");
  QCOMPARE(tools->Tool(), DrawTool::Line);
  QVERIFY(!w.window.findChild<QToolButton*>("pencilTool")->isChecked());
  w.Drag(Qt::LeftButton, Cell(1, 2), Cell(5, 4));
  QCOMPARE(w.UndoText(), QString("Undo Line"));
  // Shift keeps a line nearer the horizontal than the diagonal horizontal.
  w.Drag(Qt::LeftButton, Cell(1, 6), Cell(6, 8), Qt::ShiftModifier);
  // A line over the width row changes nothing.
  w.Drag(Qt::LeftButton, Cell(0, 0), Cell(7, 0));
  QCOMPARE(w.UndoText(), QString("Undo Line"));

  w.Choose("filledRectangleTool");
  w.Drag(Qt::LeftButton, Cell(0, 9), Cell(2, 11));
  QCOMPARE(w.UndoText(), QString("Undo Filled rectangle"));
  w.Choose("rectangleTool");
  w.Drag(Qt::RightButton, Cell(2, 11), Cell(0, 9));
  QCOMPARE(w.UndoText(), QString("Undo Rectangle"));
  QCOMPARE(w.Glyph(), QStringList({"........", ".#......", "..##....", "....##..", "........", ".######.",
                                   "........", "........", "........", ".#......", "........", "........"}));

  // The fill reaches every paper cell joined to the pressed one: all of them here.
  w.Choose("floodFillTool");
  QTest::mouseClick(w.canvas, Qt::LeftButton, {}, Cell(7, 12));
  QCOMPARE(w.UndoText(), QString("Undo Flood fill"));
  QCOMPARE(w.Glyph(), QStringList(12, "########"));
  // Canvas and history agree: each drag is one step, undone in turn back to the blank glyph.
  QCOMPARE(w.canvas->grab().toImage().pixelColor(Cell(7, 1)), QColor(0, 0, 0));
  for (const char* label :
       {"Undo Flood fill", "Undo Rectangle", "Undo Filled rectangle", "Undo Line", "Undo Line"}) {
    QCOMPARE(w.UndoText(), QString(label));
    w.window.findChild<QAction*>("undoAction")->trigger();
  }
  QVERIFY(w.State().WorkingGlyph == blank);

  // The pencil behaves as before: left sets, and its stroke is "Draw".
  w.Choose("pencilTool");
  QTest::mouseClick(w.canvas, Qt::LeftButton, {}, Cell(3, 3));
  QCOMPARE(w.Pixel(3, 3), 1);
  QCOMPARE(w.UndoText(), QString("Undo Draw"));
}

void DrawingToolsTest::SelectionMovesPastTheEdgeDeletesCopiesAndEscapes() {
  Window w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.State().Options.AutoWrite = true;
  w.Pixel(0, 1) = w.Pixel(1, 1) = w.Pixel(0, 2) = 1;
  w.window.Session().RedrawAll();
  w.Choose("selectTool");
  w.Drag(Qt::LeftButton, Cell(0, 1), Cell(1, 2));
  QCOMPARE(w.canvas->Selection(), CellRect({0, 1, 1, 2}));

  // Dragged from inside by 7 columns and 2 rows: column 8 falls outside the cell and is lost.
  w.Drag(Qt::LeftButton, Cell(0, 1), Cell(7, 3));
  QCOMPARE(w.UndoText(), QString("Undo Select"));
  QCOMPARE(w.Glyph().mid(0, 4), QStringList({"........", "........", ".......#", ".......#"}));
  QCOMPARE(w.canvas->Selection(), CellRect({7, 3, 7, 4}));
  QCOMPARE(w.window.Session().Image().ByteAt(3), 0x01); // AutoWrite stored it: row 3

  // Copied, then pasted into the next character, which had no selection of its own.
  QTest::keyClick(w.canvas, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(w.canvas, Qt::Key_End);
  QCOMPARE(w.State().CurOffset, 13);
  QVERIFY(!w.canvas->Selection().has_value());
  QTest::keyClick(w.canvas, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(w.UndoText(), QString("Undo Paste selection"));
  QCOMPARE(w.Glyph().mid(2, 2), QStringList({".......#", ".......#"}));
  QCOMPARE(w.canvas->Selection(), CellRect({7, 3, 7, 4}));

  // Delete clears the selection instead of moving on; Escape drops it, and Delete moves again.
  w.canvas->setFocus();
  QTest::keyClick(w.canvas, Qt::Key_Delete);
  QCOMPARE(w.State().CurOffset, 13);
  QCOMPARE(w.UndoText(), QString("Undo Delete"));
  QCOMPARE(w.Glyph().mid(2, 2), QStringList({"........", "........"}));
  QTest::keyClick(w.canvas, Qt::Key_Escape);
  QVERIFY(!w.canvas->Selection().has_value());
  QTest::keyClick(w.canvas, Qt::Key_Delete);
  QCOMPARE(w.State().CurOffset, 14);

  // Without a selection Ctrl+C and Ctrl+V copy and paste the whole glyph, as before.
  w.State().CurOffset = 0;
  w.window.Session().ShowCurrentChar();
  QTest::keyClick(w.canvas, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(w.State().ClipFilled);
}

// The first glyph stored with the width byte 68 and one pixel; the canvas shows the computed
// width 1 under "ACW calculation", and AutoWrite is on. Tool strokes that leave every pixel as
// it was must not store that width, nor make a step.
void DrawingToolsTest::AStrokeThatChangesNoPixelLeavesNoStepAndNoByte() {
  Window w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  karvel::ui::EditorSession& session = w.window.Session();
  session.Apply("Edit", [](karvel::core::EditorState&, karvel::core::Document& d) {
    d.WriteByte(0, 68);
    d.WriteByte(1, 0x80);
  });
  session.ShowCurrentChar();
  w.State().Options.AutoWrite = true;
  QCOMPARE(w.Pixel(0, 1), 1);
  const auto unchanged = [&] {
    QCOMPARE(w.UndoText(), QString("Undo Edit"));
    QCOMPARE(session.Image().ByteAt(0), 68);
    QCOMPARE(session.Image().ByteAt(1), 0x80);
  };

  w.Choose("selectTool");
  QTest::mouseClick(w.canvas, Qt::LeftButton, {}, Cell(3, 3)); // press and release on one cell
  unchanged();
  w.Drag(Qt::LeftButton, Cell(3, 3), Cell(5, 5)); // a selection of paper only
  QCOMPARE(w.canvas->Selection(), CellRect({3, 3, 5, 5}));
  unchanged();
  w.Drag(Qt::LeftButton, Cell(4, 4), Cell(5, 8)); // moved: paper over paper
  unchanged();
  w.Choose("lineTool");
  w.Drag(Qt::RightButton, Cell(1, 4), Cell(6, 9));
  unchanged();
  w.Choose("rectangleTool");
  w.Drag(Qt::RightButton, Cell(2, 3), Cell(7, 12));
  unchanged();
  w.Choose("floodFillTool");
  QTest::mouseClick(w.canvas, Qt::LeftButton, {}, Cell(0, 1));  // ink over its own ink
  QTest::mouseClick(w.canvas, Qt::RightButton, {}, Cell(5, 5)); // paper over paper
  unchanged();
  QCOMPARE(w.canvas->grab().toImage().pixelColor(Cell(0, 1)), QColor(0, 0, 0));

  // A pencil click is an edit the user made, even on ink: the glyph is written, width and all.
  w.Choose("pencilTool");
  QTest::mouseClick(w.canvas, Qt::LeftButton, {}, Cell(0, 1));
  QCOMPARE(w.UndoText(), QString("Undo Draw"));
  QCOMPARE(session.Image().ByteAt(0), 1);
}

void DrawingToolsTest::TransformMenuChangesTheGlyphAndAListOfGlyphs() {
  Window w;
  QMenu* transform = w.window.findChild<QMenu*>("transformMenu");
  QVERIFY(transform != nullptr);
  QStringList items;
  for (QAction* action : transform->actions()) {
    items << (action->isSeparator() ? "|" : action->text());
  }
  QCOMPARE(items, QStringList({"Flip Horizontally", "Flip Vertically", "Rotate 180\u00B0", "Invert", "|",
                               "Shift Left", "Shift Right", "Shift Up", "Shift Down", "|", "Embolden",
                               "Fit Width"}));

  // With "ACW calculation" the width byte is the ink's: all eight columns here.
  w.Pixel(0, 1) = w.Pixel(7, 2) = 1;
  w.window.Session().RedrawAll();
  transform->findChild<QAction*>("transform-flip-h")->trigger();
  QCOMPARE(w.Glyph().mid(0, 2), QStringList({".......#", "#......."}));
  QCOMPARE(w.UndoText(), QString("Undo Flip horizontally"));
  QCOMPARE(w.canvas->grab().toImage().pixelColor(Cell(7, 1)), QColor(0, 0, 0));
  transform->findChild<QAction*>("transform-shift-down")->trigger();
  QCOMPARE(w.Glyph().mid(0, 3), QStringList({"........", ".......#", "#......."}));
  // A narrow glyph mirrors within its width and stays at the left of the cell.
  w.State().WorkingGlyph = {};
  w.Pixel(0, 5) = w.Pixel(1, 5) = w.Pixel(3, 6) = 1;
  w.window.Session().RedrawAll();
  transform->findChild<QAction*>("transform-flip-h")->trigger();
  QCOMPARE(w.Glyph().mid(4, 2), QStringList({"..##....", "#......."}));

  // The list of glyphs a view selects: two records of the image, one step.
  karvel::fonts::GlyphSet set;
  set.Glyphs = {{0x41, 13}, {0x42, 26}};
  auto* commands = w.window.findChild<karvel::ui::TransformActions*>();
  QCOMPARE(commands->TransformGlyphs(set, {0x41, 0x42, 0x43}, {karvel::core::TransformKind::Invert, 1}), 2);
  QCOMPARE(w.UndoText(), QString("Undo Invert"));
  QCOMPARE(w.window.Session().Image().ByteAt(13), 0);
  QCOMPARE(w.window.Session().Image().ByteAt(14), 0xFF);
  QCOMPARE(w.window.Session().Image().ByteAt(38), 0xFF);
  w.window.findChild<QAction*>("undoAction")->trigger();
  QCOMPARE(w.window.Session().Image().ByteAt(38), 0);
}

QTEST_MAIN(DrawingToolsTest)
#include "DrawingToolsTest.moc"
