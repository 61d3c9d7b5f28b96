// Opening an image from the window: the Open dialog, the caption, the info label with its
// colour and copy to clipboard, the filled tables, the progress bar of a long read, a read
// that fails, the image named on the command line, and Plugins > Load.

#include "core/NumberText.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/BlockBar.h"
#include "ui/FormatPanel.h"
#include "ui/InfoPanel.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/TableGrid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>

#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::FontImageBuilder;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// The offset at which the builders write "SIEMENS"; it comes back as the id offset 0007FF80 in the
// info label and clipboard text, and as the byte 'S' after a failed read.
constexpr std::int64_t kSignature = 0x7FF80;

// An identified 8 MiB image of family "x55" whose font table lies at 6 MiB.
std::vector<std::uint8_t> FontImage() {
  FontImageBuilder builder(0x800000);
  // The three texts at fixed distances below the signature are what the info label reports as
  // "SIEMENS S65" and "ab55".
  builder.Raw().Text(kSignature, "SIEMENS").Text(kSignature - 0x10, "S65").Text(kSignature - 0x60, "ab55");
  builder.Layout(0x600000, karvel::testing::SampleFonts());
  return builder.Raw().Data();
}

QString Text(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// Wraps a main window rooted at a temporary directory. dialogs is declared before window, so the
// shared fake exists when the window's initializer receives it.
struct Window {
  explicit Window(const TempDir& dir, QStringList arguments = {})
      : dialogs(std::make_shared<FakeDialogs>()),
        window({Text(dir.Path()), arguments, "5.3.3.225", dialogs}) {}

  QLabel* Info() const { return window.Info().InfoLabel(); }
  QProgressBar* Progress() const { return window.findChild<QProgressBar*>("fileProgress"); }
  karvel::ui::TableGrid* Grid(const char* name) const {
    return window.findChild<karvel::ui::TableGrid*>(name);
  }
  karvel::core::EditorState& State() { return window.Session().State(); }
  // The info label's background colour, which differs between an identified image and a loaded
  // plug-in.
  QColor InfoColour() const { return Info()->palette().color(QPalette::Window); }

  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

// Takes a 1-based row and clicks the centre of its column-1 cell on the viewport, where item views
// receive the mouse; ClickRow(grid, 1) hits model row 0.
void ClickRow(karvel::ui::TableGrid* grid, int row) {
  const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class OpenImageTest : public QObject {
  Q_OBJECT
private slots:
  void OpenShowsCaptionInfoLabelAndFonts();
  void SetClickMovesTheEditorWithTheSetsFormat();
  void CopyToClipboardFromMenuAndDoubleClick();
  void LongReadShowsTheBar_data();
  void LongReadShowsTheBar();
  void FailedReadKeepsTheImageAndTellsWhy();
  void CancelOrMissingFileDoesNothing();
  void BadDatabaseOrNameFormatStillShowsTheImage();
  void CommandLineImageOpensWithItsSizePrefix();
  void PluginAssignsButtonsAndReportsBadFields();
  void PluginTextsShowAsWritten();
};

void OpenImageTest::OpenShowsCaptionInfoLabelAndFonts() {
  TempDir dir;
  const auto path = dir.WriteFile("phone.fls", FontImage());
  Window w(dir);
  w.dialogs->Choose(Text(path));
  // Choose queues the path that the fake Open dialog will return when the action asks for a file.
  w.window.Actions().Open->trigger();

  QCOMPARE(w.dialogs->requests.size(), std::size_t{1});
  const karvel::ui::FileDialogRequest& openDialog = w.dialogs->requests[0];
  QCOMPARE(openDialog.Title, QString("Open binary file"));
  QCOMPARE(openDialog.Filter, QString("binary and flash files|*.bin;*.fls|all files|*"));
  QCOMPARE(openDialog.DefaultSuffix, QString("bin"));

  // The caption carries the path and the image size as eight hex digits (0x800000 gives 00800000);
  // "[*]" is Qt's place-holder for the modified mark.
  QCOMPARE(w.window.windowTitle(), "KARVEL  [" + Text(path) + "]  00800000[*]");
  QCOMPARE(w.Info()->text(), QString("SIEMENS S65 \nab55  fw: 00\nido: 0007FF80"));
  QCOMPARE(w.InfoColour(), QColor(0xC0, 0xB0, 0xFF));
  QCOMPARE(w.State().OpenedFile, path.string());
  // The save dialog is preset from the opened file: its bare name and a filter index.
  QCOMPARE(w.window.Session().SaveDialog().FileName, std::string("phone.fls"));
  QCOMPARE(w.window.Session().SaveDialog().FilterIndex, 2);
  QVERIFY(w.window.findChild<QWidget*>("glyphCanvas")->isEnabled());

  karvel::ui::TableGrid* fontTable = w.Grid("fontTable");
  QCOMPARE(fontTable->rowCount(), 4);
  QCOMPARE(fontTable->item(1, 0)->text(), QString("13"));
  QCOMPARE(fontTable->item(1, 1)->text(), QString("Normal"));
  QCOMPARE(fontTable->currentRow(), 1); // the second font is shown first
  karvel::ui::TableGrid* charSetTable = w.Grid("charSetTable");
  QCOMPARE(charSetTable->rowCount(), 4);
  QCOMPARE(charSetTable->item(2, 1)->text(), QString("Greek"));
  QCOMPARE(charSetTable->item(2, 2)->text(), QString("0380"));
  QCOMPARE(w.window.findChild<QLabel*>("fontCount")->text(), QString("4  Fonts   ( 3 char. )"));
}

void OpenImageTest::SetClickMovesTheEditorWithTheSetsFormat() {
  TempDir dir;
  const auto path = dir.WriteFile("phone.bin", FontImage());
  Window w(dir);
  QVERIFY(w.window.Opener().LoadImage(Text(path)));
  // Away from the set first, so that the click visibly brings the editor there.
  w.window.Format().SetCharFormat(8, 12);
  w.State().PageStart = 0;
  w.window.Session().ShowCurrentChar();

  const auto& tables = w.window.Session().Listing();
  ClickRow(w.Grid("charSetTable"), 1); // "English - Latin" of the 13-pixel font, 0x20..0x7E, 16 wide
  QCOMPARE(tables.SetRow, 1);
  QCOMPARE(w.State().PageStart, static_cast<std::int32_t>(tables.CharSetList[1].GlyphOffset));
  QCOMPARE(w.State().CurOffset, w.State().PageStart);
  QCOMPARE(w.window.Format().WidthSpin()->value(), 16);
  QCOMPARE(w.window.Format().HeightSpin()->value(), 13);
  QCOMPARE(tables.SetFirstCode, 0x20);
  auto* blockBar = w.window.findChild<karvel::ui::BlockBar*>();
  QCOMPARE(blockBar->StartField()->text().toStdString(),
           karvel::core::Hex8(static_cast<std::uint32_t>(w.State().PageStart)));
  // The set holds 95 characters (0x20 to 0x7E), each a record of 2 × 13 + 1 = 27 bytes, so 2565
  // bytes and a block end 2564 bytes past its start; 95 is the 5F in the label.
  QCOMPARE(w.State().BlockEnd, w.State().PageStart + 95 * (2 * 13 + 1) - 1);
  QCOMPARE(blockBar->CharLabel()->text(), QString(" Chars : 95  (5F)"));
  QVERIFY(!blockBar->CharLabel()->isHidden());

  // Another font lists its own sets; its one set is shown in the short layout.
  ClickRow(w.Grid("fontTable"), 4);
  QCOMPARE(w.Grid("charSetTable")->rowCount(), 1);
  QCOMPARE(w.Grid("charSetTable")->width(), 183);
  QCOMPARE(w.Grid("charSetTable")->rowHeight(0), 20);
}

// Before any image the copy action already works and gives only the empty id text; after a load, a
// double-click on the label copies the full identification.
void OpenImageTest::CopyToClipboardFromMenuAndDoubleClick() {
  TempDir dir;
  Window w(dir);
  QClipboard* clipboard = QGuiApplication::clipboard();
  QLabel* info = w.Info();
  QCOMPARE(info->actions().size(), 1);
  QAction* copy = info->actions().first();
  QCOMPARE(copy->text(), QString("Copy to clipboard"));
  copy->trigger();
  QCOMPARE(clipboard->text(), QString(", id offset:00000000"));

  const auto path = dir.WriteFile("phone.bin", FontImage());
  QVERIFY(w.window.Opener().LoadImage(Text(path)));
  // Clearing first makes the compare prove the double-click wrote the text rather than the earlier
  // menu copy.
  clipboard->clear();
  QTest::mouseDClick(info, Qt::LeftButton);
  QCOMPARE(clipboard->text(), QString("SIEMENS S65, , fw:00, id offset:0007FF80"));
}

void OpenImageTest::LongReadShowsTheBar_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("steps");
  // Exactly 6 MiB is read without any progress signal; one byte more is read with seven progress
  // steps.
  QTest::newRow("6 MiB in one piece") << 0x600000 << 0;
  QTest::newRow("6 MiB + 1 in seven chunks") << 0x600001 << 7;
}

void OpenImageTest::LongReadShowsTheBar() {
  QFETCH(int, size);
  QFETCH(int, steps);
  TempDir dir;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0x5A);
  // A distinct last byte lets the ByteAt check below prove the whole file was read, including its
  // final piece.
  bytes.back() = 0xA5;
  const auto path = dir.WriteFile("long.bin", bytes);
  Window w(dir);
  QProgressBar* bar = w.Progress();
  struct Seen {
    int value;
    int maximum;
    bool shown;
  };
  std::vector<Seen> seen;
  // Records, for each progress step, the value, the maximum and whether the bar was visible at
  // that moment.
  connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
    seen.push_back({value, bar->maximum(), !bar->isHidden()});
  });
  bool canvasDisabled = false;
  // Samples during the read whether the glyph canvas is disabled.
  connect(bar, &QProgressBar::valueChanged, this,
          [&] { canvasDisabled = !w.window.findChild<QWidget*>("glyphCanvas")->isEnabled(); });
  w.dialogs->Choose(Text(path));
  w.window.Actions().Open->trigger();

  QCOMPARE(static_cast<int>(seen.size()), steps);
  for (const Seen& step : seen) {
    QVERIFY(step.shown);
    QCOMPARE(step.maximum, size);
  }
  // With no steps the sampling lambda never runs, so the last value and the disabled canvas are
  // checked only for a chunked read.
  if (steps > 0) {
    QCOMPARE(seen.back().value, size);
    QVERIFY(canvasDisabled);
  }
  // After the read the bar is hidden and the canvas is enabled again, whichever path was taken.
  QVERIFY(bar->isHidden());
  QCOMPARE(w.State().ImageSize, size);
  QCOMPARE(w.window.Session().Document().Content().ByteAt(size - 1), std::uint8_t{0xA5});
  QVERIFY(w.window.findChild<QWidget*>("glyphCanvas")->isEnabled());
}

