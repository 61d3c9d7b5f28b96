// File > Apply vkp Patch... and Revert vkp Patch...: the preview lists the patch's glyphs,
// other bytes, errors and warnings before anything changes; the patch is then written as one
// undoable step, past differing old bytes only by "Apply anyway"; a patch already applied, or
// one without records, is said so and changes nothing.

#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/VkpRecordText.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/OffscreenScreen.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/VkpPatchDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::FontPairImage;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using karvel::ui::VkpPatchDialog;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Image A of the font pair opened in the window.
struct Window {
  // Members are built in their declared order, so image A and the shared fake dialogs exist before
  // the main window takes them; the body then opens a.bin, so every test starts from image A's
  // bytes.
  explicit Window(const TempDir& folder)
      : dir(folder), dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    window.Opener().LoadImage(QString::fromStdString(dir.WriteFile("a.bin", a.Bytes()).string()));
  }
  // One patch line that sets data at offset in image A's bytes; with old false it carries no old
  // bytes, which a revert reports as an error.
  std::string Record(std::int64_t offset, const Bytes& data, bool old = true) const {
    return karvel::testing::VkpRecordLine(a.Bytes(), offset, data, old);
  }
  // Chooses a patch of this text in the menu's dialog; the preview it opens, if any.
  VkpPatchDialog* Preview(const std::string& text, bool revert = false) {
    // The fake dialog hands out this path on the next file request, so Choose must come before the
    // trigger; the patch is always named fix.vkp, which is why the titles and undo labels below
    // say so.
    dialogs->Choose(QString::fromStdString(dir.WriteFile("fix.vkp", text).string()));
    (revert ? window.Actions().RevertVkp : window.Actions().ApplyVkp)->trigger();
    // Null when no preview opened, as for a patch already applied or one without records.
    return window.findChild<VkpPatchDialog*>("vkpPatchDialog");
  }
  // Clicks a button of the preview and lets the closed dialog go.
  static void Click(VkpPatchDialog* dialog, const char* button) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    // Runs pending deferred deletions now, so the next Preview cannot find the closed dialog by
    // its object name in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Bytes Image() {
    const auto bytes = window.Session().Image().Bytes();
    return {bytes.begin(), bytes.end()};
  }
  // Image A with data laid over from offset, the result a correct apply should give; With(0x100,
  // {0x5A, 0x5B}) differs from A only at 0x100 and 0x101.
  Bytes With(std::int64_t offset, const Bytes& data) const {
    Bytes bytes = a.Bytes();
    std::ranges::copy(data, bytes.begin() + offset);
    return bytes;
  }
  // Offset in image A of character 0041 in font 1, the glyph the preview's first columns show as 1
  // and 0041.
  std::int64_t GlyphA() const { return a.GlyphOffset(1, 0x41); }

  // A reference, so the TempDir must outlive the Window; each test declares it first for that
  // reason.
  const TempDir& dir;
  FontPairImage a{karvel::testing::PairSideA()};
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

// Texts of every column in order; a cell without an item gives an empty string.
QStringList Row(QTableWidget* table, int row) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c) {
    texts << (table->item(row, c) != nullptr ? table->item(row, c)->text() : QString());
  }
  return texts;
}

// The cell's picture as an image, so two can be compared and measured; a cell without a pixmap
// gives a null image.
QImage Shown(QTableWidget* table, int row, int column) {
  return table->item(row, column)->data(Qt::DecorationRole).value<QPixmap>().toImage();
}

} // namespace

class VkpPatchWindowTest : public QObject {
  Q_OBJECT
private slots:
  void PreviewListsTheGlyphsThenAppliesAsOneStep();
  void AnAppliedPatchIsSaidSoAndChangesNothing();
  void DifferingOldBytesNeedApplyAnyway();
  void RevertWritesTheOldBytesAndRefusesWithoutThem();
  void ErrorsAreListedByLineAndNothingIsWritten();
  void TheGlyphsHaveTheRoom();
  void EmptyPatchesAndPhoneAddressesAreSaidSo();
};

