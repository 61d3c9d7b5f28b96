// The glyph canvas driven with the mouse: what a click or a drag changes in the character
// and what the canvas, the preview and the width labels then show.

#include "core/SessionReset.h"
#include "ui/EditorSession.h"
#include "ui/GlyphCanvas.h"
#include "ui/ReelPreview.h"
#include "ui/WidthPanel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using karvel::ui::EditorSession;
using karvel::ui::GlyphCanvas;

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(0xC0, 0xC0, 0xC0);

// The centre of the canvas cell (c, r) at 16 pixels a cell.
QPoint Cell(int c, int r) {
  return {c * 16 + 8, r * 16 + 8};
}

// A move with no button held, which QTest would turn into a cursor move.
void Hover(QWidget& widget, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

QColor ShownAt(QWidget& widget, QPoint at) {
  return widget.grab().toImage().pixelColor(at);
}

// A blank 8x12 image with "ACW calculation" on, as after start-up.
struct Editor {
  Editor() {
    karvel::core::EditorState& state = session.State();
    session.ReplaceImage(karvel::core::Image(2112));
    state.CharWidth = 8;
    state.CharHeight = 12;
    session.RedrawAll();
  }
  std::uint8_t Pixel(int c, int r) {
    return session.State().WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  }

  EditorSession session;
  GlyphCanvas canvas{session, nullptr};
  karvel::ui::ReelPreview reel{session, nullptr};
  karvel::ui::WidthPanel width{session, nullptr};
};

} // namespace

class CanvasTest : public QObject {
  Q_OBJECT
private slots:
  void ClickSetsThePixelInTheStateAndOnEveryView();
  void ButtonsSetClearOrInvert_data();
  void ButtonsSetClearOrInvert();
  void DragPaintsEachCellOnceAndNothingOffTheCanvas();
  void AutoWriteStoresTheEditAtOnce();
  void DisabledCanvasTakesNoInput();
};

void CanvasTest::ClickSetsThePixelInTheStateAndOnEveryView() {
  Editor editor;
  QCOMPARE(ShownAt(editor.canvas, Cell(3, 5)), kPaper);
  QTest::mouseClick(&editor.canvas, Qt::LeftButton, {}, Cell(3, 5));

  QCOMPARE(editor.Pixel(3, 5), 1);
  QCOMPARE(ShownAt(editor.canvas, Cell(3, 5)), kInk);
  QCOMPARE(ShownAt(editor.canvas, Cell(4, 5)), kPaper);
  // The preview centres the 8x12 glyph at (15, 13).
  QCOMPARE(ShownAt(editor.reel, QPoint(15 + 3, 13 + 5)), kInk);
  QCOMPARE(editor.width.CurrentLabel()->text(), QString("Current: 4"));
  QCOMPARE(editor.width.ReadLabel()->text(), QString("Read:    0"));
  // The width row shows the computed width 4 (00000100) in red and grey.
  QCOMPARE(ShownAt(editor.canvas, Cell(5, 0)), QColor(0xFF, 0, 0));
  QCOMPARE(ShownAt(editor.canvas, Cell(4, 0)), QColor(0x80, 0x80, 0x80));
  QCOMPARE(editor.session.Document().Content().ByteAt(5), 0); // not written without AutoWrite
}

void CanvasTest::ButtonsSetClearOrInvert_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("after");
  QTest::newRow("left sets") << Qt::LeftButton << 0 << 1;
  QTest::newRow("right clears") << Qt::RightButton << 1 << 0;
  QTest::newRow("middle sets a clear pixel") << Qt::MiddleButton << 0 << 1;
  QTest::newRow("middle clears a set pixel") << Qt::MiddleButton << 1 << 0;
}

