#include "platform/Paths.h"

namespace karvel::platform {

// char8_t text is UTF-8 to std::filesystem on every system: no conversion on POSIX, UTF-16 on
// Windows.
std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

} // namespace karvel::platform
