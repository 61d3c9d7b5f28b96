#pragma once
// A logout or a shutdown ends the program. On Linux it comes as SIGTERM or SIGHUP, which are
// not handled where they strike: they are blocked and read from a descriptor (signalfd) in the
// event loop, where the window can write its recovery journal before it ends. On Windows the
// session manager's request for the program's data (commitDataRequest) stands for them.

#include <QObject>

class QSocketNotifier;

namespace karvel::ui {

// Blocks SIGTERM and SIGHUP in this thread and every thread it starts afterwards, and gives
// the descriptor they are read from; -1 when there is none (they then end the program as
// usual). Call it before the application starts any thread.
int BlockEndSignals();

class EndSignalWatcher : public QObject {
  Q_OBJECT
public:
  // fd: what BlockEndSignals gave; the watcher owns it.
  explicit EndSignalWatcher(int fd, QObject* parent = nullptr);
  ~EndSignalWatcher() override;

signals:
  // SIGTERM or SIGHUP arrived, or the session manager announced the session's end.
  void received();

private:
  int fd_;
  QSocketNotifier* notifier_ = nullptr;
};

} // namespace karvel::ui
