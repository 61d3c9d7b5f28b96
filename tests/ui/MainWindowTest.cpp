// The main window as a whole: its fixed client area, the tool bar, the menus with their
// shortcuts, the start-up state, the options written back at exit and the folders of an
// installed program.

#include "ui/MainWindow.h"
#include "core/Navigation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"
#include "ui/InfoPanel.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowToolBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using karvel::testing::ReadText;
using karvel::ui::MainWindow;
using karvel::ui::StartupOptions;

namespace {

StartupOptions OptionsIn(const karvel::testing::TempDir& dir, QStringList arguments = {}) {
  StartupOptions options;
  options.AppDir = QString::fromStdString(dir.Path().string());
  options.Arguments = std::move(arguments);
  options.ProgramVersion = "5.3.3.225";
  return options;
}

// Takes a menu bar or a menu, since both hold their entries as actions. Matches the exact item
// text and returns its submenu, or nullptr if no text matches.
QMenu* MenuTitled(QWidget* bar, const QString& title) {
  for (QAction* action : bar->actions()) {
    if (action->text() == title) {
      return action->menu();
    }
  }
  return nullptr;
}

// "text shortcut" per item, "|" for a separator and "text>" for a submenu.
QStringList MenuItems(QMenu* menu) {
  // Separators and submenus are marked so that the whole layout of a menu compares as one list.
  QStringList items;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      items << "|";
    } else if (action->menu() != nullptr) {
      items << action->text() + ">";
    } else {
      // Trimming drops the trailing space of items without a shortcut, so "Save vkp" is not "Save
      // vkp ".
      items << (action->text() + " " + action->shortcut().toString()).trimmed();
    }
  }
  return items;
}

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void ClientAreaIsFixedAndCannotBeMaximised();
  void ToolBarButtonsInOrderWithScriptsHidden();
  void MenusHoldEveryItemAndShortcut();
  void F2OpensTheHelpMenu();
  void StartsBlankWithTitleCaptionAndArgument();
  void OptionsAreReadAtStartAndWrittenAtExit();
  void ExitGoesOnWhenTheSettingsCannotBeWritten();
  void InstalledProgramReadsShippedFilesAndKeepsItsOwnInTheUsersFolders();
  void TestAndZoomRedrawWhenToggled();
  void ScreenshotForReview();
};

void MainWindowTest::ClientAreaIsFixedAndCannotBeMaximised() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The client area is 751 by 492 and must not change when the window is asked to grow.
  QCOMPARE(window.Client()->size(), QSize(751, 492));
  window.resize(1000, 800);
  QCOMPARE(window.Client()->size(), QSize(751, 492));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  // The client area lies right below the menu bar.
  QCOMPARE(window.Client()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());

  // Regions stand at their client positions.
  QCOMPARE(window.ToolBar().geometry(), QRect(0, 0, 750, 36));
  // Positions are measured in client coordinates, so the menu bar's height does not enter them.
  QCOMPARE(window.Client()->findChild<QWidget*>("glyphCanvas")->mapTo(window.Client(), QPoint(0, 0)),
           QPoint(74, 68));
  QCOMPARE(window.Client()->findChild<QWidget*>("glyphCanvas")->size(), QSize(257, 289));
  QCOMPARE(window.Client()->findChild<QWidget*>("saveFontButton")->mapTo(window.Client(), QPoint(0, 0)),
           QPoint(672, 400));
  QCOMPARE(window.Client()->findChild<QWidget*>("fontButton7")->mapTo(window.Client(), QPoint(0, 0)),
           QPoint(722, 212));
  // Five 24-pixel rows below y 212, the row where fontButton7 stands: 212 + 120 = 332.
  QCOMPARE(window.Client()->findChild<QWidget*>("preset16x15")->mapTo(window.Client(), QPoint(0, 0)),
           QPoint(613, 212 + 5 * 24));
}

