// The patch export window: opened only with changes, showing the patch, rebuilt by its
// options, and saved as it stands.

#include "files/VkpText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "tests/ui/FixedPitch.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/PatchExportWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// dir is declared before window, so the temporary folder exists when the window takes its settings
// path from it.
struct Window {
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    // The opened file: 11 22 33 44 55 66 at 0x200; the image as Open read it.
    std::vector<std::uint8_t> bytes(0x400, 0);
    // The 0x400-byte file is zero except for these six bytes at 0x200..0x205.
    const std::uint8_t old[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    std::copy(std::begin(old), std::end(old), bytes.begin() + 0x200);
    const auto path = dir.WriteFile("fw.bin", bytes);
    window.Opener().LoadImage(QString::fromStdString(path.string()));
  }
  // The edit of the worked example: A1 A2 A3 44 55 A6.
  void Edit() {
    // A single step named Edit changes 0x200, 0x201, 0x202 and 0x205; the bytes at 0x203 and 0x204
    // keep 44 and 55.
    window.Session().Apply("Edit", [](karvel::core::EditorState&, karvel::core::Document& image) {
      for (const auto& [offset, value] :
           {std::pair{0x200, 0xA1}, {0x201, 0xA2}, {0x202, 0xA3}, {0x205, 0xA6}}) {
        image.WriteByte(offset, static_cast<std::uint8_t>(value));
      }
    });
  }
  karvel::ui::PatchExportWindow& PatchWindow() { return window.PatchExport(); }
  template <typename T> T* Find(const char* name) { return PatchWindow().findChild<T*>(name); }
  // The patch lines: what follows the empty line after the header.
  QStringList PatchLines() {
    QStringList lines = PatchWindow().Text()->toPlainText().split('\n');
    // The header ends at the first empty line. If there were none, indexOf would return -1 and
    // mid(0) would keep every line. Empty lines after it, such as one from a final newline, are
    // dropped.
    lines = lines.mid(lines.indexOf("") + 1);
    lines.removeAll("");
    return lines;
  }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

class VkpExportTest : public QObject {
  Q_OBJECT
private slots:
  void IdenticalImageSaysNoChangesOnceAndShowsNoWindow();
  void ExportWindowShowsThePatch();
  void OptionsRebuildTheTextAndGoIntoTheSettings();
  void FirmwareLineOnlyWhenRecognised();
  void ReopeningTicksSafeAgain();
  void SaveWritesTheTextAsItStands();
  void NothingOpenedDoesNothing();
};

void VkpExportTest::IdenticalImageSaysNoChangesOnceAndShowsNoWindow() {
  Window w;
  w.window.Session().Settings().SafeMode = false; // ticking Safe at the opening compares nothing
  w.window.Actions().SaveVkp->trigger();
  // The unchanged image produces one notice, and the window stays hidden with no text.
  QCOMPARE(w.dialogs->infos, QStringList({"No changes found!"}));
  QVERIFY(!w.PatchWindow().isVisible());
  QVERIFY(w.PatchWindow().Text()->toPlainText().isEmpty());
}

void VkpExportTest::ExportWindowShowsThePatch() {
  Window w;
  w.Edit();
  w.window.Actions().SaveVkp->trigger();

  QVERIFY(w.dialogs->infos.isEmpty());
  QVERIFY(w.PatchWindow().isVisible());
  QCOMPARE(w.PatchWindow().width(), 760);
  QCOMPARE(w.PatchWindow().windowTitle(), QString("KARVEL 5.3 vkp export"));
  QVERIFY(karvel::testing::DrawsFixedPitch(w.PatchWindow().Text()->font()));
  QVERIFY(!w.PatchWindow().Text()->isReadOnly());
  QCOMPARE(w.PatchWindow().VersionLabel()->text(), QString("Version: 5.3.3 build 225"));
  const QStringList lines = w.PatchWindow().Text()->toPlainText().split('\n');
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  QVERIFY2(lines[0].startsWith(";KARVEL 5.3 build 225 vkp export, " + date + " at "), qPrintable(lines[0]));
  // The time of day only, without the time zone of the desktop's long format.
  QVERIFY2(!lines[0].endsWith(QDateTime::currentDateTime().timeZoneAbbreviation()), qPrintable(lines[0]));
  QCOMPARE(lines[1],
           ";" + QString::fromUtf8(karvel::files::kVkpNotice.data(), karvel::files::kVkpNotice.size()));
  QCOMPARE(lines[2], QString());
  // With alignment 16 and Smart on, the changed run 0x200..0x202 becomes one record, the unchanged
  // 0x203..0x204 are skipped, and 0x205 stands alone; each record shows its old bytes and then its
  // new ones.
  QCOMPARE(w.PatchLines(), QStringList({"00000200: 112233 A1A2A3", "00000205: 66 A6"}));
  QCOMPARE(w.Find<QSpinBox>("alignSpin")->value(), 16);
}

void VkpExportTest::OptionsRebuildTheTextAndGoIntoTheSettings() {
  Window w;
  w.Edit();
  w.window.Actions().SaveVkp->trigger();
  const auto& settings = w.window.Session().Settings();

  // Alignment 2 is written to the settings at once and splits the run into 0x200 alone and
  // 0x201..0x202.
  w.Find<QSpinBox>("alignSpin")->setValue(2);
  QCOMPARE(settings.Align, 2);
  QCOMPARE(w.PatchLines(), QStringList({"00000200: 11 A1", "00000201: 2233 A2A3", "00000205: 66 A6"}));

  // With Smart off, each 2-byte record from 0x200 is written whole, so the unchanged 44 and 55
  // appear inside A344 and 55A6.
  QTest::mouseClick(w.Find<QCheckBox>("smartCheck"), Qt::LeftButton);
  QVERIFY(!settings.SmartMode);
  QCOMPARE(w.PatchLines(),
           QStringList({"00000200: 1122 A1A2", "00000202: 3344 A344", "00000204: 5566 55A6"}));

  QTest::mouseClick(w.Find<QCheckBox>("smartCheck"), Qt::LeftButton);
  // Smart is turned back on and Safe is turned off, so the records keep their grouping but drop
  // the old bytes.
  QTest::mouseClick(w.Find<QCheckBox>("safeCheck"), Qt::LeftButton);
  QVERIFY(settings.SmartMode);
  QVERIFY(!settings.SafeMode);
  QCOMPARE(w.PatchLines(), QStringList({"00000200: A1", "00000201: A2A3", "00000205: A6"}));
  QVERIFY(w.dialogs->infos.isEmpty());

  // The options changed in the window are written at exit.
  w.window.close();
  std::ifstream in(w.dir / "krv.ini", std::ios::binary);
  const std::string ini{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  QVERIFY2(ini.find("SafeMode=0") != std::string::npos, ini.c_str());
  QVERIFY2(ini.find("Align=2") != std::string::npos, ini.c_str());
}

void VkpExportTest::FirmwareLineOnlyWhenRecognised() {
  Window w;
  w.Edit();
  auto& analysis = w.window.Session().Analysis();
  analysis.Id.FirmwareSummary = "C65 v50";
  analysis.Db.DbMatched = true;
  w.window.Actions().SaveVkp->trigger();
  QStringList lines = w.PatchWindow().Text()->toPlainText().split('\n');
  QCOMPARE(lines.mid(2, 3), QStringList({"", ";C65 v50", ""}));

  analysis.Db.DbMatched = false;
  w.PatchWindow().close();
  // The window is closed and the action triggered again, which rebuilds the text without the
  // firmware line.
  w.window.Actions().SaveVkp->trigger();
  lines = w.PatchWindow().Text()->toPlainText().split('\n');
  QCOMPARE(lines.mid(2, 2), QStringList({"", "00000200: 112233 A1A2A3"}));
}

void VkpExportTest::ReopeningTicksSafeAgain() {
  Window w;
  w.Edit();
  w.window.Actions().SaveVkp->trigger();
  QTest::mouseClick(w.Find<QCheckBox>("safeCheck"), Qt::LeftButton);
  QVERIFY(!w.window.Session().Settings().SafeMode);
  w.PatchWindow().close();

  w.window.Actions().SaveVkp->trigger();
  // Reopening ticks Safe again and sets it back in the settings, so the old bytes return to the
  // records.
  QVERIFY(w.Find<QCheckBox>("safeCheck")->isChecked());
  QVERIFY(w.window.Session().Settings().SafeMode);
  QCOMPARE(w.PatchLines(), QStringList({"00000200: 112233 A1A2A3", "00000205: 66 A6"}));
}

void VkpExportTest::SaveWritesTheTextAsItStands() {
  Window w;
  w.Edit();
  w.window.Actions().SaveVkp->trigger();
  QPlainTextEdit* text = w.PatchWindow().Text();
  // The text is changed in the window; the save must write this text, not the patch as it was
  // built.
  text->setPlainText(text->toPlainText().replace("00000205: 66 A6", "00000205: 66 A7"));
  const auto target = w.dir / "patch.vkp";
  w.dialogs->Choose(QString::fromStdString(target.string()));

  QTest::mouseClick(w.Find<QPushButton>("saveVkpButton"), Qt::LeftButton);

  const auto& request = w.dialogs->requests.back();
  // The suggested name comes from the opened fw.bin, with the vkp suffix and filter.
  QCOMPARE(request.FileName, QString("fw.vkp"));
  QCOMPARE(karvel::ui::QtFilter(request.Filter), QString("v_klay patch (*.vkp)"));
  QCOMPARE(request.DefaultSuffix, QString("vkp"));
  std::ifstream in(target, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The saved file has every newline written as CRLF, including the one after the edited last
  // record.
  QCOMPARE(QString::fromStdString(written), text->toPlainText().replace("\n", "\r\n"));
  QVERIFY(written.ends_with("00000205: 66 A7\r\n"));
  QVERIFY(w.dialogs->errors.isEmpty());
}

void VkpExportTest::NothingOpenedDoesNothing() {
  Window w;
  w.Edit();
  // With no opened file, the action gives no notice and shows no window.
  w.window.Session().State().OpenedFile.clear();
  w.window.Actions().SaveVkp->trigger();
  QVERIFY(w.dialogs->infos.isEmpty());
  QVERIFY(!w.PatchWindow().isVisible());

  // The opened file gone: the reason, and no window.
  w.window.Session().State().OpenedFile = (w.dir / "gone.bin").string();
  // A recorded file that no longer exists gives one error, and the window still does not open.
  w.window.Actions().SaveVkp->trigger();
  QCOMPARE(w.dialogs->errors.size(), 1);
  QVERIFY(!w.PatchWindow().isVisible());
}

QTEST_MAIN(VkpExportTest)
#include "VkpExportTest.moc"
