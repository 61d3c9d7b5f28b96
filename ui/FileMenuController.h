#pragma once
// The File menu's New, Merge, Save and Save block and their tool buttons: runs the dialogs,
// calls files/ImageFiles and redraws. Failures and refusals are shown as messages. It also
// guards unsaved changes before New, Open and closing ("Save changes to NAME?").

#include <QObject>
#include <QString>

#include <optional>

namespace karvel::ui {

class MainWindow;
class UserDialogs;
struct FileChoice;
struct FileDialogRequest;

class FileMenuController : public QObject {
  Q_OBJECT
public:
  FileMenuController(MainWindow& window, UserDialogs& dialogs);

  void NewFile();
  void MergeIn();
  // Save with its dialog; true when the file was written.
  bool SaveImage();
  void SaveBlock();
  // Before the image is thrown away: true when there is nothing to lose, or the user saved
  // it (and the save succeeded) or chose to discard it.
  bool MayDiscardChanges();

  // The save dialog as it stands: folder and file name from the last Open or Save.
  FileDialogRequest SaveDialogRequest() const;

private:
  // The save dialog; the answer is kept as the dialog's preset for next time.
  std::optional<FileChoice> AskSavePath();
  bool SaveImageTo(const FileChoice& choice);

  MainWindow& window_;
  UserDialogs& dialogs_;
};

} // namespace karvel::ui
