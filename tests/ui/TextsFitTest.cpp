// Nothing is cut in any of the window's languages: the main window with an analysed image
// (the tool group beside the canvas included), the history window, the patch export
// window, the text preview, the font compare, the glyph import preview, the glyph
// overview, Go to Character, the reference glyph, the vkp patch preview and the questions of
// the recovery of unsaved work, each shown offscreen, give every label, button, check box,
// group title, list item and column title the room its text needs.

#include "files/RecoveryRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/VkpRecordText.h"
#include "tests/ui/AnalysedFonts.h"
#include "tests/ui/CutTexts.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/FontCompareWindow.h"
#include "ui/GlyphImportDialog.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/HistoryWindow.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/PatchExportWindow.h"
#include "ui/ReferenceDialog.h"
#include "ui/TextPreviewWindow.h"
#include "ui/ToolGroup.h"
#include "ui/UserDialogs.h"
#include "ui/VkpPatchDialog.h"
#include "ui/WindowLanguage.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using karvel::testing::CutTexts;
using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;
using Bytes = std::vector<std::uint8_t>;

namespace {

const char* const kTerminus = "/usr/share/fonts/X11/misc/ter-u12n_unicode.pcf.gz";

// A window speaking language over the analysed fonts of tests/ui/AnalysedFonts.h.
struct Window {
  explicit Window(const std::string& language)
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs, {}, language}) {
    analysed = karvel::testing::ShowAnalysedFonts(window.Session());
  }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
  bool analysed = false;
};

// What window cuts, each line naming the window.
QStringList Cut(const QString& name, QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) {
    return {name + ": not shown"};
  }
  QStringList cut;
  for (const QString& line : CutTexts(window)) {
    cut << name + ": " + line;
  }
  return cut;
}

// What the modal dialog that show opens cuts; the dialog is closed once looked at.
QStringList CutModal(const QString& name, const std::function<void()>& show) {
  QStringList cut{name + ": not shown"};
  QTimer::singleShot(0, [&cut, name] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != nullptr) {
      cut = Cut(name, dialog);
      dialog->close();
    }
  });
  show();
  return cut;
}

// A patch of a record on the glyph being edited and one whose old bytes the image does not
// hold, so that the preview lists a glyph, a conflict and the button that forces it.
std::string ConflictingPatch(MainWindow& window) {
  const auto image = window.Session().Image().Bytes();
  const std::int64_t glyph = window.Session().State().CurOffset + 2;
  const auto at = [&image](std::int64_t offset) { return image[static_cast<std::size_t>(offset)]; };
  Bytes other(image.begin(), image.end());
  other[static_cast<std::size_t>(glyph + 2)] ^= 0x0F;
  return karvel::testing::VkpRecordLine(image, glyph, {static_cast<std::uint8_t>(at(glyph) ^ 0xFF)}) +
         karvel::testing::VkpRecordLine(other, glyph + 2, {static_cast<std::uint8_t>(at(glyph + 2) ^ 0xF0)});
}

// The previews of patches applied and reverted, with conflicts and with errors.
QStringList CutPatchPreviews(Window& w) {
  struct Case {
    const char* Name;
    QAction* Action;
    std::string Patch;
  };
  const std::string conflicting = ConflictingPatch(w.window);
  const std::vector<Case> cases{{"vkp patch", w.window.Actions().ApplyVkp, conflicting},
                                {"vkp revert", w.window.Actions().RevertVkp, conflicting},
                                {"vkp errors", w.window.Actions().ApplyVkp, conflicting + "100: XX\r\n"}};
  QStringList cut;
  for (const Case& c : cases) {
    w.dialogs->Choose(QString::fromStdString(w.dir.WriteFile("fix.vkp", c.Patch).string()));
    c.Action->trigger();
    auto* preview = w.window.findChild<karvel::ui::VkpPatchDialog*>("vkpPatchDialog");
    if (preview == nullptr) {
      cut << QString(c.Name) + ": not shown";
      continue;
    }
    cut << Cut(c.Name, preview);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return cut;
}

// The list of unsaved work and the questions of its recovery, on a file as it was and on one
// changed since, shown in the real message boxes.
QStringList CutRecoveryQuestions(Window& w) {
  const Bytes opened(0x1000, 0x11);
  for (const char* name : {"kept.bin", "changed.bin"}) {
    // A program that ended with an edit unsaved.
    karvel::files::RecoveryRecorder recorder(w.window.RecoveryFolder());
    recorder.Reset(opened, w.dir.WriteFile(name, opened).string());
    Bytes edited = opened;
    edited[3] = 0x22;
    recorder.Changed(edited, std::vector<karvel::core::ByteRange>{{3, 1}}, true);
  }
  w.dir.WriteFile("changed.bin", Bytes(0x1000, 0x33));
  w.dialogs->askAnswer = 2; // Not Now: the work stays to be offered again
  for (const int item : {0, 1}) {
    w.dialogs->itemChoice = item;
    w.window.Actions().RecoverUnsavedWork->trigger();
  }
  if (w.dialogs->lists.isEmpty() || w.dialogs->asked.size() < 2) {
    return {"recovery: not asked"};
  }
  karvel::ui::QtUserDialogs shown(&w.window);
  QStringList cut = CutModal("recovery list", [&] {
    shown.ChooseItem(w.dialogs->lists.first(), w.dialogs->listLabels.first(), w.dialogs->listItems.front());
  });
  for (qsizetype i = 0; i < w.dialogs->asked.size(); ++i) {
    cut << CutModal("recovery question", [&] {
      shown.Ask(w.dialogs->asked[i], w.dialogs->askedButtons[static_cast<std::size_t>(i)]);
    });
  }
  return cut;
}

} // namespace

