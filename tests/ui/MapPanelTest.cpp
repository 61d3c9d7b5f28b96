// The map panel driven with the mouse: left clicks select a character, right clicks scroll,
// and the address label, highlight and code labels follow.

#include "ui/MapPanel.h"
#include "core/SessionReset.h"
#include "ui/CodesGroup.h"
#include "ui/EditorSession.h"
#include "ui/MapImage.h"
#include "views/MapDrawing.h"

#include <QTest>

using karvel::ui::CodesGroup;
using karvel::ui::EditorSession;
using karvel::ui::MapImage;
using karvel::ui::MapPanel;

namespace {

// A blank 2112-byte image of 8 x 12 characters (13 bytes each, 416 a page), no block.
void StartBlank(EditorSession& session) {
  // Replacing the image leaves the block to be set. BlockEnd 2111 marks the whole image, and
  // ShowCurrentChar draws the first page.
  auto& state = session.State();
  session.ReplaceImage(karvel::core::Image(2112));
  state.BlockStart = 0;
  state.BlockEnd = state.ImageSize - 1;
  session.ShowCurrentChar();
}

// Cells are 33 pixels wide and 34 high, and these offsets hit a cell's middle. Cell (2, 3) gives
// (82, 119).
QPoint CellCentre(int column, int row) {
  return {33 * column + 16, 34 * row + 17};
}

} // namespace

class MapPanelTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void LeftClickMakesTheCellCurrentAndMovesTheHighlight();
  void RightClickScrollsThePageToTheClickedCharacter();
  void RightClickOnTheLastPageThatWouldRunPastTheEndIsIgnored();
  void ClickBelowTheLastRowIsIgnored();
  void MapShowsThumbnailsInTheirShades();
  void MapClickShowsTheCodesOfTheSelectedSet();

private:
  // Created per test in init and freed in cleanup, so every test starts from a blank session.
  EditorSession* session_ = nullptr;
  QWidget* host_ = nullptr;
  MapPanel* panel_ = nullptr;
  CodesGroup* codes_ = nullptr;
};

void MapPanelTest::init() {
  session_ = new EditorSession;
  // The host parents both panels. Deleting it in cleanup deletes them as well.
  host_ = new QWidget;
  panel_ = new MapPanel(*session_, host_);
  codes_ = new CodesGroup(*session_, host_);
  // Placed below the map so the codes group does not cover the map area.
  codes_->move(0, 330);
  StartBlank(*session_);
}

void MapPanelTest::cleanup() {
  // The host, and with it the panels that refer to the session, goes first; the session is freed
  // after them.
  delete host_;
  delete session_;
}

void MapPanelTest::LeftClickMakesTheCellCurrentAndMovesTheHighlight() {
  MapImage& map = panel_->Map();
  // A page is 416 bytes, 0 to 0x19F (415).
  QCOMPARE(panel_->PageRangeText(), QString("00000000 ... 0000019F"));
  QCOMPARE(map.Picture().Pixel(0, 0), karvel::views::kMapHighlight);

  // The map fills each column top to bottom, eight characters a column. Cell (2, 3) is character 2
  // × 8 + 3 = 19, at offset 19 × 13 = 247.
  QTest::mouseClick(&map, Qt::LeftButton, {}, CellCentre(2, 3));
  const auto& state = session_->State();
  QCOMPARE(state.CurOffset, 19 * 13);
  QCOMPARE(state.PageStart, 0);
  QCOMPARE(panel_->PageRangeText(), QString("00000000 ... 0000019F"));
  // The red frame covers the grid lines around cell (2, 3); the old one is grey again.
  QCOMPARE(map.Picture().Pixel(66, 102), karvel::views::kMapHighlight);
  QCOMPARE(map.Picture().Pixel(99, 136), karvel::views::kMapHighlight);
  QCOMPARE(map.Picture().Pixel(0, 0), karvel::views::kMapGrid);
}

void MapPanelTest::RightClickScrollsThePageToTheClickedCharacter() {
  MapImage& map = panel_->Map();
  QTest::mouseClick(&map, Qt::RightButton, {}, CellCentre(1, 0));
  const auto& state = session_->State();
  // Cell (1, 0) is character 8. The page now begins there at 104 (0x68) and ends at 104 + 415 =
  // 519 (0x207).
  QCOMPARE(state.PageStart, 8 * 13);
  QCOMPARE(state.CurOffset, 8 * 13);
  QCOMPARE(panel_->PageRangeText(), QString("00000068 ... 00000207"));
  // The new current character is the page's first cell, so the frame is back at the top left.
  QCOMPARE(map.Picture().Pixel(0, 0), karvel::views::kMapHighlight);
}

