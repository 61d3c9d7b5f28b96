#pragma once
// Whether a text field (a line, a text area, or the field of a spin box or an editable combo
// box) takes an Undo or Redo key for its own text: only while it has typing of its own to undo
// or redo. Otherwise the key is the image's.

class QKeyEvent;
class QWidget;

namespace karvel::ui {

bool FieldUndoesItself(const QWidget& widget, const QKeyEvent& key);

} // namespace karvel::ui
