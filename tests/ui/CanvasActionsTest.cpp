// The glyph commands around the canvas: Clear, Copy, Paste, Read and Write from the Edit
// menu and the tool bar, and the roll buttons with "CharMap".

#include "core/SessionReset.h"
#include "ui/EditActions.h"
#include "ui/EditorSession.h"
#include "ui/GlyphCanvas.h"
#include "ui/ReelPreview.h"
#include "ui/RollGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>

using karvel::ui::EditorSession;

namespace {

// The colours the canvas paints ink and paper cells in.
const QColor kInk(0, 0, 0);
const QColor kPaper(0xC0, 0xC0, 0xC0);

// Centre of cell (c, r) on a canvas of 16-pixel cells; Cell(2, 4) is (40, 72).
QPoint Cell(int c, int r) {
  return {c * 16 + 8, r * 16 + 8};
}

// A 2112-byte image with a canvas, edit commands and roll group all built on one session, which is
// declared first so it exists before them.
struct Editor {
  Editor() {
    session.ReplaceImage(karvel::core::Image(2112));
    session.RedrawAll();
  }
  std::uint8_t& Pixel(int c, int r) {
    return session.State().WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  }
  // Reads the canvas colour at the centre of cell (c, r) from a fresh grab.
  QColor Shown(int c, int r) { return canvas.grab().toImage().pixelColor(Cell(c, r)); }

  EditorSession session;
  karvel::ui::GlyphCanvas canvas{session, nullptr};
  karvel::ui::EditActions commands{session, nullptr};
  karvel::ui::RollGroup roll{session, nullptr};
};

} // namespace

class CanvasActionsTest : public QObject {
  Q_OBJECT
private slots:
  void PasteIsDisabledUntilTheFirstCopy();
  void PasteIntoAWiderFormatGetsPaperBeyondTheCopy();
  void ClearWithAutoWriteStoresTheFullWidth();
  void WriteStoresAndReadRestoresTheCharacter();
  void RollButtonsRollTheGlyph_data();
  void RollButtonsRollTheGlyph();
  void CharMapRollsTheWholePageInTheImage();
};

void CanvasActionsTest::PasteIsDisabledUntilTheFirstCopy() {
  Editor editor;
  QVERIFY(!editor.commands.Paste->isEnabled());
  editor.commands.Paste->trigger();

  editor.Pixel(2, 4) = 1;
  editor.commands.Copy->trigger();
  QVERIFY(editor.commands.Paste->isEnabled());
  editor.commands.Clear->trigger();
  QCOMPARE(editor.Pixel(2, 4), 0);
  QCOMPARE(editor.Shown(2, 4), kPaper);

  editor.commands.Paste->trigger();
  QCOMPARE(editor.Pixel(2, 4), 1);
  QCOMPARE(editor.Shown(2, 4), kInk);
  // In the reel preview the 8 x 12 glyph's pixel (2, 4) sits at (15 + 2, 13 + 4).
  QCOMPARE(editor.roll.Reel()->grab().toImage().pixelColor(15 + 2, 13 + 4), kInk);
}

// An 8 x 12 glyph shown after a 16 x 16 one full of ink, copied and pasted into another 16 x 16
// glyph: what lies beyond its 8 columns and 12 rows was not copied and is pasted as paper, on
// the canvas, in the preview and in the bytes AutoWrite stores.
void CanvasActionsTest::PasteIntoAWiderFormatGetsPaperBeyondTheCopy() {
  Editor editor;
  karvel::core::EditorState& state = editor.session.State();
  editor.session.Apply("Edit", [](karvel::core::EditorState&, karvel::core::Document& d) {
    // 33 bytes is one 16 x 16 record (1 + 16 * 2) full of ink; 0x80 at 101 inks column 0 of row 1
    // in the 8 x 12 record at 100.
    d.Write(0, std::vector<std::uint8_t>(33, 0xFF));
    d.WriteByte(101, 0x80);
  });
  // Sets the format and offset, then shows that character on the canvas.
  const auto show = [&](int width, int height, int offset) {
    state.CharWidth = static_cast<std::uint8_t>(width);
    state.CharHeight = static_cast<std::uint8_t>(height);
    state.CurOffset = offset;
    editor.session.ShowCurrentChar();
  };
  show(16, 16, 0);
  QCOMPARE(editor.Shown(12, 5), kInk);
  // The copy takes the 8 x 12 glyph at 100, not the inked 16 x 16 one shown before.
  show(8, 12, 100);
  editor.commands.Copy->trigger();

  state.Options.AutoWrite = true;
  show(16, 16, 200);
  editor.commands.Paste->trigger();
  // Column 0 of row 1 comes from the copied 0x80.
  QCOMPARE(editor.Shown(0, 1), kInk);
  for (const QPoint cell : {QPoint(12, 5), QPoint(8, 1), QPoint(3, 14), QPoint(15, 16)}) {
    QCOMPARE(editor.Pixel(cell.x(), cell.y()), 0);
    QCOMPARE(editor.Shown(cell.x(), cell.y()), kPaper);
  }
  // The preview centres the 16 x 16 glyph at (11, 11).
  QVERIFY(editor.roll.Reel()->grab().toImage().pixelColor(11 + 12, 11 + 5) != kInk);
  const karvel::core::Image& image = editor.session.Image();
  // Width byte 1, then row 1's first byte 0x80 (column 0 inked).
  QCOMPARE(image.ByteAt(200), 1);
  QCOMPARE(image.ByteAt(201), 0x80);
  // Every other byte up to 232, the end of the 33-byte record, is paper.
  for (int i = 202; i < 233; ++i) {
    QCOMPARE(image.ByteAt(i), 0);
  }
}

