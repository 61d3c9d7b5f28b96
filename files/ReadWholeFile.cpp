#include "files/ReadWholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel::files {
namespace {

FileBytes Failure(int code) {
  FileBytes result;
  result.missing = code == ENOENT;
  result.error = std::strerror(code);
  return result;
}

} // namespace

FileBytes ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Failure(errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return Failure(error);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Failure(EISDIR);
  }
  FileBytes result;
  // The size is only a hint: the file is read until its end, however long it turns out.
  result.bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      result.bytes.resize(filled + 65536);
    }
    const ssize_t n = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      ::close(fd);
      return Failure(error);
    }
    if (n == 0) {
      break;
    }
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  result.bytes.resize(filled);
  result.ok = true;
  return result;
}

} // namespace karvel::files
