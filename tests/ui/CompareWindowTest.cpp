// Compare with Another Image: the second image opened read-only through the dialog, the
// differences of the fixture pair listed, a double click going to the glyph in this image,
// and a port of the selected differences that Undo takes back whole.

#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/FontCompareWindow.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::FontPairImage;
using karvel::testing::TempDir;
using karvel::ui::FontCompareWindow;
using karvel::ui::MainWindow;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A opened in the window, B written beside it with 0x41, 0x42, 0x416 of font 1 and 0x7A of
// font 2 changed; font 1 of B also holds 0x450, font 2 of B lacks 0x20.
struct Window {
  explicit Window(const TempDir& dir)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    window.Opener().LoadImage(QString::fromStdString(dir.WriteFile("a.bin", a.Bytes()).string()));
    pathB = QString::fromStdString(dir.WriteFile("b.bin", b.Bytes()).string());
  }
  FontCompareWindow* Compare() {
    dialogs->Choose(pathB);
    window.Actions().CompareImage->trigger();
    auto* compare = window.findChild<FontCompareWindow*>("fontCompareWindow");
    // All fonts, each with the same row of B.
    compare->FontA()->setCurrentIndex(0);
    return compare;
  }
  Bytes Image() {
    const auto bytes = window.Session().Image().Bytes();
    return {bytes.begin(), bytes.end()};
  }

  FontPairImage a{karvel::testing::PairSideA()};
  FontPairImage b = karvel::testing::ChangedPairB();
  QString pathB;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

QStringList Column(QTableWidget* list, int column) {
  QStringList texts;
  for (int r = 0; r < list->rowCount(); ++r) {
    texts << list->item(r, column)->text();
  }
  return texts;
}

int RowOf(QTableWidget* list, const QString& font, const QString& code) {
  for (int r = 0; r < list->rowCount(); ++r) {
    if (list->item(r, 0)->text().startsWith(font) && list->item(r, 1)->text() == code) {
      return r;
    }
  }
  return -1;
}

