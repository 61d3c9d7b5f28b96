#pragma once
// Opening files from the window: File > Open and the Open tool button, the image load with
// its progress bar, and Plugins > Load. Dialogs and messages go through UserDialogs, so
// that the actions also run without a user at the screen.

#include "files/FileKinds.h"

#include <QObject>
#include <QString>

class QProgressBar;
class QWidget;

namespace karvel::firmware {
struct ReadProgress;
} // namespace karvel::firmware

namespace karvel::ui {

class EditorSession;
class UserDialogs;
struct FileDialogRequest;

struct OpenTargets {
  QWidget* Canvas;        // the glyph canvas: takes no mouse input while a load runs
  QProgressBar* Progress; // FileProgress
};

class OpenActions : public QObject {
  Q_OBJECT
public:
  OpenActions(EditorSession& session, UserDialogs& dialogs, const OpenTargets& targets, QObject* parent);

  // File > Open: the open dialog, then the load of the chosen file with the canvas disabled.
  void ChooseAndOpen();
  // Reads path into a new image and runs the analysis, then shows the first page. A file
  // that cannot be read leaves the previous image as it was and shows the reason; returns
  // whether the image was replaced.
  bool LoadImage(const QString& path);
  // Plugins > Load: the plug-in open dialog, then the plug-in read.
  void ChooseAndLoadPlugin();
  // Reads a plug-in file over the current font buttons; a bad field shows where it is.
  bool LoadPluginFile(const QString& path);
  // The file the open dialog proposes next, in its folder: the last one opened, or the image just saved.
  void SetDefaultFile(const QString& path);

  // The open dialog on files of kind under title, in folder.
  static FileDialogRequest RequestIn(files::FileKind kind, const char* title, const QString& folder);

private:
  // The chosen file; empty when the user cancelled or named a file that does not exist.
  QString ChooseExisting(const FileDialogRequest& request);
  // The bar mirrors the reader's; it is painted at once, as no event is handled meanwhile.
  void ShowProgress(const firmware::ReadProgress& bar);

  EditorSession& session_;
  UserDialogs& dialogs_;
  OpenTargets targets_;
  QString openFolder_; // where the open dialog opened a file last
  QString openFileName_;
};

} // namespace karvel::ui
