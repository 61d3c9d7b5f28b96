#pragma once
// How the end of the user's session reaches the program. On Linux a logout or a shutdown
// sends SIGTERM or SIGHUP, which are blocked and read from a descriptor in the event loop; on
// Windows the session manager announces it to the window instead.

namespace karvel::platform {

// Blocks SIGTERM and SIGHUP in this thread and every thread it starts afterwards, and gives
// the descriptor they are read from; -1 when there is none. Call it before any thread starts.
int BlockEndSignals();
// Reads every signal waiting at fd; true when there was one.
bool TakeEndSignals(int fd);
void CloseEndSignals(int fd);
// Whether the window hears of the session's end from the session manager (Windows) rather
// than through the signals.
bool SessionManagerAnnouncesEnd();

} // namespace karvel::platform
