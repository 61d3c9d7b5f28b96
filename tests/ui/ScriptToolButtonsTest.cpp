// The script buttons of the tool bar, the right button on the character-set table and
// "Save Fonts" in the window, with and without a discovered font table.

#include "core/SessionReset.h"
#include "fonts/DiscoveredFonts.h"
#include "fonts/FontExport.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/BottomRow.h"
#include "ui/CharSetTableView.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/TableGrid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// The size of the blank image in IdentifiedWithoutFonts. The same number is written as text into
// the pack record.
constexpr std::int32_t kPackImageSize = 0x10000;

// dir comes before window, so its path exists when the window's options are built.
struct Window {
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    window.show();
  }

  // Character fonts named Large, Normal, Bold Normal and Small that all hold Cyrillic, the
  // second and fourth also the block at 0x2000, and a numbers font; the default font is row 2.
  void AnalyseFonts() {
    using karvel::testing::FontSpec;
    using karvel::testing::SetSpec;
    const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
    const SetSpec latin1{0x0080, 0x20, 0x7F, 2};
    const SetSpec cyrillic{0x0400, 0x00, 0x5F, 2};
    const SetSpec punctuation{0x2000, 0x10, 0x2F, 1};
    karvel::testing::FontImageBuilder builder(0x800000);
    builder.Layout(0x100000,
                   {FontSpec{16, {ascii, latin1, cyrillic}},
                    FontSpec{13, {ascii, latin1, cyrillic, punctuation}}, FontSpec{13, {ascii, cyrillic}},
                    FontSpec{10, {ascii, latin1, cyrillic, punctuation}},
                    FontSpec{8, {{0x0000, 0x30, 0x3A, 1}, {0x0080, 0x30, 0x3A, 1}}}});
    auto& session = window.Session();
    session.ReplaceImage(builder.Build());
    session.Analysis().Id.PlatformFamily = "x55";
    session.Analysis().Db.DiscoveredFontsSavable = true;
    auto ctx = session.MakeFontContext();
    // The test stops here unless discovery reports FontsFound. The listing is then filled in
    // English and the current character is shown again.
    QVERIFY(karvel::fonts::DiscoverFonts(ctx, 0) == karvel::firmware::DiscoveryOutcome::FontsFound);
    karvel::fonts::ListDiscoveredFonts(ctx, "eng");
    session.ShowCurrentChar();
  }
  // No font table; the language packs of the program folder know this firmware.
  void IdentifiedWithoutFonts() {
    auto& session = window.Session();
    session.ReplaceImage(karvel::core::Image(kPackImageSize));
    auto& id = session.Analysis().Id;
    // The pack record below must agree with these values: model C65, version 0x50 written as "80",
    // and signature offset 0x1000 written as "4096".
    id.PhoneModel = "C65";
    id.FirmwareVersion = 0x50;
    id.SignatureOffset = 0x1000;
    session.Analysis().Db.LangCode = "eng";
  }
  // The Russian pack, giving button 1 the font at offset1.
  void WritePack(const std::string& code, std::int32_t offset1) {
    // Slot 0 is the button the tests read as button 1. Its font offset comes from offset1, so two
    // packs that differ only there can be told apart.
    karvel::testing::ButtonSpecs buttons;
    buttons[0] = {"L", "Large", offset1, 16, 16};
    buttons[6] = {"E", "English", 0x3000, 8, 12};
    // The pack lives under lang/<code>/siemens.ini in the folder the window was given as its
    // program folder.
    dir.WriteFile("lang/" + code + "/siemens.ini",
                  karvel::testing::DatabaseRecordText(code, "C65", "4096", {"80"},
                                                      std::to_string(kPackImageSize), buttons));
  }
  QString Caption(const char* name) { return window.findChild<QPushButton*>(name)->text(); }
  QLabel* Label(const char* name) { return window.findChild<QLabel*>(name); }
  karvel::ui::TableGrid* Sets() { return window.findChild<karvel::ui::CharSetTableView*>()->Grid(); }
  // The data row of charSetTable whose set starts at base.
  int SetRow(std::int32_t base) {
    const auto& sets = window.Session().Listing().CharSetList;
    // Starts at 1 because data rows are numbered from 1. A result of 0 means no set starts at
    // base, which the callers check with > 0.
    for (std::size_t r = 1; r < sets.size(); ++r) {
      if (sets[r].Base == base) {
        return static_cast<int>(r);
      }
    }
    return 0;
  }
  void ClickSet(int row, Qt::MouseButton button) {
    // The grid's item rows start at 0, so data row r is grid row r - 1.
    const QRect cell = Sets()->visualItemRect(Sets()->item(row - 1, 0));
    QTest::mouseClick(Sets()->viewport(), button, {}, cell.center());
  }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file. A missing file gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

class ScriptToolButtonsTest : public QObject {
  Q_OBJECT
private slots:
  void CyrillicWithFontTableGoesToTheSetAndFillsTheLeftColumn();
  void CyrillicWithoutFontTableReadsThePackOnce();
  void MissingGreekPackIsNamedInTheMessage();
  void RightClickFollowsTheSelectedSetWithoutMovingIt();
  void SaveFontsAsksThenWritesOneFilePerFont();
};