void SelectRows(QTableWidget* list, std::initializer_list<int> rows) {
  list->clearSelection();
  for (const int r : rows) {
    list->selectionModel()->select(list->model()->index(r, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

} // namespace

class CompareWindowTest : public QObject {
  Q_OBJECT
private slots:
  void ListsTheDifferencesOfTheFixturePair();
  void ADoubleClickGoesToTheGlyphInThisImage();
  void PortThenUndoRestoresThisImage();
  void AnImageWithoutFontTableIsRefused();
};

void CompareWindowTest::ListsTheDifferencesOfTheFixturePair() {
  TempDir dir;
  Window w(dir);
  const Bytes before = w.Image();
  FontCompareWindow* compare = w.Compare();
  QVERIFY(compare != nullptr);
  QVERIFY(compare->isVisible());
  QTableWidget* list = compare->List();
  QCOMPARE(Column(list, 1), QStringList({"0041", "0042", "0416", "0450", "0020", "007A"}));
  QCOMPARE(Column(list, 2),
           QStringList({"A", "B", QString::fromUtf8("\xd0\x96"), QString::fromUtf8("\xd1\x90"), " ", "z"}));
  QCOMPARE(Column(list, 3),
           QStringList({"differs", "differs", "differs", "only in B", "only in A", "differs"}));
  QVERIFY(list->item(0, 0)->text().startsWith("1 "));
  QVERIFY(list->item(5, 0)->text().startsWith("2 "));
  // Both glyphs side by side; only B's for a code A lacks.
  list->setCurrentCell(0, 1);
  QVERIFY(!compare->GlyphA()->pixmap().isNull());
  QVERIFY(!compare->GlyphB()->pixmap().isNull());
  // Each shows its whole cell in its frame (font 1 is 12 rows high: 13 with the width strip),
  // and they differ.
  const QImage glyphA = compare->GlyphA()->pixmap().toImage();
  QCOMPARE((glyphA.height() - 2) % 13, 0);
  QVERIFY(glyphA != compare->GlyphB()->pixmap().toImage());
  list->setCurrentCell(3, 1);
  QVERIFY(compare->GlyphA()->pixmap().isNull());
  QVERIFY(!compare->GlyphB()->pixmap().isNull());
  // Reading the other image changed nothing of this one.
  QCOMPARE(w.Image(), before);
  QVERIFY(!w.window.Session().Document().CanUndo());

  // One row of A against another row of B.
  compare->FontA()->setCurrentIndex(compare->FontA()->findData(1));
  compare->FontB()->setCurrentIndex(compare->FontB()->findData(2));
  QCOMPARE(list->rowCount(), 94 + 1 + 64);
}

void CompareWindowTest::ADoubleClickGoesToTheGlyphInThisImage() {
  TempDir dir;
  Window w(dir);
  FontCompareWindow* compare = w.Compare();
  QVERIFY(QTest::qWaitForWindowExposed(compare));
  QTableWidget* list = compare->List();
  const int row = RowOf(list, "1 ", "0416");
  QVERIFY(row >= 0);
  list->scrollToItem(list->item(row, 1));
  const QRect cell = list->visualItemRect(list->item(row, 1));
  // The first click of a double click, then the second.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  const karvel::core::EditorState& state = w.window.Session().State();
  QCOMPARE(state.CurOffset, w.a.GlyphOffset(1, 0x416));
  QCOMPARE(w.window.Session().Listing().FontRow, 1);
  QCOMPARE(w.window.Session().Listing().SetRow, 2);
  QCOMPARE(int{state.CharWidth}, 16);
  QCOMPARE(int{state.CharHeight}, 12);
  QVERIFY(state.CurOffset >= state.PageStart && state.CurOffset < state.PageStart + state.PageSize());
  // Going there changed no byte, so the list stays as it was, its row still chosen.
  QCOMPARE(list->currentRow(), row);
}

void CompareWindowTest::PortThenUndoRestoresThisImage() {
  TempDir dir;
  Window w(dir);
  const Bytes before = w.Image();
  FontCompareWindow* compare = w.Compare();
  QTableWidget* list = compare->List();
  // 0x41 of font 1, 0x7A of font 2, and 0x450 that this image lacks.
  SelectRows(list, {RowOf(list, "1 ", "0041"), RowOf(list, "2 ", "007A"), RowOf(list, "1 ", "0450")});
  compare->findChild<QPushButton*>("comparePortButton")->click();

  Bytes expected = before;
  for (const auto& [font, code] : {std::pair{1, 0x41}, std::pair{2, 0x7A}}) {
    const Bytes glyph = w.b.Glyph(font, code);
    std::copy(glyph.begin(), glyph.end(), expected.begin() + w.a.GlyphOffset(font, code));
  }
  QVERIFY(w.Image() == expected);
  QCOMPARE(compare->Skipped()->toPlainText(), QString("Copied 2 glyphs.\nFont 1 0450: not in A"));
  QCOMPARE(QString::fromStdString(w.window.Session().Document().UndoLabel()), QString("Port glyphs"));
  QCOMPARE(Column(list, 1), QStringList({"0042", "0416", "0450", "0020"}));

  w.window.Session().Undo();
  QVERIFY(w.Image() == before);
  QVERIFY(!w.window.Session().Document().CanUndo());
  QCOMPARE(Column(list, 1), QStringList({"0041", "0042", "0416", "0450", "0020", "007A"}));

  // All of set 2 of font 1: its one differing glyph.
  compare->FontA()->setCurrentIndex(compare->FontA()->findData(1));
  compare->FontB()->setCurrentIndex(0);
  compare->PortSetRow()->setCurrentIndex(compare->PortSetRow()->findData(2));
  compare->findChild<QPushButton*>("comparePortSetButton")->click();
  QCOMPARE(compare->Skipped()->toPlainText(), QString("Copied 1 glyph."));
  QCOMPARE(Column(list, 1), QStringList({"0041", "0042", "0450"}));
  // The choices stay as they were after the port.
  QCOMPARE(compare->FontA()->currentData().toInt(), 1);
  QCOMPARE(compare->PortSetRow()->currentData().toInt(), 2);

  // A closed window compares again only when it is shown.
  compare->hide();
  w.window.Session().Undo();
  QCOMPARE(Column(list, 1), QStringList({"0041", "0042", "0450"}));
  compare->show();
  QCOMPARE(Column(list, 1), QStringList({"0041", "0042", "0416", "0450"}));
}

void CompareWindowTest::AnImageWithoutFontTableIsRefused() {
  TempDir dir;
  Window w(dir);
  w.pathB = QString::fromStdString(dir.WriteFile("blank.bin", Bytes(0x10000, 0)).string());
  FontCompareWindow* compare = w.Compare();
  QCOMPARE(compare->List()->rowCount(), 0);
  QCOMPARE(w.dialogs->errors.size(), 1);
  QVERIFY(w.dialogs->errors.front().startsWith("No font table was found"));
}

QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
