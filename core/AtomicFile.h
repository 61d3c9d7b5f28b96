#pragma once
// Writes a whole file so that a failure never destroys the old one. Every file this program
// writes goes through here.
//
// Normally the bytes go to a temporary file in the target's folder, which is flushed to disk
// and renamed over the target, carrying the old file's mode, owner and group. A symbolic
// link is followed to the file it finally names, so the link stays a link. Where a rename
// would break what the user had (a file with several hard links, an owner or group the new
// file cannot be given) or no temporary file can be made beside the target (a folder that
// takes no new files), the file is overwritten in place instead: its old bytes are first
// copied to a temporary file in the same folder where possible, and written back if the
// write fails.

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
