#include "ui/NavigationKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <utility>

namespace karvel::ui {
namespace {

// Widgets whose own cursor the arrow keys move: text, a value, or the row of a table.
bool KeepsArrows(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

} // namespace

NavigationKeys::NavigationKeys(QWidget& window, QList<QWidget*> cursorFields)
    : QObject(&window), window_(window), cursorFields_(std::move(cursorFields)) {
  // A focused widget claims a key through the shortcut override it receives before the
  // window's shortcuts are tried; only the application sees that event for every widget.
  qApp->installEventFilter(this);
}

bool NavigationKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window_) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  if (key->key() == Qt::Key_Delete && widget->property(kClaimsDeleteKey).toBool()) {
    return false;
  }
  switch (key->key()) {
  case Qt::Key_Insert:
  case Qt::Key_Delete:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
    break;
  case Qt::Key_Home:
  case Qt::Key_End:
    if (cursorFields_.contains(widget)) {
      return false;
    }
    break;
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Left:
  case Qt::Key_Right:
    if (KeepsArrows(*widget)) {
      // Accepted, the override gives the key to the widget instead of the map.
      event->accept();
      return true;
    }
    break;
  default:
    return false;
  }
  // Left unaccepted, the override lets the window's shortcut run.
  event->ignore();
  return true;
}

} // namespace karvel::ui
