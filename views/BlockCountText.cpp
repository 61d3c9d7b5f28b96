/*
 * Picks the CharLabel message from the count's last stage: uncounted at Start, cleared for any
 * other stage but Counted, else the count in decimal and hex.
 */
#include "views/BlockCountText.h"

#include "views/ViewsMessages.h"

#include <cstdio>

namespace karvel::views {

core::Message BlockCountText(const core::BlockCharCount& count) {
  using Stage = core::BlockCharCount::Stage;
  if (count.Last == Stage::Start) {
    return core::Message(messages::BlockCharsUncounted);
  }
  if (count.Last != Stage::Counted) {
    return core::Message(messages::BlockCharsCleared);
  }
  char hex[24];
  // "%.2llX" pads to at least two digits, so 10 shows as 0A and 300 as 12C.
  std::snprintf(hex, sizeof hex, "%.2llX", static_cast<unsigned long long>(count.Chars));
  return core::Message(messages::BlockChars, {count.Chars, hex});
}

} // namespace karvel::views
