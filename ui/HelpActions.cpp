/*
 * Serves the Help menu's History, File format and Help commands. Paths come from the
 * companion-file lookup for the application folders and the window's language. When a lookup finds
 * nothing, the user is shown every candidate path that was tried, one per line. History reads the
 * file's bytes, decodes them to text and shows them in the history window after setting its
 * version. The two documents are handed to the desktop's URL opener.
 */
#include "ui/HelpActions.h"

#include "firmware/TextDecoding.h"
#include "ui/EditorSession.h"
#include "ui/HistoryWindow.h"
#include "ui/UserDialogs.h"

#include <QDesktopServices>
#include <QFile>
#include <QStringList>
#include <QUrl>

namespace karvel::ui {
namespace {

// The places a missing document was looked for, one a line.
QString PathLines(const std::vector<std::string>& paths) {
  QStringList lines;
  for (const std::string& path : paths) {
    lines << QString::fromStdString(path);
  }
  return lines.join('\n');
}

} // namespace

HelpActions::HelpActions(EditorSession& session, HistoryWindow& history, UserDialogs& dialogs,
                         const std::string& language, QObject* parent)
    : QObject(parent), session_(session), history_(history), dialogs_(dialogs), language_(language) {}

void HelpActions::ShowHistory() {
  const core::EditorState& state = session_.State();
  // The version is set before the lookup, so the window's footer is refreshed even when the
  // history is missing.
  history_.SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  const auto path = firmware::HistoryPath(state.AppDir, language_);
  if (!path) {
    dialogs_.Inform(tr("The history of changes is missing. It was looked for in:\n%1")
                        .arg(PathLines(firmware::HistoryCandidates(state.AppDir, language_))));
    return;
  }
  QFile file(QString::fromStdString(*path));
  // A file that is found but cannot be opened is reported with its name and the error string from
  // the file object.
  if (!file.open(QIODevice::ReadOnly)) {
    dialogs_.Error(tr("Cannot read \"%1\": %2").arg(file.fileName(), file.errorString()));
    return;
  }
  const QByteArray bytes = file.readAll();
  // Older histories are 8-bit text in the Cyrillic code page.
  const std::string text = firmware::DecodeRecordText(std::string_view(bytes.constData(), bytes.size()));
  history_.ShowHistory(QString::fromStdString(text));
}

void HelpActions::ShowFileFormat() {
  OpenDocument(firmware::HelpDocument::Format);
}

void HelpActions::ShowHelp() {
  OpenDocument(firmware::HelpDocument::Manual);
}

void HelpActions::OpenDocument(firmware::HelpDocument document) {
  const core::AppFolders& folders = session_.State().AppDir;
  if (const auto path = firmware::HelpDocumentPath(folders, document, language_)) {
    // A found document returns at once; only a missing one reaches the message below.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*path)));
    return;
  }
  const QString where = PathLines(firmware::HelpDocumentCandidates(folders, document, language_));
  // The manual gets its own text; any other document is reported as the file-format description.
  dialogs_.Inform(
      document == firmware::HelpDocument::Manual
          ? tr("The manual is missing. It was looked for in:\n%1").arg(where)
          : tr("The description of the file format is missing. It was looked for in:\n%1").arg(where));
}

} // namespace karvel::ui
