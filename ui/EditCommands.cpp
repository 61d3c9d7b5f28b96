/*
 * Builds the five glyph actions, each with a theme icon that falls back to a style icon, and
 * connects each one to the session. Clear and Write change the image through core and redraw
 * everything, Copy fills the state's clipboard and enables Paste, Paste redraws only when core
 * reports a paste, and Read shows the current character again.
 */
#include "ui/EditCommands.h"

#include "core/GlyphCodec.h"
#include "core/GlyphTransforms.h"
#include "ui/EditorSession.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace karvel::ui {
namespace {

// Uses the desktop theme's icon of that name, or the style's standard pixmap when the theme has
// none.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

} // namespace

EditCommands::EditCommands(EditorSession& session, QObject* parent) : QObject(parent), session_(session) {
  Clear = Make("tbClear", "Clear", "Clear char image");
  Clear->setIcon(ThemeIcon("edit-clear", QStyle::SP_DialogResetButton));
  Copy = Make("tbCopy", "Copy", "Copy char image");
  Copy->setIcon(ThemeIcon("edit-copy", QStyle::SP_FileDialogDetailedView));
  Paste = Make("tbPaste", "Paste", "Paste char image");
  Paste->setIcon(ThemeIcon("edit-paste", QStyle::SP_FileDialogContentsView));
  Read = Make("tb", "Read", "Read char image from memory");
  Read->setIcon(ThemeIcon("go-down", QStyle::SP_ArrowDown));
  Write = Make("ToolButton3", "Write", "Write char image to memory");
  Write->setIcon(ThemeIcon("go-up", QStyle::SP_ArrowUp));

  // Paste starts enabled only when the state already reports ClipFilled; otherwise the first Copy
  // enables it.
  Paste->setEnabled(session_.State().ClipFilled);

  connect(Clear, &QAction::triggered, this, [this] {
    core::ClearCharImageCommand(session_.State());
    session_.RedrawAll();
  });
  connect(Copy, &QAction::triggered, this, [this] {
    core::CopyCharImage(session_.State());
    Paste->setEnabled(true);
  });
  connect(Paste, &QAction::triggered, this, [this] {
    // A paste that returns false redraws nothing.
    if (core::PasteCharImage(session_.State())) {
      session_.RedrawAll();
    }
  });
  connect(Read, &QAction::triggered, this, [this] { session_.ShowCurrentChar(); });
  connect(Write, &QAction::triggered, this, [this] {
    core::WriteCharImage(session_.State());
    session_.RedrawAll();
  });
}

QAction* EditCommands::Make(const QString& name, const QString& text, const QString& hint) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

} // namespace karvel::ui
