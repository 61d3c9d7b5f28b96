/*
 * Creates the six step actions and four arrow actions. Each action, once triggered, calls a static
 * handler that changes the session's editor state and then asks the session to read codes and show
 * the current character. Step and Move are static so that other widgets can run the same path with
 * their own session.
 */
#include "ui/NavigationActions.h"

#include "ui/EditorSession.h"

#include <QAction>

#include <array>
#include <utility>

namespace karvel::ui {

NavigationActions::NavigationActions(EditorSession& session, QObject* parent)
    : QObject(parent), session_(session) {
  using enum core::OffsetStep;
  // The list order is the menu order, which alternates neither by key nor by direction.
  actions_ = {Make(tr("- 1"), Qt::Key_Insert, MinusOne),     Make(tr("- char"), Qt::Key_Home, MinusChar),
              Make(tr("- page"), Qt::Key_PageUp, MinusPage), Make(tr("+ 1"), Qt::Key_Delete, PlusOne),
              Make(tr("+ char"), Qt::Key_End, PlusChar),     Make(tr("+ page"), Qt::Key_PageDown, PlusPage)};
  // Arrow actions have no text and serve only as shortcuts. Like any QAction shortcut, they act
  // only once added to a widget.
  const std::array<std::pair<Qt::Key, core::MapMove>, 4> arrows{{{Qt::Key_Up, core::MapMove::Up},
                                                                 {Qt::Key_Down, core::MapMove::Down},
                                                                 {Qt::Key_Left, core::MapMove::Left},
                                                                 {Qt::Key_Right, core::MapMove::Right}}};
  for (const auto& [key, move] : arrows) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    // The move is captured by value, since the structured binding ends with each iteration.
    connect(action, &QAction::triggered, this, [this, move] { Move(session_, move); });
    arrows_.append(action);
  }
}

QAction* NavigationActions::Make(const QString& text, QKeySequence shortcut, core::OffsetStep step) {
  auto* action = new QAction(text, this);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, step] { Step(session_, step); });
  return action;
}

void NavigationActions::Step(EditorSession& session, core::OffsetStep step) {
  core::EditorState& state = session.State();
  core::Navigate(state, step);
  // Codes mean something only when the page is aligned with the characters of the block.
  if (core::PageAlignedWithBlock(state)) {
    session.ReadCurrentCharCodes();
  } else {
    // Off the block's alignment, the labels are cleared so they keep no codes from an earlier
    // page.
    session.ForgetCharCodes();
  }
  // Shown last, after the state and the codes are settled, so the display reflects both.
  session.ShowCurrentChar();
}

void NavigationActions::Move(EditorSession& session, core::MapMove move) {
  core::EditorState& state = session.State();
  const auto to =
      core::MoveOnMap({state.PageStart, state.CurOffset}, move, state.CharSize(), state.ImageSize);
  // MoveOnMap gives no result when the move has nowhere to go; the state then stays as it was and
  // nothing is redrawn.
  if (!to) {
    return;
  }
  // Page start and current offset are written together, so the two always come from the same move.
  state.PageStart = static_cast<std::int32_t>(to->PageStart);
  state.CurOffset = static_cast<std::int32_t>(to->CurOffset);
  // As a click on the map: the codes of the character now current.
  session.ReadCurrentCharCodes();
  session.ShowCurrentChar();
}

} // namespace karvel::ui
