#include "ui/HelpCommands.h"

#include "firmware/CompanionFiles.h"
#include "firmware/TextDecoding.h"
#include "firmware/UiLanguage.h"
#include "ui/AboutBox.h"
#include "ui/EditorSession.h"

#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QUrl>

namespace karvel::ui {

namespace {

void OpenDocument(const core::AppFolders& folders, firmware::HelpDocument document) {
  const auto path = firmware::HelpDocumentPath(folders, document, HelpCommands::UiLanguage());
  if (path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*path)));
  }
}

} // namespace

HelpCommands::HelpCommands(EditorSession& session, AboutBox& about, QObject* parent)
    : QObject(parent), session_(session), about_(about) {}

std::string HelpCommands::UiLanguage() {
  return firmware::DetectUiLanguage(QLocale::languageToString(QLocale::system().language()).toStdString());
}

void HelpCommands::AboutClick() {
  const core::EditorState& state = session_.State();
  about_.SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  const auto path = firmware::HistoryPath(state.AppDir, UiLanguage());
  if (!path) {
    return;
  }
  QFile file(QString::fromStdString(*path));
  if (!file.open(QIODevice::ReadOnly)) {
    return;
  }
  const QByteArray bytes = file.readAll();
  // Older histories are 8-bit text in the Cyrillic code page.
  const std::string text = firmware::DecodeRecordText(std::string_view(bytes.constData(), bytes.size()));
  about_.ShowHistory(QString::fromStdString(text));
}

void HelpCommands::Fileformat1Click() {
  OpenDocument(session_.State().AppDir, firmware::HelpDocument::Format);
}

void HelpCommands::HelpClick() {
  OpenDocument(session_.State().AppDir, firmware::HelpDocument::Manual);
}

} // namespace karvel::ui
