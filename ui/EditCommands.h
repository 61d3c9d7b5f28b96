#pragma once
// The glyph commands of the Edit menu and the tool bar: Clear, Copy, Paste, Read, Write.
// Paste stays disabled until the first Copy.

#include <QObject>

class QAction;

namespace karvel::ui {

class EditorSession;

class EditCommands : public QObject {
  Q_OBJECT
public:
  EditCommands(EditorSession& session, QObject* parent);

  QAction* Clear;
  QAction* Copy;
  QAction* Paste;
  QAction* Read;
  QAction* Write;

private:
  QAction* Make(const QString& name, const QString& text, const QString& hint);

  EditorSession& session_;
};

} // namespace karvel::ui
