// Undo, Redo and the guard on unsaved changes in the real window: the Edit menu's items, the
// caption's modified mark, the question before closing, New and Open, and the backup the
// first save over the opened file keeps.

#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/GlyphCanvas.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::ReadBytes;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using karvel::ui::SaveChoice;

namespace {

// A window over an opened image of counting bytes, shown so that closing and shortcuts work.
struct Window {
  // folder defaults to "fw", so the image is dir/fw/fw.bin; a test that locks its folder passes
  // another name.
  explicit Window(const TempDir& dir, const std::string& folder = "fw")
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}),
        path(dir / folder / "fw.bin") {
    // The ofstream below does not create folders, so the parent folder is made first.
    std::filesystem::create_directories(path.parent_path());
    std::vector<std::uint8_t> bytes(0x800);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Each byte is (i * 7 + 3) mod 256: byte 0 is 3, byte 1 is 10, and byte 37 is 262 mod 256 =
      // 6.
      bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before LoadImage reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    window.show();
    window.Opener().LoadImage(QString::fromStdString(path.string()));
  }
  std::vector<std::uint8_t> Image() const {
    // Session() is reached through a const_cast because this method is const. The bytes are copied
    // into a new vector, so a snapshot taken before an edit keeps its old content.
    const auto bytes = const_cast<MainWindow&>(window).Session().Image().Bytes();
    return {bytes.begin(), bytes.end()};
  }
  // "Roll left" of the current character, written at once.
  void RollLeft() {
    // Both the checkable action and the session option are set, so the roll goes straight into the
    // image and becomes an undo step that the tests can name.
    window.Actions().AutoWrite->setChecked(true);
    window.Session().State().Options.AutoWrite = true;
    QTest::mouseClick(window.findChild<QToolButton*>("rollLeftButton"), Qt::LeftButton);
  }
  // Undo and Redo are looked up by object name on each call rather than kept as pointers.
  QAction* Undo() const { return window.findChild<QAction*>("undoAction"); }
  QAction* Redo() const { return window.findChild<QAction*>("redoAction"); }

  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
  std::filesystem::path path;
};

} // namespace

class UnsavedChangesTest : public QObject {
  Q_OBJECT
private slots:
  void UndoAndRedoNameTheStepAndAreDisabledWithoutOne();
  void ModifiedMarkFollowsSaveUndoAndRedo();
  void CloseWithChangesAsks_data();
  void CloseWithChangesAsks();
  void NewAndOpenAskTheSameWay();
  void NoQuestionWhenNothingChangedOrAllWasUndone();
  void UnwrittenStrokesCountAsChanges();
  void SaveCancelledInItsDialogKeepsTheHistory();
  void CtrlZAfterADragUndoesTheWholeDrag();
  void UndoAndRedoKeysReachTheImageFromATextField();
  void FirstSaveOverTheOpenedFileKeepsABackup();
  void BackupThatCannotBeMadeStopsTheSave();
};

