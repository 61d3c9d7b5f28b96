// File > Restyle All Fonts...: files added one by one, the plan and counts in the table, the
// sample drawn before and after, a font left out, and Apply as one step that Undo takes back.

#include "fonts/SetGlyphs.h"
#include "tests/support/FamilyBdf.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AnalysedFonts.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/OpenedPairWindow.h"
#include "ui/GlyphOverviewGrid.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/RestyleFontsDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using karvel::ui::RestyleFontsDialog;

namespace {

using Bytes = std::vector<std::uint8_t>;

// dir is declared before window, so it is built first and its path is ready for the window's
// options. It is also destroyed after the window.
struct Window {
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    window.show();
  }

  Bytes ImageBytes() {
    const auto bytes = window.Session().Image().Bytes();
    return Bytes(bytes.begin(), bytes.end());
  }
  // Concatenates the encoded bytes of every glyph in every set of the font, as read from the
  // current image. Equal results before and after show the font was not touched.
  Bytes FontGlyphs(int font) {
    Bytes glyphs;
    const auto& session = window.Session();
    for (const auto& set : karvel::fonts::ReadFontSets(session.Image(), session.Analysis().Area, font)) {
      for (const auto& glyph : set.Glyphs) {
        const auto bytes =
            karvel::fonts::EncodeGlyph(set, karvel::fonts::ReadGlyph(session.Image(), set, glyph));
        glyphs.insert(glyphs.end(), bytes.begin(), bytes.end());
      }
    }
    return glyphs;
  }
  // The path is queued in the fake dialogs first, because the button opens a file dialog that
  // takes its answer from there.
  void AddFile(RestyleFontsDialog* dialog, const std::string& path) {
    dialogs->Choose(QString::fromStdString(path));
    dialog->findChild<QPushButton*>("addFamilyFileButton")->click();
  }
  // Returns an empty string when the cell has no item, which the test uses to check a cleared
  // detail column.
  QString Cell(RestyleFontsDialog* dialog, int row, int column) {
    const QTableWidgetItem* item = dialog->findChild<QTableWidget*>("restylePlanTable")->item(row, column);
    return item != nullptr ? item->text() : QString();
  }
  // The Source choice of the table's row (from 0).
  QComboBox* Source(RestyleFontsDialog* dialog, int row) {
    // Column 2 holds a combo box as a cell widget. qobject_cast gives null if it holds anything
    // else.
    return qobject_cast<QComboBox*>(dialog->findChild<QTableWidget*>("restylePlanTable")->cellWidget(row, 2));
  }
  QImage Preview(RestyleFontsDialog* dialog) {
    return dialog->findChild<QLabel*>("restylePreview")->pixmap().toImage();
  }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

// The rows y0..y1 of the picture, as a picture of their own.
QImage Rows(const QImage& image, int y0, int y1) {
  // y1 is excluded, so the copy is y1 - y0 rows high and as wide as the picture.
  return image.copy(0, y0, image.width(), y1 - y0);
}

} // namespace

class RestyleFontsTest : public QObject {
  Q_OBJECT
private slots:
  void PlanPreviewApplyAndUndo();
  void OverviewMarksEveryRestyledGlyph();
  void WithoutFontTableItSaysSo();
};