void OpenImageTest::FailedReadKeepsTheImageAndTellsWhy() {
  TempDir dir;
  const auto path = dir.WriteFile("phone.bin", FontImage());
  Window w(dir);
  QVERIFY(w.window.Opener().LoadImage(Text(path)));
  const QString caption = w.window.windowTitle();
  const QString info = w.Info()->text();

  const auto missing = dir / "gone.bin";
  // Loading a missing file directly reports one error naming the file and the system's reason, and
  // leaves the image, file name, caption and label as they were.
  QVERIFY(!w.window.Opener().LoadImage(Text(missing)));
  QCOMPARE(w.dialogs->errors.size(), 1);
  QVERIFY(w.dialogs->errors[0].contains("gone.bin"));
  QVERIFY(w.dialogs->errors[0].contains("No such file or directory"));
  QCOMPARE(w.State().ImageSize, 0x800000);
  QCOMPARE(w.window.Session().Document().Content().ByteAt(kSignature), std::uint8_t{'S'});
  QCOMPARE(w.State().OpenedFile, path.string());
  QCOMPARE(w.window.windowTitle(), caption);
  QCOMPARE(w.Info()->text(), info);
  QVERIFY(w.Progress()->isHidden());
}

void OpenImageTest::CancelOrMissingFileDoesNothing() {
  TempDir dir;
  Window w(dir);
  const QString caption = w.window.windowTitle();
  // Both attempts go through the Open dialog: a cancel and a path that does not exist. Neither
  // raises an error or changes the caption.
  w.dialogs->Cancel();
  w.window.Actions().Open->trigger();
  w.dialogs->Choose(Text(dir / "not-there.bin"));
  w.window.Actions().Open->trigger();
  QCOMPARE(w.dialogs->requests.size(), std::size_t{2});
  QVERIFY(w.dialogs->errors.isEmpty());
  QCOMPARE(w.window.windowTitle(), caption);
  QVERIFY(w.State().OpenedFile.empty());
}

