#pragma once
// The main window: the menu bar over a fixed client area of 751 x 492 in which every region
// stands at its place. It composes the regions, puts their actions into the menus and the
// tool bar, and runs start-up (Start), the session reset and the exit (closeEvent).

#include "core/AppFolders.h"
#include "ui/EditorSession.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <string>

class QMenu;

namespace karvel::ui {

class BlockBar;
class BottomRow;
class EditActions;
class FileMenuController;
class FormatPanel;
class GlyphCanvas;
class HelpActions;
class HistoryWindow;
class InfoPanel;
class MainWindowActions;
class MainWindowToolBar;
class OpenActions;
class PatchExportWindow;
class RecoveryController;
class UserDialogs;
class WindowPlaces;

struct StartupOptions {
  QString AppDir;         // one folder for krv.ini and the companion folders; empty: Folders
  QStringList Arguments;  // command-line arguments after the program name
  QString ProgramVersion; // four numbers, e.g. 1.0.0.001; the texts derive from it by position
  // The file dialogs and message boxes of the commands; null gives the real ones. Tests
  // answer them here.
  std::shared_ptr<UserDialogs> Dialogs;
  core::AppFolders Folders = {}; // the start-up lookup's answer, portable or installed
  // Where the recovery of unsaved work is kept; empty: recovery/ in AppDir or a portable Folders.
  std::string RecoveryFolder = {};
  std::string Language = {}; // the code of the language the window speaks; empty: the desktop's
};

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr QSize kClientSize{751, 492};

  explicit MainWindow(const StartupOptions& options, QWidget* parent = nullptr);

  // Back to a blank image with the settings read anew; start-up and New share it.
  void ResetSession();
  // A logout or a shutdown: the recovery journal is written out and the program ends
  // without asking, its unsaved work left for the next start.
  void EndWithoutAsking();

  EditorSession& Session() { return session_; }
  QWidget* Client() const { return client_; }
  MainWindowActions& Actions() const { return *actions_; }
  MainWindowToolBar& ToolBar() const { return *toolBar_; }
  FormatPanel& Format() const { return *format_; }
  InfoPanel& Info() const { return *info_; }
  QMenu* HelpMenu() const { return helpMenu_; }
  OpenActions& Opener() const { return *open_; }
  FileMenuController& FileMenu() const { return *fileMenu_; }
  RecoveryController& Recovery() const { return *recovery_; }
  // Where the recovery of unsaved work is kept; empty when nowhere.
  const std::string& RecoveryFolder() const { return recoveryFolder_; }
  HelpActions& Help() const { return *help_; }
  // The history window and the patch export window, hidden until an action shows them.
  HistoryWindow& History() const { return *history_; }
  PatchExportWindow& PatchExport() const { return *patchExport_; }
  UserDialogs& Dialogs() const { return *dialogs_; }

protected:
  // closeEvent: the options go back to the settings file; a failure does not stop the exit.
  void closeEvent(QCloseEvent* event) override;

private:
  void Start(const StartupOptions& options);
  void BuildRegions();
  void BuildActions();
  // The tool group chooses the canvas's tool; Copy and Paste reach its selection.
  void ConnectDrawingTools(EditActions& edit);
  void WireOptions();
  // Open, Plugins > Load, the Help menu, the history window and the patch export window.
  void BuildOpenAndHelp();
  // The ticks of the Options menu from the state.
  void ShowOptions();
  // The caption from the session, with the desktop's modified mark while the image differs
  // from its file.
  void ShowCaption();
  std::string SettingsPath() const;

  std::string programVersion_;
  std::string recoveryFolder_;
  std::shared_ptr<UserDialogs> dialogs_;
  std::string language_; // the code of the language the window speaks
  EditorSession session_;
  QWidget* client_;
  MainWindowActions* actions_;
  MainWindowToolBar* toolBar_ = nullptr;
  InfoPanel* info_ = nullptr;
  FormatPanel* format_ = nullptr;
  BlockBar* blockBar_ = nullptr;
  BottomRow* bottomRow_ = nullptr;
  GlyphCanvas* canvas_ = nullptr;
  OpenActions* open_ = nullptr;
  FileMenuController* fileMenu_ = nullptr;
  HelpActions* help_ = nullptr;
  HistoryWindow* history_ = nullptr;
  PatchExportWindow* patchExport_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  RecoveryController* recovery_ = nullptr;
  WindowPlaces* places_ = nullptr;
};

} // namespace karvel::ui
