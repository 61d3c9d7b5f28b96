#pragma once
// Files the commands read and write, each failure told on io.err with the file's name.

#include "app/cli/Commands.h"

#include "core/ByteBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvel::cli {

// The exit status of a file that cannot be read or written.
inline constexpr int kFileUnusable = 2;

// The whole file, or nullopt with the reason written to io.err.
std::optional<core::ByteBuffer> ReadInput(const std::string& path, Io io);

// Writes the bytes to path atomically; the exit status, the reason written to io.err.
int WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes, Io io);
// The same for a text, which goes to io.out when no path is given.
int WriteOutputOrPrint(const std::string& path, std::string_view text, Io io);

} // namespace karvel::cli
