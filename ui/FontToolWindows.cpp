/*
 * Connects the four menu actions to methods that make each tool window on first use, with parent_
 * as its Qt parent, and then show and raise it. The pointer members keep each window, so later
 * calls show the same one with whatever it held. The overview's menu hook is stored here, so it
 * reaches the overview whether it is set before or after that window exists.
 */
#include "ui/FontToolWindows.h"

#include "ui/FontCompareWindow.h"
#include "ui/GlyphGoTo.h"
#include "ui/GlyphOverviewWindow.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/MainWindowActions.h"
#include "ui/TextPreviewWindow.h"

#include <QAction>
#include <QLineEdit>

#include <utility>

namespace karvel::ui {

FontToolWindows::FontToolWindows(EditorSession& session, const MainWindowActions& actions,
                                 UserDialogs& dialogs, QWidget* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), parent_(parent) {
  connect(actions.TextPreview, &QAction::triggered, this, [this] { ShowPreview(); });
  connect(actions.CompareImage, &QAction::triggered, this, [this] { ShowCompare(); });
  connect(actions.GlyphOverview, &QAction::triggered, this, [this] { ShowOverview(); });
  connect(actions.GoToCharacter, &QAction::triggered, this, [this] { AskCharacter(); });
}

TextPreviewWindow& FontToolWindows::ShowPreview() {
  if (preview_ == nullptr) {
    preview_ = new TextPreviewWindow(session_, parent_);
  }
  preview_->show();
  preview_->raise();
  return *preview_;
}

FontCompareWindow& FontToolWindows::ShowCompare() {
  if (compare_ == nullptr) {
    compare_ = new FontCompareWindow(session_, dialogs_, parent_);
  }
  compare_->show();
  compare_->raise();
  // This runs on every use of the menu, so the file dialog comes up again even when the window
  // already holds an image.
  compare_->ChooseFile();
  return *compare_;
}

GlyphOverviewWindow& FontToolWindows::ShowOverview() {
  if (overview_ == nullptr) {
    overview_ = new GlyphOverviewWindow(session_, parent_);
    overview_->SetMenuHook(overviewMenuHook_);
    // Placed only at creation, 8 pixels right of the main window's frame with the same top. A
    // later showing keeps wherever the user moved it.
    const QRect main = parent_->frameGeometry();
    overview_->move(main.right() + 8, main.top());
  }
  overview_->show();
  overview_->raise();
  return *overview_;
}

void FontToolWindows::SetOverviewMenuHook(GlyphOverviewWindow::MenuHook hook) {
  overviewMenuHook_ = std::move(hook);
  // With no overview yet, the stored hook is handed over when ShowOverview makes it.
  if (overview_ != nullptr) {
    overview_->SetMenuHook(overviewMenuHook_);
  }
}

GoToCharacterDialog& FontToolWindows::AskCharacter() {
  if (goTo_ == nullptr) {
    // The dialog gets the go-to step as a callback that passes each entered code to GoToCharacter
    // with this session.
    goTo_ =
        new GoToCharacterDialog([this](std::int32_t code) { return GoToCharacter(session_, code); }, parent_);
  }
  // The previous text is kept but selected, so typing replaces it.
  goTo_->Field().selectAll();
  goTo_->show();
  goTo_->raise();
  // Unlike the other windows, the dialog also takes the keyboard focus, so a code can be typed at
  // once.
  goTo_->activateWindow();
  return *goTo_;
}

} // namespace karvel::ui
