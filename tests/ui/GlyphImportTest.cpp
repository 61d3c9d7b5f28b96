// The File menu's glyph imports and exports in the window: the font-file preview with Apply
// and Cancel, the PNG sheet round trip, each import one undoable step.

#include "core/SessionReset.h"
#include "fonts/DiscoveredFonts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AnalysedFonts.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/GlyphImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::GlyphImportDialog;
using karvel::ui::MainWindow;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Absolute path of a font file outside the repository; the two tests that import it skip when the
// file is absent, so what they cover depends on the fonts installed on the machine.
const char* const kTerminus = "/usr/share/fonts/X11/misc/ter-u12n_unicode.pcf.gz";

// A window that can hold the analysed fonts of tests/ui/AnalysedFonts.h.
struct Window {
  // Members are built in declaration order, dir then dialogs then window, so the temporary
  // directory's path and the fake dialogs both exist before the window is given them; the test
  // keeps its own pointer to the same fake to queue file choices and read messages.
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    window.show();
  }

  // Without this analysis the image has no font table, and every glyph menu item only reports that
  // none was found, as WithoutFontTableTheItemsSaySo checks.
  void AnalyseFonts() { QVERIFY(karvel::testing::ShowAnalysedFonts(window.Session())); }
  // Copies the session image into an owned vector so a snapshot taken before an action can be
  // compared byte by byte with one taken after it.
  Bytes ImageBytes() {
    const auto bytes = window.Session().Image().Bytes();
    return Bytes(bytes.begin(), bytes.end());
  }
  // Import glyphs from font file... with path chosen: the preview it opened.
  GlyphImportDialog* OpenPreview(const char* path) {
    dialogs->Choose(path);
    window.Actions().ImportFontFile->trigger();
    return window.findChild<GlyphImportDialog*>();
  }
  // The returned button is null when the dialog's button box has no button of that standard kind.
  QPushButton* DialogButton(GlyphImportDialog* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
  }

  // Declared before window because the window's constructor reads its path.
  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

class GlyphImportTest : public QObject {
  Q_OBJECT
private slots:
  void FontFileImportAppliesOneStepThatUndoRestores();
  void CancelInThePreviewChangesNothing();
  void PngSheetRoundTripAndOnePaintedPixel();
  void BdfExportsWriteTheSetOrTheWholeFont();
  void WithoutFontTableTheItemsSaySo();
  void DamagedFilesGiveAMessageAndChangeNothing();
};

void GlyphImportTest::FontFileImportAppliesOneStepThatUndoRestores() {
  if (!std::filesystem::exists(kTerminus)) {
    QSKIP("xfonts-terminus is not installed");
  }
  Window w;
  w.AnalyseFonts();
  const Bytes before = w.ImageBytes();
  auto* dialog = w.OpenPreview(kTerminus);
  QVERIFY(dialog != nullptr);
  QVERIFY(dialog->isVisible());
  auto* counts = dialog->findChild<QLabel*>("importCounts");
  // The counts for the untouched settings: the whole set read, nothing missing or clipped.
  QCOMPARE(counts->text(), QString("Imported 96 glyphs, 0 codes missing, 0 pixels cropped."));
  auto* pixelSize = dialog->findChild<QSpinBox*>("pixelSizeSpin");
  auto* baseline = dialog->findChild<QSpinBox*>("baselineSpin");
  QCOMPARE(pixelSize->value(), 16); // the set's height; Terminus gives its only strike, 12
  QCOMPARE(baseline->value(), 10);  // Terminus 12's ascent
  // The baseline moved so far down that the descenders fall out of the cell: counted live.
  const QImage shownBefore = dialog->findChild<QLabel*>("afterImage")->pixmap().toImage();
  // A baseline of 16 equals the pixel size, so no rows remain below it in the cell and descending
  // parts are clipped.
  baseline->setValue(16);
  QVERIFY(counts->text().contains(", 0 codes missing, "));
  QVERIFY(!counts->text().endsWith(" 0 pixels cropped."));
  QVERIFY(dialog->findChild<QLabel*>("afterImage")->pixmap().toImage() != shownBefore);
  // Reading Preview().Baseline() after this shows the dialog's preview model follows the spin box,
  // not only the label.
  baseline->setValue(12);
  QCOMPARE(dialog->Preview().Baseline(), 12);
  QCOMPARE(w.ImageBytes(), before); // nothing is written before Apply

  // Apply is the only point where the image changes, and the whole import becomes a single undo
  // step with its own label.
  w.DialogButton(dialog, QDialogButtonBox::Apply)->click();
  const Bytes after = w.ImageBytes();
  QVERIFY(after != before);
  const auto& document = w.window.Session().Document();
  QCOMPARE(document.UndoLabel(), std::string("Import glyphs"));
  QCOMPARE(document.StepCount(), std::size_t{1});
  // Undo must give back the exact earlier bytes and Redo the applied ones, so the one step holds
  // the entire import.
  w.window.Session().Undo();
  QCOMPARE(w.ImageBytes(), before);
  w.window.Session().Redo();
  QCOMPARE(w.ImageBytes(), after);
}