void UnsavedChangesTest::UndoAndRedoNameTheStepAndAreDisabledWithoutOne() {
  TempDir dir;
  Window w(dir);
  QCOMPARE(w.Undo()->text(), QString("Undo"));
  QVERIFY(!w.Undo()->isEnabled());
  QVERIFY(!w.Redo()->isEnabled());
  QCOMPARE(w.Undo()->shortcut(), QKeySequence("Ctrl+Z"));
  QCOMPARE(w.Redo()->shortcuts(),
           (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  // Undo and Redo stand above the glyph commands of the Edit menu.
  QMenu* edit = nullptr;
  // The menu bar is scanned for the menu titled "Edit"; if several matched, the last would win.
  for (QAction* menu : w.window.menuBar()->actions()) {
    if (menu->text() == "Edit") {
      edit = menu->menu();
    }
  }
  QVERIFY(edit != nullptr);
  QCOMPARE(edit->actions().at(0), w.Undo());
  QCOMPARE(edit->actions().at(1), w.Redo());
  // Entry 2 is not checked; Copy and Paste are expected at positions 3 and 4.
  QCOMPARE(edit->actions().at(3)->text(), QString("Copy"));
  QCOMPARE(edit->actions().at(3)->shortcut(), QKeySequence("Ctrl+C"));
  QCOMPARE(edit->actions().at(4)->shortcut(), QKeySequence("Ctrl+V"));

  w.RollLeft();
  QCOMPARE(w.Undo()->text(), QString("Undo Roll left"));
  QVERIFY(w.Undo()->isEnabled());
  QVERIFY(!w.Redo()->isEnabled());

  // After the undo, the step's name moves from Undo to Redo.
  w.Undo()->trigger();
  QCOMPARE(w.Undo()->text(), QString("Undo"));
  QVERIFY(!w.Undo()->isEnabled());
  QCOMPARE(w.Redo()->text(), QString("Redo Roll left"));
  QVERIFY(w.Redo()->isEnabled());
}

void UnsavedChangesTest::ModifiedMarkFollowsSaveUndoAndRedo() {
  TempDir dir;
  Window w(dir);
  QVERIFY(!w.window.isWindowModified());
  w.RollLeft();
  QVERIFY(w.window.isWindowModified());
  QVERIFY(w.window.windowTitle().endsWith("[*]"));

  // The fake dialogs are given the path for the save that follows.
  w.dialogs->Choose(QString::fromStdString((dir / "saved.bin").string()));
  w.window.Actions().Save->trigger();
  QVERIFY(!w.window.isWindowModified());
  // Undo from the saved state marks the window again, and Redo back to it clears the mark, so the
  // mark follows the saved point and not the number of edits.
  w.Undo()->trigger();
  QVERIFY(w.window.isWindowModified());
  w.Redo()->trigger();
  QVERIFY(!w.window.isWindowModified());
}

void UnsavedChangesTest::CloseWithChangesAsks_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("saveDialogAccepts");
  QTest::addColumn<bool>("closes");
  // Each row gives the answer to the question, whether the save dialog then yields a file, and
  // whether the window closes.
  QTest::newRow("Cancel keeps the window and the image") << int(SaveChoice::Cancel) << false << false;
  QTest::newRow("Discard closes") << int(SaveChoice::Discard) << false << true;
  QTest::newRow("Save with its dialog cancelled keeps the window") << int(SaveChoice::Save) << false << false;
  QTest::newRow("Save that writes closes") << int(SaveChoice::Save) << true << true;
}

void UnsavedChangesTest::CloseWithChangesAsks() {
  QFETCH(int, answer);
  QFETCH(bool, saveDialogAccepts);
  QFETCH(bool, closes);
  TempDir dir;
  Window w(dir);
  w.RollLeft();
  const auto edited = w.Image();
  w.dialogs->saveChoice = static_cast<SaveChoice>(answer);
  const auto target = dir / "kept.bin";
  if (saveDialogAccepts) {
    w.dialogs->Choose(QString::fromStdString(target.string()));
  }

  // close() returns false when the close is refused, and that result is compared with the expected
  // outcome.
  QCOMPARE(w.window.close(), closes);

  // In every row the question is asked exactly once and names the opened file.
  QCOMPARE(w.dialogs->saveQuestions, QStringList{"Save changes to fw.bin?"});
  QCOMPARE(w.window.isVisible(), !closes);
  QCOMPARE(w.Image(), edited);
  // The target file exists only when the save dialog accepted and the save wrote it.
  QCOMPARE(std::filesystem::exists(target), saveDialogAccepts);
  if (saveDialogAccepts) {
    QCOMPARE(ReadBytes(target), edited);
  }
}

void UnsavedChangesTest::NewAndOpenAskTheSameWay() {
  TempDir dir;
  Window w(dir);
  w.RollLeft();
  const auto edited = w.Image();
  w.dialogs->saveChoice = SaveChoice::Cancel;

  // Both commands ask the same question; after Cancel, neither replaces the image, and Open never
  // reaches its file dialog.
  w.window.Actions().New->trigger();
  w.window.Actions().Open->trigger();
  QCOMPARE(w.dialogs->saveQuestions.size(), 2);
  QVERIFY(w.dialogs->requests.empty()); // Open's dialog never came up
  QCOMPARE(w.Image(), edited);

  // A save that fails keeps the image too.
  karvel::testing::ReadOnly locked(w.path.parent_path());
  if (!locked.Available()) {
    QSKIP("no way to make a folder unwritable here");
  }
  w.dialogs->saveChoice = SaveChoice::Save;
  w.dialogs->Choose(QString::fromStdString(w.path.string()));
  w.window.Actions().New->trigger();
  QCOMPARE(w.dialogs->errors.size(), 1);
  QCOMPARE(w.Image(), edited);

  w.dialogs->saveChoice = SaveChoice::Discard;
  w.window.Actions().New->trigger();
  // New replaces the image; 2112 differs from the opened 0x800 = 2048 bytes, which shows that the
  // replacement happened.
  QCOMPARE(w.window.Session().State().ImageSize, 2112);
  QVERIFY(!w.window.isWindowModified());
}

void UnsavedChangesTest::NoQuestionWhenNothingChangedOrAllWasUndone() {
  TempDir dir;
  {
    // The inner scope destroys this window before the second one is built over the same folder.
    Window w(dir);
    QVERIFY(w.window.close());
    QVERIFY(w.dialogs->saveQuestions.isEmpty());
  }
  Window w(dir);
  w.RollLeft();
  w.RollLeft();
  // Two rolls undone bring the image back to the opened state, so New asks nothing.
  w.Undo()->trigger();
  w.Undo()->trigger();
  w.window.Actions().New->trigger();
  QVERIFY(w.dialogs->saveQuestions.isEmpty());
  QCOMPARE(w.window.Session().State().ImageSize, 2112);
}

void UnsavedChangesTest::UnwrittenStrokesCountAsChanges() {
  TempDir dir;
  Window w(dir);
  auto* canvas = w.window.findChild<karvel::ui::GlyphCanvas*>("glyphCanvas");
  QVERIFY(!canvas->ShowsUnwritten());
  // With cells 16 pixels wide, (56, 88) is the centre of column 3, row 5. The stroke stays on the
  // canvas and is not yet written to the image.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3 * 16 + 8, 5 * 16 + 8));
  QVERIFY(canvas->ShowsUnwritten());
  QVERIFY(w.window.isWindowModified()); // the image is as opened, the canvas is not
  w.dialogs->saveChoice = SaveChoice::Cancel;
  QVERIFY(!w.window.close());
  QCOMPARE(w.dialogs->saveQuestions.size(), 1);

  // Write stores them: the mark goes, the image is modified.
  w.window.findChild<QAction*>("writeGlyphAction")->trigger();
  QVERIFY(!canvas->ShowsUnwritten());
  // After Write, the image itself differs from the opened file, so the window stays modified.
  QVERIFY(w.window.isWindowModified());
}

void UnsavedChangesTest::SaveCancelledInItsDialogKeepsTheHistory() {
  TempDir dir;
  Window w(dir);
  auto* canvas = w.window.findChild<karvel::ui::GlyphCanvas*>("glyphCanvas");
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3 * 16 + 8, 5 * 16 + 8));
  // Two single-cell strokes; the Undo below removes only the second, at column 4.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(4 * 16 + 8, 5 * 16 + 8));
  w.Undo()->trigger();
  const auto image = w.Image();
  const auto glyph = w.window.Session().State().WorkingGlyph;

  // Save, and no file chosen in its dialog.
  w.dialogs->saveChoice = SaveChoice::Save;
  // Save was answered, but the fake dialog has no file to return, so the close is refused after
  // one dialog request.
  QVERIFY(!w.window.close());
  QCOMPARE(w.dialogs->requests.size(), std::size_t{1});
  QCOMPARE(w.Image(), image);
  QCOMPARE(w.window.Session().State().WorkingGlyph, glyph);
  QVERIFY(canvas->ShowsUnwritten());
  QCOMPARE(w.Undo()->text(), QString("Undo Draw"));
  QCOMPARE(w.Redo()->text(), QString("Redo Draw"));
  w.Redo()->trigger();
  // Redo puts back the stroke at column 4, row 5, which is read as WorkingGlyph[4][5].
  QCOMPARE(w.window.Session().State().WorkingGlyph[4][5], std::uint8_t{1});
}

