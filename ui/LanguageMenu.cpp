/*
 * Lists every window language as a checkable item in an exclusive action group with the running
 * one ticked, and stores a choice in the settings of the session's app folders. ticked_ follows
 * the last stored choice, so a failed save can move the tick back to it.
 */
#include "ui/LanguageMenu.h"

#include "core/AppFolders.h"
#include "firmware/UiLanguage.h"
#include "ui/EditorSession.h"
#include "ui/UserDialogs.h"

#include <QActionGroup>
#include <QMenu>

namespace karvel::ui {

LanguageMenu::LanguageMenu(EditorSession& session, UserDialogs& dialogs, const std::string& running,
                           QWidget* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), running_(running), ticked_(running),
      menu_(new QMenu(tr("Language"), parent)) {
  menu_->setObjectName("languageMenu");
  // A QActionGroup is exclusive by default, so checking one item unchecks the others.
  auto* group = new QActionGroup(menu_);
  for (const firmware::WindowLanguage& language : firmware::kWindowLanguages) {
    const std::string code(language.Code);
    // Each language by its own name, untranslated, so that its speakers find it in any.
    auto* item = menu_->addAction(
        QString::fromUtf8(language.NativeName.data(), static_cast<qsizetype>(language.NativeName.size())));
    item->setObjectName(QString::fromStdString("language-" + code));
    item->setCheckable(true);
    item->setChecked(code == running_);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, code] { Choose(code); });
  }
}

// By the time this runs the clicked item is already ticked; on success only ticked_ moves, and the
// restart hint appears only when the choice differs from the running language, so picking the
// running language back stores it silently.
void LanguageMenu::Choose(const std::string& code) {
  const core::AppFolders& folders = session_.State().AppDir;
  const core::WriteResult written = core::SaveLanguageIn(folders, code);
  if (!written.ok) {
    // The tick stays with the language the next start will speak.
    menu_->findChild<QAction*>(QString::fromStdString("language-" + ticked_))->setChecked(true);
    dialogs_.Error(
        tr("The language could not be stored in %1: %2")
            .arg(QString::fromStdString(folders.SettingsFile()), QString::fromStdString(written.error)));
    return;
  }
  ticked_ = code;
  if (code != running_) {
    dialogs_.Inform(tr("Karvel speaks the chosen language after a restart."));
  }
}

} // namespace karvel::ui
