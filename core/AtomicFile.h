#pragma once
// Writes a whole file so that a failure never destroys the old one. Every file this program
// writes goes through here.
//
// The bytes go to a new file beside the target, flushed to disk, that then takes the target's
// place with everything the old file carried: on Linux its mode, owner and group (a symbolic
// link is followed to the file it finally names, so the link stays a link); on Windows its
// attributes and access rights. Where that would break what the user had (a file with several
// hard links, an owner or group the new file cannot be given) or no new file can be made beside
// the target (a folder that takes no new files), the file is overwritten in place instead: its
// old bytes are first copied to a temporary file in the same folder where possible, and
// written back if the write fails.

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
