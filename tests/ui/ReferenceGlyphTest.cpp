// The reference glyph under the canvas: picked from any font and set of the image or from a
// font file, tinted under the paper cells, hidden with one click, never written.

#include "tests/ui/OpenedPairWindow.h"
#include "ui/GlyphCanvas.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/ReferenceDialog.h"
#include "views/CanvasGeometry.h"
#include "views/ReferenceTint.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

using karvel::ui::ReferenceDialog;

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const kTerminus = "/usr/share/fonts/X11/misc/ter-u12n_unicode.pcf.gz";

// A glyph cell as the reference and the edited glyph fill it: neither, only the reference,
// both, only the glyph.
enum class Cell { Paper, Tint, Both, Ink };

struct Window : karvel::testing::OpenedPairWindow {
  ReferenceDialog* Open() {
    window.Actions().ShowReference->trigger();
    return window.findChild<ReferenceDialog*>();
  }
  karvel::ui::GlyphCanvas& Canvas() { return *window.findChild<karvel::ui::GlyphCanvas*>("glyphCanvas"); }
  QPoint Centre(int column, int row) {
    const int s = karvel::views::CanvasCellSize(window.Session().State());
    return QPoint(column * s + s / 2, row * s + s / 2);
  }
  karvel::core::Color Shown(int column, int row) {
    const QPoint at = Centre(column, row);
    return Canvas().Picture().Pixel(at.x(), at.y());
  }
  // The first glyph cell (rows from 1) where the reference code of font 1 and the edited
  // glyph give what.
  QPoint Find(std::int32_t reference, Cell what) {
    const Bytes record = image.Glyph(1, reference);
    const auto& glyph = window.Session().State().WorkingGlyph;
    for (int row = 1; row <= 12; ++row) {
      for (int column = 0; column < 16; ++column) {
        const bool ref =
            (record[static_cast<std::size_t>(1 + (row - 1) * 2 + column / 8)] >> (7 - column % 8) & 1) != 0;
        const bool ink = glyph[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] == 1;
        const Cell cell = ink && ref ? Cell::Both : ref ? Cell::Tint : ink ? Cell::Ink : Cell::Paper;
        if (cell == what) {
          return QPoint(column, row);
        }
      }
    }
    return QPoint(-1, -1);
  }
  Bytes ImageBytes() {
    const auto bytes = window.Session().Image().Bytes();
    return Bytes(bytes.begin(), bytes.end());
  }
};

} // namespace

class ReferenceGlyphTest : public QObject {
  Q_OBJECT
private slots:
  void AGlyphOfTheImageTintsThePaperCellsAndOneClickHidesIt();
  void AGlyphTheSetLacksIsSaidAndShowsNothing();
  void AGlyphFromAFontFile();
};

void ReferenceGlyphTest::AGlyphOfTheImageTintsThePaperCellsAndOneClickHidesIt() {
  Window w;
  const Bytes before = w.ImageBytes();
  const karvel::core::Color ink = w.window.Session().Look().Ink;
  const karvel::core::Color paper = w.window.Session().Look().Paper;
  const QPoint tint = w.Find('A', Cell::Tint);
  const QPoint plain = w.Find('A', Cell::Paper);
  const QPoint both = w.Find('A', Cell::Both);
  QVERIFY(tint.x() >= 0 && plain.x() >= 0 && both.x() >= 0);
  QCOMPARE(w.Shown(tint.x(), tint.y()), paper);

  ReferenceDialog* dialog = w.Open();
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->findChild<QComboBox*>("referenceFontChoice")->currentData().toInt(), 1);
  auto* set = dialog->findChild<QComboBox*>("referenceSetChoice");
  QCOMPARE(set->currentData().toInt(), 2); // the set being edited
  set->setCurrentIndex(set->findData(1));
  dialog->findChild<QLineEdit*>("referenceCodeEdit")->setText("A");
  dialog->TakeFromImage();
  QVERIFY(!dialog->isVisible());
  QVERIFY(w.Canvas().Reference().has_value());
  QVERIFY(w.window.Actions().ShowReference->isChecked());
  QCOMPARE(w.Shown(tint.x(), tint.y()), karvel::views::kReferenceTint);
  QCOMPARE(w.Shown(plain.x(), plain.y()), paper);
  QCOMPARE(w.Shown(both.x(), both.y()), ink);

  // Drawing over it: a cleared cell shows the tint again, an inked one the ink.
  QTest::mouseClick(&w.Canvas(), Qt::RightButton, {}, w.Centre(both.x(), both.y()));
  QCOMPARE(w.Shown(both.x(), both.y()), karvel::views::kReferenceTint);
  QTest::mouseClick(&w.Canvas(), Qt::LeftButton, {}, w.Centre(tint.x(), tint.y()));
  QCOMPARE(w.Shown(tint.x(), tint.y()), ink);
  w.window.Session().Undo();
  w.window.Session().Undo();
  QCOMPARE(w.Shown(tint.x(), tint.y()), karvel::views::kReferenceTint);

  // One click hides it; it was never written.
  w.window.Actions().ShowReference->trigger();
  QVERIFY(!w.Canvas().Reference().has_value());
  QVERIFY(!w.window.Actions().ShowReference->isChecked());
  QCOMPARE(w.Shown(tint.x(), tint.y()), paper);
  QCOMPARE(w.ImageBytes(), before);
}

void ReferenceGlyphTest::AGlyphTheSetLacksIsSaidAndShowsNothing() {
  Window w;
  ReferenceDialog* dialog = w.Open();
  dialog->findChild<QLineEdit*>("referenceCodeEdit")->setText("U+0041");
  dialog->TakeFromImage(); // the Cyrillic set being edited has no A
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->Problem(), QString("The chosen set has no glyph for U+0041."));
  dialog->findChild<QLineEdit*>("referenceCodeEdit")->setText("");
  dialog->TakeFromImage();
  QCOMPARE(dialog->Problem(), QString("Type a character, U+0041 or 0041."));
  dialog->reject();
  QVERIFY(!w.Canvas().Reference().has_value());
  QVERIFY(!w.window.Actions().ShowReference->isChecked());
}

void ReferenceGlyphTest::AGlyphFromAFontFile() {
  if (!std::filesystem::exists(kTerminus)) {
    QSKIP("xfonts-terminus is not installed");
  }
  Window w;
  ReferenceDialog* dialog = w.Open();
  dialog->findChild<QLineEdit*>("referenceCodeEdit")->setText(QString::fromUtf8("\xD0\x96"));
  w.dialogs->Choose(kTerminus);
  dialog->TakeFromFontFile();
  QVERIFY(!dialog->isVisible());
  const auto& reference = w.Canvas().Reference();
  QVERIFY(reference.has_value());
  QCOMPARE(reference->Code, 0x416);
  QCOMPARE(reference->Width, 16); // the format being edited
  QCOMPARE(reference->Height, 12);
  QVERIFY(w.window.Actions().ShowReference->isChecked());
}

QTEST_MAIN(ReferenceGlyphTest)
#include "ReferenceGlyphTest.moc"
