#pragma once
// The reference glyph under the canvas: "Show Reference..." (Edit menu and tool bar) picks
// one in its dialog; while one is shown the item is checked, and one click on it hides the
// glyph again.

#include <QObject>

class QAction;
class QWidget;

namespace karvel::ui {

class EditorSession;
class GlyphCanvas;
class UserDialogs;

class ReferenceActions : public QObject {
  Q_OBJECT
public:
  ReferenceActions(EditorSession& session, GlyphCanvas& canvas, QAction& action, UserDialogs& dialogs,
                   QWidget* window);

private:
  void Toggle();

  EditorSession& session_;
  GlyphCanvas& canvas_;
  QAction& action_;
  UserDialogs& dialogs_;
  QWidget* window_;
};

} // namespace karvel::ui
