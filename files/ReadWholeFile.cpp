#include "files/ReadWholeFile.h"

#include "core/FileHandle.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace karvel::files {
namespace {

FileBytes Failure(int code) {
  FileBytes result;
  result.missing = code == ENOENT;
  result.error = std::strerror(code);
  return result;
}

constexpr std::size_t kMoreChunk = 16384;

} // namespace

FileBytes ReadWholeFile(const std::string& path) {
  int openError = 0;
  const auto file = core::FileHandle::Open(path, platform::OpenFor::Reading, openError);
  if (!file.IsOpen()) {
    return Failure(openError);
  }
  FileBytes result;
  // A folder fails here too: reading it gives EISDIR.
  if (const int error = file.ReadToEnd(result.bytes); error != 0) {
    return Failure(error);
  }
  // The size is only a hint: a file that grew since is read on until its end.
  std::array<std::uint8_t, kMoreChunk> more{};
  for (std::size_t got = more.size(); got == more.size();) {
    if (const int error = file.ReadUpTo(more.data(), more.size(), got); error != 0) {
      return Failure(error);
    }
    result.bytes.insert(result.bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(got));
  }
  result.ok = true;
  return result;
}

} // namespace karvel::files
