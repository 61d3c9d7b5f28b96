// The window in its four languages: Options > Language stores a choice in krv.ini that the
// next start speaks, each language translates the menus and Qt's own buttons, and the
// documents follow the window's language.

#include "ui/WindowLanguage.h"
#include "core/ToolDrag.h"
#include "core/TransformOp.h"
#include "files/Edits.h"
#include "files/VkpPatch.h"
#include "files/VkpPatchPlan.h"
#include "fonts/TextRender.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/MessageText.h"
#include "ui/ModelText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using karvel::firmware::ChooseWindowLanguage;
using karvel::testing::ReadText;
using karvel::ui::MainWindow;
using karvel::ui::MessageText;
using karvel::ui::ModelText;
using karvel::ui::StartupOptions;
using karvel::ui::WindowTranslation;

// Registers ShownText as a metatype, which QTest needs to hold it in a data column.
Q_DECLARE_METATYPE(std::function<QString()>)

namespace {

// A text as the window shows it, computed in the language installed when it is called.
using ShownText = std::function<QString()>;

// The temp folder serves as the window's program folder, holding krv.ini and the history files;
// the language stays empty unless given.
StartupOptions OptionsIn(const karvel::testing::TempDir& dir,
                         std::shared_ptr<karvel::testing::FakeDialogs> dialogs,
                         const std::string& language = {}) {
  StartupOptions options;
  options.AppDir = QString::fromStdString(dir.Path().string());
  options.ProgramVersion = "5.3.3.225";
  options.Dialogs = std::move(dialogs);
  options.Language = language;
  return options;
}

// The build's translations, as the program finds them beside itself.
QStringList BuildTranslations() {
  // Read from the environment variable KARVEL_QM_DIR; when it is unset the list holds a single
  // empty string.
  return {qEnvironmentVariable("KARVEL_QM_DIR")};
}

// Menu bar titles in their order, so two windows' titles can be compared position by position.
QStringList MenuTitles(MainWindow& window) {
  QStringList titles;
  for (QAction* action : window.menuBar()->actions()) {
    titles << action->text();
  }
  return titles;
}

QMenu* LanguageMenu(MainWindow& window) {
  return window.findChild<QMenu*>("languageMenu");
}

// Text of the first checked language item; empty when none is checked.
QString Ticked(MainWindow& window) {
  for (QAction* item : LanguageMenu(window)->actions()) {
    if (item->isChecked()) {
      return item->text();
    }
  }
  return {};
}

} // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT
private slots:
  void OptionsOfferTheFourLanguagesByTheirOwnNames();
  void AChoiceIsStoredAtOnceAndSpokenAfterARestart();
  void AChoiceThatCannotBeStoredKeepsTheTick();
  void EachLanguageTranslatesTheMenusAndQtsButtons_data();
  void EachLanguageTranslatesTheMenusAndQtsButtons();
  void TextsOfTheModelAreShownTranslated();
  void StepNamesAndPatchMessagesAreShownTranslated_data();
  void StepNamesAndPatchMessagesAreShownTranslated();
};

void WindowLanguageTest::OptionsOfferTheFourLanguagesByTheirOwnNames() {
  karvel::testing::TempDir dir;
  MainWindow window(OptionsIn(dir, std::make_shared<karvel::testing::FakeDialogs>()));
  QStringList names;
  for (QAction* item : LanguageMenu(window)->actions()) {
    names << item->text();
  }
  // Each language is named in itself, whatever the window speaks.
  QCOMPARE(names, QStringList({"English", "Русский", "Deutsch", "Ελληνικά"}));
  // The test runs in the C locale, which speaks English.
  QCOMPARE(Ticked(window), QString("English"));
}

