/*
 * Decides whether an Undo or Redo key belongs to a text widget rather than the image: only the
 * desktop's standard sequences count, and only when the widget, or the line edit inside a spin box
 * or editable combo box, is writable and has something to undo or redo.
 */
#include "ui/TextFieldHistory.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace karvel::ui {
namespace {

bool HasOwnHistory(const QWidget& widget, bool redo) {
  const QWidget* field = &widget;
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field)) {
    field = spin->findChild<QLineEdit*>();
  } else if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
    // lineEdit() is null for a non-editable combo box; the casts below then fail and the answer is
    // false.
    field = combo->lineEdit();
  }
  const auto has = [redo](const QTextDocument& document) {
    return redo ? document.isRedoAvailable() : document.isUndoAvailable();
  };
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
    return !line->isReadOnly() && (redo ? line->isRedoAvailable() : line->isUndoAvailable());
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) {
    return !plain->isReadOnly() && has(*plain->document());
  }
  if (const auto* rich = qobject_cast<const QTextEdit*>(field)) {
    return !rich->isReadOnly() && has(*rich->document());
  }
  return false;
}

} // namespace

bool FieldUndoesItself(const QWidget& widget, const QKeyEvent& key) {
  // A field knows only the desktop's own Undo and Redo keys.
  if (key.matches(QKeySequence::Undo)) {
    return HasOwnHistory(widget, false);
  }
  if (key.matches(QKeySequence::Redo)) {
    return HasOwnHistory(widget, true);
  }
  return false;
}

} // namespace karvel::ui
