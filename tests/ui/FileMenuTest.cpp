// New, Merge, Save and Save block as the window runs them: the dialogs they show, what they
// write, the caption, and the messages of a refusal or a failed write.

#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"

#include <QAction>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>

using karvel::testing::FakeDialogs;
using karvel::testing::ReadBytes;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// Bytes count up from 1 and wrap through 0 every 256, since the increment stays in uint8_t. A size
// of 0x300 gives 1..255, 0, 1, and so on. A shifted, cut or zeroed copy therefore never compares
// equal.
std::vector<std::uint8_t> Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  return bytes;
}

// dialogs is declared before window so it is built first. Members initialise in declaration order,
// and window's constructor takes the shared fake. The test keeps its own pointer to queue answers
// and read what was shown.
struct Window {
  explicit Window(const TempDir& dir)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {}

  // Writes bytes to path and opens it as File > Open does.
  void Opened(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The parent folder is created so a path under a subfolder such as "locked" can be opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    QVERIFY(window.Opener().LoadImage(QString::fromStdString(path.string())));
  }

  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

class FileMenuTest : public QObject {
  Q_OBJECT
private slots:
  void NewAfterOpenGivesTheBlankImageAndKeepsTheOpenedFile();
  void SaveWritesTheImageAndShowsTheSavedPath();
  void SaveIntoReadOnlyFolderKeepsTheOldFileAndSaysWhy();
  void SaveBlockProposesItsNameAndWritesTheBlockOnly();
  void SaveBlockWithEndBeforeStartIsRefused();
  void MergeFillsTheRoomAndRefusesOneByteMore();
};

// After New the image is blank: 2112 zero bytes, shown as 00000840 in the caption. The name is
// "blank.bin", the page is at 0 and the block ends at 2111, the last byte. The identification set
// on the opened image is cleared, but OpenedFile still names fw.bin.
void FileMenuTest::NewAfterOpenGivesTheBlankImageAndKeepsTheOpenedFile() {
  TempDir dir;
  Window w(dir);
  const auto opened = dir / "fw.bin";
  w.Opened(opened, Counting(0x4000));
  auto& analysis = w.window.Session().Analysis();
  analysis.Db.DbMatched = true;
  analysis.Id.PhoneModel = "C65";
  analysis.Db.ScriptSwitchOffered = true;
  w.window.Session().State().PageStart = 0x200;

  w.window.Actions().New->trigger();

  const auto& state = w.window.Session().State();
  QCOMPARE(state.ImageSize, 2112);
  QVERIFY(std::all_of(w.window.Session().Document().Content().Bytes().begin(),
                      w.window.Session().Document().Content().Bytes().end(), [](auto b) { return b == 0; }));
  QCOMPARE(state.FileName, std::string("blank.bin"));
  QCOMPARE(state.OpenedFile, opened.string());
  QCOMPARE(state.PageStart, 0);
  QCOMPARE(state.BlockEnd, 2111);
  QVERIFY(!analysis.Db.DbMatched);
  QVERIFY(analysis.Id.PhoneModel.empty());
  // With no phone matched, the Cyrillic action is hidden.
  QVERIFY(!w.window.Actions().Cyrillic->isVisible());
  QCOMPARE(w.window.windowTitle(), QString("KARVEL  [blank.bin]  00000840[*]"));
  QCOMPARE(w.window.Actions().New->shortcut(), QKeySequence("Ctrl+N"));
}

void FileMenuTest::SaveWritesTheImageAndShowsTheSavedPath() {
  TempDir dir;
  Window w(dir);
  w.Opened(dir / "fw.fls", Counting(0x300));
  const QString target = QString::fromStdString((dir / "out.bin").string());
  w.dialogs->Choose(target);

  w.window.Actions().Save->trigger();

  // A single Save shows exactly one dialog. The request proposes the opened file's own name
  // "fw.fls" in its folder, even though the default suffix is "bin".
  QCOMPARE(w.dialogs->requests.size(), std::size_t{1});
  const auto& saveDialog = w.dialogs->requests[0];
  QCOMPARE(saveDialog.Title, QString("Save binary file"));
  QCOMPARE(karvel::ui::QtFilter(saveDialog.Filter), QString("binary file (*.bin);;flash file (*.fls)"));
  QCOMPARE(saveDialog.DefaultSuffix, QString("bin"));
  QCOMPARE(saveDialog.FileName, QString("fw.fls"));
  QCOMPARE(saveDialog.Directory, QString::fromStdString(dir.Path().string()));
  QVERIFY(w.dialogs->errors.isEmpty());
  QCOMPARE(ReadBytes(dir / "out.bin"), Counting(0x300));
  // The caption now shows the full saved path and the size 0x300 as eight hex digits.
  QCOMPARE(w.window.windowTitle(), "KARVEL  [" + target + "]  00000300[*]");
  // The file opened stays the one a vkp export compares against.
  QCOMPARE(w.window.Session().State().OpenedFile, (dir / "fw.fls").string());

  // The dialog offers the saved name next time; a cancelled dialog writes nothing.
  w.dialogs->Cancel();
  // The queued Cancel makes the fake return no choice, so nothing is written. Only the proposed
  // name is checked here.
  w.window.Actions().Save->trigger();
  QCOMPARE(w.dialogs->requests.back().FileName, QString("out.bin"));
  // Open proposes the saved file too.
  w.dialogs->Cancel();
  w.window.Actions().Open->trigger();
  QCOMPARE(w.dialogs->requests.back().Title, QString("Open binary file"));
  QCOMPARE(w.dialogs->requests.back().FileName, QString("out.bin"));
  QCOMPARE(w.dialogs->requests.back().Directory, QString::fromStdString(dir.Path().string()));
}

void FileMenuTest::SaveIntoReadOnlyFolderKeepsTheOldFileAndSaysWhy() {
  TempDir dir;
  Window w(dir);
  const auto old = dir / "locked" / "fw.bin";
  w.Opened(old, {'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'});
  w.window.Session().Apply(
      "Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) { d.WriteByte(0, 'n'); });
  const QString caption = w.window.windowTitle();
  // The file too: a folder alone that takes no new files still lets the file be overwritten.
  karvel::testing::ReadOnly lockedFile(old);
  karvel::testing::ReadOnly locked(dir / "locked");
  // Both locks must take hold. With only the folder locked, the existing file could still be
  // overwritten and the save would succeed.
  if (!locked.Available() || !lockedFile.Available()) {
    QSKIP("no way to make a folder unwritable here");
  }
  w.dialogs->Choose(QString::fromStdString(old.string()));

  w.window.Actions().Save->trigger();

  // Exactly one error is reported. It names the path and carries the system's text for EPERM or
  // EACCES, since which one a refused write gives depends on the platform.
  QCOMPARE(w.dialogs->errors.size(), 1);
  const QString message = w.dialogs->errors[0];
  QVERIFY2(message.contains(QString::fromStdString(old.string())), qPrintable(message));
  QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(EPERM))) ||
               message.contains(QString::fromLocal8Bit(std::strerror(EACCES))),
           qPrintable(message));
  // The old contents are intact and the caption is unchanged, so the save neither half-wrote the
  // file nor took the new name.
  QCOMPARE(ReadBytes(old),
           std::vector<std::uint8_t>({'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'}));
  QCOMPARE(w.window.windowTitle(), caption);
}

