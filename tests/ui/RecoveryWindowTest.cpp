// Recovery of unsaved work across program ends: a child process (this program started with
// --child) opens an image, edits it, leaves a stroke unwritten and is then killed or told to
// end; a window started afterwards on the same folder finds its work.

#include "core/GlyphCodec.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/EditorSession.h"
#include "ui/EndSignals.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/RecoveryController.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>

using karvel::testing::FakeDialogs;
using karvel::testing::ReadBytes;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Fills 0x1000 bytes with i*7+3 cut to 8 bits, so neighbouring bytes differ and the pattern
// repeats every 256 bytes. For example, offsets 0x10, 0x11 and 0x12 hold 115, 122 and 129, which
// are 0x73, 0x7A and 0x81.
Bytes Numbered() {
  Bytes bytes(0x1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return bytes;
}

// The temporary stream opens the file in binary mode and replaces what was there. It is closed at
// the end of the full expression, so the bytes are on disk before the next line runs.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The child and every later window get the same folder, so they share the recovery folder under it
// that JournalsIn counts. The image path is the single file to open at start.
karvel::ui::StartupOptions OptionsFor(const fs::path& dir, const fs::path& image,
                                      std::shared_ptr<FakeDialogs> dialogs) {
  return {QString::fromStdString(dir.string()),
          {QString::fromStdString(image.string())},
          "5.3.3.225",
          std::move(dialogs)};
}

// Copies the session image into a vector, so QCOMPARE can set it against Numbered() or against
// bytes read back from expected.bin.
Bytes ImageOf(MainWindow& window) {
  const auto bytes = window.Session().Image().Bytes();
  return {bytes.begin(), bytes.end()};
}

// Each call goes through Apply under the label "Edit", so it is one undoable step. The lambda
// captures offset and bytes by value, because it may run after this function returns.
void Write(karvel::ui::EditorSession& session, std::int64_t offset, Bytes bytes) {
  session.Apply(
      "Edit",
      [offset, bytes](karvel::core::EditorState&, karvel::core::Document& d) { d.Write(offset, bytes); },
      karvel::core::CharSource::Image);
}

// The child: edits, one undone, a stroke left unwritten; writes the bytes a recovery must
// give to expected.bin, says "ready" and waits for its end.
int RunChild(const fs::path& dir, const fs::path& image, int endSignals) {
  // Fake dialogs with their default answers, so nothing in the child waits on a person.
  MainWindow window(OptionsFor(dir, image, std::make_shared<FakeDialogs>()));
  // endSignals comes from BlockEndSignals in main. Connecting received to EndWithoutAsking is what
  // lets a terminate end the child with exit code 0, as
  // EndSignalWritesTheJournalAndEndsWithoutAsking checks.
  karvel::ui::EndSignalWatcher ending(endSignals);
  QObject::connect(&ending, &karvel::ui::EndSignalWatcher::received, &window, &MainWindow::EndWithoutAsking);
  window.show();
  karvel::ui::EditorSession& session = window.Session();
  Write(session, 0x10, {1, 2, 3});
  Write(session, 0x400, Bytes(64, 0xAB));
  // This third edit is undone at once, so only the writes at 0x10 and 0x400 remain in the image.
  Write(session, 0x20, {9});
  session.Undo();
  karvel::core::EditorState& state = session.State();
  // With AutoWrite off, the painted stroke stays in WorkingGlyph and never reaches the image. The
  // expected bytes must therefore add it by hand below.
  state.Options.AutoWrite = false;
  session.BeginStroke();
  session.Paint([](karvel::core::EditorState& s, karvel::core::Document&) { s.WorkingGlyph[1][1] ^= 1u; });
  session.EndStroke();
  // The expected result is the image as edited, with the encoded working glyph laid over it at
  // CurOffset. That is the work a recovery has to give back, the unwritten stroke included.
  Bytes expected = ImageOf(window);
  const Bytes record = karvel::core::EncodeWorkingGlyph(state, session.Image());
  std::copy(record.begin(), record.end(), expected.begin() + state.CurOffset);
  WriteBytes(dir / "expected.bin", expected);
  // std::endl flushes, so the parent's read loop sees "ready". expected.bin is already written at
  // that point, because the parent ends the child only after this word.
  std::cout << "ready" << std::endl;
  // Returns only once the window ends the event loop. After a terminate, that return value is the
  // exit code the parent reads.
  return QApplication::exec();
}

// The error_code overload makes a missing folder count as 0 instead of throwing, because the
// iterator then equals the end.
int JournalsIn(const fs::path& folder) {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    count += entry.path().extension() == ".krj" ? 1 : 0;
  }
  return count;
}

} // namespace

class RecoveryWindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void KilledWindowsWorkIsRecoveredExactlyAsOneUndoableStep();
  void DiscardLeavesNothingAndNotNowKeepsItForTheMenu();
  void ChangedFileOffersThePatchInstead();
  void EndSignalWritesTheJournalAndEndsWithoutAsking();

private:
  // Runs the child until it is ready, then ends it with kill or terminate.
  void RunChildAndEnd(bool kill);

  // Rebuilt by init before each test slot, so each test starts with a new folder and an empty
  // recovery folder. The previous TempDir is destroyed when it is replaced.
  std::unique_ptr<TempDir> dir_;
  fs::path image_;
  // Filled by the last RunChildAndEnd and read by the test that called it.
  QProcess::ExitStatus childStatus_ = QProcess::NormalExit;
  int childCode_ = -1;
};

void RecoveryWindowTest::init() {
  dir_ = std::make_unique<TempDir>();
  // The image sits in its own subfolder. The recovery menu later lists its weakly canonical path.
  image_ = dir_->Path() / "images" / "fw.bin";
  fs::create_directories(image_.parent_path());
  WriteBytes(image_, Numbered());
}

void RecoveryWindowTest::RunChildAndEnd(bool kill) {
  QProcess child;
  // The child's stderr passes through to the test's own stderr, while stdout stays readable here
  // for the "ready" word.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Starts this same test binary with the three arguments that main recognises as the child run
  // (argc == 4).
  child.start(
      QCoreApplication::applicationFilePath(),
      {"--child", QString::fromStdString(dir_->Path().string()), QString::fromStdString(image_.string())});
  QVERIFY(child.waitForStarted());
  QByteArray said;
  // Output can arrive in pieces, so it is gathered until "ready" appears or 60 seconds pass with
  // nothing to read.
  while (!said.contains("ready") && child.waitForReadyRead(60000)) {
    said += child.readAllStandardOutput();
  }
  QVERIFY2(said.contains("ready"), said.constData());
  // kill ends the child at once, leaving only what it had already written. terminate sends an end
  // signal that the child's watcher handles.
  if (kill) {
    child.kill();
  } else {
    child.terminate();
  }
  QVERIFY(child.waitForFinished(60000));
  childStatus_ = child.exitStatus();
  childCode_ = child.exitCode();
}

void RecoveryWindowTest::KilledWindowsWorkIsRecoveredExactlyAsOneUndoableStep() {
  RunChildAndEnd(true);
  QCOMPARE(childStatus_, QProcess::CrashExit);
  const Bytes expected = ReadBytes(dir_->Path() / "expected.bin");
  // Guards against a test that passes without any recovered change, which would happen if the
  // child's work had not altered the bytes.
  QVERIFY(expected != Numbered());

  auto dialogs = std::make_shared<FakeDialogs>();
  // Index 0 picks the first of the buttons checked below, "Recover".
  dialogs->askAnswer = 0; // Recover
  // The offer is made while the window is built, so by the next line it has been asked exactly
  // once.
  MainWindow window(OptionsFor(dir_->Path(), image_, dialogs));
  QCOMPARE(dialogs->asked.size(), 1);
  QVERIFY2(dialogs->asked[0].startsWith("fw.bin has unsaved changes from "), qPrintable(dialogs->asked[0]));
  QVERIFY2(dialogs->asked[0].endsWith(" (5 edits). Recover them?"), qPrintable(dialogs->asked[0]));
  QCOMPARE(dialogs->askedButtons[0], (QStringList{"Recover", "Discard", "Not Now"}));
  // The recovered image includes the stroke that the child never wrote.
  QCOMPARE(ImageOf(window), expected);
  const karvel::core::Document& document = window.Session().Document();
  QCOMPARE(document.UndoLabel(), std::string("Recovered changes"));
  QVERIFY(document.IsModified());
  QVERIFY(window.isWindowModified());
  // The dead child's journal went; this window keeps its own for the recovered changes.
  QCOMPARE(JournalsIn(dir_->Path() / "recovery"), 1);
  QVERIFY(!window.Recovery().JournalFile().empty());
  // All recovered changes form a single step: one Undo restores Numbered() and also removes this
  // window's journal.
  window.Session().Undo();
  QCOMPARE(ImageOf(window), Numbered());
  QCOMPARE(JournalsIn(dir_->Path() / "recovery"), 0);
}

