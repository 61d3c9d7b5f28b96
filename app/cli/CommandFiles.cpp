/*
 * Reads and writes whole files for the commands, writing each failure to io.err with the file's
 * quoted name; a failed write gives kFileUnusable, and WriteOutputOrPrint lets text output fall
 * back to io.out when no path is given.
 */
#include "app/cli/CommandFiles.h"

#include "core/AtomicFile.h"
#include "files/ReadWholeFile.h"

#include <ostream>

namespace karvel::cli {

std::optional<core::ByteBuffer> ReadInput(const std::string& path, Io io) {
  files::FileBytes file = files::ReadWholeFile(path);
  if (!file.ok) {
    io.err << "Cannot read \"" << path << "\": " << file.error << "\n";
    return std::nullopt;
  }
  return std::move(file.bytes);
}

int WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes, Io io) {
  const core::WriteResult written = core::WriteFileAtomic(path, bytes);
  if (!written.ok) {
    io.err << "Cannot write \"" << path << "\": " << written.error << "\n";
    return kFileUnusable;
  }
  return 0;
}

int WriteOutputOrPrint(const std::string& path, std::string_view text, Io io) {
  if (path.empty()) {
    io.out << text;
    return 0;
  }
  // The text's characters are viewed as bytes in place and written through WriteOutput.
  return WriteOutput(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, io);
}

} // namespace karvel::cli
