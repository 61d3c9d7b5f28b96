#include "ui/FileMenuController.h"

#include "files/FileCommands.h"
#include "files/NewFile.h"
#include "firmware/FileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenCommands.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QFileInfo>

namespace karvel::ui {

namespace {

// "*", not "*.*": on Linux many files have no extension, and "*.*" would hide them.
constexpr firmware::FileDialogSpec kMergeDialog{"Merge file",
                                                "binary and flash files|*.bin;*.fls|all files|*", "bin"};

FileDialogRequest RequestFor(const firmware::FileDialogSpec& spec) {
  FileDialogRequest request;
  request.Title = spec.Title;
  request.Filter = spec.Filter;
  request.DefaultSuffix = spec.DefaultExtension;
  return request;
}

} // namespace

FileMenuController::FileMenuController(MainWindow& window, UserDialogs& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs) {
  const MainWindowActions& actions = window_.Actions();
  connect(actions.New, &QAction::triggered, this, &FileMenuController::NewFile);
  connect(actions.Merge, &QAction::triggered, this, &FileMenuController::MergeIn);
  connect(actions.Save, &QAction::triggered, this, &FileMenuController::btSaveClick);
  connect(actions.SaveBlock, &QAction::triggered, this, &FileMenuController::SaveBlock);
}

FileDialogRequest FileMenuController::SaveDialogRequest() const {
  const firmware::SaveDialogPreset& preset = window_.Session().SaveDialog();
  FileDialogRequest request = RequestFor(firmware::kSaveImageDialog);
  request.Directory = QString::fromStdString(preset.InitialDir);
  request.FileName = preset.FileName.empty() ? QString("blank.bin") : QString::fromStdString(preset.FileName);
  request.FilterIndex = preset.FilterIndex;
  return request;
}

void FileMenuController::NewFile() {
  // The window side first (krv.ini read anew, tables, labels, caption), then the state part,
  // which keeps OpenedFile so that a vkp export still compares against the opened file.
  window_.ResetSession();
  EditorSession& session = window_.Session();
  files::NewFile(session.State(), session.Analysis(), session.Settings());
  session.ShowCurrentChar();
}

void FileMenuController::MergeIn() {
  const std::optional<FileChoice> choice = dialogs_.OpenFile(RequestFor(kMergeDialog));
  // The dialog may offer a name that does not exist; such a name is passed over.
  if (!choice || !QFileInfo::exists(choice->Path)) {
    return;
  }
  EditorSession& session = window_.Session();
  const files::CommandResult result = files::MergeIn(session.State(), choice->Path.toStdString());
  if (!result.ok) {
    const QString message = QString::fromStdString(result.Message);
    // The size refusal is an expected condition; anything else is a read error.
    if (message.startsWith("Filesize ")) {
      dialogs_.Inform(message);
    } else {
      dialogs_.Error(message);
    }
    return;
  }
  session.ShowCurrentChar();
}

void FileMenuController::btSaveClick() {
  const std::optional<FileChoice> choice = dialogs_.SaveFile(SaveDialogRequest());
  if (!choice) {
    return;
  }
  EditorSession& session = window_.Session();
  // The dialog keeps the chosen name, folder and type for the next time.
  firmware::SaveDialogPreset& preset = session.SaveDialog();
  const QFileInfo chosen(choice->Path);
  preset.FileName = chosen.fileName().toStdString();
  preset.InitialDir = chosen.absolutePath().toStdString();
  preset.FilterIndex = choice->FilterIndex;

  const std::string path = choice->Path.toStdString();
  const files::CommandResult result = files::SaveImage(session.State(), path);
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.Message));
    return;
  }
  window_.setWindowTitle(QString::fromStdString(files::ShowFileCaption(path, session.State().FileSize())));
  window_.Opener().SetDefaultFile(choice->Path);
}

void FileMenuController::SaveBlock() {
  const core::EditorState& state = window_.Session().State();
  const files::BlockBytes block = files::SaveBlockBytes(state);
  if (!block.Problem.empty()) {
    dialogs_.Error(QString::fromStdString(block.Problem));
    return;
  }
  // The proposed name is used for this dialog only; SD keeps its own name.
  FileDialogRequest request = SaveDialogRequest();
  request.FileName = QString::fromStdString(files::ProposedBlockName(state));
  const std::optional<FileChoice> choice = dialogs_.SaveFile(request);
  if (!choice) {
    return;
  }
  const files::CommandResult result = files::SaveBlock(state, choice->Path.toStdString());
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.Message));
  }
}

} // namespace karvel::ui