void MainWindowTest::ToolBarButtonsInOrderWithScriptsHidden() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList all;
  QStringList visible;
  // Each action is recorded as "|" for a separator, its tool tip for a tool button, or the object
  // name of any other widget.
  for (QAction* action : window.ToolBar().actions()) {
    QWidget* widget = window.ToolBar().widgetForAction(action);
    QString item = action->isSeparator() ? "|" : action->toolTip();
    if (qobject_cast<QToolButton*>(widget) == nullptr && !action->isSeparator()) {
      item = widget->objectName();
    }
    all << item;
    // Visibility is read from the widget the tool bar made for the action, so hidden actions drop
    // out of the second list.
    if (widget != nullptr && widget->isVisible()) {
      visible << item;
    }
    if (qobject_cast<QToolButton*>(widget) != nullptr && widget->isVisible()) {
      // Only visible tool buttons are held to the 25-by-24 size and must carry an icon.
      QCOMPARE(widget->size(), QSize(25, 24));
      QVERIFY(!action->icon().isNull());
    }
  }
  QCOMPARE(all, QStringList({"New",
                             "Open",
                             "Merge",
                             "Save",
                             "Save vkp",
                             "|",
                             "Clear char image",
                             "Copy char image",
                             "Paste char image",
                             "|",
                             "Read char image from memory",
                             "Write char image to memory",
                             "|",
                             "Show a glyph faintly under the canvas; click again to hide it",
                             "|",
                             "Cyrillic",
                             "Greek",
                             "Icons",
                             "Numbers ",
                             "English",
                             "|",
                             "",
                             "webAddressLabel"}));
  // The five script buttons are hidden, leaving their two surrounding separators next to each
  // other.
  QCOMPARE(visible, QStringList({"New", "Open", "Merge", "Save", "Save vkp", "|", "Clear char image",
                                 "Copy char image", "Paste char image", "|", "Read char image from memory",
                                 "Write char image to memory", "|",
                                 "Show a glyph faintly under the canvas; click again to hide it", "|", "|",
                                 "", "webAddressLabel"}));
  // The script buttons are hidden through their actions, not only their widgets.
  QVERIFY(!window.Actions().Cyrillic->isVisible());

  auto* webAddress = window.ToolBar().findChild<QLabel*>("webAddressLabel");
  QVERIFY(webAddress->text().contains(QString(karvel::ui::MainWindowToolBar::kWebAddress)));
  // The label opens its link through Qt's own link handling, not through a slot of the window.
  QVERIFY(webAddress->openExternalLinks());
  // Right-aligned: the label ends near the tool bar's right edge.
  QVERIFY(webAddress->geometry().right() > 700);
}

void MainWindowTest::MenusHoldEveryItemAndShortcut() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  QMenuBar* bar = window.menuBar();
  QStringList titles;
  for (QAction* action : bar->actions()) {
    titles << action->text();
  }
  // Six menus, in this order on the menu bar.
  QCOMPARE(titles, QStringList({"File", "Edit", "Navigation", "Block", "Options", "Help"}));
  QCOMPARE(MenuItems(MenuTitled(bar, "File")), QStringList({"New Ctrl+N",
                                                            "Open Ctrl+O",
                                                            "Merge Ctrl+M",
                                                            "Save Ctrl+S",
                                                            "Save vkp",
                                                            "Apply vkp Patch...",
                                                            "Revert vkp Patch...",
                                                            "Save block",
                                                            "Compare with Another Image...",
                                                            "|",
                                                            "Export set as BDF...",
                                                            "Export font as BDF...",
                                                            "Export set as PNG sheet...",
                                                            "Import glyphs from PNG sheet...",
                                                            "Import glyphs from font file...",
                                                            "Restyle All Fonts...",
                                                            "|",
                                                            "Plugins>",
                                                            "|",
                                                            "Recover Unsaved Work...",
                                                            "|",
                                                            "Exit Alt+F4"}));
  // Plugins is a submenu of File and holds only Load.
  QCOMPARE(MenuItems(MenuTitled(MenuTitled(bar, "File"), "Plugins")), QStringList({"Load"}));
  QCOMPARE(MenuItems(MenuTitled(bar, "Edit")),
           QStringList({"Undo Ctrl+Z", "Redo Ctrl+Shift+Z", "|", "Copy Ctrl+C", "Paste Ctrl+V", "Clear",
                        "Transform>", "|", "Read", "Write", "|", "Text Preview", "Show Reference..."}));
  QCOMPARE(MenuItems(MenuTitled(bar, "Navigation")),
           QStringList({"- 1 Ins", "- char Home", "- page PgUp", "+ 1 Del", "+ char End", "+ page PgDown",
                        "|", "Go to Character... Ctrl+G", "Glyph Overview Ctrl+Shift+G"}));
  // Block and Options have no shortcuts, so their items are bare text.
  QCOMPARE(MenuItems(MenuTitled(bar, "Block")),
           QStringList({"Paste block", "True Char Map", "|", "Reset markers"}));
  QCOMPARE(MenuItems(MenuTitled(bar, "Options")),
           QStringList({"AutoWrite", "Zoom x2", "Size prefix", "Addr prefix", "Test", "|", "Language>"}));
  QCOMPARE(MenuItems(MenuTitled(bar, "Help")), QStringList({"History", "File format", "Help"}));
  // Paste waits for the first Copy.
  QVERIFY(!MenuTitled(bar, "Edit")->actions().at(4)->isEnabled());
  // Undo and Redo wait for a step.
  QVERIFY(!MenuTitled(bar, "Edit")->actions().at(0)->isEnabled());
  QVERIFY(!MenuTitled(bar, "Edit")->actions().at(1)->isEnabled());
}