void OpenImageTest::BadDatabaseOrNameFormatStillShowsTheImage() {
  TempDir dir;
  karvel::testing::FirmwareImageBuilder image(0x80000);
  image.Signature(kSignature);
  image.Raw().Bytes(0x100, {0x11, 0x22});
  const auto path = dir.WriteFile("abx12.bin", image.Data());
  // The data file's third line is invalid, which gives the first of the two errors; the second
  // names the image file.
  dir.WriteFile("lang/rus/siemens.ini", std::string("Title\r\nC65\r\nnone\r\n"));
  Window w(dir);
  // Moving the page and cursor away first makes the CurOffset check show that the load returns to
  // the start of the image.
  w.State().PageStart = 0x200;
  w.State().CurOffset = 0x220;
  QVERIFY(w.window.Opener().LoadImage(Text(path)));

  QCOMPARE(w.dialogs->errors.size(), 2);
  QVERIFY(w.dialogs->errors[0].contains("siemens.ini, line 3"));
  QVERIFY(w.dialogs->errors[1].contains("abx12.bin"));
  QCOMPARE(w.window.windowTitle(), "KARVEL  [" + Text(path) + "]  00080000[*]");
  QVERIFY(w.Info()->text().startsWith("SIEMENS C65 v1"));
  // The first page of the new image is shown.
  QCOMPARE(w.State().CurOffset, 0);
  QCOMPARE(w.window.Session().Document().Content().ByteAt(0x100), std::uint8_t{0x11});
}