void CanvasActionsTest::ClearWithAutoWriteStoresTheFullWidth() {
  Editor editor;
  karvel::core::EditorState& state = editor.session.State();
  editor.session.Apply("Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) {
    d.Write(0, std::vector<std::uint8_t>(13, 0xFF));
  });
  state.Options.AutoWrite = true;
  editor.commands.Clear->trigger();
  // AutoWrite stores width byte 8 and 12 blank rows over the inked record.
  QCOMPARE(editor.session.Document().Content().ByteAt(0), 8);
  for (int i = 1; i < 13; ++i) {
    QCOMPARE(editor.session.Document().Content().ByteAt(i), 0);
  }
  // Byte 13 lies past the 13-byte record and stays as it was.
  QCOMPARE(editor.session.Document().Content().ByteAt(13), 0);
}

void CanvasActionsTest::WriteStoresAndReadRestoresTheCharacter() {
  Editor editor;
  karvel::core::EditorState& state = editor.session.State();
  // 26 is the start of the third 13-byte character.
  state.CurOffset = 26;
  QTest::mouseClick(&editor.canvas, Qt::LeftButton, {}, Cell(0, 1));
  // A click changes only the working glyph until Write.
  QCOMPARE(editor.session.Document().Content().ByteAt(27), 0);
  editor.commands.Write->trigger();
  QCOMPARE(editor.session.Document().Content().ByteAt(26), 1);
  // Write stores width byte 1 and row 1 as 0x80, column 0 inked.
  QCOMPARE(editor.session.Document().Content().ByteAt(27), 0x80);

  QTest::mouseClick(&editor.canvas, Qt::LeftButton, {}, Cell(7, 12));
  editor.commands.Read->trigger(); // the unwritten edit is dropped
  QCOMPARE(editor.Pixel(7, 12), 0);
  QCOMPARE(editor.Shown(7, 12), kPaper);
  QCOMPARE(editor.Pixel(0, 1), 1);
}

void CanvasActionsTest::RollButtonsRollTheGlyph_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("arrow");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QPoint>("to");
  // A pixel at column 0, row 1 of an 8x12 glyph, and where one roll takes it.
  QTest::newRow("rollLeftButton") << 1 << int(Qt::LeftArrow) << "Left" << QPoint(7, 1);
  QTest::newRow("rollRightButton") << 2 << int(Qt::RightArrow) << "Right" << QPoint(1, 1);
  QTest::newRow("rollUpButton") << 3 << int(Qt::UpArrow) << "Up" << QPoint(0, 12);
  QTest::newRow("rollDownButton") << 4 << int(Qt::DownArrow) << "Down" << QPoint(0, 2);
}

void CanvasActionsTest::RollButtonsRollTheGlyph() {
  QFETCH(int, direction);
  QFETCH(int, arrow);
  QFETCH(QString, hint);
  QFETCH(QPoint, to);
  Editor editor;
  QToolButton* button = editor.roll.RollButton(direction);
  QCOMPARE(int(button->arrowType()), arrow);
  QCOMPARE(button->toolTip(), hint);

  editor.Pixel(0, 1) = 1;
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(editor.Pixel(to.x(), to.y()), 1);
  QCOMPARE(editor.Pixel(0, 1), 0);
  QCOMPARE(editor.Shown(to.x(), to.y()), kInk);
  QCOMPARE(editor.session.Document().Content().ByteAt(0), 0); // nothing written without AutoWrite
}

void CanvasActionsTest::CharMapRollsTheWholePageInTheImage() {
  Editor editor;
  karvel::core::EditorState& state = editor.session.State();
  for (int k = 0; k < 32; ++k) {
    editor.session.Apply("Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) {
      d.WriteByte(k * 13 + 1, 0x80);
    }); // column 0 of row 1 in every character
  }
  // 13 * 5 = 65, the sixth character.
  state.CurOffset = 13 * 5;
  QTest::mouseClick(editor.roll.CharMapBox(), Qt::LeftButton);
  QVERIFY(state.Options.CharMap);
  // Button 2 rolls right; with CharMap on, every character stored on the page is rolled in the
  // image.
  QTest::mouseClick(editor.roll.RollButton(2), Qt::LeftButton);
  for (int k = 0; k < 32; ++k) {
    // Column 0 (0x80) moves to column 1 (0x40) in each of the 32 characters.
    QCOMPARE(editor.session.Document().Content().ByteAt(k * 13 + 1), 0x40);
  }
  QCOMPARE(state.CurOffset, 13 * 5);
  QCOMPARE(editor.Pixel(1, 1), 1); // the canvas shows the current character as now stored
  QCOMPARE(editor.Shown(1, 1), kInk);
}

QTEST_MAIN(CanvasActionsTest)
#include "CanvasActionsTest.moc"
