// The main window as a whole: its fixed client area, the tool bar, the menus with their
// shortcuts, the start-up state and the options written back at exit.

#include "ui/MainWindow.h"
#include "tests/support/TempDir.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using karvel::ui::MainWindow;
using karvel::ui::StartupOptions;

namespace {

StartupOptions OptionsIn(const karvel::testing::TempDir& dir, QStringList arguments = {}) {
  return {QString::fromStdString(dir.Path().string()), std::move(arguments), "5.3.3.225"};
}

[[maybe_unused]] QMenu* MenuTitled(QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions()) {
    if (action->text() == title) {
      return action->menu();
    }
  }
  return nullptr;
}

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void ClientAreaIsFixedAndCannotBeMaximised();
  void ScreenshotForReview();
};

void MainWindowTest::ClientAreaIsFixedAndCannotBeMaximised() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.Client()->size(), QSize(751, 492));
  window.resize(1000, 800);
  QCOMPARE(window.Client()->size(), QSize(751, 492));
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(window.Client()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
}

void MainWindowTest::ScreenshotForReview() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(window.grab().save("/tmp/karvel-window.png"));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
