// Undo and Redo keys reach the image's history from every window beside the main window and
// from any widget in it; a text field keeps them only while it has typing of its own to undo
// or redo.

#include "files/Edits.h"
#include "tests/ui/OpenedPairWindow.h"
#include "ui/GlyphOverviewGrid.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/HistoryWindow.h"
#include "ui/MainWindowActions.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;
using karvel::ui::MainWindowActions;

// The opened pair image with the current glyph cleared and written: one step to undo.
struct Window : karvel::testing::OpenedPairWindow {
  Window() {
    window.Session().State().Options.AutoWrite = true;
    window.Session().Apply(karvel::files::ClearEdit());
    cleared = Image();
  }
  Bytes Image() {
    const auto bytes = window.Session().Image().Bytes();
    return {bytes.begin(), bytes.end()};
  }
  // The widget's window made the active one and the widget given the focus.
  static bool Focus(QWidget* widget) {
    if (widget == nullptr) {
      return false;
    }
    widget->window()->activateWindow();
    widget->setFocus();
    return QTest::qWaitForWindowActive(widget->window());
  }

  Bytes cleared;
};

// A window of the program, opened from the main window, and the widget in it that the keys go to.
struct Place {
  const char* name;
  std::function<QWidget*(Window&)> open;
};

karvel::ui::GlyphOverviewWindow* Overview(Window& w) {
  w.window.Actions().GlyphOverview->trigger();
  return w.window.findChild<karvel::ui::GlyphOverviewWindow*>();
}

const std::vector<Place>& Places() {
  static const std::vector<Place> places{
      {"Glyph Overview grid", [](Window& w) -> QWidget* { return &Overview(w)->Grid(); }},
      {"Glyph Overview find field",
       [](Window& w) -> QWidget* { return Overview(w)->findChild<QLineEdit*>("findEdit"); }},
      {"Go to Character field",
       [](Window& w) -> QWidget* {
         w.window.Actions().GoToCharacter->trigger();
         return &w.window.findChild<karvel::ui::GoToCharacterDialog*>()->Field();
       }},
      {"Text Preview text",
       [](Window& w) -> QWidget* {
         w.window.Actions().TextPreview->trigger();
         return w.window.findChild<QPlainTextEdit*>("previewTextEdit");
       }},
      {"compare window list",
       [](Window& w) -> QWidget* {
         w.window.Actions().CompareImage->trigger(); // the file dialog is cancelled
         return w.window.findChild<QTableWidget*>("compareList");
       }},
      {"History text",
       [](Window& w) -> QWidget* {
         w.dir.WriteFile("history_eng.txt", std::string("1.0 first\n"));
         w.window.Actions().History->trigger();
         return w.window.History().Text();
       }},
  };
  return places;
}

} // namespace

class HistoryKeysTest : public QObject {
  Q_OBJECT
private slots:
  void UndoAndRedoReachTheImageFromEveryWindow_data();
  void UndoAndRedoReachTheImageFromEveryWindow();
  void AFieldKeepsTheKeysWhileItHasTypingToUndo_data();
  void AFieldKeepsTheKeysWhileItHasTypingToUndo();
};

void HistoryKeysTest::UndoAndRedoReachTheImageFromEveryWindow_data() {
  QTest::addColumn<int>("place");
  for (std::size_t i = 0; i < Places().size(); ++i) {
    QTest::newRow(Places()[i].name) << static_cast<int>(i);
  }
}

void HistoryKeysTest::UndoAndRedoReachTheImageFromEveryWindow() {
  QFETCH(int, place);
  Window w;
  QWidget* widget = Places()[static_cast<std::size_t>(place)].open(w);
  QVERIFY(Window::Focus(widget));
  QVERIFY(widget->window() != &w.window);
  QVERIFY(w.cleared != w.image.Bytes());

  QTest::keySequence(widget, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(w.Image(), w.image.Bytes());
  QTest::keySequence(widget, QKeySequence(Qt::CTRL | Qt::Key_Y));
  QCOMPARE(w.Image(), w.cleared);
  QTest::keySequence(widget, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(w.Image(), w.image.Bytes());
  // The main window's other Redo key.
  QTest::keySequence(widget, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  QCOMPARE(w.Image(), w.cleared);
}

void HistoryKeysTest::AFieldKeepsTheKeysWhileItHasTypingToUndo_data() {
  QTest::addColumn<int>("place");
  for (const int i : {1, 2, 3}) {
    QTest::newRow(Places()[static_cast<std::size_t>(i)].name) << i;
  }
}

void HistoryKeysTest::AFieldKeepsTheKeysWhileItHasTypingToUndo() {
  QFETCH(int, place);
  Window w;
  QWidget* field = Places()[static_cast<std::size_t>(place)].open(w);
  QVERIFY(Window::Focus(field));
  const auto text = [field] {
    const auto* line = qobject_cast<QLineEdit*>(field);
    return line != nullptr ? line->text() : qobject_cast<QPlainTextEdit*>(field)->toPlainText();
  };
  // The field's own Redo key: the desktop's first.
  const QKeySequence fieldRedo = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
  QTest::keyClicks(field, "Zh");

  QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QVERIFY(text() != "Zh");
  QCOMPARE(w.Image(), w.cleared);
  for (int typing = 0; typing < 2 && !text().isEmpty(); ++typing) {
    QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_Z));
  }
  QCOMPARE(w.Image(), w.cleared);
  // Nothing of the field's own is left to undo: the image's step is undone.
  QCOMPARE(text(), QString());
  QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(w.Image(), w.image.Bytes());

  for (int typing = 0; typing < 2 && text() != "Zh"; ++typing) {
    QTest::keySequence(field, fieldRedo);
    QCOMPARE(w.Image(), w.image.Bytes());
  }
  QCOMPARE(text(), QString("Zh"));
  QTest::keySequence(field, fieldRedo);
  QCOMPARE(w.Image(), w.cleared);
}

QTEST_MAIN(HistoryKeysTest)
#include "HistoryKeysTest.moc"