class TextsFitTest : public QObject {
  Q_OBJECT
private slots:
  void EveryWindowHasRoomForItsTexts_data();
  void EveryWindowHasRoomForItsTexts();
};

void TextsFitTest::EveryWindowHasRoomForItsTexts_data() {
  QTest::addColumn<QString>("code");
  for (const auto& language : karvel::firmware::kWindowLanguages) {
    QTest::newRow(std::string(language.Locale).c_str())
        << QString::fromUtf8(language.Code.data(), language.Code.size());
  }
}

void TextsFitTest::EveryWindowHasRoomForItsTexts() {
  QFETCH(QString, code);
  const std::string language = code.toStdString();
  const karvel::ui::WindowTranslation translation(karvel::firmware::ChooseWindowLanguage(language, ""),
                                                  {qEnvironmentVariable("KARVEL_QM_DIR")}, nullptr);
  QVERIFY(translation.WindowTranslated());
  Window w(language);
  QVERIFY(w.analysed);
  QStringList cut = Cut("main window", &w.window);

  karvel::ui::HistoryWindow& history = w.window.History();
  history.ShowHistory("1.0.0");
  cut << Cut("history", &history);
  history.close();
  karvel::ui::PatchExportWindow& patch = w.window.PatchExport();
  patch.setWindowTitle("KARVEL 5.3 vkp export");
  patch.show();
  cut << Cut("vkp export", &patch);
  patch.close();

  w.window.Actions().TextPreview->trigger();
  cut << Cut("text preview", w.window.findChild<karvel::ui::TextPreviewWindow*>());
  w.window.Actions().CompareImage->trigger(); // the file dialog is cancelled
  cut << Cut("font compare", w.window.findChild<karvel::ui::FontCompareWindow*>());

  if (std::filesystem::exists(kTerminus)) {
    w.dialogs->Choose(kTerminus);
    w.window.Actions().ImportFontFile->trigger();
    cut << Cut("glyph import", w.window.findChild<karvel::ui::GlyphImportDialog*>());
  }

  auto* tools = w.window.findChild<karvel::ui::ToolGroup*>();
  QVERIFY(tools != nullptr && tools->isVisible());

  w.window.Actions().GlyphOverview->trigger();
  cut << Cut("glyph overview", w.window.findChild<karvel::ui::GlyphOverviewWindow*>());
  w.window.Actions().GoToCharacter->trigger();
  auto* goTo = w.window.findChild<karvel::ui::GoToCharacterDialog*>();
  QVERIFY(goTo != nullptr);
  goTo->Field().setText("4E00"); // not in the font: the dialog says so and stays
  goTo->Go();
  cut << Cut("go to character", goTo);
  goTo->close();
  w.window.Actions().ShowReference->trigger();
  auto* reference = w.window.findChild<karvel::ui::ReferenceDialog*>();
  QVERIFY(reference != nullptr);
  reference->findChild<QLineEdit*>("referenceCodeEdit")->setText("4E00");
  reference->TakeFromImage();
  cut << Cut("reference", reference);
  reference->close();

  cut << CutPatchPreviews(w);
  cut << CutRecoveryQuestions(w);
  QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
}

QTEST_MAIN(TextsFitTest)
#include "TextsFitTest.moc"
