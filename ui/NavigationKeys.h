#pragma once
// Keeps the keys of the Navigation menu (Ins, Home, PgUp, Del, End, PgDn) working whatever
// widget of the window has the focus: a spin box or text field would otherwise claim them
// for itself and the step would silently not happen. Only the text fields named at
// construction keep Home and End, which move their text cursor, and a widget whose property
// kClaimsDeleteKey is true keeps Del. The arrow keys move in the
// map wherever the focus is except in a text field, a spin box or a table, which keeps them
// for its cursor, its value or its row.

#include <QList>
#include <QObject>

class QWidget;

namespace karvel::ui {

inline constexpr const char* kClaimsDeleteKey = "claimsDeleteKey";

class NavigationKeys : public QObject {
  Q_OBJECT
public:
  NavigationKeys(QWidget& window, QList<QWidget*> cursorFields);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& window_;
  QList<QWidget*> cursorFields_;
};

} // namespace karvel::ui
