/*
 * SystemLanguage passes Qt's name of the system language to DetectUiLanguage. StartupLanguage
 * gives ChooseWindowLanguage the Language stored in the settings file and the system's language.
 * WindowTranslation creates its translators as its own children. Its destructor removes each of
 * them from the application, and QObject parentage then deletes them.
 */
#include "ui/WindowLanguage.h"

#include "core/SettingsFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace karvel::ui {

std::string SystemLanguage() {
  return firmware::DetectUiLanguage(QLocale::languageToString(QLocale::system().language()).toStdString());
}

const firmware::WindowLanguage& StartupLanguage(const core::AppFolders& folders) {
  return firmware::ChooseWindowLanguage(core::LoadSettings(folders.SettingsFile()).Language,
                                        SystemLanguage());
}

WindowTranslation::WindowTranslation(const firmware::WindowLanguage& language, const QStringList& folders,
                                     QObject* parent)
    : QObject(parent) {
  // The first entry of kWindowLanguages needs no translation, so nothing is installed and
  // windowTranslated_ stays true.
  if (language.Code == firmware::kWindowLanguages.front().Code) {
    return;
  }
  const QString locale =
      QString::fromUtf8(language.Locale.data(), static_cast<qsizetype>(language.Locale.size()));
  windowTranslated_ = Install("karvel_" + locale, folders);
  // Qt has no translation of its own for every language; its dialogs then stay English.
  Install("qtbase_" + locale, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

WindowTranslation::~WindowTranslation() {
  for (auto* translator : findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
  }
}

// Tries the folders in order and keeps the first translator that both loads and installs. Each one
// that fails is deleted, so only installed translators remain as children; an empty folder list
// returns false.
bool WindowTranslation::Install(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(this);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) {
      return true;
    }
    delete translator;
  }
  return false;
}

} // namespace karvel::ui
