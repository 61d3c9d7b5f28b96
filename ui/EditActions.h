#pragma once
// The actions of the Edit menu and the tool bar: Undo and Redo, which name the step they
// take back or do again, and the glyph actions Clear, Copy, Paste, Read, Write. Paste stays
// disabled until the first Copy. Undo and Redo reach the document's history wherever the focus
// is in the main window or in a window beside it (the overview, the previews, Go to
// Character): a text field keeps their keys only while it has text of its own to undo or redo.

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace karvel::ui {

class EditorSession;

class EditActions : public QObject {
  Q_OBJECT
public:
  EditActions(EditorSession& session, QObject* parent);

  // Copy and Paste ask these first: each returns true when it took the action (a selection
  // on the canvas), and the whole glyph is copied or pasted otherwise.
  void SetSelectionClipboard(std::function<bool()> copy, std::function<bool()> paste);

  QAction* Undo;
  QAction* Redo;
  QAction* Clear;
  QAction* Copy;
  QAction* Paste;
  QAction* Read;
  QAction* Write;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The widget stands in the main window or in a non-modal window the main window owns.
  bool ReachesHistory(const QWidget& widget) const;
  QAction* Make(const QString& name, const QString& text, const QString& hint);
  // The texts and enabled state of Undo and Redo from the history.
  void ShowHistory();

  EditorSession& session_;
  std::function<bool()> copySelection_;
  std::function<bool()> pasteSelection_;
};

} // namespace karvel::ui
