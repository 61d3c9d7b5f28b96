/*
 * Serves the About box's history and the two help documents, and stays silent on failure. A
 * missing or unreadable history leaves the box without history text, and a missing document opens
 * nothing. Paths come from the companion-file lookup for the application folders and the window's
 * language.
 */
#include "ui/HelpCommands.h"

#include "firmware/CompanionFiles.h"
#include "firmware/TextDecoding.h"
#include "ui/AboutBox.h"
#include "ui/EditorSession.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace karvel::ui {

namespace {

void OpenDocument(const core::AppFolders& folders, firmware::HelpDocument document,
                  const std::string& language) {
  // No path means nothing happens and nothing is said.
  const auto path = firmware::HelpDocumentPath(folders, document, language);
  if (path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*path)));
  }
}

} // namespace

HelpCommands::HelpCommands(EditorSession& session, AboutBox& about, const std::string& language,
                           QObject* parent)
    : QObject(parent), session_(session), about_(about), language_(language) {}

void HelpCommands::AboutClick() {
  const core::EditorState& state = session_.State();
  // The version is set first, so the About box shows it even when the history cannot be read.
  about_.SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  const auto path = firmware::HistoryPath(state.AppDir, language_);
  if (!path) {
    return;
  }
  QFile file(QString::fromStdString(*path));
  // An unreadable file returns silently, the same as a missing one.
  if (!file.open(QIODevice::ReadOnly)) {
    return;
  }
  const QByteArray bytes = file.readAll();
  // Older histories are 8-bit text in the Cyrillic code page.
  const std::string text = firmware::DecodeRecordText(std::string_view(bytes.constData(), bytes.size()));
  about_.ShowHistory(QString::fromStdString(text));
}

void HelpCommands::Fileformat1Click() {
  OpenDocument(session_.State().AppDir, firmware::HelpDocument::Format, language_);
}

void HelpCommands::HelpClick() {
  OpenDocument(session_.State().AppDir, firmware::HelpDocument::Manual, language_);
}

} // namespace karvel::ui