void ScriptToolButtonsTest::CyrillicWithFontTableGoesToTheSetAndFillsTheLeftColumn() {
  Window w;
  w.AnalyseFonts();
  w.window.Actions().Cyrillic->trigger();

  const auto& tables = w.window.Session().Listing();
  QCOMPARE(tables.SelectedSet().Base, 0x400);
  QCOMPARE(w.window.Session().State().PageStart, static_cast<std::int32_t>(tables.SelectedSet().GlyphOffset));
  QStringList captions;
  for (const char* button :
       {"fontButton1", "fontButton2", "fontButton3", "fontButton4", "fontButton5", "fontButton6"}) {
    captions << w.Caption(button);
  }
  // Only the four character fonts hold Cyrillic, so the last two buttons show "-". The numbers
  // font gets no button.
  QCOMPARE(captions, QStringList({"L", "N", "BN", "S", "-", "-"}));
  QCOMPARE(w.Label("leftColumnCode")->text(), QString("cyr"));
  QVERIFY(w.Label("leftColumnCode")->isVisible());
  QVERIFY(w.dialogs->errors.isEmpty());
}

void ScriptToolButtonsTest::CyrillicWithoutFontTableReadsThePackOnce() {
  Window w;
  w.IdentifiedWithoutFonts();
  w.WritePack("rus", 0x2000);

  w.window.Actions().Cyrillic->trigger();
  QCOMPARE(w.Caption("fontButton1"), QString("L"));
  QCOMPARE(w.Label("leftColumnCode")->text(), QString("rus"));
  // Without a font table, the page jumps to the offset that the "rus" pack gives button 1.
  QCOMPARE(w.window.Session().State().PageStart, 0x2000);

  // A second press reads nothing: the changed pack would otherwise move button 1.
  w.WritePack("rus", 0x2400);
  w.window.Actions().Cyrillic->trigger();
  QCOMPARE(w.window.Session().State().FontButtons[1].FontOffset, 0x2000);
  QVERIFY(w.dialogs->errors.isEmpty());
}

void ScriptToolButtonsTest::MissingGreekPackIsNamedInTheMessage() {
  Window w;
  w.IdentifiedWithoutFonts();
  w.window.Actions().Greek->trigger();
  QCOMPARE(w.dialogs->errors.size(), 1);
  QVERIFY2(w.dialogs->errors[0].contains("lang/gre/siemens.ini"), qPrintable(w.dialogs->errors[0]));
  // The missing pack is reported by its path, yet the language code is still switched to "gre".
  QCOMPARE(w.window.Session().Analysis().Db.LangCode, std::string("gre"));
}

void ScriptToolButtonsTest::RightClickFollowsTheSelectedSetWithoutMovingIt() {
  Window w;
  w.AnalyseFonts();
  const int punctuation = w.SetRow(0x2000);
  QVERIFY(punctuation > 0);
  w.ClickSet(punctuation, Qt::LeftButton);
  QCOMPARE(w.window.Session().Listing().SetRow, punctuation);

  // The right button on another row: the selected set is the one that counts.
  w.ClickSet(w.SetRow(0), Qt::RightButton);
  QCOMPARE(w.window.Session().Listing().SetRow, punctuation);
  QCOMPARE(w.Label("leftColumnCode")->text(), QString("2000"));
  // Only Normal and Small hold the block at 0x2000, so two buttons are named and the rest show
  // "-".
  QCOMPARE(w.Caption("fontButton1"), QString("N"));
  QCOMPARE(w.Caption("fontButton2"), QString("S"));
  QCOMPARE(w.Caption("fontButton3"), QString("-"));
}

void ScriptToolButtonsTest::SaveFontsAsksThenWritesOneFilePerFont() {
  Window w;
  w.AnalyseFonts();
  w.window.Actions().Cyrillic->trigger();
  auto* saveFonts = w.window.findChild<QPushButton*>("saveFontButton");
  QVERIFY(saveFonts->isEnabled());
  const auto folder = w.dir / "fonts" / "Cyrillic";

  // With confirm false, the question is asked once, naming the target folder, and nothing is
  // created.
  w.dialogs->confirm = false;
  QTest::mouseClick(saveFonts, Qt::LeftButton);
  QCOMPARE(w.dialogs->questions,
           QStringList({"Save \"Cyrillic\" fonts in :\r\n\r\n" + QString::fromStdString(folder.string())}));
  QVERIFY(!std::filesystem::exists(folder));

  w.dialogs->confirm = true;
  QTest::mouseClick(saveFonts, Qt::LeftButton);
  auto ctx = w.window.Session().MakeFontContext();
  const auto items = karvel::fonts::ExportItems(ctx, 'C', 0x400);
  // There is one export item for each of the four fonts that hold Cyrillic. Each written file must
  // equal its slice of the image.
  QCOMPARE(items.size(), std::size_t{4});
  const auto& image = w.window.Session().Document().Content();
  for (const auto& item : items) {
    const auto expected = image.Slice(item.Offset, item.Size);
    QCOMPARE(ReadBytes(folder / item.FileName), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  }
  QVERIFY(w.dialogs->errors.isEmpty());

  // A block that counts no character: the message, and nothing asked.
  w.window.Session().State().BlockEnd = w.window.Session().State().BlockStart;
  QTest::mouseClick(saveFonts, Qt::LeftButton);
  QCOMPARE(w.dialogs->infos, QStringList({"Number of characters is not defined !"}));
  QCOMPARE(w.dialogs->questions.size(), 2);
}

QTEST_MAIN(ScriptToolButtonsTest)
#include "ScriptToolButtonsTest.moc"
