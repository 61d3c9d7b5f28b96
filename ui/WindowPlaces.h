#pragma once
// Where the program's windows open. Every window of the program (the main window and each
// window it owns) is placed wholly on the screen that shows the main window, shrunk only when
// larger than it. A window named by RememberPlace opens where it stood when it was last
// closed, in this run or an earlier one: the places are read from krv.ini at start-up and
// written back with the other options at exit.

#include "core/Settings.h"

#include <QObject>

class QWidget;

namespace karvel::ui {

// The window keeps its place under key (krv.ini's [Windows]); set before it is first shown.
void RememberPlace(QWidget& window, const char* key);

// window is the main window or a window it owns (a menu or a tool tip is none).
bool IsProgramWindow(const QWidget& window, const QWidget& mainWindow);

class WindowPlaces : public QObject {
  Q_OBJECT
public:
  explicit WindowPlaces(QWidget& mainWindow);

  // Queries
  // Every place known, those of the windows now open as they stand.
  core::WindowPlaces Places() const;

  // Changes
  // The places read at start-up; windows opened from now on go there.
  void Restore(const core::WindowPlaces& places);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Place(QWidget& window);

  QWidget& main_;
  core::WindowPlaces places_;
};

} // namespace karvel::ui
