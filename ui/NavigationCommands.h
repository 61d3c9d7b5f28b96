#pragma once
// The six commands of the Navigation menu with their shortcuts, and the one path every step
// command takes (menu, shortcut or navigation-bar button): step the page, update the code
// labels, show the first character of the page.

#include "core/Navigation.h"

#include <QList>
#include <QObject>

class QAction;

namespace karvel::ui {

class EditorSession;

class NavigationCommands : public QObject {
  Q_OBJECT
public:
  NavigationCommands(EditorSession& session, QObject* parent);

  // Queries
  // In menu order: "- 1", "- char", "- page", "+ 1", "+ char", "+ page".
  QList<QAction*> MenuActions() const { return actions_; }

  // Changes
  static void Step(EditorSession& session, core::NavCommand command);

private:
  QAction* Make(const QString& text, QKeySequence shortcut, core::NavCommand command);

  EditorSession& session_;
  QList<QAction*> actions_;
};

} // namespace karvel::ui
