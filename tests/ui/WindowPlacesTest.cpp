// Where the windows open, on a screen of 1280 x 800: every window of the program lies wholly
// on the main window's screen, and each comes back where it was left, in the next run too
// (krv.ini's [Windows], beside the other options, which stay as they were).

#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/OffscreenScreen.h"
#include "ui/FontCompareWindow.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/HistoryWindow.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/TextPreviewWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

struct Window {
  // The temp folder is the program folder, so krv.ini there gives the remembered places and
  // receives the new ones.
  explicit Window(const TempDir& dir)
      : window(
            {QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", std::make_shared<FakeDialogs>()}) {
  }
  void Show() {
    window.show();
    // Positions are read only after the window is exposed, once the platform has placed it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  // Triggers the action and returns the first child window of type W, or null; the exposure wait's
  // result goes unchecked here, since the callers check visibility and geometry.
  template <typename W> W* Open(QAction* action) {
    action->trigger();
    auto* opened = window.findChild<W*>();
    if (opened != nullptr) {
      static_cast<void>(QTest::qWaitForWindowExposed(opened));
    }
    return opened;
  }
  karvel::ui::GlyphOverviewWindow* Overview() {
    return Open<karvel::ui::GlyphOverviewWindow>(window.Actions().GlyphOverview);
  }
  karvel::ui::TextPreviewWindow* Preview() {
    return Open<karvel::ui::TextPreviewWindow>(window.Actions().TextPreview);
  }

  MainWindow window;
};

QRect ScreenArea() {
  // Usable area of the primary screen, asserted to be the whole 1280 x 800 in the first test.
  return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Slurp(const std::filesystem::path& path) {
  // Read in binary, so the CRLF line ends the checks look for stay as written.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

} // namespace

class WindowPlacesTest : public QObject {
  Q_OBJECT
private slots:
  void EveryWindowOpensWhollyOnTheScreen();
  void PlacesComeBackInTheNextRun();
  void RememberedPlacesOffTheScreenAreBroughtOnIt();
};

void WindowPlacesTest::EveryWindowOpensWhollyOnTheScreen() {
  QCOMPARE(ScreenArea(), QRect(0, 0, 1280, 800));
  TempDir dir;
  dir.WriteFile("history_eng.txt", std::string("1.0 first\n"));
  Window w(dir);
  w.Show();
  // Far to the right: the overview, which opens to the right of it, would be cut.
  w.window.move(480, 100);
  // Moves are applied asynchronously, so QTRY waits for them.
  QTRY_COMPARE(w.window.pos(), QPoint(480, 100));

  auto* overview = w.Overview();
  QVERIFY(overview != nullptr);
  QVERIFY2(ScreenArea().contains(overview->frameGeometry()), "Glyph Overview");
  auto* revert = overview->findChild<QPushButton*>("revertButton");
  // The revert button too must lie on screen, not only the frame.
  QVERIFY(ScreenArea().contains(QRect(revert->mapToGlobal(QPoint(0, 0)), revert->size())));

  // The other windows, each opened from its action while the overview is open.
  const std::vector<std::pair<const char*, std::function<QWidget*()>>> others{
      {"Text Preview", [&] { return static_cast<QWidget*>(w.Preview()); }},
      {"Go to Character",
       [&] {
         return static_cast<QWidget*>(
             w.Open<karvel::ui::GoToCharacterDialog>(w.window.Actions().GoToCharacter));
       }},
      {"compare window",
       [&] {
         return static_cast<QWidget*>(w.Open<karvel::ui::FontCompareWindow>(w.window.Actions().CompareImage));
       }},
      {"History",
       [&] { return static_cast<QWidget*>(w.Open<karvel::ui::HistoryWindow>(w.window.Actions().History)); }},
  };
  for (const auto& [name, open] : others) {
    QWidget* opened = open();
    QVERIFY2(opened != nullptr && opened->isVisible(), name);
    QVERIFY2(ScreenArea().contains(opened->frameGeometry()), name);
  }
}

void WindowPlacesTest::PlacesComeBackInTheNextRun() {
  TempDir dir;
  const auto ini = dir.WriteFile("krv.ini", std::string("[Options]\r\nAutoWrite=1\r\nLanguage=eng\r\n"));
  {
    Window w(dir);
    w.Show();
    w.window.move(40, 30);
    auto* overview = w.Overview();
    // Position and size of the overview, which must come back exactly in the next run.
    overview->move(600, 200);
    overview->resize(500, 350);
    // Closed before the end of the run: kept as it was when it closed.
    auto* preview = w.Preview();
    preview->move(100, 420);
    QTRY_COMPARE(preview->pos(), QPoint(100, 420));
    preview->close();
    QTRY_COMPARE(overview->pos(), QPoint(600, 200));
    QVERIFY(w.window.close());
  }
  // After the main window closes, krv.ini holds the old options first and a [Windows] section with
  // x, y, width and height for each window.
  const std::string text = Slurp(ini);
  QVERIFY2(text.starts_with("[Options]\r\nAutoWrite=1\r\nLanguage=eng\r\n"), text.c_str());
  QVERIFY2(text.find("\r\n[Windows]\r\n") != std::string::npos, text.c_str());
  QVERIFY2(text.find("\r\nGlyphOverview=600,200,500,350\r\n") != std::string::npos, text.c_str());
  QVERIFY2(text.find("\r\nTextPreview=100,420,") != std::string::npos, text.c_str());
  QVERIFY2(text.find("\r\nMain=40,30,") != std::string::npos, text.c_str());

  // A second window on the same folder reads the places back.
  Window next(dir);
  next.Show();
  QCOMPARE(next.window.pos(), QPoint(40, 30));
  auto* overview = next.Overview();
  QCOMPARE(overview->pos(), QPoint(600, 200));
  QCOMPARE(overview->size(), QSize(500, 350));
  QCOMPARE(next.Preview()->pos(), QPoint(100, 420));
}

void WindowPlacesTest::RememberedPlacesOffTheScreenAreBroughtOnIt() {
  TempDir dir;
  // Places from a larger desktop: past the edges, and a window larger than this screen.
  dir.WriteFile("krv.ini", std::string("[Windows]\r\nMain=3000,-50,751,492\r\n"
                                       "GlyphOverview=1500,900,600,400\r\n"
                                       "TextPreview=-200,100,2000,1200\r\n"));
  Window w(dir);
  w.Show();
  // Main, remembered past the right edge, is moved wholly onto the screen.
  QVERIFY(ScreenArea().contains(w.window.frameGeometry()));
  auto* overview = w.Overview();
  QVERIFY(ScreenArea().contains(overview->frameGeometry()));
  // The overview fits, so only its place changes, not its size.
  QCOMPARE(overview->size(), QSize(600, 400));
  auto* preview = w.Preview();
  QVERIFY(ScreenArea().contains(preview->frameGeometry()));
  // The preview, remembered as 2000 x 1200, is cut down to the screen's 1280 x 800.
  QCOMPARE(preview->frameGeometry().width(), 1280);
  QCOMPARE(preview->frameGeometry().height(), 800);
}

KARVEL_QTEST_MAIN_ON_SCREEN(WindowPlacesTest, 1280, 800)
#include "WindowPlacesTest.moc"
