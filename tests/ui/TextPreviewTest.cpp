// The text preview window: the text in the selected font at the zoom, the count of missing
// characters, the redraw after an edit, after undo and after another font is selected, and
// the copy to the clipboard.

#include "core/EditSteps.h"
#include "fonts/TextRender.h"
#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/TableGrid.h"
#include "ui/TextPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::FontPairImage;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using karvel::ui::TextPreviewWindow;

namespace {

// The pair's A image opened in a window, its default font selected: font 2, 8x14, whose width
// bytes are 2 + code % 6 ('W' 5, 'o' 5, 'd' 6).
struct Window {
  // The image is written into the temporary folder before it is loaded, so the opener reads the
  // bytes of the pair's A side and the preview draws that font.
  explicit Window(const TempDir& dir)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    const auto path = dir.WriteFile("a.bin", image.Bytes());
    window.Opener().LoadImage(QString::fromStdString(path.string()));
  }
  // Each call triggers the preview action and then finds the window by object name; it returns
  // null when no child has that name, which the first test checks.
  TextPreviewWindow* Preview() {
    window.Actions().TextPreview->trigger();
    return window.findChild<TextPreviewWindow*>("textPreviewWindow");
  }

  // image is declared before dialogs and window, so it is built first and its bytes are ready when
  // the constructor body writes them out.
  FontPairImage image{karvel::testing::PairSideA()};
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

class TextPreviewTest : public QObject {
  Q_OBJECT
private slots:
  void ShowsTheTextInTheSelectedFontAtTheZoom();
  void RedrawsAfterAnEditAndAfterUndo();
  void RedrawsWhenAnotherFontIsSelected();
  void CopiesThePictureToTheClipboard();
};

void TextPreviewTest::ShowsTheTextInTheSelectedFontAtTheZoom() {
  TempDir dir;
  Window w(dir);
  TextPreviewWindow* preview = w.Preview();
  QVERIFY(preview != nullptr);
  QVERIFY(preview->isVisible());
  preview->Zoom()->setValue(3);
  QTest::keyClicks(preview->TextField(), "Wo");
  // Two characters that the font lacks; each still takes the full cell width of 8 and is counted
  // in the missing label.
  preview->TextField()->insertPlainText(QString::fromUtf8("\xe4\xb8\x80\xe4\xb8\x80"));
  // W 5 + o 5 + two missing cells of 8 each = 26 columns, and at zoom 3 that is 78 pixels.
  QCOMPARE(preview->Rendering().Width(), (5 + 5 + 8 + 8) * 3);
  QCOMPARE(preview->Rendering().Height(), 14 * 3);
  QCOMPARE(preview->MissingLabel()->text(), QString("2 characters missing"));
  // The same text at zoom 8 gives 26 * 8 = 208 pixels, and 8 is also the spin box's maximum.
  preview->Zoom()->setValue(8);
  QCOMPARE(preview->Rendering().Width(), (5 + 5 + 8 + 8) * 8);
  QCOMPARE(preview->Zoom()->maximum(), 8);
}

void TextPreviewTest::RedrawsAfterAnEditAndAfterUndo() {
  TempDir dir;
  Window w(dir);
  TextPreviewWindow* preview = w.Preview();
  preview->Zoom()->setValue(1);
  // setPlainText replaces the whole text, so at zoom 1 the width is W 5 + d 6 = 11.
  preview->TextField()->setPlainText("Wd");
  QCOMPARE(preview->Rendering().Width(), 5 + 6);
  const std::int64_t widthByteW = w.image.GlyphOffset(2, 'W');
  karvel::ui::EditorSession& session = w.window.Session();
  // The edit writes 2 into W's width byte, so the line shrinks to 2 + 6 = 8; undo and redo must
  // each redraw the preview as well.
  session.Apply(
      "Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) { d.WriteByte(widthByteW, 2); },
      karvel::core::CharSource::Image);
  QCOMPARE(preview->Rendering().Width(), 2 + 6);
  session.Undo();
  QCOMPARE(preview->Rendering().Width(), 5 + 6);
  session.Redo();
  QCOMPARE(preview->Rendering().Width(), 2 + 6);
}

void TextPreviewTest::RedrawsWhenAnotherFontIsSelected() {
  TempDir dir;
  Window w(dir);
  TextPreviewWindow* preview = w.Preview();
  preview->Zoom()->setValue(1);
  preview->TextField()->setPlainText("W");
  QCOMPARE(preview->Rendering().Height(), 14);
  auto* grid = w.window.findChild<karvel::ui::TableGrid*>("fontTable");
  const QRect cell = grid->visualRect(grid->model()->index(0, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QCOMPARE(w.window.Session().Listing().FontRow, 1);
  // The text is unchanged, so the drop from 14 to 12 comes only from the font that the click
  // selected.
  QCOMPARE(preview->Rendering().Height(), 12);
}

void TextPreviewTest::CopiesThePictureToTheClipboard() {
  TempDir dir;
  Window w(dir);
  TextPreviewWindow* preview = w.Preview();
  preview->Zoom()->setValue(2);
  // The widest line is "Wo": 10 columns, 20 at zoom 2. Two lines of 14 rows give 28, which is 56
  // at zoom 2.
  preview->TextField()->setPlainText("Wo\nd");
  preview->findChild<QPushButton*>("previewCopyButton")->click();
  const QImage copied = QApplication::clipboard()->image();
  QCOMPARE(copied.size(), QSize(20, 56));
  // The second line holds only 'd', 6 columns and 12 pixels wide, so the bottom-right pixel lies
  // in the background beyond it.
  QCOMPARE(copied.pixelColor(19, 55), QColor(Qt::white));
}

QTEST_MAIN(TextPreviewTest)
#include "TextPreviewTest.moc"
