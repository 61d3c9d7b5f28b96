#pragma once
// The save of last resort on every system: the file is overwritten through its own handle,
// which keeps everything the system records about it (hard links, owner, access rights). Its
// old bytes are first copied to a temporary file in the same folder where possible, and
// written back if the write fails. Also the pieces every system's atomic save shares.

#include "platform/Files.h"

#include <cstdint>
#include <span>
#include <string>

namespace karvel::platform {

// 0 or an errno value; note tells where the old content was kept when it could not be put back.
int SaveInPlace(const std::string& target, std::span<const std::uint8_t> bytes, std::string& note);
// Writes bytes into a new file, flushes them to disk and closes it: 0 or the first error.
int WriteSyncAndClose(NativeFile file, std::span<const std::uint8_t> bytes);
// The folder a file lies in ("." for a bare name).
std::string FolderOf(const std::string& file);

} // namespace karvel::platform
