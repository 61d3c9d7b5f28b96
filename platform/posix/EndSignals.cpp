/*
 * SIGTERM and SIGHUP are blocked and delivered through a non-blocking signalfd, which the event
 * loop drains with TakeEndSignals and finally closes.
 */
#include "platform/EndSignals.h"

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace karvel::platform {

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
    // Without a descriptor the signals are unblocked again, so their default action still ends the
    // process.
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
  }
  return fd;
}

bool TakeEndSignals(int fd) {
  signalfd_siginfo info{};
  bool any = false;
  while (::read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    any = true;
  }
  return any;
}

void CloseEndSignals(int fd) {
  if (fd >= 0) {
    ::close(fd);
  }
}

bool SessionManagerAnnouncesEnd() {
  return false;
}

} // namespace karvel::platform
