#pragma once
// The six commands of the Navigation menu with their shortcuts, and the one path every step
// command takes (menu, shortcut or navigation-bar button): step the page, update the code
// labels, show the first character of the page.

#include "core/MapMoves.h"
#include "core/Navigation.h"

#include <QList>
#include <QObject>

class QAction;

namespace karvel::ui {

class EditorSession;

class NavigationActions : public QObject {
  Q_OBJECT
public:
  NavigationActions(EditorSession& session, QObject* parent);

  // Queries
  // In menu order: "- 1", "- char", "- page", "+ 1", "+ char", "+ page".
  QList<QAction*> MenuActions() const { return actions_; }
  // The arrow keys: the cell above, below, left or right of the current one in the map.
  QList<QAction*> ArrowActions() const { return arrows_; }

  // Changes
  static void Step(EditorSession& session, core::OffsetStep step);
  // Makes the map's neighbouring cell current, turning the page at its edges.
  static void Move(EditorSession& session, core::MapMove move);

private:
  QAction* Make(const QString& text, QKeySequence shortcut, core::OffsetStep step);

  EditorSession& session_;
  QList<QAction*> actions_;
  QList<QAction*> arrows_;
};

} // namespace karvel::ui
