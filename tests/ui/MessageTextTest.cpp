// The model's messages as the window shows them: every catalogue entry translated in every
// language with its place holders kept, the command line's English where no translation is
// loaded, and the plural form each language's count asks for.

#include "ui/MessageText.h"
#include "core/MessageEnglish.h"
#include "files/FilesMessages.h"
#include "fonts/FontsMessages.h"
#include "views/ViewsMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <span>
#include <vector>

using karvel::core::Count;
using karvel::core::EnglishText;
using karvel::core::Message;
using karvel::core::MessageId;
using karvel::ui::MessageText;

namespace {

// Joins the files, fonts and views catalogues, in that order, into one list.
std::vector<const MessageId*> EveryCatalogueEntry() {
  const std::span<const MessageId* const> catalogues[] = {
      karvel::files::kFilesMessages, karvel::fonts::kFontsMessages, karvel::views::kViewsMessages};
  std::vector<const MessageId*> entries;
  for (const std::span<const MessageId* const> catalogue : catalogues) {
    entries.insert(entries.end(), catalogue.begin(), catalogue.end());
  }
  return entries;
}

// The entry with a distinct part for each of its place holders, "<1>" to "<9>".
Message WithMarkedParts(const MessageId& id, std::int64_t count) {
  // Nine distinct parts, so whichever place holder a translation uses, its substitution can be
  // found in the shown text.
  std::vector<karvel::core::MessagePart> parts;
  for (int k = 1; k <= 9; ++k) {
    parts.emplace_back("<" + std::to_string(k) + ">");
  }
  // Plural entries get the count; the others get parts only.
  return id.Plural != nullptr ? Message(id, Count{count}, parts) : Message(id, parts);
}

} // namespace

class MessageTextTest : public QObject {
  Q_OBJECT
private slots:
  void EveryCatalogueMessageIsTranslatedWithItsPartsInEveryLanguage_data();
  void EveryCatalogueMessageIsTranslatedWithItsPartsInEveryLanguage();
  void WithoutATranslationTheWindowShowsTheCommandLinesEnglish();
  void CountsTakeTheLanguagesPluralForms();
};

void MessageTextTest::EveryCatalogueMessageIsTranslatedWithItsPartsInEveryLanguage_data() {
  QTest::addColumn<QString>("language");
  // One data row per language; each test run loads that language's translation file.
  for (const char* language : {"ru", "de", "el"}) {
    QTest::newRow(language) << language;
  }
}

void MessageTextTest::EveryCatalogueMessageIsTranslatedWithItsPartsInEveryLanguage() {
  QFETCH(QString, language);
  QTranslator translator;
  // The compiled translations are looked for in the folder named by KARVEL_QM_DIR.
  QVERIFY(translator.load("karvel_" + language, qEnvironmentVariable("KARVEL_QM_DIR")));
  QCoreApplication::installTranslator(&translator);
  QStringList untranslated;
  QStringList partsLost;
  for (const MessageId* id : EveryCatalogueEntry()) {
    for (const int n : {1, 2, 5}) {
      // Counts 1, 2 and 5 reach different plural forms. Non-plural entries are looked up with -1,
      // meaning no count. One missing form records the entry once and skips its other counts.
      if (translator.translate(id->Context, id->Source, nullptr, id->Plural != nullptr ? n : -1).isEmpty()) {
        untranslated << QString("%1: %2").arg(id->Context, id->Source);
        break;
      }
      const QString shown = MessageText(WithMarkedParts(*id, n));
      for (int k = 1; k <= 9; ++k) {
        const QString holder = "%" + QString::number(k);
        // Every "%k" in the English source must come through as "<k>" in the translated text.
        if (QString::fromUtf8(id->Source).contains(holder) && !shown.contains(QString("<%1>").arg(k))) {
          partsLost << QString("%1 (%2): %3").arg(id->Source, holder, shown);
        }
      }
    }
  }
  // Removed before the checks, because a failing QVERIFY2 returns at once and would otherwise
  // leave the translator installed for later tests.
  QCoreApplication::removeTranslator(&translator);
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
  QVERIFY2(partsLost.isEmpty(), qPrintable(partsLost.join("\n")));
}

void MessageTextTest::WithoutATranslationTheWindowShowsTheCommandLinesEnglish() {
  namespace messages = karvel::files::messages;
  // These cover counts 0 and 1, a part that itself contains "%1", and messages nested as parts of
  // another message.
  const std::vector<std::function<Message()>> cases{
      [] { return Message(messages::FreeTypeNotStarted); },
      [] { return Message(messages::Glyphs, Count{1}); },
      [] { return Message(messages::Glyphs, Count{0}); },
      [] { return Message(messages::NotReadablePng, {"a%1b"}); },
      [] {
        return Message(messages::Imported,
                       {Message(messages::Glyphs, Count{1}), Message(messages::Codes, Count{2}),
                        Message(messages::Pixels, Count{1})});
      },
  };
  for (const auto& message : cases) {
    // With no translator installed, the window's text must match the command line's English
    // exactly.
    QCOMPARE(MessageText(message()), QString::fromStdString(EnglishText(message())));
  }
  for (const MessageId* id : EveryCatalogueEntry()) {
    // Every entry is checked again with counts 0, 1 and 7.
    for (const int n : {0, 1, 7}) {
      QCOMPARE(MessageText(WithMarkedParts(*id, n)),
               QString::fromStdString(EnglishText(WithMarkedParts(*id, n))));
    }
  }
}

void MessageTextTest::CountsTakeTheLanguagesPluralForms() {
  namespace messages = karvel::files::messages;
  QTranslator russian;
  QVERIFY(russian.load("karvel_ru", qEnvironmentVariable("KARVEL_QM_DIR")));
  QCoreApplication::installTranslator(&russian);
  const auto glyphs = [](std::int64_t n) { return MessageText(Message(messages::Glyphs, Count{n})); };
  // The Russian rule: 21 takes the same form as 1, 3 takes the form for 2 to 4, and 5 takes the
  // third form.
  QCOMPARE(glyphs(1), QString("1 глиф"));
  QCOMPARE(glyphs(3), QString("3 глифа"));
  QCOMPARE(glyphs(5), QString("5 глифов"));
  QCOMPARE(glyphs(21), QString("21 глиф"));
  // Nested counts are rendered in the same language.
  QCOMPARE(MessageText(Message(messages::Imported,
                               {Message(messages::Glyphs, Count{2}), Message(messages::Codes, Count{0}),
                                Message(messages::Pixels, Count{1})})),
           QString("Импортировано: 2 глифа; недостаёт: 0 кодов; обрезано: 1 пиксель."));
  QCoreApplication::removeTranslator(&russian);
}

QTEST_MAIN(MessageTextTest)
#include "MessageTextTest.moc"