void VkpPatchWindowTest::PreviewListsTheGlyphsThenAppliesAsOneStep() {
  TempDir dir;
  Window w(dir);
  // The comment line is no record; of the two records, the two bytes just after glyph A's start
  // fall in that glyph and the one byte at 0x100 in no glyph, giving one glyph row, one other line
  // and "2 records, 3 bytes".
  VkpPatchDialog* dialog =
      w.Preview("; A redrawn\r\n" + w.Record(w.GlyphA() + 1, {0xFF, 0x81}) + w.Record(0x100, {0x5A}));
  QVERIFY(dialog != nullptr);
  auto* glyphs = dialog->findChild<QTableWidget*>("patchGlyphTable");
  QCOMPARE(glyphs->rowCount(), 1);
  QCOMPARE(Row(glyphs, 0).mid(0, 4), QStringList({"1 Normal", "1", "0041", "A"}));
  QVERIFY(!Shown(glyphs, 0, 4).isNull());
  QVERIFY(Shown(glyphs, 0, 4) != Shown(glyphs, 0, 5));
  QCOMPARE(dialog->findChild<QPlainTextEdit*>("patchOtherLines")->toPlainText(), QString("00000100: 1 byte"));
  QCOMPARE(dialog->findChild<QLabel*>("patchStatus")->text(), QString("2 records, 3 bytes to write."));
  QCOMPARE(dialog->findChild<QTableWidget*>("patchMessageTable")->rowCount(), 0);
  // With no differing old bytes the Apply anyway button stays hidden.
  QVERIFY(dialog->findChild<QPushButton*>("forcePatchButton")->isHidden());
  // Nothing changes before the user says so.
  QCOMPARE(w.Image(), w.a.Bytes());

  // One click writes both records, and the undo below shows they form a single step named after
  // the file.
  Window::Click(dialog, "writePatchButton");
  Bytes expected = w.With(w.GlyphA() + 1, {0xFF, 0x81});
  expected[0x100] = 0x5A;
  QCOMPARE(w.Image(), expected);
  QCOMPARE(w.window.Session().Document().UndoLabel(), std::string("Apply patch fix.vkp"));
  w.window.Session().Undo();
  QCOMPARE(w.Image(), w.a.Bytes());
}

void VkpPatchWindowTest::AnAppliedPatchIsSaidSoAndChangesNothing() {
  TempDir dir;
  Window w(dir);
  const std::string patch = w.Record(0x100, {0x5A, 0x5B});
  Window::Click(w.Preview(patch), "writePatchButton");
  const std::size_t steps = w.window.Session().Document().StepCount();
  QVERIFY(w.Preview(patch) == nullptr);
  QCOMPARE(w.dialogs->infos, QStringList({"Every record of fix.vkp is already applied; nothing changed."}));
  QCOMPARE(w.window.Session().Document().StepCount(), steps);
  QCOMPARE(w.Image(), w.With(0x100, {0x5A, 0x5B}));
}

void VkpPatchWindowTest::DifferingOldBytesNeedApplyAnyway() {
  TempDir dir;
  Window w(dir);
  VkpPatchDialog* dialog = w.Preview(w.Record(0x100, {1}) + "00000104: 77 05\r\n");
  QVERIFY(dialog != nullptr);
  // A conflict disables the plain write and shows Apply anyway instead; the status names the
  // conflicting lines.
  QVERIFY(!dialog->findChild<QPushButton*>("writePatchButton")->isEnabled());
  QVERIFY(!dialog->findChild<QPushButton*>("forcePatchButton")->isHidden());
  QCOMPARE(dialog->findChild<QPushButton*>("forcePatchButton")->text(), QString("Apply anyway"));
  QVERIFY(dialog->findChild<QLabel*>("patchStatus")->text().startsWith("Lines 2: "));
  QCOMPARE(Row(dialog->findChild<QTableWidget*>("patchMessageTable"), 0),
           QStringList({"2", "differs", "the old bytes differ from the image"}));
  Window::Click(dialog, "forcePatchButton");
  Bytes expected = w.With(0x100, {1});
  expected[0x104] = 5;
  QCOMPARE(w.Image(), expected);
}

void VkpPatchWindowTest::RevertWritesTheOldBytesAndRefusesWithoutThem() {
  TempDir dir;
  Window w(dir);
  // The first record falls on glyph A, which is why the revert preview lists one glyph row.
  const std::string patch = w.Record(w.GlyphA(), {0x03, 0x11}) + w.Record(0x100, {0x5A});
  Window::Click(w.Preview(patch), "writePatchButton");
  VkpPatchDialog* dialog = w.Preview(patch, true);
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->windowTitle(), QString("Revert patch fix.vkp"));
  QCOMPARE(dialog->findChild<QTableWidget*>("patchGlyphTable")->rowCount(), 1);
  // Reverting writes each record's old bytes back, so the image is A's again, under its own undo
  // label.
  Window::Click(dialog, "writePatchButton");
  QCOMPARE(w.Image(), w.a.Bytes());
  QCOMPARE(w.window.Session().Document().UndoLabel(), std::string("Revert patch fix.vkp"));

  dialog = w.Preview(w.Record(0x100, {0x5A}) + w.Record(0x200, {0x5B}, false), true);
  QVERIFY(dialog != nullptr);
  auto* messages = dialog->findChild<QTableWidget*>("patchMessageTable");
  QCOMPARE(Row(messages, 0), QStringList({"1", "warning", "already reverted; skipped"}));
  QCOMPARE(Row(messages, 1), QStringList({"2", "error", "no old data to revert to"}));
  // An error disables the write and, unlike differing old bytes, offers no Apply anyway; rejecting
  // leaves the image as it was.
  QVERIFY(!dialog->findChild<QPushButton*>("writePatchButton")->isEnabled());
  QVERIFY(dialog->findChild<QPushButton*>("forcePatchButton")->isHidden());
  dialog->reject();
  QCOMPARE(w.Image(), w.a.Bytes());
}