// The pixel size is changed before Cancel so that a discarded setting is also shown to leave no
// trace.
void GlyphImportTest::CancelInThePreviewChangesNothing() {
  if (!std::filesystem::exists(kTerminus)) {
    QSKIP("xfonts-terminus is not installed");
  }
  Window w;
  w.AnalyseFonts();
  const Bytes before = w.ImageBytes();
  auto* dialog = w.OpenPreview(kTerminus);
  QVERIFY(dialog != nullptr);
  dialog->findChild<QSpinBox*>("pixelSizeSpin")->setValue(14);
  w.DialogButton(dialog, QDialogButtonBox::Cancel)->click();
  QVERIFY(!dialog->isVisible());
  QCOMPARE(w.ImageBytes(), before);
  QVERIFY(!w.window.Session().Document().CanUndo());
  QVERIFY(!w.window.Session().Document().IsModified());
}

void GlyphImportTest::PngSheetRoundTripAndOnePaintedPixel() {
  Window w;
  w.AnalyseFonts();
  const Bytes before = w.ImageBytes();
  const QString sheet = QString::fromStdString((w.dir / "cyrillic.png").string());
  w.dialogs->Choose(sheet);
  w.window.Actions().ExportSetPng->trigger();
  QVERIFY(w.dialogs->errors.isEmpty());
  QImage picture(sheet);
  // Worked size: width 1 + 16 × 65 = 1041 for 16 cells of 16 pixels drawn 4 screen pixels each
  // plus one separator; height 1 + 6 × 69 = 415 for the 96 glyphs in 6 rows of 17 scaled rows
  // each.
  QCOMPARE(picture.size(), QSize(1 + 16 * (16 * 4 + 1), 1 + 6 * (17 * 4 + 1)));

  // Unchanged, the sheet changes no byte and leaves no step.
  w.dialogs->Choose(sheet);
  w.window.Actions().ImportPng->trigger();
  QCOMPARE(w.ImageBytes(), before);
  QVERIFY(!w.window.Session().Document().CanUndo());

  // Glyph 0 pixel (3, 5) painted over in the other colour.
  const QPoint block(1 + 3 * 4, 1 + (1 + 5) * 4);
  // A black block is ink and becomes white, any other colour becomes black, so the pixel flips
  // whichever way it was.
  const bool ink = picture.pixelColor(block) == QColor(0, 0, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      picture.setPixelColor(block + QPoint(x, y), ink ? Qt::white : Qt::black);
    }
  }
  QVERIFY(picture.save(sheet));
  w.dialogs->Choose(sheet);
  w.window.Actions().ImportPng->trigger();
  const Bytes after = w.ImageBytes();
  int changed = 0;
  // Both snapshots are the same image, so each differing byte must differ by 0x10 alone: pixel 3
  // counted from the high bit is 0x80 >> 3.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) {
      ++changed;
      QCOMPARE(before[i] ^ after[i], 0x10); // pixel 3 of the first byte of row 5
    }
  }
  QCOMPARE(changed, 1);
  QCOMPARE(w.window.Session().Document().UndoLabel(), std::string("Import glyphs"));
  w.window.Session().Undo();
  QCOMPARE(w.ImageBytes(), before);
}