void MainWindowTest::F2OpensTheHelpMenu() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The window must be active to receive the key press sent to it.
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_F2);
  // The menu pops up through the event loop, so the check polls until it appears.
  QTRY_VERIFY(window.HelpMenu()->isVisible());
  // Closed so the popup does not stay open into the next test.
  window.HelpMenu()->close();
}

void MainWindowTest::StartsBlankWithTitleCaptionAndArgument() {
  karvel::testing::TempDir dir;
  {
    MainWindow window(OptionsIn(dir));
    const auto& state = window.Session().State();
    // 00000840 is the image size 2112 in hex. "[*]" is Qt's marker for unsaved changes.
    QCOMPARE(window.windowTitle(), QString("KARVEL  [blank.bin]  00000840[*]"));
    QCOMPARE(window.Info().Title()->text(), QString("KARVEL 5.3"));
    QCOMPARE(state.AppVersion, std::string("5.3.3"));
    QCOMPARE(state.BuildNumber, std::string("225"));
    QCOMPARE(state.AppDir.Data, dir.Path().string());
    QCOMPARE(state.ImageSize, 2112);
    QCOMPARE(std::pair(int(state.CharWidth), int(state.CharHeight)), std::pair(8, 12));
    // 0x83F is 2111, the last byte of the 2112-byte image, so the block covers the whole image.
    QCOMPARE(state.BlockEnd, 0x83F);
    QVERIFY(window.Actions().Zoom->isChecked());
    QVERIFY(window.Actions().SizePrefix->isChecked());
    QVERIFY(!window.Actions().AutoWrite->isChecked());
    QVERIFY(!window.Actions().AddrPrefix->isChecked());
    QVERIFY(!window.Actions().TestMode->isChecked());
    // Reading never creates the settings file.
    QVERIFY(!std::filesystem::exists(dir / "krv.ini"));
  }
  // Only the first argument is checked, as the file name.
  MainWindow window(OptionsIn(dir, {"/nowhere/16x16font.bin", "second"}));
  // A name that is no file is kept as the file name; the blank image and its caption stay.
  QCOMPARE(window.Session().State().FileName, std::string("/nowhere/16x16font.bin"));
  QCOMPARE(window.windowTitle(), QString("KARVEL  [blank.bin]  00000840[*]"));
  QCOMPARE(window.Session().State().ImageSize, 2112);
}

void MainWindowTest::OptionsAreReadAtStartAndWrittenAtExit() {
  karvel::testing::TempDir dir;
  // CRLF line ends and a comment line. The 16 for defX and defY overrides the 8-by-12 default, and
  // Test=1 sets test mode.
  dir.WriteFile("krv.ini", "; kept\r\n[Defaults]\r\ndefX=16\r\ndefY=16\r\n[Options]\r\nTest=1\r\n");
  MainWindow window(OptionsIn(dir));
  const auto& state = window.Session().State();
  QCOMPARE(std::pair(int(state.CharWidth), int(state.CharHeight)), std::pair(16, 16));
  QVERIFY(window.Actions().TestMode->isChecked());

  // Each trigger flips an option: AutoWrite off→on, Zoom on→off, AddrPrefix off→on, Test on→off.
  window.Actions().AutoWrite->trigger();
  window.Actions().Zoom->trigger();
  window.Actions().AddrPrefix->trigger();
  window.Actions().TestMode->trigger();
  QVERIFY(state.Options.AutoWrite);
  QVERIFY(!state.Options.Zoomx2);
  // Shown first so that the hidden check after Exit proves Exit closed the window.
  window.show();
  window.Actions().Exit->trigger();
  QVERIFY(!window.isVisible());

  const std::string ini = ReadText(dir / "krv.ini");
  // The comment and defX survive the rewrite. Each toggled option is written with its new value,
  // and options absent from the original file are written out too.
  for (const char* line : {"; kept", "defX=16", "AutoWrite=1", "Zoomx2=0", "SizePrefix=1", "AddrPrefix=1",
                           "Test=0", "F16=1", "SmartMode=1", "SafeMode=1", "Align=16"}) {
    QVERIFY2(ini.find(line) != std::string::npos, line);
  }
}

