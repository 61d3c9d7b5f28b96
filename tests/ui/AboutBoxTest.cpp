// The second window in its history role and the Help menu: the history text in the
// read-only area, the version label, the notices, the role switch to the vkp export width,
// closing that only hides, and the documents and web page handed to the desktop.

#include "ui/AboutBox.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/FixedPitch.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowToolBar.h"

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
using karvel::ui::AboutBox;
using karvel::ui::MainWindow;

namespace {

// dialogs is declared before window and so is set first; the window is built with the folder, an
// empty second argument, the version string and the fake dialogs.
struct Window {
  explicit Window(const TempDir& dir)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {}
  AboutBox& About() { return window.About(); }
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

// Receives what the program hands to the desktop's default handler.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  // URLs in the order they were handed over.
  QList<QUrl> urls;
public slots:
  // A slot, because setUrlHandler calls it by name.
  void Open(const QUrl& url) { urls << url; }
};

class AboutBoxTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void HistoryShowsTheTextReadOnlyAt680();
  void MissingDocumentsAreSaidWithWhereTheyWereLookedFor();
  void VkpRoleWidensAndEditsInFixedPitch();
  void HelpDocumentsAndWebPageOpenOnTheDesktop();

private:
  UrlCatcher catcher_;
};

void AboutBoxTest::init() {
  catcher_.urls.clear();
  // Routes file and https URLs to catcher_ instead of the desktop, starting each test with an
  // empty list.
  QDesktopServices::setUrlHandler("file", &catcher_, "Open");
  QDesktopServices::setUrlHandler("https", &catcher_, "Open");
}

void AboutBoxTest::cleanup() {
  // Removes the routes again so no later test's URLs reach catcher_.
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
}

void AboutBoxTest::HistoryShowsTheTextReadOnlyAt680() {
  TempDir dir;
  // An older history in the Cyrillic code page: "Istoriya".
  dir.WriteFile("history_eng.txt", std::string("1.0.0 \xC8\xF1\xF2\xEE\xF0\xE8\xFF\n"));
  Window w(dir);
  AboutBox& about = w.About();
  QVERIFY(about.isHidden());

  w.window.Actions().History->trigger();
  QVERIFY(!about.isHidden());
  // The history role sets width 680; the vkp panel sits at x 680 or more, past the visible width.
  QCOMPARE(about.width(), 680);
  QCOMPARE(about.windowTitle(), QString("History"));
  QVERIFY(about.Memo1()->isReadOnly());
  // The code-page bytes written above must come out as this Unicode text.
  QCOMPARE(about.Memo1()->toPlainText(), QString::fromUtf8("1.0.0 История\n"));
  QCOMPARE(about.VersionLabel()->text(), QString("Version: 5.3.3 build 225"));
  QVERIFY(!about.Notice1()->isHidden());
  QVERIFY(!about.Notice2()->isHidden());
  QVERIFY(about.VkpPanel()->x() >= 680);

  // Closing only hides the box, so the next History shows the same object.
  about.close();
  QVERIFY(about.isHidden());
  w.window.Actions().History->trigger();
  QVERIFY(!about.isHidden());
}

void AboutBoxTest::MissingDocumentsAreSaidWithWhereTheyWereLookedFor() {
  TempDir dir;
  Window w(dir);
  const QString folder = QString::fromStdString(dir.Path().string());
  w.window.Actions().History->trigger();
  // Without history_eng.txt the box stays hidden.
  QVERIFY(w.About().isHidden());
  w.window.Actions().Help->trigger();
  w.window.Actions().FileFormat->trigger();
  // No missing document reaches the desktop; each gives one info message naming the full path
  // looked for, in the order the actions ran.
  QVERIFY(catcher_.urls.isEmpty());
  QCOMPARE(
      w.dialogs->infos,
      QStringList({"The history of changes is missing. It was looked for in:\n" + folder + "/history_eng.txt",
                   "The manual is missing. It was looked for in:\n" + folder + "/help/manual_eng.htm",
                   "The description of the file format is missing. It was looked for in:\n" + folder +
                       "/help/format_eng.htm"}));
}

void AboutBoxTest::VkpRoleWidensAndEditsInFixedPitch() {
  TempDir dir;
  dir.WriteFile("history_eng.txt", std::string("notes\n"));
  Window w(dir);
  AboutBox& about = w.About();
  about.SetVkpRole("KARVEL 5.3 vkp export");
  QCOMPARE(about.width(), 760);
  QCOMPARE(about.windowTitle(), QString("KARVEL 5.3 vkp export"));
  QVERIFY(!about.Memo1()->isReadOnly());
  QVERIFY(karvel::testing::DrawsFixedPitch(about.Memo1()->font()));
  QVERIFY(about.Notice2()->isHidden());
  // In the vkp role the panel lies inside the 760-pixel width.
  QVERIFY(about.VkpPanel()->geometry().right() < 760);

  // History switches back from the vkp role: width 680, read-only text and Notice2 shown.
  w.window.Actions().History->trigger();
  QCOMPARE(about.width(), 680);
  QVERIFY(about.Memo1()->isReadOnly());
  QVERIFY(!about.Notice2()->isHidden());
}

void AboutBoxTest::HelpDocumentsAndWebPageOpenOnTheDesktop() {
  TempDir dir;
  // A window without help files hands nothing to the desktop.
  Window bare(dir);
  bare.window.Actions().Help->trigger();
  bare.window.Actions().FileFormat->trigger();
  QVERIFY(catcher_.urls.isEmpty());

  const auto manual = dir.WriteFile("help/manual_eng.htm", std::string("<html></html>"));
  const auto format = dir.WriteFile("help/format_eng.htm", std::string("<html></html>"));
  // A new window made after the files exist; the manual and the format description open in trigger
  // order.
  Window w(dir);
  w.window.Actions().Help->trigger();
  w.window.Actions().FileFormat->trigger();
  QCOMPARE(catcher_.urls.size(), 2);
  QCOMPARE(catcher_.urls[0].toLocalFile(), QString::fromStdString(manual.string()));
  QCOMPARE(catcher_.urls[1].toLocalFile(), QString::fromStdString(format.string()));

  QLabel* logo = w.About().Image1();
  const QString web = karvel::ui::MainWindowToolBar::kWebAddress;
  QCOMPARE(logo->toolTip(), web);
  QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
  // Clicking the logo hands the web address shown in its tool tip to the desktop.
  QTest::mouseClick(logo, Qt::LeftButton);
  QCOMPARE(catcher_.urls.size(), 3);
  QCOMPARE(catcher_.urls[2], QUrl(web));
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
