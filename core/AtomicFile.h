#pragma once
// Writes a whole file so that a failure never destroys the old one: the bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the
// target. Every file this program writes goes through here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace karvel::core {

struct WriteResult {
  bool ok = true;
  std::string error; // the system's reason when !ok, e.g. "Permission denied"
};

WriteResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileAtomic(const std::string& path, std::string_view text);

} // namespace karvel::core