void OpenImageTest::CommandLineImageOpensWithItsSizePrefix() {
  TempDir dir;
  karvel::testing::FirmwareImageBuilder image(0x80000);
  image.Signature(kSignature);
  const auto path = dir.WriteFile("16x15 phone.bin", image.Data());
  // The "16x15" prefix of the file name sets the width to 16 and the height to 15.
  Window w(dir, {Text(path)});
  QCOMPARE(w.window.windowTitle(), "KARVEL  [" + Text(path) + "]  00080000[*]");
  QVERIFY(w.Info()->text().startsWith("SIEMENS C65 v1\n"));
  QCOMPARE(w.window.Format().WidthSpin()->value(), 16);
  QCOMPARE(w.window.Format().HeightSpin()->value(), 15);

  // A missing file on the command line raises no error and leaves the default image of 2112 bytes.
  Window blank(dir, {Text(dir / "missing.bin")});
  QCOMPARE(blank.State().ImageSize, 2112);
  QVERIFY(blank.dialogs->errors.isEmpty());
}

void OpenImageTest::PluginAssignsButtonsAndReportsBadFields() {
  TempDir dir;
  const auto image = dir.WriteFile("phone.bin", FontImage());
  karvel::testing::ButtonSpecs buttons;
  // Button spec 1 shows up on FontButton(2) and spec 7 on FontButton(8), while FontButton(1) keeps
  // its "-".
  buttons[1] = {"A", "Bold", 0x1000, 8, 12};
  buttons[7] = {"B", "Small", 0x2000, 16, 10};
  // "8388608" is 0x800000, the size of the loaded image; the second plug-in gives "half" in that
  // field and is refused.
  const auto plugin =
      dir.WriteFile("plugins/mine.krp", karvel::testing::PluginText("My plugin", "8388608", buttons));
  const auto bad = dir.WriteFile("plugins/bad.krp", karvel::testing::PluginText("Bad", "half", buttons));
  Window w(dir);
  QVERIFY(w.window.Opener().LoadImage(Text(image)));
  // The Cyrillic action is visible before a plug-in is loaded and hidden afterwards.
  QVERIFY(w.window.Actions().Cyrillic->isVisible());

  w.dialogs->Choose(Text(plugin));
  w.window.Actions().PluginsLoad->trigger();
  const karvel::ui::FileDialogRequest& pluginDialog = w.dialogs->requests.back();
  QCOMPARE(pluginDialog.Title, QString("Load KRV plugin"));
  QCOMPARE(pluginDialog.Filter, QString("KRV plugins|*.krp"));
  QCOMPARE(pluginDialog.Directory, Text(dir / "plugins"));

  karvel::ui::FormatPanel& format = w.window.Format();
  QCOMPARE(format.FontButton(1)->text(), QString("-"));
  QCOMPARE(format.FontButton(2)->text(), QString("A"));
  QCOMPARE(format.FontButton(8)->text(), QString("B"));
  QVERIFY(format.FontButton(2)->toolTip().startsWith("Bold"));
  QVERIFY(format.FontButton(2)->font().bold());
  // Loading the plug-in also moves the page to 0x1000 and sets the height to 12, the values in
  // button spec 1.
  QCOMPARE(w.State().PageStart, 0x1000);
  QCOMPARE(format.HeightSpin()->value(), 12);
  QCOMPARE(w.Info()->text(), QString("My plugin"));
  QCOMPARE(w.InfoColour(), QColor(0x90, 0xA0, 0xB0));
  QVERIFY(!w.window.Actions().Cyrillic->isVisible());

  w.dialogs->Choose(Text(bad));
  w.window.Actions().PluginsLoad->trigger();
  QCOMPARE(w.dialogs->errors.size(), 1);
  QVERIFY(w.dialogs->errors[0].contains("bad.krp, line 2"));
  // After the rejected plug-in, the buttons from the previous one stay.
  QCOMPARE(format.FontButton(2)->text(), QString("A"));
}

