#pragma once
// The windows of the font tools, opened from the menus: Edit > Text Preview, File > Compare
// with Another Image, Navigation > Glyph Overview and Go to Character. Each window is made at
// its first use and then shown again as it was left; they stay open beside the main window
// (non-modal), so that the main window's work, Undo and Redo go on while they are open.

#include "ui/GlyphOverviewWindow.h"

#include <QObject>

namespace karvel::ui {

class EditorSession;
class FontCompareWindow;
class GoToCharacterDialog;
class MainWindowActions;
class TextPreviewWindow;
class UserDialogs;

class FontToolWindows : public QObject {
  Q_OBJECT
public:
  // The windows are children of parent, which is the main window.
  FontToolWindows(EditorSession& session, const MainWindowActions& actions, UserDialogs& dialogs,
                  QWidget* parent);

  // Shows the preview, making it first if needed.
  TextPreviewWindow& ShowPreview();
  // Shows the compare window and asks for the other image.
  FontCompareWindow& ShowCompare();
  // Shows the overview, at its first showing beside the main window.
  GlyphOverviewWindow& ShowOverview();
  // Asks for a character of the selected font and goes to it; the last text stays selected.
  GoToCharacterDialog& AskCharacter();
  // Actions the overview's context menu offers on the selected glyphs.
  void SetOverviewMenuHook(GlyphOverviewWindow::MenuHook hook);

private:
  EditorSession& session_;
  UserDialogs& dialogs_;
  QWidget* parent_;
  TextPreviewWindow* preview_ = nullptr;
  FontCompareWindow* compare_ = nullptr;
  GlyphOverviewWindow* overview_ = nullptr;
  GoToCharacterDialog* goTo_ = nullptr;
  GlyphOverviewWindow::MenuHook overviewMenuHook_;
};

} // namespace karvel::ui