void CanvasTest::ButtonsSetClearOrInvert() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(int, before);
  QFETCH(int, after);
  Editor editor;
  editor.session.State().WorkingGlyph[2][7] = static_cast<std::uint8_t>(before);
  editor.session.RedrawAll();
  QTest::mouseClick(&editor.canvas, button, {}, Cell(2, 7));
  QCOMPARE(editor.Pixel(2, 7), after);
  QCOMPARE(ShownAt(editor.canvas, Cell(2, 7)), after == 1 ? kInk : kPaper);
  QCOMPARE(ShownAt(editor.reel, QPoint(15 + 2, 13 + 7)),
           after == 1 ? kInk : editor.reel.palette().color(QPalette::Button));
}

void CanvasTest::DragPaintsEachCellOnceAndNothingOffTheCanvas() {
  Editor editor;
  editor.session.State().WorkingGlyph[1][3] = 1;
  editor.session.RedrawAll();
  QSignalSpy edits(&editor.session, &EditorSession::charEdited);

  // Middle drag from a set cell into a clear one, wandering inside each cell.
  Hover(editor.canvas, Cell(1, 3));
  QTest::mousePress(&editor.canvas, Qt::MiddleButton, {}, Cell(1, 3));
  for (int dx : {-6, -2, 3, 7}) {
    QTest::mouseMove(&editor.canvas, Cell(1, 3) + QPoint(dx, dx / 2));
  }
  for (int dx : {-6, 0, 7}) {
    QTest::mouseMove(&editor.canvas, Cell(2, 3) + QPoint(dx, -dx / 2));
  }
  QTest::mouseRelease(&editor.canvas, Qt::MiddleButton, {}, Cell(2, 3));
  QCOMPARE(editor.Pixel(1, 3), 0);
  QCOMPARE(editor.Pixel(2, 3), 1);
  QCOMPARE(edits.count(), 2);
  QCOMPARE(ShownAt(editor.canvas, Cell(1, 3)), kPaper);
  QCOMPARE(ShownAt(editor.canvas, Cell(2, 3)), kInk);

  // A left drag that leaves the canvas to the left and the top paints nothing there.
  QTest::mousePress(&editor.canvas, Qt::LeftButton, {}, Cell(0, 1));
  const karvel::core::CharMatrix pressed = editor.session.State().WorkingGlyph;
  for (QPoint at : {QPoint(-1, 24), QPoint(-40, 24), QPoint(8, -1), QPoint(-3, -3), QPoint(-300, 40)}) {
    QTest::mouseMove(&editor.canvas, at);
  }
  QTest::mouseRelease(&editor.canvas, Qt::LeftButton, {}, QPoint(-300, 40));
  QVERIFY(editor.session.State().WorkingGlyph == pressed);

  // Moving without a button changes nothing.
  Hover(editor.canvas, Cell(5, 5));
  Hover(editor.canvas, Cell(6, 6));
  QVERIFY(editor.session.State().WorkingGlyph == pressed);
  QCOMPARE(editor.canvas.Pen().Mode, karvel::views::PenMode::Idle);
}

void CanvasTest::AutoWriteStoresTheEditAtOnce() {
  Editor editor;
  karvel::core::EditorState& state = editor.session.State();
  state.Options.AutoWrite = true;
  state.CurOffset = 13;
  QSignalSpy edits(&editor.session, &EditorSession::charEdited);
  QTest::mouseClick(&editor.canvas, Qt::LeftButton, {}, Cell(5, 2));

  QCOMPARE(editor.session.Document().Content().ByteAt(13), 6);    // the computed width
  QCOMPARE(editor.session.Document().Content().ByteAt(15), 0x04); // row 2, column 5
  QCOMPARE(edits.count(), 1);
  QCOMPARE(edits.first().first().toBool(), true);
  QCOMPARE(editor.width.ReadLabel()->text(), QString("Read:    6"));
}

void CanvasTest::DisabledCanvasTakesNoInput() {
  Editor editor;
  editor.canvas.setEnabled(false);
  QTest::mouseClick(&editor.canvas, Qt::LeftButton, {}, Cell(3, 5));
  QCOMPARE(editor.Pixel(3, 5), 0);
}

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
