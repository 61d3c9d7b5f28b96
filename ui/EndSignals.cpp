#include "ui/EndSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace karvel::ui {

int BlockEndSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGHUP);
  if (pthread_sigmask(SIG_BLOCK, &ending, nullptr) != 0) {
    return -1;
  }
  const int fd = signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);
  if (fd < 0) {
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
  }
  return fd;
}

EndSignalWatcher::EndSignalWatcher(int fd, QObject* parent) : QObject(parent), fd_(fd) {
  if (fd_ < 0) {
    return;
  }
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    signalfd_siginfo info{};
    bool any = false;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      any = true;
    }
    if (any) {
      emit received();
    }
  });
}

EndSignalWatcher::~EndSignalWatcher() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

} // namespace karvel::ui
