/*
 * Creates the Undo and Redo actions and the glyph actions, and wires them to the session. Undo and
 * Redo follow the document's history: each historyChanged signal re-enables them and puts the
 * step's name into their text. An application-wide event filter claims their shortcuts in any
 * program window that reaches the history, unless the focused field undoes its own typing. Copy
 * and Paste first offer the work to the selection handlers given by SetSelectionClipboard, then
 * fall back to the working glyph and the clip.
 */
#include "ui/EditActions.h"

#include "files/Edits.h"
#include "ui/EditorSession.h"
#include "ui/ModelText.h"
#include "ui/TextFieldHistory.h"
#include "ui/WindowPlaces.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QWidget>

namespace karvel::ui {
namespace {

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  // The desktop theme's icon is used when the theme has one, otherwise the style's standard
  // pixmap.
  return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

} // namespace

EditActions::EditActions(EditorSession& session, QObject* parent) : QObject(parent), session_(session) {
  Undo = Make("undoAction", tr("Undo"), tr("Undo the last change"));
  Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo = Make("redoAction", tr("Redo"), tr("Redo the change undone last"));
  // Redo answers to both Ctrl+Shift+Z and Ctrl+Y, and eventFilter checks every shortcut in the
  // list.
  Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(Undo, &QAction::triggered, this, [this] { session_.Undo(); });
  connect(Redo, &QAction::triggered, this, [this] { session_.Redo(); });
  connect(&session_, &EditorSession::historyChanged, this, &EditActions::ShowHistory);
  // The enabled states and texts are set once here, because historyChanged may not fire before the
  // first change.
  ShowHistory();
  // The filter sees the events of every object in the application, so the shortcuts also work in
  // the program's other windows.
  qApp->installEventFilter(this);

  Clear = Make("clearGlyphAction", tr("Clear"), tr("Clear char image"));
  Clear->setIcon(ThemeIcon("edit-clear", QStyle::SP_DialogResetButton));
  Copy = Make("copyGlyphAction", tr("Copy"), tr("Copy char image"));
  Copy->setIcon(ThemeIcon("edit-copy", QStyle::SP_FileDialogDetailedView));
  Paste = Make("pasteGlyphAction", tr("Paste"), tr("Paste char image"));
  Paste->setIcon(ThemeIcon("edit-paste", QStyle::SP_FileDialogContentsView));
  Read = Make("readGlyphAction", tr("Read"), tr("Read char image from memory"));
  Read->setIcon(ThemeIcon("go-down", QStyle::SP_ArrowDown));
  Write = Make("writeGlyphAction", tr("Write"), tr("Write char image to memory"));
  Write->setIcon(ThemeIcon("go-up", QStyle::SP_ArrowUp));

  Copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  // Paste starts enabled only if the clip already holds a glyph. Copy enables it afterwards.
  Paste->setEnabled(session_.State().ClipFilled);

  connect(Clear, &QAction::triggered, this, [this] { session_.Apply(files::ClearEdit()); });
  connect(Copy, &QAction::triggered, this, [this] {
    // When no selection handler is set, or the handler returns false, the working glyph is copied.
    // In both cases Paste becomes enabled.
    if (!copySelection_ || !copySelection_()) {
      core::CopyWorkingGlyph(session_.State());
    }
    Paste->setEnabled(true);
  });
  connect(Paste, &QAction::triggered, this, [this] {
    // A selection handler that returns true has done the paste. Otherwise PasteEdit runs only
    // while the clip is filled.
    if (pasteSelection_ && pasteSelection_()) {
      return;
    }
    if (session_.State().ClipFilled) {
      session_.Apply(files::PasteEdit());
    }
  });
  // Read only re-shows the current character from memory and makes no edit.
  connect(Read, &QAction::triggered, this, [this] { session_.ShowCurrentChar(); });
  connect(Write, &QAction::triggered, this, [this] { session_.Apply(files::WriteEdit()); });
}

void EditActions::SetSelectionClipboard(std::function<bool()> copy, std::function<bool()> paste) {
  copySelection_ = std::move(copy);
  pasteSelection_ = std::move(paste);
}

void EditActions::ShowHistory() {
  const core::Document& document = session_.Document();
  Undo->setEnabled(document.CanUndo());
  Redo->setEnabled(document.CanRedo());
  // The step's name is the model's; "Undo Roll left" in English.
  Undo->setText(document.CanUndo() ? tr("Undo %1").arg(ModelText(document.UndoLabel())) : tr("Undo"));
  Redo->setText(document.CanRedo() ? tr("Redo %1").arg(ModelText(document.RedoLabel())) : tr("Redo"));
}

bool EditActions::ReachesHistory(const QWidget& widget) const {
  const QWidget* window = widget.window();
  // The main window is this object's parent. If the parent is not a widget, no window reaches the
  // history.
  const auto* main = qobject_cast<const QWidget*>(parent());
  // A modal dialog (a file dialog, a question, the patch preview) asks about the image as it is.
  return main != nullptr && IsProgramWindow(*window, *main) && (window == main || !window->isModal());
}

bool EditActions::eventFilter(QObject* watched, QEvent* event) {
  // A ShortcutOverride comes before the KeyPress. Handling it decides whether a focused field may
  // keep the key.
  const bool shortcut = event->type() == QEvent::ShortcutOverride;
  if ((!shortcut && event->type() != QEvent::KeyPress) || !watched->isWidgetType()) {
    return false;
  }
  const auto& widget = static_cast<const QWidget&>(*watched);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const QKeySequence keys(key.keyCombination());
  // Only the Undo and Redo sequences are claimed; for example Ctrl+Y picks Redo. Every other key
  // passes through.
  QAction* action = Undo->shortcuts().contains(keys)   ? Undo
                    : Redo->shortcuts().contains(keys) ? Redo
                                                       : nullptr;
  // A field that has its own undo for this key keeps it, so typing in a text field is undone there
  // and not in the image.
  if (action == nullptr || !ReachesHistory(widget) || FieldUndoesItself(widget, key)) {
    return false;
  }
  if (shortcut) {
    // Left unaccepted, the key goes to the shortcuts instead of the field.
    event->ignore();
  } else if (action->isEnabled()) {
    // No shortcut took the key: the focus is in another of the program's windows, whose
    // shortcuts are its own.
    action->trigger();
  }
  // Both cases are consumed: the override so that the shortcut handles the key, the key press so
  // that it is not handled twice.
  return true;
}

// The hint becomes both the tooltip and the status-bar tip.
QAction* EditActions::Make(const QString& name, const QString& text, const QString& hint) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

} // namespace karvel::ui
