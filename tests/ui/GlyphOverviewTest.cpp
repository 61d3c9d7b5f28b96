// The glyph overview beside the main window: a click goes to the glyph, the glyph being
// edited is marked and followed, changed glyphs are marked and reverted as one step, the
// selection, the find field, the arrow keys, and Navigation > Go to Character.

#include "core/Color.h"
#include "core/Navigation.h"
#include "core/TransformOp.h"
#include "files/Edits.h"
#include "tests/ui/OpenedPairWindow.h"
#include "ui/GlyphOverviewGrid.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/NavigationActions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using karvel::ui::GlyphOverviewGrid;
using karvel::ui::GlyphOverviewWindow;
namespace views = karvel::views;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The opened pair image with the overview open.
struct Window : karvel::testing::OpenedPairWindow {
  // The overview is waited for until it is exposed so that clicks and painting reach a mapped
  // window.
  Window() {
    window.Actions().GlyphOverview->trigger();
    overview = window.findChild<GlyphOverviewWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(overview));
  }
  GlyphOverviewGrid& Grid() { return overview->Grid(); }
  // A code without a cell maps to -1, so comparing against it fails the test instead of throwing
  // on an empty optional.
  int CellOf(std::int32_t code) { return Grid().Layout().CellOfCode(code).value_or(-1); }
  // The byte offset of the code's glyph record in the opened image, which CurOffset must equal
  // after navigating to it.
  std::int64_t OffsetOf(std::int32_t code) { return image.GlyphOffset(1, code); }
  void Click(int cell, Qt::KeyboardModifiers modifiers = {}) {
    // Clicks the centre of the cell's rectangle on the grid's viewport, where the grid takes its
    // mouse input.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, Grid().CellRect(cell).center());
  }
  // The overview's picture of the cell's corner, after the repaint it asked for.
  karvel::core::Color CornerPixel(int cell, int dx, int dy) {
    // Repainting at once makes Screen hold the latest marks; dx and dy are offsets from the cell's
    // top-left corner.
    Grid().viewport()->repaint();
    const QRect box = Grid().CellRect(cell);
    return Grid().Screen().Pixel(box.left() + dx, box.top() + dy);
  }
  std::int64_t CurOffset() { return window.Session().State().CurOffset; }

  GlyphOverviewWindow* overview = nullptr;
};

} // namespace

class GlyphOverviewTest : public QObject {
  Q_OBJECT
private slots:
  void ClickGoesAndTheCurrentGlyphIsMarkedAndFollowed();
  void ChangedGlyphIsMarkedAndRevertedAsOneStep();
  void SelectionByClickShiftCtrlAndAll();
  void FindSelectsAndGoesAcrossSets();
  void EverySetOfTheFontUnderHeadings();
  void GoToCharacterTakesTheEditorThere();
  void ContextMenuTransformsTheSelectedGlyphsAsOneStep();
};

void GlyphOverviewTest::ClickGoesAndTheCurrentGlyphIsMarkedAndFollowed() {
  Window w;
  QVERIFY(w.overview != nullptr);
  QVERIFY(w.overview->isVisible());
  QCOMPARE(w.overview->windowTitle(), QString("Glyph Overview"));
  // The opened set fills 64 cells.
  QCOMPARE(w.Grid().Layout().CellCount(), 64);
  QCOMPARE(w.Grid().Marks().Current, w.CellOf(0x410));

  const int zhe = w.CellOf(0x416);
  w.Click(zhe);
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x416));
  const auto& state = w.window.Session().State();
  // The current glyph's index on the page: the distance from the page start divided by the size of
  // one glyph record.
  const int onPage = (state.CurOffset - state.PageStart) / state.CharSize();
  const karvel::core::MapCell framed = karvel::core::CurrentMapCell(state);
  // The map counts down each column first with 8 rows per column, so index 11, for example, is
  // column 1, row 3.
  QCOMPARE(framed.Column * 8 + framed.Row, onPage);
  QCOMPARE(w.Grid().Marks().Current, zhe);
  QCOMPARE(w.CornerPixel(zhe, 0, 0), views::kOverviewCurrent);
  QCOMPARE(w.CornerPixel(w.CellOf(0x410), 0, 0), views::kOverviewBackground);

  // The editor moves in the map (as its arrow keys move it); the mark follows.
  karvel::ui::NavigationActions::Move(w.window.Session(), karvel::core::MapMove::Down);
  // Down in the map moves to the next record, here from 0x416 to 0x417.
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x417));
  QCOMPARE(w.Grid().Marks().Current, w.CellOf(0x417));

  // The overview's own arrow keys move its selection and the editor with it.
  w.overview->activateWindow();
  // The overview must be the active window so the arrow keys below go to its grid.
  QVERIFY(QTest::qWaitForWindowActive(w.overview));
  QTest::keyClick(w.Grid().viewport(), Qt::Key_Right);
  QCOMPARE(w.Grid().Selection().Cells(), std::vector<int>{w.CellOf(0x418)});
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x418));
  QTest::keyClick(w.Grid().viewport(), Qt::Key_Down);
  // The expected cell comes from the layout's own neighbour rule; the inequality proves Down
  // actually moved.
  const int below = w.Grid().Layout().Neighbour(w.CellOf(0x418), views::OverviewMove::Down);
  QVERIFY(below != w.CellOf(0x418));
  QCOMPARE(w.Grid().Selection().Cells(), std::vector<int>{below});
  QCOMPARE(w.CurOffset(), w.Grid().Layout().Glyph(below).Offset);
}