// Texts of a plug-in that look like markup or hold an ampersand appear as they are written.
void OpenImageTest::PluginTextsShowAsWritten() {
  TempDir dir;
  const auto image = dir.WriteFile("phone.bin", FontImage());
  karvel::testing::ButtonSpecs buttons;
  buttons[1] = {"&", "<i>Bold</i> & <b>wide</b>", 0x1000, 8, 12};
  const auto plugin =
      dir.WriteFile("plugins/tags.krp", karvel::testing::PluginText("<b>My</b> plugin", "8388608", buttons));
  Window w(dir);
  QVERIFY(w.window.Opener().LoadImage(Text(image)));
  w.dialogs->Choose(Text(plugin));
  w.window.Actions().PluginsLoad->trigger();

  // The label is in plain-text mode, so the tags in the plug-in's name show literally instead of
  // being rendered.
  QCOMPARE(w.Info()->textFormat(), Qt::PlainText);
  QCOMPARE(w.Info()->text(), QString("<b>My</b> plugin"));
  QPushButton* button = w.window.Format().FontButton(2);
  QCOMPARE(button->text(), QString("&&")); // a doubled ampersand is Qt's way to show one
  // The tool tip as Qt renders it: rich text when it looks like markup, else plain.
  const QString tip = button->toolTip();
  QTextDocument rendered;
  // Qt::mightBeRichText makes the same choice Qt makes for tool tips, so the check sees the text a
  // user would see.
  if (Qt::mightBeRichText(tip)) {
    rendered.setHtml(tip);
  } else {
    rendered.setPlainText(tip);
  }
  QVERIFY2(rendered.toPlainText().startsWith("<i>Bold</i> & <b>wide</b>"),
           qPrintable(rendered.toPlainText()));
}

QTEST_MAIN(OpenImageTest)
#include "OpenImageTest.moc"