void MainWindowTest::ExitGoesOnWhenTheSettingsCannotBeWritten() {
  karvel::testing::TempDir dir;
  const std::string before = "[Options]\r\nAutoWrite=0\r\n";
  dir.WriteFile("krv.ini", before);
  MainWindow window(OptionsIn(dir));
  window.Actions().AutoWrite->trigger();
  window.show();
  {
    // The file too: a folder alone that takes no new files still lets the file be overwritten.
    karvel::testing::ReadOnly lockedFile(dir / "krv.ini");
    karvel::testing::ReadOnly locked(dir.Path());
    // Where the file system cannot remove write access, the test cannot provoke the failure and is
    // skipped.
    if (!locked.Available() || !lockedFile.Available()) {
      QSKIP("the file system cannot make the folder unwritable");
    }
    // close must still succeed although the settings cannot be saved.
    QVERIFY(window.close());
  }
  QVERIFY(!window.isVisible());
  // The file is unchanged byte for byte; the new AutoWrite=1 was not written.
  QCOMPARE(ReadText(dir / "krv.ini"), before);
}

void MainWindowTest::InstalledProgramReadsShippedFilesAndKeepsItsOwnInTheUsersFolders() {
  karvel::testing::TempDir dir;
  karvel::core::AppFolders folders;
  // An installed layout: shipped files in Data, settings in Config, fonts under UserData.
  folders.Portable = false;
  folders.Data = (dir / "usr/share/karvel").string();
  folders.UserData = (dir / "home/.local/share/karvel").string();
  folders.Config = (dir / "home/.config/karvel").string();
  folders.Fonts = folders.UserData + "/fonts";
  dir.WriteFile("usr/share/karvel/history_eng.txt", "1.0.0 shipped\n");
  StartupOptions options = OptionsIn(dir);
  // With AppDir cleared, only the given folders decide where files are read and written.
  options.AppDir.clear();
  options.Folders = folders;
  options.RecoveryFolder = (dir / "home/.local/state/karvel/recovery").string();
  MainWindow window(options);

  window.Actions().History->trigger();
  auto* history = window.findChild<QWidget*>("historyWindow");
  QVERIFY(history != nullptr && history->isVisible());
  // The history comes from the shipped Data folder.
  QVERIFY(history->findChild<QPlainTextEdit*>("historyText")->toPlainText().contains("shipped"));
  // The history window lists each folder in use, plus the full path of the settings file under
  // Config.
  const QString shown = history->findChild<QLabel*>("foldersLabel")->text();
  QVERIFY2(shown.contains(QString::fromStdString(folders.Data)), qPrintable(shown));
  QVERIFY2(shown.contains(QString::fromStdString(folders.Config + "/krv.ini")), qPrintable(shown));
  QVERIFY2(shown.contains(QString::fromStdString(folders.Fonts)), qPrintable(shown));
  QVERIFY2(shown.contains(QString::fromStdString(options.RecoveryFolder)), qPrintable(shown));
  history->close();

  window.show();
  window.Actions().AutoWrite->trigger();
  window.Actions().Exit->trigger();
  // The settings folder did not exist before the first exit.
  QVERIFY(ReadText(dir / "home/.config/karvel/krv.ini").find("AutoWrite=1") != std::string::npos);
  // The settings go neither to the shipped folder nor to the temporary root.
  QVERIFY(!std::filesystem::exists(dir / "usr/share/karvel/krv.ini"));
  QVERIFY(!std::filesystem::exists(dir / "krv.ini"));
}

void MainWindowTest::TestAndZoomRedrawWhenToggled() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir));
  auto& state = window.Session().State();
  // Counts every redrawAll the session emits from here on.
  QSignalSpy redraws(&window.Session(), &karvel::ui::EditorSession::redrawAll);
  window.Actions().TestMode->trigger();
  QVERIFY(state.Options.Test);
  // Toggling test mode causes exactly one full redraw.
  QCOMPARE(redraws.count(), 1);

  // Zoom x2 starts the map over at the first character of the page.
  state.CurOffset = state.PageStart + 3 * state.CharSize();
  QCOMPARE(karvel::core::CurrentMapCell(state).Row, 3);
  window.Actions().Zoom->trigger();
  QVERIFY(!state.Options.Zoomx2);
  // Turning Zoom x2 off moves the current character back to the start of the page, as the comment
  // above says.
  QCOMPARE(state.CurOffset, state.PageStart);
  QCOMPARE(karvel::core::CurrentMapCell(state).Row, 0);
  QCOMPARE(redraws.count(), 2);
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
