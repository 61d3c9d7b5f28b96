#pragma once
// The File menu's New, Merge, Save and Save block and their tool buttons: runs the dialogs,
// calls the file commands and redraws. Failures and refusals are shown as messages.

#include <QObject>
#include <QString>

namespace karvel::ui {

class MainWindow;
class UserDialogs;
struct FileDialogRequest;

class FileMenuController : public QObject {
  Q_OBJECT
public:
  FileMenuController(MainWindow& window, UserDialogs& dialogs);

  void NewFile();
  void MergeIn();
  void btSaveClick();
  void SaveBlock();

  // The save dialog SD as it stands: folder and file name from the last Open or Save.
  FileDialogRequest SaveDialogRequest() const;

private:
  MainWindow& window_;
  UserDialogs& dialogs_;
};

} // namespace karvel::ui
