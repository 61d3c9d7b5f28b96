// Nothing is cut in any of the window's languages: the main window with an analysed image,
// the second window in its history and vkp export roles, the text preview, the font compare
// and the glyph import preview, each shown offscreen, give every label, button, check box,
// group title, list item and column title the room its text needs.

#include "tests/support/TempDir.h"
#include "tests/ui/AnalysedFonts.h"
#include "tests/ui/CutTexts.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/AboutBox.h"
#include "ui/FontCompareWindow.h"
#include "ui/GlyphImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/TextPreviewWindow.h"
#include "ui/WindowLanguage.h"

#include <QAction>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>

using karvel::testing::CutTexts;
using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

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

  karvel::ui::AboutBox& about = w.window.About();
  about.ShowHistory("1.0.0");
  cut << Cut("history", &about);
  about.SetVkpRole("KARVEL 5.3 vkp export");
  cut << Cut("vkp export", &about);
  about.close();

  w.window.Actions().TextPreview->trigger();
  cut << Cut("text preview", w.window.findChild<karvel::ui::TextPreviewWindow*>());
  w.window.Actions().CompareImage->trigger(); // the file dialog is cancelled
  cut << Cut("font compare", w.window.findChild<karvel::ui::FontCompareWindow*>());

  if (std::filesystem::exists(kTerminus)) {
    w.dialogs->Choose(kTerminus);
    w.window.Actions().ImportFontFile->trigger();
    cut << Cut("glyph import", w.window.findChild<karvel::ui::GlyphImportDialog*>());
  }
  QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
}

QTEST_MAIN(TextsFitTest)
#include "TextsFitTest.moc"
