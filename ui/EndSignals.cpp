#include "ui/EndSignals.h"

#include "platform/EndSignals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace karvel::ui {

int BlockEndSignals() {
  return platform::BlockEndSignals();
}

EndSignalWatcher::EndSignalWatcher(int fd, QObject* parent) : QObject(parent), fd_(fd) {
  if (platform::SessionManagerAnnouncesEnd() && qGuiApp != nullptr) {
    // The system ends the program soon after the session manager has asked for its data.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { emit received(); });
  }
  if (fd_ < 0) {
    return;
  }
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    if (platform::TakeEndSignals(fd_)) {
      emit received();
    }
  });
}

EndSignalWatcher::~EndSignalWatcher() {
  platform::CloseEndSignals(fd_);
}

} // namespace karvel::ui