void WindowLanguageTest::AChoiceIsStoredAtOnceAndSpokenAfterARestart() {
  karvel::testing::TempDir dir;
  dir.WriteFile("history_eng.txt", "English history\n");
  dir.WriteFile("history_ger.txt", "Deutsche Geschichte\n");
  auto dialogs = std::make_shared<karvel::testing::FakeDialogs>();
  {
    MainWindow window(OptionsIn(dir, dialogs));
    // Choosing German writes krv.ini at once, before the window closes, and tells the user it
    // takes effect after a restart.
    window.findChild<QAction*>("language-ger")->trigger();
    QCOMPARE(dialogs->infos, QStringList({"Karvel speaks the chosen language after a restart."}));
    QVERIFY(ReadText(dir / "krv.ini").find("Language=ger") != std::string::npos);
    // This run goes on in English, its documents too.
    QCOMPARE(MenuTitles(window).first(), QString("File"));
    QCOMPARE(Ticked(window), QString("Deutsch"));
    window.Actions().History->trigger();
    QVERIFY(window.findChild<QPlainTextEdit*>("historyText")->toPlainText().contains("English"));
    // Closing the shown window must succeed and keep the stored choice.
    window.show();
    QVERIFY(window.close());
  }
  QVERIFY(ReadText(dir / "krv.ini").find("Language=ger") != std::string::npos);

  // The next start.
  const auto& language = karvel::ui::StartupLanguage(karvel::core::AppFolders(dir.Path().string()));
  QCOMPARE(std::string(language.Code), std::string("ger"));
  {
    // The translation serves only while this object lives; the end of the block removes it, which
    // the last window below relies on.
    const WindowTranslation translation(language, BuildTranslations(), nullptr);
    QVERIFY(translation.WindowTranslated());
    MainWindow window(OptionsIn(dir, dialogs, std::string(language.Code)));
    QCOMPARE(MenuTitles(window).first(), QString("Datei"));
    QCOMPARE(Ticked(window), QString("Deutsch"));
    window.Actions().History->trigger();
    QVERIFY(window.findChild<QPlainTextEdit*>("historyText")->toPlainText().contains("Deutsche"));

    // Back to English: the message speaks the running language.
    window.findChild<QAction*>("language-eng")->trigger();
    QCOMPARE(dialogs->infos.size(), 2);
    QVERIFY(dialogs->infos.last() != dialogs->infos.first());
    QVERIFY(ReadText(dir / "krv.ini").find("Language=eng") != std::string::npos);
  }
  // Without the translation the texts are English again.
  MainWindow window(OptionsIn(dir, dialogs));
  QCOMPARE(MenuTitles(window).first(), QString("File"));
}

void WindowLanguageTest::AChoiceThatCannotBeStoredKeepsTheTick() {
  karvel::testing::TempDir dir;
  // krv.ini starts with another language and the window runs with eng, so any later value in the
  // file comes from a choice made here.
  const std::string before = "[Options]\r\nLanguage=rus\r\n";
  dir.WriteFile("krv.ini", before);
  auto dialogs = std::make_shared<karvel::testing::FakeDialogs>();
  MainWindow window(OptionsIn(dir, dialogs, "eng"));
  // A first choice, made while the folder is writable, stores Greek and ticks it.
  window.findChild<QAction*>("language-gre")->trigger();
  QCOMPARE(Ticked(window), QString("Ελληνικά"));
  {
    // Both the file and its folder are made unwritable, so storing German fails whichever way
    // krv.ini is written; the locks end with the block.
    karvel::testing::ReadOnly lockedFile(dir / "krv.ini");
    karvel::testing::ReadOnly locked(dir.Path());
    if (!locked.Available() || !lockedFile.Available()) {
      QSKIP("the file system cannot make the folder unwritable");
    }
    window.findChild<QAction*>("language-ger")->trigger();
  }
  // One error naming krv.ini; the tick stays on Greek and the file still holds gre.
  QCOMPARE(dialogs->errors.size(), 1);
  QVERIFY2(dialogs->errors.first().contains("krv.ini"), qPrintable(dialogs->errors.first()));
  QCOMPARE(Ticked(window), QString("Ελληνικά"));
  QVERIFY(ReadText(dir / "krv.ini").find("Language=gre") != std::string::npos);
}

