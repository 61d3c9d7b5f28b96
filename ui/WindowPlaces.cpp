#include "ui/WindowPlaces.h"

#include "views/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace karvel::ui {
namespace {

constexpr const char* kPlaceKey = "windowPlaceKey";

core::WindowPlace PlaceOf(const QWidget& window) {
  return {window.x(), window.y(), window.width(), window.height()};
}

views::ScreenArea AreaOf(const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

views::FrameMargins MarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

bool HasMargins(const views::FrameMargins& m) {
  return m.Left != 0 || m.Top != 0 || m.Right != 0 || m.Bottom != 0;
}

std::string KeyOf(const QWidget& window) {
  return window.property(kPlaceKey).toString().toStdString();
}

} // namespace

void RememberPlace(QWidget& window, const char* key) {
  window.setProperty(kPlaceKey, QString::fromLatin1(key));
}

bool IsProgramWindow(const QWidget& window, const QWidget& mainWindow) {
  const Qt::WindowType type = window.windowType();
  if (type != Qt::Window && type != Qt::Dialog) {
    return false;
  }
  for (const QWidget* w = &window; w != nullptr; w = w->parentWidget()) {
    if (w == &mainWindow) {
      return true;
    }
  }
  return false;
}

WindowPlaces::WindowPlaces(QWidget& mainWindow) : QObject(&mainWindow), main_(mainWindow) {
  qApp->installEventFilter(this);
}

core::WindowPlaces WindowPlaces::Places() const {
  core::WindowPlaces places = places_;
  const auto record = [&places](const QWidget& window) {
    if (const std::string key = KeyOf(window); !key.empty() && window.isVisible()) {
      places[key] = PlaceOf(window);
    }
  };
  record(main_);
  for (const QWidget* child : main_.findChildren<QWidget*>()) {
    if (child->isWindow()) {
      record(*child);
    }
  }
  return places;
}

void WindowPlaces::Restore(const core::WindowPlaces& places) {
  places_ = places;
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  // A window restored from the task bar keeps the place it had.
  if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous() ||
      !watched->isWidgetType()) {
    return false;
  }
  auto& window = static_cast<QWidget&>(*watched);
  if (!IsProgramWindow(window, main_)) {
    return false;
  }
  if (event->type() == QEvent::Show) {
    Place(window);
  } else if (const std::string key = KeyOf(window); !key.empty()) {
    places_[key] = PlaceOf(window);
  }
  return false;
}

void WindowPlaces::Place(QWidget& window) {
  core::WindowPlace wanted = PlaceOf(window);
  const auto remembered = places_.find(KeyOf(window));
  if (remembered != places_.end()) {
    wanted = remembered->second;
  } else if (&window == &main_ && !window.testAttribute(Qt::WA_Moved)) {
    // The first start: the desktop chooses where the main window opens.
    return;
  } else if (!window.testAttribute(Qt::WA_Moved)) {
    // A window its code did not place opens over the middle of the main window.
    const QPoint middle = main_.frameGeometry().center();
    wanted.X = middle.x() - window.width() / 2;
    wanted.Y = middle.y() - window.height() / 2;
  }
  // A window not shown yet has no frame; the main window's is the best guess of it.
  views::FrameMargins margins = MarginsOf(window);
  if (!HasMargins(margins)) {
    margins = MarginsOf(main_);
  }
  const QScreen* screen = main_.screen();
  if (&window == &main_) {
    // The main window opens on the screen that holds most of its remembered place.
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<views::ScreenArea> areas;
    for (const QScreen* s : screens) {
      areas.push_back(AreaOf(*s));
    }
    if (!areas.empty()) {
      screen = screens[static_cast<int>(views::AreaHolding(wanted, margins, areas))];
    }
  }
  if (screen == nullptr) {
    return;
  }
  // A window of a fixed size (the main window, the history) keeps it whatever was remembered.
  const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
  const QSize maximum = window.maximumSize();
  wanted.Width = std::min(std::max(wanted.Width, minimum.width()), maximum.width());
  wanted.Height = std::min(std::max(wanted.Height, minimum.height()), maximum.height());
  const core::WindowPlace fitted =
      views::FitInArea(wanted, margins, AreaOf(*screen), {minimum.width(), minimum.height()});
  window.move(fitted.X, fitted.Y);
  window.resize(fitted.Width, fitted.Height);
}

} // namespace karvel::ui
