/*
 * Opens images and plug-ins through the editor session, with all dialogs and messages going
 * through UserDialogs. ChooseAndOpen and ChooseAndLoadPlugin pick a file with ChooseExisting and
 * hand it to LoadImage or LoadPluginFile, which can also be called directly with a path. LoadImage
 * swaps the image inside the session's ReplaceImage and feeds the reader's progress to the
 * window's bar through ShowProgress. The folder and name of the last chosen image are kept for the
 * next open dialog.
 */
#include "ui/OpenActions.h"

#include "core/Navigation.h"
#include "firmware/CompanionFiles.h"
#include "firmware/FirmwareRecord.h"
#include "firmware/ImageFile.h"
#include "fonts/ImageLoad.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/UserDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace karvel::ui {

namespace {

// Images stay below 2 GiB, so their sizes fit the bar's int.
int BarValue(std::int64_t value) {
  // Negative values become 0 and anything above the int maximum becomes that maximum, so a
  // position cannot wrap to a negative bar value.
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

OpenActions::OpenActions(EditorSession& session, UserDialogs& dialogs, const OpenTargets& targets,
                         QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), targets_(targets) {}

FileDialogRequest OpenActions::RequestIn(files::FileKind kind, const char* title, const QString& folder) {
  FileDialogRequest request = RequestFor(kind, FileDialogUse::Open, title);
  request.Directory = folder;
  return request;
}

QString OpenActions::ChooseExisting(const FileDialogRequest& request) {
  const std::optional<FileChoice> choice = dialogs_.OpenFile(request);
  // A typed path that names a directory or nothing gives the same empty result as Cancel.
  if (!choice || !firmware::RegularFileExists(choice->Path.toStdString())) {
    return {};
  }
  return choice->Path;
}

void OpenActions::SetDefaultFile(const QString& path) {
  const QFileInfo file(path);
  openFolder_ = file.absolutePath();
  openFileName_ = file.fileName();
}

void OpenActions::ChooseAndOpen() {
  FileDialogRequest request = RequestIn(files::FileKind::Image, kOpenImageTitle, openFolder_);
  request.FileName = openFileName_;
  const QString path = ChooseExisting(request);
  if (path.isEmpty()) {
    return;
  }
  // Remembered before the load, so the next dialog proposes this file even when the load fails.
  SetDefaultFile(path);
  firmware::Analysis& analysis = session_.Analysis();
  // The analysis of the new image starts with both shifts at zero.
  analysis.Db.ImageDelta = 0;
  analysis.Id.BaseShift = 0;
  // Clicks on the canvas during a long read must not edit the image that comes in.
  targets_.Canvas->setEnabled(false);
  LoadImage(path);
  // Enabled again whatever LoadImage returned.
  targets_.Canvas->setEnabled(true);
}

bool OpenActions::LoadImage(const QString& path) {
  // This is the session's own state, read after the replacement for OpenedFile.
  core::EditorState& state = session_.State();
  firmware::ReadProgress bar;
  fonts::LoadOutcome outcome;
  // The lambda runs inside ReplaceImage and leaves its result in outcome, which is read only after
  // ReplaceImage returns.
  session_.ReplaceImage([&](core::EditorState& edited, core::Document& document) {
    outcome = fonts::LoadImage(
        path.toStdString(), edited, document, session_.Analysis(), session_.MakeAnalysisContext(), bar,
        [this](const firmware::ReadProgress& shown) { ShowProgress(shown); }, &session_.Listing());
  });
  if (!outcome.ok) {
    dialogs_.Error(QString::fromStdString(outcome.error));
    return false;
  }
  // Reached only after a successful load: the save preset, the backup and the opened-file record
  // all follow the new image.
  session_.SaveDialog() = outcome.SaveDialog;
  session_.Backup().Opened(state.OpenedFile);
  session_.Opened().Opened(session_.Image());
  // The image is in and analysed whatever follows; the view must show it even after a
  // database or file-name format that did not read.
  if (!outcome.lookupError.empty()) {
    dialogs_.Error(QString::fromStdString(outcome.lookupError));
  }
  if (!outcome.formatError.empty()) {
    dialogs_.Error(QString::fromStdString(outcome.formatError));
  }
  // The map is reset after any lookup or format message, then the current character is shown.
  core::ResetMap(state);
  session_.ShowCurrentChar();
  return true;
}

void OpenActions::ShowProgress(const firmware::ReadProgress& bar) {
  QProgressBar& progress = *targets_.Progress;
  // The range is set before the value, so the value is checked against the new range and not the
  // old one.
  progress.setRange(0, BarValue(bar.Maximum));
  progress.setValue(BarValue(bar.Position));
  progress.setVisible(bar.Visible);
  if (bar.Visible) {
    // Paint the bar now; user input waits until the load is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void OpenActions::ChooseAndLoadPlugin() {
  // The plug-in dialog opens in the plug-ins folder under the application directory.
  const std::string folder = firmware::PluginsFolder(session_.State().AppDir);
  const QString path =
      ChooseExisting(RequestIn(files::FileKind::Plugin, kLoadPluginTitle, QString::fromStdString(folder)));
  if (path.isEmpty()) {
    return;
  }
  LoadPluginFile(path);
}

bool OpenActions::LoadPluginFile(const QString& path) {
  const firmware::RecordResult result = firmware::LoadPlugin(
      path.toStdString(), session_.State(), session_.Analysis(), session_.MakeAnalysisContext());
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.error));
  }
  // Runs whether the read succeeded or not.
  session_.ShowCurrentChar();
  return result.ok;
}

} // namespace karvel::ui