void WindowLanguageTest::EachLanguageTranslatesTheMenusAndQtsButtons_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("cancel"); // Qt's own button text; Qt has no Greek translation
  QTest::newRow("ru") << "rus"
                      << "Файл"
                      << "Отмена";
  QTest::newRow("de") << "ger"
                      << "Datei"
                      << "Abbrechen";
  QTest::newRow("el") << "gre"
                      << "Αρχείο"
                      << "Cancel";
}

void WindowLanguageTest::EachLanguageTranslatesTheMenusAndQtsButtons() {
  QFETCH(QString, code);
  QFETCH(QString, file);
  QFETCH(QString, cancel);
  karvel::testing::TempDir dir;
  QStringList english;
  {
    // The English titles are taken first, from a window built with no translation installed.
    MainWindow window(OptionsIn(dir, std::make_shared<karvel::testing::FakeDialogs>()));
    english = MenuTitles(window);
  }
  const WindowTranslation translation(ChooseWindowLanguage(code.toStdString(), ""), BuildTranslations(),
                                      nullptr);
  QVERIFY(translation.WindowTranslated());
  MainWindow window(OptionsIn(dir, std::make_shared<karvel::testing::FakeDialogs>(), code.toStdString()));
  const QStringList titles = MenuTitles(window);
  QCOMPARE(titles.first(), file);
  QCOMPARE(titles.size(), english.size());
  // Most titles differ; a few words are the same in German.
  qsizetype same = 0;
  for (qsizetype i = 0; i < titles.size(); ++i) {
    same += titles[i] == english[i] ? 1 : 0;
  }
  // At most two titles may equal the English ones; the titles are printed on failure.
  QVERIFY2(same <= 2, qPrintable(titles.join(", ")));
  QVERIFY(LanguageMenu(window)->title() != QString("languageMenu"));
  // The Cancel text comes from Qt's own translations, which the same WindowTranslation installs;
  // for Greek it stays English.
  QMessageBox box(QMessageBox::Question, "Karvel", "?", QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
}

void WindowLanguageTest::TextsOfTheModelAreShownTranslated() {
  // Portable is switched off before the folders are described; only the first line is checked in
  // German below.
  karvel::core::AppFolders folders("/opt/karvel");
  folders.Portable = false;
  const std::vector<std::string> lines =
      karvel::core::DescribeAppFolders(folders, "/home/u/.local/state/karvel/recovery");
  const QString nested = "plug.krp, line 3: 'x' is not a number (the image size is due)";
  // Without a translation every text is shown as composed.
  for (const std::string& line : lines) {
    QCOMPARE(ModelText(line), QString::fromStdString(line));
  }
  QCOMPARE(ModelText(nested), nested);
  QCOMPARE(MessageText(karvel::fonts::MissingText(1)), QString("1 character missing"));
  // Even without a translation ModelText turns CRLF line ends into LF.
  QCOMPARE(ModelText(std::string("Save \"A\" fonts in :\r\n\r\n/f")), QString("Save \"A\" fonts in :\n\n/f"));
  {
    const WindowTranslation german(ChooseWindowLanguage("ger", ""), BuildTranslations(), nullptr);
    QCOMPARE(ModelText(lines.front()), QString("Programmdateien: /opt/karvel"));
    // Parts that are such texts themselves are translated too.
    QCOMPARE(ModelText(nested),
             QString("plug.krp, Zeile 3: 'x' ist keine Zahl (die Abbildgröße wird erwartet)"));
    // A part is put in as it is, even when it looks like a place holder.
    QCOMPARE(ModelText(std::string("Cannot read \"a%2b\": gone")),
             QString("„a%2b“ kann nicht gelesen werden: gone"));
    QCOMPARE(ModelText(std::string("not a known text")), QString("not a known text"));
  }
  // Russian picks the plural form by the number: 21 takes the form for one, 3 the form for a few,
  // 5 the form for many.
  const WindowTranslation russian(ChooseWindowLanguage("rus", ""), BuildTranslations(), nullptr);
  QCOMPARE(MessageText(karvel::fonts::MissingText(21)), QString("21 символ отсутствует"));
  QCOMPARE(MessageText(karvel::fonts::MissingText(3)), QString("3 символа отсутствуют"));
  QCOMPARE(MessageText(karvel::fonts::MissingText(5)), QString("5 символов отсутствуют"));
}

void WindowLanguageTest::StepNamesAndPatchMessagesAreShownTranslated_data() {
  namespace files = karvel::files;
  QTest::addColumn<ShownText>("shown");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("russian");
  // Each row holds a function, not a text, so the same row yields English before the Russian
  // translation is installed and Russian after.
  const auto step = [](const std::string& label) { return ShownText([label] { return ModelText(label); }); };
  // The first warning of a parsed patch, or its first error when it has none; the message is kept
  // and rendered only when the function is called.
  const auto warning = [](std::string_view text) {
    const files::VkpPatch patch = files::ReadVkpPatch(text);
    const karvel::core::Message message =
        patch.Warnings.empty() ? patch.Errors.at(0).Text : patch.Warnings.at(0).Text;
    return ShownText([message] { return MessageText(message); });
  };
  // Sixteen bytes of 55; the record at offset 4 expects old byte 00 there, so planning the apply
  // gives a conflict.
  const std::vector<std::uint8_t> image(16, 0x55);
  auto patch = std::make_shared<const files::VkpPatch>(files::ReadVkpPatch("4: 00 01\r\n"));
  QTest::newRow("tool") << step(karvel::core::ToolLabel(karvel::core::DrawTool::FloodFill)) << "Flood fill"
                        << "Заливка";
  QTest::newRow("transform") << step(karvel::core::TransformLabel(karvel::core::TransformKind::Rotate180))
                             << "Rotate 180°"
                             << "Поворот на 180°";
  QTest::newRow("patch step")
      << step(files::PatchEdit("fix.vkp", patch, files::PatchDirection::Revert, false).Label)
      << "Revert patch fix.vkp"
      << "Откат патча fix.vkp";
  // A part that is such a text itself is translated too.
  QTest::newRow("pragma") << warning("#pragma disable undo\r\n")
                          << "pragma undo is still disabled at the end of the file"
                          << "прагма undo в конце файла всё ещё выключена";
  QTest::newRow("address") << warning("100000000: 00\r\n") << "address above FFFFFFFF"
                           << "адрес больше FFFFFFFF";
  // 256 does not fit the one byte, whose values run from 0 to 255.
  QTest::newRow("number") << warning("4: 0i256\r\n") << "0i number out of the range of its 1 byte"
                          << "число 0i не помещается в свой 1 байт";
  const karvel::core::Message conflict =
      files::PlanPatch(image, *patch, files::PatchDirection::Apply).Conflicts.at(0).Text;
  QTest::newRow("conflict") << ShownText([conflict] { return MessageText(conflict); })
                            << "the old bytes differ from the image"
                            << "старые байты отличаются от образа";
}

// The same function is called twice: before any translation it gives English, then Russian, with
// the translation installed for the rest of the test.
void WindowLanguageTest::StepNamesAndPatchMessagesAreShownTranslated() {
  QFETCH(ShownText, shown);
  QFETCH(QString, english);
  QFETCH(QString, russian);
  QCOMPARE(shown(), english);
  const WindowTranslation translation(ChooseWindowLanguage("rus", ""), BuildTranslations(), nullptr);
  QCOMPARE(shown(), russian);
}

QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
