/*
 * Adapts the platform's atomic save to WriteResult, turning its error number into the system's
 * message text.
 */
#include "core/AtomicFile.h"

#include "platform/AtomicSave.h"

#include <cstring>

namespace karvel::core {

WriteResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string note;
  if (const int error = platform::SaveFileAtomically(path, bytes, note); error != 0) {
    // Any note the platform adds follows the system's message.
    return {false, std::strerror(error) + note};
  }
  return {};
}

WriteResult WriteFileAtomic(const std::string& path, std::string_view text) {
  return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace karvel::core
