#include "platform/EndSignals.h"

// Windows sends no signal at a logout or shutdown; the session manager tells the window.

namespace karvel::platform {

int BlockEndSignals() {
  return -1;
}

bool TakeEndSignals(int /*fd*/) {
  return false;
}

void CloseEndSignals(int /*fd*/) {}

bool SessionManagerAnnouncesEnd() {
  return true;
}

} // namespace karvel::platform