void UnsavedChangesTest::CtrlZAfterADragUndoesTheWholeDrag() {
  TempDir dir;
  Window w(dir);
  // Triggering the unchecked action turns AutoWrite on, and the next line confirms it reached the
  // session.
  w.window.Actions().AutoWrite->trigger();
  QVERIFY(w.window.Session().State().Options.AutoWrite);
  const auto before = w.Image();
  const auto glyph = w.window.Session().State().WorkingGlyph;
  auto* canvas = w.window.findChild<karvel::ui::GlyphCanvas*>("glyphCanvas");
  const auto cell = [](int c, int r) { return QPoint(c * 16 + 8, r * 16 + 8); };
  // Press at (1, 2), move along row 2 to column 5, then down to (5, 6), and release: one drag
  // across several cells.
  QTest::mousePress(canvas, Qt::LeftButton, {}, cell(1, 2));
  for (int c = 2; c <= 5; ++c) {
    QTest::mouseMove(canvas, cell(c, 2));
  }
  QTest::mouseMove(canvas, cell(5, 6));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, cell(5, 6));
  QVERIFY(w.Image() != before);
  // The whole drag is recorded as a single step named Draw.
  QCOMPARE(w.Undo()->text(), QString("Undo Draw"));

  w.window.activateWindow();
  // The window must be active before the key click, or the Ctrl+Z shortcut would not reach the
  // Undo action.
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  // One Ctrl+Z restores the image and the working glyph and leaves nothing to undo, so the window
  // is no longer modified.
  QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(w.Image(), before);
  QCOMPARE(w.window.Session().State().WorkingGlyph, glyph);
  QVERIFY(!w.Undo()->isEnabled());
  QVERIFY(!w.window.isWindowModified());
}