void FileMenuTest::SaveBlockProposesItsNameAndWritesTheBlockOnly() {
  TempDir dir;
  Window w(dir);
  w.Opened(dir / "fw.bin", Counting(0x400));
  auto& state = w.window.Session().State();
  state.BlockStart = 0x100;
  state.BlockEnd = 0x1FF;
  w.window.Actions().SizePrefix->trigger(); // on by default: now off, Addr prefix is off too
  QVERIFY(!state.Options.SizePrefix && !state.Options.AddrPrefix);
  w.dialogs->Choose(QString::fromStdString((dir / "block.bin").string()));

  w.window.Actions().SaveBlock->trigger();

  // With both prefixes off, the proposed block name is only the extension.
  QCOMPARE(w.dialogs->requests.back().FileName, QString(".bin"));
  QCOMPARE(w.dialogs->requests.back().Title, QString("Save binary file"));
  const auto all = Counting(0x400);
  // The block bounds are inclusive, so 0x100..0x1FF is 0x100 bytes, the slice [0x100, 0x200) of
  // the opened image.
  QCOMPARE(ReadBytes(dir / "block.bin"), std::vector<std::uint8_t>(all.begin() + 0x100, all.begin() + 0x200));

  // The "Block" label saves too, proposing the size prefix once it is on; the save dialog
  // keeps its own name.
  w.window.Actions().SizePrefix->trigger();
  // A click on the label named "blockLabel" starts a block save as well. With the size prefix on
  // again it proposes "08x12_.bin". Save afterwards still proposes "fw.bin", so the two dialogs
  // keep separate names.
  QTest::mouseClick(w.window.findChild<QWidget*>("blockLabel"), Qt::LeftButton);
  QCOMPARE(w.dialogs->requests.back().FileName, QString("08x12_.bin"));
  w.window.Actions().Save->trigger();
  QCOMPARE(w.dialogs->requests.back().FileName, QString("fw.bin"));
}

