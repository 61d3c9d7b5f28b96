#include "ui/FileMenuController.h"

#include "core/EditSteps.h"
#include "files/Edits.h"
#include "files/ImageFiles.h"
#include "ui/FileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QFileInfo>

namespace karvel::ui {

namespace {} // namespace

FileMenuController::FileMenuController(MainWindow& window, UserDialogs& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs) {
  const MainWindowActions& actions = window_.Actions();
  connect(actions.New, &QAction::triggered, this, &FileMenuController::NewFile);
  connect(actions.Merge, &QAction::triggered, this, &FileMenuController::MergeIn);
  connect(actions.Save, &QAction::triggered, this, &FileMenuController::SaveImage);
  connect(actions.SaveBlock, &QAction::triggered, this, &FileMenuController::SaveBlock);
}

FileDialogRequest FileMenuController::SaveDialogRequest() const {
  const firmware::SaveDialogPreset& preset = window_.Session().SaveDialog();
  FileDialogRequest request = RequestFor(files::FileKind::Image, FileDialogUse::Save, kSaveImageTitle);
  request.Directory = QString::fromStdString(preset.InitialDir);
  request.FileName = preset.FileName.empty() ? QString("blank.bin") : QString::fromStdString(preset.FileName);
  request.FilterIndex = preset.FilterIndex;
  return request;
}

bool FileMenuController::MayDiscardChanges() {
  EditorSession& session = window_.Session();
  if (!session.HasUnsavedChanges()) {
    return true;
  }
  const QString name = QFileInfo(QString::fromStdString(session.ImageName())).fileName();
  switch (dialogs_.AskSave(tr("Save changes to %1?").arg(name))) {
  case SaveChoice::Save: {
    // The file is asked for first, so that a cancelled dialog leaves the history untouched.
    const std::optional<FileChoice> choice = AskSavePath();
    if (!choice) {
      return false;
    }
    // Unwritten strokes are part of what the user asked to keep; a save that fails takes
    // their write back.
    const bool write = core::HoldsUnwrittenStrokes(session.State(), session.Document());
    if (write) {
      session.Apply(files::WriteEdit());
    }
    if (SaveImageTo(*choice)) {
      return true;
    }
    if (write) {
      session.Undo();
    }
    return false;
  }
  case SaveChoice::Discard:
    return true;
  case SaveChoice::Cancel:
    break;
  }
  return false;
}

void FileMenuController::NewFile() {
  if (!MayDiscardChanges()) {
    return;
  }
  // OpenedFile stays, so that a vkp export still compares against the opened file.
  window_.ResetSession();
}

void FileMenuController::MergeIn() {
  const std::optional<FileChoice> choice =
      dialogs_.OpenFile(RequestFor(files::FileKind::Image, FileDialogUse::Open, kMergeImageTitle));
  // The dialog may offer a name that does not exist; such a name is passed over.
  if (!choice || !QFileInfo::exists(choice->Path)) {
    return;
  }
  files::CommandResult result;
  window_.Session().Apply(files::MergeEdit(choice->Path.toStdString(), &result));
  if (!result.ok) {
    const QString message = QString::fromStdString(result.Message);
    // The size refusal is an expected condition; anything else is a read error.
    if (result.Problem == files::CommandProblem::Refused) {
      dialogs_.Inform(message);
    } else {
      dialogs_.Error(message);
    }
  }
}

bool FileMenuController::SaveImage() {
  const std::optional<FileChoice> choice = AskSavePath();
  return choice && SaveImageTo(*choice);
}

std::optional<FileChoice> FileMenuController::AskSavePath() {
  std::optional<FileChoice> choice = dialogs_.SaveFile(SaveDialogRequest());
  if (choice) {
    // The dialog keeps the chosen name, folder and type for the next time.
    firmware::SaveDialogPreset& preset = window_.Session().SaveDialog();
    const QFileInfo chosen(choice->Path);
    preset.FileName = chosen.fileName().toStdString();
    preset.InitialDir = chosen.absolutePath().toStdString();
    preset.FilterIndex = choice->FilterIndex;
  }
  return choice;
}

bool FileMenuController::SaveImageTo(const FileChoice& choice) {
  EditorSession& session = window_.Session();
  const std::string path = choice.Path.toStdString();
  const files::CommandResult result = session.Backup().Save(session.Image(), path);
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.Message));
    return false;
  }
  session.Saved(path);
  window_.Opener().SetDefaultFile(choice.Path);
  return true;
}

void FileMenuController::SaveBlock() {
  const core::EditorState& state = window_.Session().State();
  const core::Image& image = window_.Session().Image();
  const files::BlockBytes block = files::SaveBlockBytes(state, image);
  if (!block.Problem.empty()) {
    dialogs_.Error(QString::fromStdString(block.Problem));
    return;
  }
  // The proposed name is used for this dialog only; the save dialog keeps its own name.
  FileDialogRequest request = SaveDialogRequest();
  request.FileName = QString::fromStdString(files::ProposedBlockName(state));
  const std::optional<FileChoice> choice = dialogs_.SaveFile(request);
  if (!choice) {
    return;
  }
  const files::CommandResult result = files::SaveBlock(state, image, choice->Path.toStdString());
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.Message));
  }
}

} // namespace karvel::ui