// A field that had the focus, after Return, does not keep the keys for its own undo.
void UnsavedChangesTest::UndoAndRedoKeysReachTheImageFromATextField() {
  TempDir dir;
  Window w(dir);
  const auto before = w.Image();
  w.RollLeft();
  const auto rolled = w.Image();
  w.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  // Each field gets Return and then Ctrl+Z, which undoes the roll, and Ctrl+Shift+Z, which redoes
  // it; the second field therefore starts from the rolled image again.
  for (const char* name : {"addressEdit", "blockStartEdit"}) {
    auto* field = w.window.findChild<QLineEdit*>(name);
    QVERIFY(field != nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Image(), before);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.Image(), rolled);
  }
}

void UnsavedChangesTest::FirstSaveOverTheOpenedFileKeepsABackup() {
  TempDir dir;
  Window w(dir);
  const auto original = ReadBytes(w.path);
  const auto bak = w.path.string() + ".bak";
  // A file already named NAME.bak must be left alone by the backup.
  std::ofstream(bak) << "an older backup";
  w.RollLeft();
  w.dialogs->Choose(QString::fromStdString(w.path.string()));
  w.window.Actions().Save->trigger();
  QVERIFY(w.dialogs->errors.isEmpty());
  // NAME.bak is taken: the backup goes to NAME.bak.1.
  QCOMPARE(ReadBytes(w.path.string() + ".bak.1"), original);
  QCOMPARE(ReadBytes(w.path), w.Image());

  w.RollLeft();
  w.dialogs->Choose(QString::fromStdString(w.path.string()));
  w.window.Actions().Save->trigger();
  // The second save over the same file in the same session makes no further backup.
  QVERIFY(!std::filesystem::exists(w.path.string() + ".bak.2"));
  QCOMPARE(ReadBytes(w.path), w.Image());
}

void UnsavedChangesTest::BackupThatCannotBeMadeStopsTheSave() {
  TempDir dir;
  Window w(dir, "locked");
  const auto original = ReadBytes(w.path);
  w.RollLeft();
  // The folder is locked after the roll, so the edit exists and only the save can fail.
  karvel::testing::ReadOnly locked(w.path.parent_path());
  if (!locked.Available()) {
    QSKIP("no way to make a folder unwritable here");
  }
  w.dialogs->Choose(QString::fromStdString(w.path.string()));
  w.window.Actions().Save->trigger();
  QCOMPARE(w.dialogs->errors.size(), 1);
  const QString message = w.dialogs->errors[0];
  // The error must name the backup path and say that nothing was saved; the file keeps its old
  // bytes and the window stays modified.
  QVERIFY2(message.contains(QString::fromStdString(w.path.string() + ".bak")), qPrintable(message));
  QVERIFY2(message.contains("Nothing was saved"), qPrintable(message));
  QCOMPARE(ReadBytes(w.path), original);
  QVERIFY(w.window.isWindowModified());
}

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