void MapPanelTest::RightClickOnTheLastPageThatWouldRunPastTheEndIsIgnored() {
  auto& state = session_->State();
  // This page ends at 1696 + 415 = 2111, the last byte of the image.
  state.PageStart = state.CurOffset = 1696;
  session_->ShowCurrentChar();
  MapImage& map = panel_->Map();

  // Scrolling to character 31 would start the page at 2099, and the page would then run past the
  // end of the image.
  QTest::mouseClick(&map, Qt::RightButton, {}, CellCentre(3, 7));
  QCOMPARE(state.PageStart, 1696);
  QCOMPARE(state.CurOffset, 1696);
  QCOMPARE(map.Picture().Pixel(0, 0), karvel::views::kMapHighlight);

  QTest::mouseClick(&map, Qt::LeftButton, {}, CellCentre(3, 7));
  QCOMPARE(state.PageStart, 1696);
  // A left click on the same cell only selects it: 1696 + 31 × 13 = 2099.
  QCOMPARE(state.CurOffset, 1696 + 31 * 13);
  // The bottom-right corner of cell (3, 7) is at 33 × 4 = 132 and 34 × 8 = 272.
  QCOMPARE(map.Picture().Pixel(132, 272), karvel::views::kMapHighlight);
}

void MapPanelTest::ClickBelowTheLastRowIsIgnored() {
  // Both points lie just inside the far edges at y 272 and x 132. Neither click moves the current
  // character off 0.
  QTest::mouseClick(&panel_->Map(), Qt::LeftButton, {}, QPoint(10, 268));
  QTest::mouseClick(&panel_->Map(), Qt::LeftButton, {}, QPoint(130, 10));
  QCOMPARE(session_->State().CurOffset, 0);
}

void MapPanelTest::MapShowsThumbnailsInTheirShades() {
  auto& state = session_->State();
  session_->Apply("Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) {
    d.WriteByte(13, 0x80);
  });                    // width byte of character 1
  // Offsets 26 to 51 are exactly characters 2 and 3 at 13 bytes each.
  state.BlockStart = 26; // characters 2..3 in the block
  state.BlockEnd = 51;
  state.Options.Zoomx2 = false;
  session_->RedrawAll();
  host_->show();
  QVERIFY(QTest::qWaitForWindowExposed(host_));
  const QImage shown = panel_->Map().grab().toImage();
  // Alpha is masked off, so only the colour is compared.
  auto rgb = [&](int x, int y) { return shown.pixelColor(x, y).rgb() & 0xFFFFFF; };
  // Character 1 sits in column 0, row 1, whose cell starts at y 34.
  QCOMPARE(rgb(1, 35), QColor(0, 0, 0).rgb() & 0xFFFFFF);          // the set bit
  QCOMPARE(rgb(2, 35), QColor(0xD0, 0xD0, 0xE0).rgb() & 0xFFFFFF); // inside, outside the block
  // y 69 falls in row 2, character 2's cell, which lies in the block.
  QCOMPARE(rgb(2, 69), QColor(0xE0, 0xF0, 0xF0).rgb() & 0xFFFFFF); // inside the block
  QCOMPARE(rgb(40, 0), QColor(0x80, 0x80, 0x80).rgb() & 0xFFFFFF); // grid
}

void MapPanelTest::MapClickShowsTheCodesOfTheSelectedSet() {
  // One Cyrillic set whose glyphs start at 0, selected in the set table.
  session_->Analysis().Area.FontsFound = true;
  auto& tables = session_->Listing();
  tables.CharSetList.resize(2);
  tables.CharSetList[1].GlyphOffset = 0;
  tables.CharSetList[1].First = 0;
  tables.SetRow = 1;
  tables.SetFirstCode = 0x410;

  // Cell (0, 1) is character 1 of the selected set.
  QTest::mouseClick(&panel_->Map(), Qt::LeftButton, {}, CellCentre(0, 1));
  QCOMPARE(codes_->Position(), QString("1  (01)"));
  QCOMPARE(codes_->Lgp(), QString("9B 11"));
  // 0x410 + 1 = 0x411, shown as its two bytes.
  QCOMPARE(codes_->Unicode(), QString("04 11"));
}

QTEST_MAIN(MapPanelTest)
#include "MapPanelTest.moc"
