#include "ui/FontToolWindows.h"

#include "ui/FontCompareWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/TextPreviewWindow.h"

#include <QAction>

namespace karvel::ui {

FontToolWindows::FontToolWindows(EditorSession& session, const MainWindowActions& actions,
                                 UserDialogs& dialogs, QWidget* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), parent_(parent) {
  connect(actions.TextPreview, &QAction::triggered, this, [this] { ShowPreview(); });
  connect(actions.CompareImage, &QAction::triggered, this, [this] { ShowCompare(); });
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
  compare_->ChooseFile();
  return *compare_;
}

} // namespace karvel::ui
