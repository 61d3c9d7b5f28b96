// The keys of the Navigation menu in the main window wherever the focus is, and the canvas
// and the map taking the focus when clicked.

#include "core/Navigation.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/FormatPanel.h"
#include "ui/MainWindow.h"
#include "ui/OpenActions.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <vector>

using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// Test fixture that opens a 64 KiB image of zero bytes in a full main window, with fake dialogs
// and a temporary directory as the program's folder, then shows and activates the window so that
// keys reach it.
struct Window {
  // A page start in the middle of the image, where every step moves the page.
  static constexpr std::int32_t kStart = 0x1000;

  Window()
      : window({QString::fromStdString(dir.Path().string()),
                {},
                "5.3.3.225",
                std::make_shared<karvel::testing::FakeDialogs>()}) {
    const auto image = dir.WriteFile("blank.bin", std::vector<std::uint8_t>(0x10000, 0));
    // The load result is stored rather than checked here; each test asserts it first, before any
    // key or click.
    opened = window.Opener().LoadImage(QString::fromStdString(image.string()));
    window.show();
    window.activateWindow();
  }
  QWidget* Child(const char* name) const { return window.findChild<QWidget*>(name); }
  // Setting both fields puts every trial back on the same page and cell, so each key's effect is
  // measured alone and not on top of the previous key.
  void Reset() {
    window.Session().State().PageStart = kStart;
    window.Session().State().CurOffset = kStart;
  }
  std::int32_t PageStart() { return window.Session().State().PageStart; }

  // Declared before window because members are built in declaration order and the window's
  // initializer reads dir.Path().
  TempDir dir;
  MainWindow window;
  bool opened = false;
};

} // namespace

class NavigationKeysTest : public QObject {
  Q_OBJECT
private slots:
  void KeysStepWhereverTheFocusIs();
  void CanvasAndMapTakeTheFocus();
  void ArrowsMoveInTheMapExceptInTextFields();
};

// Tries each of the six Navigation keys with the focus in each listed widget: the page must move
// in every case except Home and End in text fields.
void NavigationKeysTest::KeysStepWhereverTheFocusIs() {
  Window w;
  QVERIFY(w.opened);
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  struct Place {
    const char* name;
    QWidget* widget;
    bool keepsHomeAndEnd; // a text field whose cursor Home and End move
  };
  const std::vector<Place> places{{"canvas", w.Child("glyphCanvas"), false},
                                  {"width spin box", w.window.Format().WidthSpin(), false},
                                  {"height spin box", w.window.Format().HeightSpin(), false},
                                  {"address field", w.Child("addressEdit"), true},
                                  {"block start field", w.Child("blockStartEdit"), true},
                                  {"block end field", w.Child("blockEndEdit"), true}};
  // These are the six shortcut keys of the Navigation menu: Insert and Delete, Home and End,
  // PageUp and PageDown.
  const Qt::Key keys[] = {Qt::Key_Insert, Qt::Key_Home, Qt::Key_PageUp,
                          Qt::Key_Delete, Qt::Key_End,  Qt::Key_PageDown};
  for (const Place& place : places) {
    QVERIFY2(place.widget != nullptr, place.name);
    for (const Qt::Key key : keys) {
      w.Reset();
      place.widget->setFocus();
      // Without this check, a widget that refused the focus would let the key go elsewhere and the
      // test could pass for the wrong widget.
      QCOMPARE(QApplication::focusWidget(), place.widget);
      QTest::keyClick(place.widget, key);
      const bool kept = place.keepsHomeAndEnd && (key == Qt::Key_Home || key == Qt::Key_End);
      // Comparing the two booleans demands both directions: in the address field Home must leave
      // PageStart at 0x1000, while in a spin box Home must change it.
      QVERIFY2((w.PageStart() == Window::kStart) == kept,
               qPrintable(QString("%1, key %2").arg(place.name).arg(QKeySequence(key).toString())));
    }
  }
}

void NavigationKeysTest::CanvasAndMapTakeTheFocus() {
  Window w;
  QVERIFY(w.opened);
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  for (const char* name : {"glyphCanvas", "mapImage"}) {
    // The focus is moved to a spin box first, so each click must actually take it away for the
    // comparison to pass.
    w.window.Format().HeightSpin()->setFocus();
    QWidget* clicked = w.Child(name);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(QApplication::focusWidget(), clicked);
  }
}

void NavigationKeysTest::ArrowsMoveInTheMapExceptInTextFields() {
  Window w;
  QVERIFY(w.opened);
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  const karvel::core::EditorState& state = w.window.Session().State();
  // One character record in bytes; the arrow steps below are counted in these records.
  const int record = state.CharSize();
  struct Place {
    const char* name;
    QWidget* widget;
    bool keepsArrows;
  };
  const std::vector<Place> places{{"canvas", w.Child("glyphCanvas"), false},
                                  {"map", w.Child("mapImage"), false},
                                  {"font table", w.Child("fontTable"), true},
                                  {"width spin box", w.window.Format().WidthSpin(), true},
                                  {"address field", w.Child("addressEdit"), true}};
  for (const Place& place : places) {
    QVERIFY2(place.widget != nullptr, place.name);
    w.Reset();
    place.widget->setFocus();
    // A single Down either moves the cursor by a record or, in the widgets that keep arrows,
    // leaves it at the start.
    QTest::keyClick(place.widget, Qt::Key_Down);
    QVERIFY2((state.CurOffset == Window::kStart) == place.keepsArrows, place.name);
  }

  // Down goes down the column, then on to the next; Up from the first cell ends the previous
  // page; Right from the last column starts the next page in the same row.
  QWidget* canvas = w.Child("glyphCanvas");
  canvas->setFocus();
  w.Reset();
  // Each Down adds one record; the checks show 8 cells per column, so nine steps reach column 1,
  // row 1 (9 = 1 × 8 + 1).
  for (int k = 0; k < 9; ++k) {
    QTest::keyClick(canvas, Qt::Key_Down);
  }
  QCOMPARE(state.CurOffset, Window::kStart + 9 * record);
  QCOMPARE(karvel::core::CurrentMapCell(state), (karvel::core::MapCell{1, 1}));
  w.Reset();
  QTest::keyClick(canvas, Qt::Key_Up);
  // The page moves back by 32 records, a whole page, and the cursor lands on the last of them,
  // cell {3, 7} in a grid of 4 columns by 8 rows.
  QCOMPARE(state.PageStart, Window::kStart - 32 * record);
  QCOMPARE(state.CurOffset, Window::kStart - record);
  QCOMPARE(karvel::core::CurrentMapCell(state), (karvel::core::MapCell{3, 7}));
  // From column 3, Right wraps into the next page at column 0 of the same row 7, giving offset
  // kStart + 7 records.
  QTest::keyClick(canvas, Qt::Key_Right);
  QCOMPARE(state.PageStart, Window::kStart);
  QCOMPARE(state.CurOffset, Window::kStart + 7 * record);
  QCOMPARE(karvel::core::CurrentMapCell(state), (karvel::core::MapCell{0, 7}));
}

QTEST_MAIN(NavigationKeysTest)
#include "NavigationKeysTest.moc"
