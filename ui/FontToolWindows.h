#pragma once
// The windows of the font tools, opened from the menus: Edit > Text Preview and File >
// Compare with Another Image. Each is made at its first use and then shown again as it was
// left; both stay open beside the main window (non-modal).

#include <QObject>

namespace karvel::ui {

class EditorSession;
class FontCompareWindow;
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

private:
  EditorSession& session_;
  UserDialogs& dialogs_;
  QWidget* parent_;
  TextPreviewWindow* preview_ = nullptr;
  FontCompareWindow* compare_ = nullptr;
};

} // namespace karvel::ui
