/*
 * Creates the six Navigation menu commands with their shortcuts; each one, once triggered, runs
 * the static Step on the session given at construction. Step moves the page through
 * core::Navigate, then refreshes or clears the code labels through CodesGroup's static functions.
 * It shows the current character last.
 */
#include "ui/NavigationCommands.h"

#include "ui/CodesGroup.h"
#include "ui/EditorSession.h"

#include <QAction>

namespace karvel::ui {

NavigationCommands::NavigationCommands(EditorSession& session, QObject* parent)
    : QObject(parent), session_(session) {
  using enum core::NavCommand;
  // The list order is the menu order; the keys match those of NavigationActions.
  actions_ = {Make(tr("- 1"), Qt::Key_Insert, MinusOne),     Make(tr("- char"), Qt::Key_Home, MinusChar),
              Make(tr("- page"), Qt::Key_PageUp, MinusPage), Make(tr("+ 1"), Qt::Key_Delete, PlusOne),
              Make(tr("+ char"), Qt::Key_End, PlusChar),     Make(tr("+ page"), Qt::Key_PageDown, PlusPage)};
}

QAction* NavigationCommands::Make(const QString& text, QKeySequence shortcut, core::NavCommand command) {
  auto* action = new QAction(text, this);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, command] { Step(session_, command); });
  return action;
}

void NavigationCommands::Step(EditorSession& session, core::NavCommand command) {
  core::EditorState& state = session.State();
  core::Navigate(state, command);
  // Codes mean something only when the page is aligned with the characters of the block.
  if (core::PageAlignedWithBlock(state)) {
    CodesGroup::ShowCodes(session);
  } else {
    // Cleared so the labels show no codes for a page that is off the block's alignment.
    CodesGroup::ClearCodes(session);
  }
  // Shown only after the state and the codes are settled.
  session.ShowCurrentChar();
}

} // namespace karvel::ui
