// The font table and the character-set table of the bottom row: their layout, the labels
// beside them, and what clicks, double clicks, keys, the right button and scrolling do.

#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/BottomRow.h"
#include "ui/CharSetTableView.h"
#include "ui/MainWindow.h"
#include "ui/OpenActions.h"
#include "ui/TableGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::FontImageBuilder;
using karvel::testing::FontSpec;
using karvel::testing::SetSpec;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using karvel::ui::TableGrid;

namespace {

// Each set covers codes 0x00..0x7F and starts 0x80 after the previous one: 0x0000, 0x0080, 0x0100
// and so on.
std::vector<SetSpec> FullSets(int count) {
  std::vector<SetSpec> sets;
  for (int i = 0; i < count; ++i) {
    sets.push_back({i * 0x80, 0x00, 0x7F, 1});
  }
  return sets;
}

// An identified 8 MiB image whose second font (the one shown first) has setsOfSecond sets;
// the third font has setsOfThird full sets, or one digits set when setsOfThird is 0.
std::vector<std::uint8_t> ImageWithSets(int setsOfSecond, int setsOfThird = 0) {
  // An 8 MiB (0x800000) image with text at fixed offsets. The font layout is built at 0x600000.
  FontImageBuilder builder(0x800000);
  builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
  const std::vector<SetSpec> third =
      setsOfThird > 0 ? FullSets(setsOfThird) : std::vector<SetSpec>{{0x0000, 0x30, 0x3A, 1}};
  // Three fonts in table order. The third one's first field, 8, is the char height the editor
  // takes when that font is chosen.
  const std::vector<FontSpec> fonts{
      {16, {{0x0000, 0x20, 0x7E, 2}}}, {12, FullSets(setsOfSecond)}, {8, third}};
  builder.Layout(0x600000, fonts);
  return builder.Raw().Data();
}

struct Window {
  explicit Window(const TempDir& dir)
      : dir_(dir),
        window(
            {QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", std::make_shared<FakeDialogs>()}) {
  }

  // Every call writes to the same "phone.bin", so opening again replaces the earlier image on disk
  // before it is loaded.
  void Open(int setsOfSecond, int setsOfThird = 0) {
    const auto path = dir_.WriteFile("phone.bin", ImageWithSets(setsOfSecond, setsOfThird));
    QVERIFY(window.Opener().LoadImage(QString::fromStdString(path.string())));
  }
  // Both lookups go by object name and give null if no such child exists.
  TableGrid* Grid(const char* name) const { return window.findChild<TableGrid*>(name); }
  QLabel* Label(const char* name) const { return window.findChild<QLabel*>(name); }
  karvel::core::EditorState& State() { return window.Session().State(); }
  const karvel::fonts::FontListing& Listing() { return window.Session().Listing(); }
  // Moves the editor away, so that a handler that runs shows by moving it back.
  void MoveAway() {
    State().PageStart = 0;
    window.Session().ShowCurrentChar();
  }

  // Only a reference is held, so the Window must not outlive the TempDir it was built from. Each
  // test declares the TempDir first.
  const TempDir& dir_;
  MainWindow window;
};

// Rows are counted from 1 here, as in the listing, but from 0 in the model. The point is the
// centre of the middle column's cell.
QPoint RowCentre(TableGrid* grid, int row) {
  return grid->visualRect(grid->model()->index(row - 1, 1)).center();
}

QStringList Headers(TableGrid* grid) {
  QStringList headers;
  for (int column = 0; column < grid->columnCount(); ++column) {
    headers << grid->horizontalHeaderItem(column)->text();
  }
  return headers;
}

} // namespace

class FontTablesTest : public QObject {
  Q_OBJECT
private slots:
  void BlankTablesHaveTheirColumnsAndPlaces();
  void KeysSelectOnlyWhenTheRowChanges();
  void DoubleClickOnAFontGoesToItsSet();
  void RightClickReportsTheRowWithoutSelecting();
  void RightClickBelowTheRowsReportsToo();
  void LongSetListReportsItsTopRow();
  void ShorterListAfterScrollingShowsTheTopRowInView();
};

void FontTablesTest::BlankTablesHaveTheirColumnsAndPlaces() {
  TempDir dir;
  Window w(dir);
  TableGrid* fontTable = w.Grid("fontTable");
  TableGrid* charSetTable = w.Grid("charSetTable");
  QWidget* client = w.window.Client();
  // Positions are relative to the window's client widget.
  QCOMPARE(fontTable->mapTo(client, QPoint(0, 0)), QPoint(142, 400));
  QCOMPARE(fontTable->size(), QSize(189, 89));
  QCOMPARE(charSetTable->mapTo(client, QPoint(0, 0)), QPoint(462, 400));
  QCOMPARE(charSetTable->size(), QSize(199, 89));

  QCOMPARE(Headers(fontTable), QStringList({" H.", " Font size/style", "T"}));
  QCOMPARE(Headers(charSetTable), QStringList({" W.", " Char. set", "base"}));
  QCOMPARE(fontTable->rowCount(), 15);
  QCOMPARE(charSetTable->rowCount(), 20);
  // For both tables: three column widths, rows and header 16 pixels high, and a blank table shows
  // " " in its cells and selects whole rows.
  for (const auto& [grid, widths] :
       {std::pair{fontTable, std::array{26, 122, 18}}, {charSetTable, std::array{26, 120, 30}}}) {
    for (int column = 0; column < 3; ++column) {
      QCOMPARE(grid->columnWidth(column), widths[static_cast<std::size_t>(column)]);
    }
    QCOMPARE(grid->rowHeight(0), 16);
    QCOMPARE(grid->horizontalHeader()->height(), 16);
    QCOMPARE(grid->item(0, 1)->text(), QString(" "));
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
  }
}

void FontTablesTest::KeysSelectOnlyWhenTheRowChanges() {
  TempDir dir;
  Window w(dir);
  w.Open(4);
  TableGrid* charSetTable = w.Grid("charSetTable");
  QTest::mouseClick(charSetTable->viewport(), Qt::LeftButton, {}, RowCentre(charSetTable, 1));
  QCOMPARE(w.Listing().SetRow, 1);

  // Up on the first row leaves the selection where it is: nothing runs.
  w.MoveAway();
  // The current row does not change, so no handler runs. The page stays at 0, where MoveAway left
  // it.
  QTest::keyClick(charSetTable, Qt::Key_Up);
  QCOMPARE(w.State().PageStart, 0);

  QTest::keyClick(charSetTable, Qt::Key_Down);
  QCOMPARE(w.Listing().SetRow, 2);
  // CharSetList is indexed by the 1-based set row, so row 2 reads [2]. The table's own currentRow
  // is 0-based and says 1.
  QCOMPARE(w.State().PageStart, static_cast<std::int32_t>(w.Listing().CharSetList[2].GlyphOffset));
  QCOMPARE(charSetTable->currentRow(), 1);
}

void FontTablesTest::DoubleClickOnAFontGoesToItsSet() {
  TempDir dir;
  Window w(dir);
  w.Open(4);
  w.MoveAway();
  TableGrid* fontTable = w.Grid("fontTable");
  // Row 3 is the third font, which has a single digits set when setsOfThird is 0. The set table
  // shrinks to that one row and the page moves to the set's glyphs.
  QTest::mouseDClick(fontTable->viewport(), Qt::LeftButton, {}, RowCentre(fontTable, 3));
  QCOMPARE(w.Listing().FontRow, 3);
  QCOMPARE(w.Grid("charSetTable")->rowCount(), 1);
  QCOMPARE(w.Grid("charSetTable")->item(0, 0)->text(), QString("08"));
  QCOMPARE(w.State().PageStart, static_cast<std::int32_t>(w.Listing().CharSetList[1].GlyphOffset));
  QCOMPARE(int{w.State().CharHeight}, 8);
}

void FontTablesTest::RightClickReportsTheRowWithoutSelecting() {
  TempDir dir;
  Window w(dir);
  w.Open(4);
  TableGrid* charSetTable = w.Grid("charSetTable");
  QTest::mouseClick(charSetTable->viewport(), Qt::LeftButton, {}, RowCentre(charSetTable, 1));
  auto* bottom = w.window.findChild<karvel::ui::BottomRow*>();
  QSignalSpy rightClicks(bottom->SetView(), &karvel::ui::CharSetTableView::setRightClicked);
  // The right press reports row 3 through the signal but moves neither the listing's set row nor
  // the table's current row.
  QTest::mouseClick(charSetTable->viewport(), Qt::RightButton, {}, RowCentre(charSetTable, 3));
  QCOMPARE(rightClicks.size(), 1);
  QCOMPARE(rightClicks[0][0].toInt(), 3);
  QCOMPARE(w.Listing().SetRow, 1);
  QCOMPARE(charSetTable->currentRow(), 0);
}

// With a short list most of the table is empty; a right press there counts as well.
void FontTablesTest::RightClickBelowTheRowsReportsToo() {
  TempDir dir;
  Window w(dir);
  w.Open(2);
  TableGrid* charSetTable = w.Grid("charSetTable");
  auto* bottom = w.window.findChild<karvel::ui::BottomRow*>();
  QSignalSpy rightClicks(bottom->SetView(), &karvel::ui::CharSetTableView::setRightClicked);
  // The point lies 4 pixels above the viewport's bottom, below the two data rows. DataRowAt gives
  // 0 there, meaning no row, yet the press still emits once and the set row stays at 1.
  const QPoint below(20, charSetTable->viewport()->height() - 4);
  QCOMPARE(charSetTable->DataRowAt(below), 0);
  QTest::mouseClick(charSetTable->viewport(), Qt::RightButton, {}, below);
  QCOMPARE(rightClicks.size(), 1);
  QCOMPARE(w.Listing().SetRow, 1);
}

void FontTablesTest::LongSetListReportsItsTopRow() {
  TempDir dir;
  Window w(dir);
  w.Open(25);
  TableGrid* charSetTable = w.Grid("charSetTable");
  QCOMPARE(charSetTable->rowCount(), 25);
  QCOMPARE(w.Label("setCountLabel")->text(), QString("25  char. sets"));

  // Going to 0 first makes the move to 2 a real change. The scroll bar only reports a value that
  // differs, so without it a bar already at 2 would update no label.
  charSetTable->verticalScrollBar()->setValue(0);
  charSetTable->verticalScrollBar()->setValue(2);
  // Scroll value 2 puts row 3 on top. The label marks it with ">" and its tooltip gives the row.
  QCOMPARE(w.Label("setTopLabel")->text(), QString(">"));
  QCOMPARE(w.Label("setTopLabel")->toolTip(), QString("3 row"));
  // A redraw keeps the list where the user scrolled it.
  w.window.Session().RedrawAll();
  QCOMPARE(charSetTable->verticalScrollBar()->value(), 2);

  // Loading an image with 22 sets refills the table. The count label follows the new list, and the
  // top label goes back to three blanks.
  w.Open(22);
  QCOMPARE(w.Label("setTopLabel")->text(), QString("   "));
  QCOMPARE(w.Label("setCountLabel")->text(), QString("22  char. sets"));
}

// A long list scrolled to its end, then another font with a shorter list: the labels give the
// top row the view shows now, not the row the old list had at its top.
void FontTablesTest::ShorterListAfterScrollingShowsTheTopRowInView() {
  TempDir dir;
  Window w(dir);
  w.Open(40, 26);
  TableGrid* charSetTable = w.Grid("charSetTable");
  QCOMPARE(charSetTable->rowCount(), 40);
  charSetTable->verticalScrollBar()->setValue(charSetTable->verticalScrollBar()->maximum());
  // The listing's top row is the scroll value plus one.
  QCOMPARE(w.Listing().SetTop.Row, charSetTable->verticalScrollBar()->value() + 1);

  TableGrid* fontTable = w.Grid("fontTable");
  // The third font has 26 sets. The shorter list can leave the scroll bar at a smaller maximum, so
  // the top row is read back from the bar, not kept from the 40-row list.
  QTest::mouseClick(fontTable->viewport(), Qt::LeftButton, {}, RowCentre(fontTable, 3));
  QCOMPARE(charSetTable->rowCount(), 26);
  const int top = charSetTable->verticalScrollBar()->value() + 1;
  QCOMPARE(w.Listing().SetTop.Row, top);
  // The label right-aligns the row in three characters, so a top row of 7 shows "  7".
  QCOMPARE(w.Label("setTopLabel")->text(), QString("%1").arg(top, 3));
  QCOMPARE(w.Label("setTopLabel")->toolTip(), QString("%1 row").arg(top));
}

QTEST_MAIN(FontTablesTest)
#include "FontTablesTest.moc"
