#include "core/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel::core {

int FileHandle::ReadUpTo(std::uint8_t* into, std::size_t length, std::size_t& filled) const {
  filled = 0;
  while (filled < length) {
    const ssize_t n = ::read(fd_, into + filled, length - filled);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (n == 0) {
      break;
    }
    filled += static_cast<std::size_t>(n);
  }
  return 0;
}

int FileHandle::ReadToEnd(ByteBuffer& bytes) const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    return errno;
  }
  bytes.resize(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  std::size_t filled = 0;
  if (const int error = ReadUpTo(bytes.data(), bytes.size(), filled); error != 0) {
    return error;
  }
  bytes.resize(filled);
  return 0;
}

int FileHandle::ReadFully(std::uint8_t* into, std::size_t length) const {
  std::size_t filled = 0;
  if (const int error = ReadUpTo(into, length, filled); error != 0) {
    return error;
  }
  return filled == length ? 0 : EIO;
}

int FileHandle::WriteFully(const std::uint8_t* data, std::size_t length) const {
  while (length > 0) {
    const ssize_t n = ::write(fd_, data, length);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return 0;
}

int FileHandle::Close() {
  if (fd_ < 0) {
    return 0;
  }
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

} // namespace karvel::core