void GlyphOverviewTest::ChangedGlyphIsMarkedAndRevertedAsOneStep() {
  Window w;
  auto& session = w.window.Session();
  const int current = w.CellOf(0x410);
  // Before any edit no cell is marked as changed and Revert is disabled.
  QCOMPARE(w.Grid().Marks().Changed, std::vector<bool>(64, false));
  auto* revert = w.overview->findChild<QPushButton*>("revertButton");
  QVERIFY(!revert->isEnabled());

  const Bytes before(session.Image().Bytes().begin(), session.Image().Bytes().end());
  const karvel::core::CharMatrix glyph = session.State().WorkingGlyph;
  // With AutoWrite on, ClearEdit writes the cleared working glyph into the image at once, which
  // makes the current glyph differ from the opened one.
  session.State().Options.AutoWrite = true;
  session.Apply(karvel::files::ClearEdit());
  std::vector<bool> expected(64, false);
  expected[static_cast<std::size_t>(current)] = true;
  QCOMPARE(w.Grid().Marks().Changed, expected);
  // A pixel inside the cell shows the changed colour while the next cell stays plain.
  QCOMPARE(w.CornerPixel(current, 3, 2), views::kOverviewChanged);
  QCOMPARE(w.CornerPixel(current + 1, 3, 2), views::kOverviewBackground);

  // Revert is enabled once the changed glyph is selected.
  w.Click(current);
  QVERIFY(revert->isEnabled());
  revert->click();
  QCOMPARE(session.Document().UndoLabel(), std::string("Revert to Opened"));
  // Two steps: the clear and the revert, each one undoable step.
  QCOMPARE(session.Document().StepCount(), std::size_t{2});
  QVERIFY(std::equal(before.begin(), before.end(), session.Image().Bytes().begin()));
  QCOMPARE(w.Grid().Marks().Changed, std::vector<bool>(64, false));
  QVERIFY(!revert->isEnabled());
  // The canvas shows the glyph (16 x 12) as it is again.
  for (int c = 0; c < 16; ++c) {
    for (int r = 0; r <= 12; ++r) {
      QCOMPARE(session.State().WorkingGlyph[c][r], glyph[c][r]);
    }
  }

  // Undo takes back only the revert, so the changed mark returns.
  session.Undo();
  QCOMPARE(w.Grid().Marks().Changed, expected);
}

void GlyphOverviewTest::SelectionByClickShiftCtrlAndAll() {
  Window w;
  const int first = w.CellOf(0x412);
  w.Click(first);
  // Shift extends from the plain click's cell to the clicked one, giving four cells in a row.
  w.Click(first + 3, Qt::ShiftModifier);
  QCOMPARE(w.Grid().Selection().Cells(), (std::vector<int>{first, first + 1, first + 2, first + 3}));
  // Control toggles one cell: first + 1 is removed, first + 10 is added, and the list stays in
  // cell order.
  w.Click(first + 1, Qt::ControlModifier);
  w.Click(first + 10, Qt::ControlModifier);
  QCOMPARE(w.Grid().Selection().Cells(), (std::vector<int>{first, first + 2, first + 3, first + 10}));
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x412)); // only a plain click goes
  QCOMPARE(w.CornerPixel(first + 2, 4, 4), views::kOverviewSelected);
  // Ctrl+A selects all 64 cells of the shown set.
  QTest::keyClick(w.Grid().viewport(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(w.Grid().Selection().Cells().size(), std::size_t{64});
  const auto picks = w.overview->SelectedGlyphs();
  QCOMPARE(picks.size(), std::size_t{64});
  QCOMPARE(picks[6].Code, 0x416);
  QCOMPARE(picks[6].FontRow, 1);
  QCOMPARE(picks[6].SetRow, 2);
  QCOMPARE(picks[6].Offset, w.OffsetOf(0x416));
}

void GlyphOverviewTest::FindSelectsAndGoesAcrossSets() {
  Window w;
  auto* field = w.overview->findChild<QLineEdit*>("findEdit");
  field->setText(QString::fromUtf8("\xD0\x96"));
  // Return in the find field runs the search for the typed character.
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x416));
  QCOMPARE(w.Grid().Selection().Cells(), std::vector<int>{w.CellOf(0x416)});

  // Another set of the font: the editor goes there and the overview shows that set.
  QVERIFY(w.overview->Find("U+0041"));
  QCOMPARE(w.Grid().Layout().CellCount(), 95);
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x41));
  QCOMPARE(w.Grid().Selection().Cells(), std::vector<int>{w.CellOf(0x41)});
  QCOMPARE(w.Grid().Marks().Current, w.CellOf(0x41));
  QVERIFY(w.overview->FindMessage().isEmpty());

  // Failed searches below must leave the editor where it is, and each one sets its own message.
  const std::int64_t at = w.CurOffset();
  QVERIFY(!w.overview->Find("4E00"));
  QCOMPARE(w.overview->FindMessage(), QString("The font has no glyph for U+4E00."));
  QVERIFY(!w.overview->Find("xyz"));
  QCOMPARE(w.overview->FindMessage(), QString("Type a character, U+0416 or 0416."));
  QCOMPARE(w.CurOffset(), at);
}