void RestyleFontsTest::PlanPreviewApplyAndUndo() {
  Window w;
  QVERIFY(karvel::testing::ShowAnalysedFonts(w.window.Session()));
  const std::string f12 =
      w.dir.WriteFile("f12.bdf", karvel::testing::FamilyBdf(12, "Medium", 0x20, 0x45F)).string();
  const std::string f16 =
      w.dir.WriteFile("f16.bdf", karvel::testing::FamilyBdf(16, "Medium", 0x20, 0x45F)).string();
  const Bytes before = w.ImageBytes();
  const Bytes font2 = w.FontGlyphs(2);

  w.window.Actions().RestyleAllFonts->trigger();
  auto* dialog = w.window.findChild<RestyleFontsDialog*>();
  QVERIFY(dialog != nullptr);
  QVERIFY(dialog->isVisible());
  auto* apply = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
  // Apply stays disabled until some file is added.
  QVERIFY(!apply->isEnabled());
  QCOMPARE(dialog->findChild<QLineEdit*>("restyleSampleEdit")->text(),
           QString::fromUtf8("The quick brown fox... Съешь же ещё этих мягких французских булок..."));

  w.AddFile(dialog, f16);
  w.AddFile(dialog, f12);
  QCOMPARE(dialog->findChild<QListWidget*>("familyFileList")->count(), 2);
  QCOMPARE(dialog->findChild<QListWidget*>("familyFileList")->item(0)->text(),
           QString("f16.bdf (bitmap 16 px)"));
  // Fonts 16, 13 and 8: a strike as tall, the shorter 12 centred, and none.
  QCOMPARE(w.Cell(dialog, 0, 0), QString("16"));
  QCOMPARE(w.Cell(dialog, 0, 3), QString("f16.bdf at 16 px"));
  QCOMPARE(w.Cell(dialog, 0, 4), QString("Set 1: 95 imported, 0 missing, 0 cropped\n"
                                         "Set 2: 96 imported, 0 missing, 0 cropped\n"
                                         "Set 3: 96 imported, 0 missing, 0 cropped"));
  QCOMPARE(w.Cell(dialog, 1, 3), QString("f12.bdf at 12 px, centred"));
  QCOMPARE(w.Cell(dialog, 1, 4), QString("Set 1: 95 imported, 0 missing, 0 cropped"));
  QCOMPARE(w.Cell(dialog, 2, 3), QString("no file fits"));
  // 382 is the sum of the counts above: 95 + 96 + 96 for font 16 and 95 for the 12-pixel font.
  QCOMPARE(dialog->findChild<QLabel*>("restyleStatus")->text(), QString("382 glyphs would be imported."));
  QVERIFY(apply->isEnabled());

  // The first font's sample as it is (16 rows at scale 2), then restyled.
  const QImage shown = w.Preview(dialog);
  // Each of the three fonts is drawn twice, before and after, at scale 2: 2*2*(16+13+8) = 148
  // rows. The three 6-row gaps add 3*2*6 = 36 more, for 184 in all.
  QCOMPARE(shown.height(), 2 * 2 * (16 + 13 + 8) + 3 * 2 * 6);
  // Rows 0..31 are font 16's before line (16 rows at scale 2) and rows 32..63 its after line. They
  // differ because that font is restyled.
  QVERIFY(Rows(shown, 0, 32) != Rows(shown, 32, 64));
  // The numbers font keeps its glyphs: both of its lines are the same.
  const int numbers = 2 * 2 * (16 + 13) + 2 * 2 * 6;
  QCOMPARE(Rows(shown, numbers, numbers + 16), Rows(shown, numbers + 16, numbers + 32));
  dialog->findChild<QLineEdit*>("restyleSampleEdit")->setText("Hi");
  // A shorter sample gives a narrower preview.
  QVERIFY(w.Preview(dialog).width() < shown.width());

  // Font 2 left out; font 1 given the 12-pixel file instead.
  w.Source(dialog, 1)->setCurrentIndex(1);
  QCOMPARE(w.Cell(dialog, 1, 3), QString("left out"));
  QCOMPARE(w.Cell(dialog, 1, 4), QString());
  QCOMPARE(w.Source(dialog, 0)->itemText(3), QString("f12.bdf"));
  w.Source(dialog, 0)->setCurrentIndex(3);
  QCOMPARE(w.Cell(dialog, 0, 3), QString("f12.bdf at 12 px, centred"));
  // Changing the plan has only affected the dialog so far.
  QCOMPARE(w.ImageBytes(), before); // nothing is written before Apply

  apply->click();
  const Bytes after = w.ImageBytes();
  QVERIFY(after != before);
  // The left-out font's glyph bytes come through Apply unchanged.
  QCOMPARE(w.FontGlyphs(2), font2);
  const auto& document = w.window.Session().Document();
  QCOMPARE(document.UndoLabel(), std::string("Restyle all fonts"));
  // The whole restyle is one step, and Undo and Redo move the image between the two exact states.
  QCOMPARE(document.StepCount(), std::size_t{1});
  w.window.Session().Undo();
  QCOMPARE(w.ImageBytes(), before);
  w.window.Session().Redo();
  QCOMPARE(w.ImageBytes(), after);
}

void RestyleFontsTest::OverviewMarksEveryRestyledGlyph() {
  // Font 1 of the opened image is 12 pixels high; the overview shows its 64 Cyrillic glyphs.
  karvel::testing::OpenedPairWindow w;
  const std::string f12 =
      w.dir.WriteFile("f12.bdf", karvel::testing::FamilyBdf(12, "Medium", 0x20, 0x45F)).string();
  w.window.Actions().GlyphOverview->trigger();
  auto* overview = w.window.findChild<karvel::ui::GlyphOverviewWindow*>();
  QVERIFY(overview != nullptr);
  // Nothing is marked before the restyle.
  QCOMPARE(overview->Grid().Marks().Changed, std::vector<bool>(64, false));

  w.window.Actions().RestyleAllFonts->trigger();
  auto* dialog = w.window.findChild<RestyleFontsDialog*>();
  QVERIFY(dialog != nullptr);
  w.dialogs->Choose(QString::fromStdString(f12));
  dialog->findChild<QPushButton*>("addFamilyFileButton")->click();
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
  // The 12-pixel file covers all 64 glyphs shown, so every one is marked. Undo clears every mark
  // again.
  QCOMPARE(overview->Grid().Marks().Changed, std::vector<bool>(64, true));
  w.window.Session().Undo();
  QCOMPARE(overview->Grid().Marks().Changed, std::vector<bool>(64, false));
}

void RestyleFontsTest::WithoutFontTableItSaysSo() {
  Window w;
  w.window.Actions().RestyleAllFonts->trigger();
  // The window has no analysed fonts, so no dialog opens and one info message is shown instead.
  QVERIFY(w.window.findChild<RestyleFontsDialog*>() == nullptr);
  QCOMPARE(w.dialogs->infos.size(), 1);
}

QTEST_MAIN(RestyleFontsTest)
#include "RestyleFontsTest.moc"