// The refusal comes before any dialog: no file request is recorded and one error is shown.
void FileMenuTest::SaveBlockWithEndBeforeStartIsRefused() {
  TempDir dir;
  Window w(dir);
  auto& state = w.window.Session().State();
  state.BlockStart = 0x200;
  state.BlockEnd = 0x100;

  w.window.Actions().SaveBlock->trigger();

  QVERIFY(w.dialogs->requests.empty());
  QCOMPARE(w.dialogs->errors.size(), 1);
}

// The room runs from the page start to the image's end. Here that is 2112 - 0x800 = 64 bytes, so
// big.bin has 65 bytes and fits.bin has 64.
void FileMenuTest::MergeFillsTheRoomAndRefusesOneByteMore() {
  TempDir dir;
  Window w(dir);
  auto& state = w.window.Session().State();
  state.PageStart = 0x800;
  state.CurOffset = 0x80D;
  const int room = state.ImageSize - 0x800;
  const auto tooBig = dir.WriteFile("big.bin", Counting(static_cast<std::size_t>(room) + 1));
  const auto fits = dir.WriteFile("fits.bin", Counting(static_cast<std::size_t>(room)));

  w.dialogs->Choose(QString::fromStdString(tooBig.string()));
  w.window.Actions().Merge->trigger();
  QCOMPARE(w.dialogs->requests[0].Title, QString("Merge file"));
  // "all files" shows files without an extension too.
  QCOMPARE(karvel::ui::QtFilter(w.dialogs->requests[0].Filter),
           QString("binary and flash files (*.bin *.fls);;all files (*)"));
  // The refusal is a single info message carrying the size 65. Nothing is written at the page
  // start and the cursor stays at 0x80D.
  QCOMPARE(w.dialogs->infos, QStringList({QString("Filesize %1 too big to merge ! ").arg(room + 1)}));
  QCOMPARE(w.window.Session().Document().Content().ByteAt(0x800), std::uint8_t{0});
  QCOMPARE(state.CurOffset, 0x80D);

  // A name the dialog offers for a file that does not exist is passed over.
  w.dialogs->Choose(QString::fromStdString((dir / "missing.bin").string()));
  w.window.Actions().Merge->trigger();
  // The missing file gives exactly one message, whether as info or as error, and the test accepts
  // either.
  QCOMPARE(w.dialogs->infos.size() + w.dialogs->errors.size(), 1);

  w.dialogs->Choose(QString::fromStdString(fits.string()));
  w.window.Actions().Merge->trigger();
  // The 64 bytes fill 0x800 to the last byte without growing the image. The byte before the page
  // stays 0 and the cursor goes back to the page start.
  const auto merged = w.window.Session().Document().Content().Slice(0x800, room);
  QCOMPARE(std::vector<std::uint8_t>(merged.begin(), merged.end()), Counting(static_cast<std::size_t>(room)));
  QCOMPARE(w.window.Session().Document().Content().ByteAt(0x7FF), std::uint8_t{0});
  QCOMPARE(state.ImageSize, 2112);
  QCOMPARE(state.CurOffset, 0x800);
}

QTEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