void GlyphImportTest::BdfExportsWriteTheSetOrTheWholeFont() {
  Window w;
  w.AnalyseFonts();
  const auto set = w.dir / "set.bdf";
  const auto font = w.dir / "font.bdf";
  w.dialogs->Choose(QString::fromStdString(set.string()));
  w.window.Actions().ExportSetBdf->trigger();
  w.dialogs->Choose(QString::fromStdString(font.string()));
  w.window.Actions().ExportFontBdf->trigger();
  QVERIFY(w.dialogs->errors.isEmpty());
  const auto text = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string setText = text(set);
  const std::string fontText = text(font);
  QVERIFY(setText.find("CHARS 96\n") != std::string::npos);
  QVERIFY(setText.find("ENCODING 1024\n") != std::string::npos);
  // Worked count: 95 + 96 + 96 = 287 glyphs for the whole font, while the set file holds 96; the
  // ascent 13 and descent 3 add up to the 16-pixel cell.
  QVERIFY(fontText.find("CHARS " + std::to_string(95 + 96 + 96) + "\n") != std::string::npos);
  QVERIFY(fontText.find("FONT_ASCENT 13\nFONT_DESCENT 3\n") != std::string::npos);
  // The last request the fake saw is the whole-font export's, so its title belongs to that item.
  QCOMPARE(w.dialogs->requests.back().Title, QString("Export font as BDF"));
}

void GlyphImportTest::WithoutFontTableTheItemsSaySo() {
  Window w;
  const auto& actions = w.window.Actions();
  // No analysis here, so the window has no font table; infos is cleared per item to count each
  // item's own message, while requests is never cleared, so staying empty means none of the five
  // asked for a file.
  for (QAction* item : {actions.ExportSetBdf, actions.ExportFontBdf, actions.ExportSetPng, actions.ImportPng,
                        actions.ImportFontFile}) {
    w.dialogs->infos.clear();
    item->trigger();
    QCOMPARE(w.dialogs->infos.size(), 1);
    QVERIFY(w.dialogs->infos.front().startsWith("No font table was found"));
    QVERIFY(w.dialogs->requests.empty());
  }
}

void GlyphImportTest::DamagedFilesGiveAMessageAndChangeNothing() {
  Window w;
  w.AnalyseFonts();
  const Bytes before = w.ImageBytes();
  // Each damaged file is written into the temporary directory, and WriteFile returns its full path
  // for the fake to answer with.
  const auto bad = w.dir.WriteFile("bad.png", std::string("\x89PNG\r\n\x1a\n truncated"));
  const auto font = w.dir.WriteFile("bad.pcf", std::string("\x01"
                                                           "fcp truncated"));
  w.dialogs->Choose(QString::fromStdString(bad.string()));
  w.window.Actions().ImportPng->trigger();
  w.dialogs->Choose(QString::fromStdString(font.string()));
  w.window.Actions().ImportFontFile->trigger();
  const char* const otbPath = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  std::vector<std::uint8_t> otb = karvel::testing::ReadBytes(otbPath);
  // Keeping only the first half of a real font file makes it damaged rather than unrecognised.
  otb.resize(otb.size() / 2);
  const auto cutOtb = w.dir.WriteFile("cut.otb", otb);
  w.dialogs->Choose(QString::fromStdString(cutOtb.string()));
  w.window.Actions().ImportFontFile->trigger();
  QCOMPARE(w.dialogs->errors.size(), 3);
  QVERIFY(w.dialogs->errors[0].contains("PNG"));
  QVERIFY(w.dialogs->errors[1].contains("Not a font file"));
  // The third message is read only when the source font exists; the count of three errors is
  // asserted either way.
  if (std::filesystem::exists(otbPath)) {
    QVERIFY2(w.dialogs->errors[2].contains("cut.otb\": The font file is damaged: "),
             qPrintable(w.dialogs->errors[2]));
    QVERIFY(w.dialogs->errors[2].contains(" glyphs of the set cannot be read from it."));
  }
  // A damaged file must fail before any preview dialog is created.
  QVERIFY(w.window.findChild<GlyphImportDialog*>() == nullptr);
  QCOMPARE(w.ImageBytes(), before);
  QVERIFY(!w.window.Session().Document().CanUndo());
}

QTEST_MAIN(GlyphImportTest)
#include "GlyphImportTest.moc"