void GlyphOverviewTest::EverySetOfTheFontUnderHeadings() {
  Window w;
  w.overview->findChild<QCheckBox*>("allSetsCheck")->setChecked(true);
  const views::OverviewLayout& layout = w.Grid().Layout();
  // With every set shown, the layout has one heading section per set and the cells of both sets,
  // 95 + 64.
  QCOMPARE(layout.SectionCount(), 2);
  QCOMPARE(layout.CellCount(), 95 + 64);
  QVERIFY(QString::fromStdString(layout.Section(1).Heading).endsWith("(0400)"));
  QCOMPARE(w.Grid().Marks().Current, w.CellOf(0x410));
  // A click in another set goes there; the overview keeps every set.
  w.Click(w.CellOf(0x42));
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x42));
  QCOMPARE(w.window.Session().Listing().SetRow, 1);
  QCOMPARE(w.Grid().Layout().CellCount(), 95 + 64);
}

void GlyphOverviewTest::GoToCharacterTakesTheEditorThere() {
  Window w;
  w.window.Actions().GoToCharacter->trigger();
  auto* dialog = w.window.findChild<karvel::ui::GoToCharacterDialog*>();
  QVERIFY(dialog != nullptr);
  QVERIFY(dialog->isVisible());
  dialog->Field().setText("4E00");
  dialog->Go();
  // A code the font lacks keeps the dialog open with its problem text; only a found code closes it
  // and moves the editor.
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->Problem(), QString("The font has no glyph for U+4E00."));
  dialog->Field().setText("U+0041");
  dialog->Go();
  QVERIFY(!dialog->isVisible());
  QCOMPARE(w.CurOffset(), w.OffsetOf(0x41));
  QCOMPARE(w.window.Session().Listing().SetRow, 1);
  QCOMPARE(w.window.Actions().GoToCharacter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  QCOMPARE(w.window.Actions().GlyphOverview->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
}

// The last test is declared in the class, so defining it after QTEST_MAIN and the moc include
// still builds and runs it.
QTEST_MAIN(GlyphOverviewTest)
#include "GlyphOverviewTest.moc"

void GlyphOverviewTest::ContextMenuTransformsTheSelectedGlyphsAsOneStep() {
  Window w;
  auto& session = w.window.Session();
  const Bytes before(session.Image().Bytes().begin(), session.Image().Bytes().end());
  // A selection across both sets of the font is still one step.
  w.overview->findChild<QCheckBox*>("allSetsCheck")->setChecked(true);
  const int first = w.CellOf(0x412);
  w.Click(first);
  w.Click(first + 1, Qt::ShiftModifier);
  // The selection now holds 0x412, 0x413 and 0x42, spread over both sets.
  w.Click(w.CellOf(0x42), Qt::ControlModifier);
  bool triggered = false;
  // The zero timer fires at the next pass of an event loop; it can only find the menu if the popup
  // runs its own loop before the emit returns, and if no menu is found triggered stays false and
  // the check below fails.
  QTimer::singleShot(0, [&triggered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    if (auto* invert = menu->findChild<QAction*>("transform-invert")) {
      invert->trigger();
      triggered = true;
    }
    menu->close();
  });
  // The signal is emitted directly with the first cell's centre in global coordinates, as a right
  // click there would give.
  emit w.Grid().contextMenuAt(w.Grid().viewport()->mapToGlobal(w.Grid().CellRect(first).center()));
  QVERIFY(triggered);
  QCOMPARE(session.Document().UndoLabel(), karvel::core::TransformLabel(karvel::core::TransformKind::Invert));
  // Exactly the three selected records changed.
  const Bytes after(session.Image().Bytes().begin(), session.Image().Bytes().end());
  // The neighbours of the selected glyphs are checked too, so a change outside the selection would
  // also fail; each record is compared over its first 25 bytes.
  for (const std::int32_t code : {0x41, 0x42, 0x43, 0x411, 0x412, 0x413, 0x414}) {
    const auto offset = static_cast<std::size_t>(w.OffsetOf(code));
    const bool changed =
        !std::equal(before.begin() + offset, before.begin() + offset + 25, after.begin() + offset);
    QCOMPARE(changed, code == 0x42 || code == 0x412 || code == 0x413);
  }
  // A single Undo restores all three glyphs, showing the transform was one step.
  session.Undo();
  QVERIFY(std::equal(before.begin(), before.end(), session.Image().Bytes().begin()));
}
