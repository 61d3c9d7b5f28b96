// The history window and the Help menu: the history text in the read-only area, the version
// label, the notices, closing that only hides, the patch export window beside it as a window
// of its own, and the documents and web page handed to the desktop.

#include "ui/HistoryWindow.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/FixedPitch.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowToolBar.h"
#include "ui/PatchExportWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::HistoryWindow;
using karvel::ui::MainWindow;

namespace {

// Bundles a MainWindow rooted in a temporary folder with the fake dialogs it reports to. Each test
// can then read the notices the window raised instead of seeing real message boxes.
struct Window {
  // The braces fill the window's start-up options in order: the folder, no command-line arguments,
  // the version string, and the shared fake dialogs.
  explicit Window(const TempDir& dir)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {}
  HistoryWindow& History() { return window.History(); }
  // Declared before window so it is initialised first. The window's constructor receives this
  // pointer, so reversing the two fields would pass it an empty one.
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

// Receives what the program hands to the desktop's default handler.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  // Grows in the order the program asks the desktop to open things, so tests can check both how
  // many requests came and their sequence.
  QList<QUrl> urls;
public slots:
  // Must be a slot: QDesktopServices calls it by the method name "Open", given as a string in
  // init.
  void Open(const QUrl& url) { urls << url; }
};

class HistoryWindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void HistoryShowsTheTextReadOnlyAt680();
  void MissingDocumentsAreSaidWithWhereTheyWereLookedFor();
  void PatchExportIsAWindowOfItsOwn();
  void HelpDocumentsAndWebPageOpenOnTheDesktop();

private:
  // Lives as long as the test object, so the handlers registered in init always point at a live
  // receiver.
  UrlCatcher catcher_;
};

// Runs before every test. Emptying the list makes each test count URLs from zero.
void HistoryWindowTest::init() {
  catcher_.urls.clear();
  // Redirects QDesktopServices::openUrl for file and https URLs to the catcher, so no document or
  // browser is really launched.
  QDesktopServices::setUrlHandler("file", &catcher_, "Open");
  QDesktopServices::setUrlHandler("https", &catcher_, "Open");
}

// Removes both handlers after each test so none outlives the catcher's use.
void HistoryWindowTest::cleanup() {
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
}

void HistoryWindowTest::HistoryShowsTheTextReadOnlyAt680() {
  TempDir dir;
  // An older history in the Cyrillic code page: "Istoriya".
  dir.WriteFile("history_eng.txt", std::string("1.0.0 \xC8\xF1\xF2\xEE\xF0\xE8\xFF\n"));
  Window w(dir);
  HistoryWindow& history = w.History();
  // The history window exists from the start but stays hidden until the History action is
  // triggered.
  QVERIFY(history.isHidden());

  w.window.Actions().History->trigger();
  QVERIFY(!history.isHidden());
  QCOMPARE(history.width(), 680);
  QCOMPARE(history.windowTitle(), QString("History"));
  QVERIFY(history.Text()->isReadOnly());
  // The expected Cyrillic text shows the window reads this file through the code page named above
  // rather than as UTF-8.
  QCOMPARE(history.Text()->toPlainText(), QString::fromUtf8("1.0.0 История\n"));
  QCOMPARE(history.VersionLabel()->text(), QString("Version: 5.3.3 build 225"));
  QVERIFY(!history.LicenceNotice()->isHidden());
  QVERIFY(!history.HistoryNotice()->isHidden());
  // The patch options belong to the separate export window, never to the history window.
  QVERIFY(history.findChild<QWidget*>("patchOptions") == nullptr);

  // Closing only hides the window; the same object is shown again by the next trigger.
  history.close();
  QVERIFY(history.isHidden());
  w.window.Actions().History->trigger();
  QVERIFY(!history.isHidden());
}

void HistoryWindowTest::MissingDocumentsAreSaidWithWhereTheyWereLookedFor() {
  TempDir dir;
  Window w(dir);
  const QString folder = QString::fromStdString(dir.Path().string());
  // With no history file the window is not shown at all; a notice goes to the fake dialogs
  // instead.
  w.window.Actions().History->trigger();
  QVERIFY(w.History().isHidden());
  w.window.Actions().Help->trigger();
  w.window.Actions().FileFormat->trigger();
  // Neither missing document reaches the desktop handler.
  QVERIFY(catcher_.urls.isEmpty());
  // One notice per trigger, in trigger order, each naming the full path that was tried under the
  // program folder.
  QCOMPARE(
      w.dialogs->infos,
      QStringList({"The history of changes is missing. It was looked for in:\n" + folder + "/history_eng.txt",
                   "The manual is missing. It was looked for in:\n" + folder + "/help/manual_eng.htm",
                   "The description of the file format is missing. It was looked for in:\n" + folder +
                       "/help/format_eng.htm"}));
}

void HistoryWindowTest::PatchExportIsAWindowOfItsOwn() {
  TempDir dir;
  dir.WriteFile("history_eng.txt", std::string("notes\n"));
  Window w(dir);
  // The export window is checked after History is triggered, and the history window must still be
  // open beside it afterwards.
  w.window.Actions().History->trigger();
  karvel::ui::PatchExportWindow& patch = w.window.PatchExport();
  // The export window is 760 wide, while the history window keeps 680. The right edge of the
  // options must stay inside that width.
  QCOMPARE(patch.width(), 760);
  QVERIFY(!patch.Text()->isReadOnly());
  QVERIFY(karvel::testing::DrawsFixedPitch(patch.Text()->font()));
  QVERIFY(patch.findChild<QLabel*>("historyNotice") == nullptr);
  QVERIFY(patch.PatchOptions()->geometry().right() < 760);

  HistoryWindow& history = w.History();
  QVERIFY(history.isVisible());
  QCOMPARE(history.width(), 680);
  QVERIFY(history.Text()->isReadOnly());
  QCOMPARE(history.Text()->toPlainText(), QString("notes\n"));
  QVERIFY(!history.HistoryNotice()->isHidden());
}

void HistoryWindowTest::HelpDocumentsAndWebPageOpenOnTheDesktop() {
  TempDir dir;
  // A first window on an empty folder opens nothing, because neither help document exists yet.
  Window bare(dir);
  bare.window.Actions().Help->trigger();
  bare.window.Actions().FileFormat->trigger();
  QVERIFY(catcher_.urls.isEmpty());

  const auto manual = dir.WriteFile("help/manual_eng.htm", std::string("<html></html>"));
  const auto format = dir.WriteFile("help/format_eng.htm", std::string("<html></html>"));
  // A second window on the same folder, after both documents have been written.
  Window w(dir);
  w.window.Actions().Help->trigger();
  w.window.Actions().FileFormat->trigger();
  // Manual first, then file format, matching the trigger order.
  QCOMPARE(catcher_.urls.size(), 2);
  QCOMPARE(catcher_.urls[0].toLocalFile(), QString::fromStdString(manual.string()));
  QCOMPARE(catcher_.urls[1].toLocalFile(), QString::fromStdString(format.string()));

  // The program mark in the history window acts as a link to the web address that the tool bar
  // also shows.
  QLabel* logo = w.History().ProgramMark();
  const QString web = karvel::ui::MainWindowToolBar::kWebAddress;
  QCOMPARE(logo->toolTip(), web);
  QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
  // A left click hands the address to the https handler as the third URL.
  QTest::mouseClick(logo, Qt::LeftButton);
  QCOMPARE(catcher_.urls.size(), 3);
  QCOMPARE(catcher_.urls[2], QUrl(web));
}

QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