void RecoveryWindowTest::DiscardLeavesNothingAndNotNowKeepsItForTheMenu() {
  RunChildAndEnd(true);
  auto dialogs = std::make_shared<FakeDialogs>();
  // Index 2 is "Not Now". The window below opens the file unmodified and keeps the journal.
  dialogs->askAnswer = 2; // Not Now
  {
    MainWindow window(OptionsFor(dir_->Path(), image_, dialogs));
    QCOMPARE(dialogs->asked.size(), 1);
    QCOMPARE(ImageOf(window), Numbered());
    QVERIFY(!window.Session().Document().IsModified());
    QCOMPARE(JournalsIn(dir_->Path() / "recovery"), 1);
  }
  // Started without an image, the menu lists the work; chosen, it is offered again, and
  // Discard ends it.
  dialogs->asked.clear();
  dialogs->askAnswer = 1; // Discard
  dialogs->itemChoice = 0;
  // Started without an image, the window has nothing to check at start, so nothing is asked.
  MainWindow window({QString::fromStdString(dir_->Path().string()), {}, "5.3.3.225", dialogs});
  QVERIFY(dialogs->asked.isEmpty());
  // The menu lists the one journal; itemChoice 0 picks it, it is offered again, and askAnswer 1
  // discards it. The file is then open and unmodified, and the journal is gone.
  window.Actions().RecoverUnsavedWork->trigger();
  QCOMPARE(dialogs->listItems.size(), std::size_t{1});
  QCOMPARE(dialogs->listItems[0].size(), 1);
  QVERIFY2(dialogs->listItems[0][0].startsWith(QString::fromStdString(fs::weakly_canonical(image_).string())),
           qPrintable(dialogs->listItems[0][0]));
  QVERIFY(dialogs->listItems[0][0].endsWith("(5 edits)"));
  QCOMPARE(dialogs->asked.size(), 1);
  QCOMPARE(window.Session().Document().Path(), image_.string());
  QCOMPARE(ImageOf(window), Numbered());
  QCOMPARE(JournalsIn(dir_->Path() / "recovery"), 0);
  // With no journals left, a second trigger only shows the info message.
  window.Actions().RecoverUnsavedWork->trigger();
  QCOMPARE(dialogs->infos.last(), QString("There is no unsaved work to recover."));
}

void RecoveryWindowTest::ChangedFileOffersThePatchInstead() {
  RunChildAndEnd(true);
  Bytes changed = Numbered();
  // Flips one byte away from the child's edits after the child has died. The file on disk then no
  // longer matches the one the journal was made on.
  changed[0x800] ^= 0xFF;
  WriteBytes(image_, changed);
  auto dialogs = std::make_shared<FakeDialogs>();
  // Index 0 is now "Save as vkp patch...". Choose supplies the path the save dialog returns.
  dialogs->askAnswer = 0; // Save as vkp patch...
  const fs::path patch = dir_->Path() / "fw.vkp";
  dialogs->Choose(QString::fromStdString(patch.string()));
  MainWindow window(OptionsFor(dir_->Path(), image_, dialogs));
  QCOMPARE(dialogs->asked.size(), 1);
  QVERIFY2(dialogs->asked[0].contains("is no longer the one they were made on"),
           qPrintable(dialogs->asked[0]));
  QCOMPARE(dialogs->askedButtons[0], (QStringList{"Save as vkp patch...", "Discard", "Not Now"}));
  QCOMPARE(dialogs->requests.back().FileName, QString("fw.vkp"));
  QCOMPARE(ImageOf(window), changed);
  QVERIFY(!window.Session().Document().IsModified());
  // Safe: each line carries the old bytes before the new ones.
  const Bytes text = ReadBytes(patch);
  const QString patchText =
      QString::fromLatin1(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
  // At 0x10 the old bytes are 0x73 0x7A 0x81 (115, 122 and 129 from Numbered) and the new ones 01
  // 02 03. Both must appear in the patch text.
  QVERIFY2(patchText.contains("737A81") && patchText.contains("010203"), qPrintable(patchText));
  QVERIFY(patchText.contains("ABABABAB"));
  QCOMPARE(JournalsIn(dir_->Path() / "recovery"), 0);
}

void RecoveryWindowTest::EndSignalWritesTheJournalAndEndsWithoutAsking() {
  RunChildAndEnd(false);
  // Ended by the signal, the child quits through its own event loop, so the exit is normal with
  // code 0. The journal it wrote holds the same work as expected.bin.
  QCOMPARE(childStatus_, QProcess::NormalExit);
  QCOMPARE(childCode_, 0);
  auto dialogs = std::make_shared<FakeDialogs>();
  MainWindow window(OptionsFor(dir_->Path(), image_, dialogs));
  QCOMPARE(dialogs->asked.size(), 1);
  QCOMPARE(ImageOf(window), ReadBytes(dir_->Path() / "expected.bin"));
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--child") {
    // Runs before QApplication is made. Its result is handed to the watcher in RunChild.
    const int endSignals = karvel::ui::BlockEndSignals();
    QApplication app(argc, argv);
    return RunChild(argv[2], argv[3], endSignals);
  }
  QApplication app(argc, argv);
  RecoveryWindowTest test;
  // The ordinary test run. argc and argv are passed on so QTest command-line options still work.
  return QTest::qExec(&test, argc, argv);
}

#include "RecoveryWindowTest.moc"