void VkpPatchWindowTest::ErrorsAreListedByLineAndNothingIsWritten() {
  TempDir dir;
  Window w(dir);
  VkpPatchDialog* dialog = w.Preview("100: ABC\r\n; fine\r\n" + w.Record(0x100, {1}) + "104: XX\r\n+10\r\n");
  QVERIFY(dialog != nullptr);
  auto* messages = dialog->findChild<QTableWidget*>("patchMessageTable");
  QCOMPARE(messages->rowCount(), 3);
  QCOMPARE(Row(messages, 0), QStringList({"1", "error", "odd number of hexadecimal digits"}));
  QCOMPARE(Row(messages, 1), QStringList({"4", "error", "placeholder instead of patch data"}));
  QCOMPARE(Row(messages, 2),
           QStringList({"5", "warning", "the offset is still in force at the end of the file"}));
  QVERIFY(!dialog->findChild<QPushButton*>("writePatchButton")->isEnabled());
  dialog->reject();
  QCOMPARE(w.Image(), w.a.Bytes());
  QVERIFY(!w.window.Session().Document().CanUndo());
}

void VkpPatchWindowTest::TheGlyphsHaveTheRoom() {
  TempDir dir;
  Window w(dir);
  VkpPatchDialog* dialog = w.Preview(w.Record(w.GlyphA() + 1, {0xFF, 0x81}));
  // The sizes checked below are only settled once the dialog is on screen.
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  // Without errors or warnings one line says so.
  QVERIFY(dialog->findChild<QTableWidget*>("patchMessageTable")->isHidden());
  QCOMPARE(dialog->findChild<QLabel*>("patchMessagesTitle")->text(), QString("No errors or warnings"));
  // Room for six rows of glyphs, and every column in view.
  auto* glyphs = dialog->findChild<QTableWidget*>("patchGlyphTable");
  QCOMPARE(glyphs->rowCount(), 1);
  // A single row, yet the viewport holds six, and the header fits the viewport so no column needs
  // scrolling.
  QVERIFY(glyphs->viewport()->height() >= 6 * glyphs->rowHeight(0));
  QVERIFY(glyphs->horizontalHeader()->length() <= glyphs->viewport()->width());
  // Before and After are as wide as the glyphs (or their headings), no wider.
  const int glyphWidth = Shown(glyphs, 0, 4).width();
  // Before and After are at least the picture's width and at most 16 pixels more, unless the
  // heading needs more.
  for (const int column : {4, 5}) {
    QVERIFY(glyphs->columnWidth(column) >= glyphWidth);
    QVERIFY(glyphs->columnWidth(column) <=
            std::max(glyphWidth + 16, glyphs->horizontalHeader()->sectionSizeHint(column)));
  }
  dialog->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // With messages the table shows them all, and no more than a few rows tall.
  dialog = w.Preview("100: ABC\r\n" + w.Record(w.GlyphA() + 1, {0xFF, 0x81}));
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  auto* messages = dialog->findChild<QTableWidget*>("patchMessageTable");
  QVERIFY(messages->isVisible());
  QCOMPARE(dialog->findChild<QLabel*>("patchMessagesTitle")->text(), QString("Errors and warnings"));
  QCOMPARE(messages->rowCount(), 1);
  QVERIFY(messages->viewport()->height() >= messages->rowHeight(0));
  // The message table shows its one row, yet stays shorter than the glyph table.
  QVERIFY(messages->height() < dialog->findChild<QTableWidget*>("patchGlyphTable")->height());
  dialog->reject();
}

void VkpPatchWindowTest::EmptyPatchesAndPhoneAddressesAreSaidSo() {
  TempDir dir;
  Window w(dir);
  // A patch of only a comment opens no preview; the info dialog says so instead.
  QVERIFY(w.Preview("; nothing yet\r\n") == nullptr);
  QCOMPARE(w.dialogs->infos, QStringList({"The patch holds no records; nothing changed."}));

  // The warning that tells why the patch is empty shows in the preview.
  VkpPatchDialog* dialog = w.Preview("/* " + w.Record(0x100, {1}));
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->findChild<QLabel*>("patchStatus")->text(), QString("The patch holds no records."));
  QCOMPARE(Row(dialog->findChild<QTableWidget*>("patchMessageTable"), 0),
           QStringList({"1", "warning", "unclosed /* comments out the rest of the file"}));
  QVERIFY(!dialog->findChild<QPushButton*>("writePatchButton")->isEnabled());
  dialog->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  std::string phone = w.Record(0x100, {1});
  // The first character of the record line becomes A; the preview warns about phone addresses and
  // the write still lands at 0x100.
  phone[0] = 'A';
  dialog = w.Preview(phone);
  QVERIFY(dialog != nullptr);
  QCOMPARE(Row(dialog->findChild<QTableWidget*>("patchMessageTable"), 0),
           QStringList({"1", "warning", "phone addresses taken from A0000000"}));
  Window::Click(dialog, "writePatchButton");
  QCOMPARE(w.Image(), w.With(0x100, {1}));
}

KARVEL_QTEST_MAIN_ON_SCREEN(VkpPatchWindowTest, 1280, 800)
#include "VkpPatchWindowTest.moc"
