#include "core/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

namespace {

// Files this large are read in two halves side by side: the kernel's copying and the clearing
// of fresh pages then run on two processors, and a 32 MiB image arrives in about half the time.
constexpr std::size_t kSplitRead = std::size_t{8} << 20;

// Exactly length bytes at offset: 0, or why not (EIO when the file ended first).
int ReadAt(int fd, std::uint8_t* into, std::size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t n = ::pread(fd, into, length, offset);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return errno;
    }
    if (n == 0) {
      return EIO;
    }
    into += n;
    length -= static_cast<std::size_t>(n);
    offset += n;
  }
  return 0;
}

// Both halves of a seekable file read at once, the file offset then moved past them; false
// leaves the offset where it was, for a plain read to do the work and report any error.
bool ReadInHalves(int fd, std::uint8_t* into, std::size_t length) {
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) {
    return false;
  }
  const std::size_t half = length / 2;
  bool first = false;
  try {
    std::thread reader([&] { first = ReadAt(fd, into, half, start) == 0; });
    const bool second = ReadAt(fd, into + half, length - half, start + static_cast<off_t>(half)) == 0;
    reader.join();
    return first && second && ::lseek(fd, start + static_cast<off_t>(length), SEEK_SET) >= 0;
  } catch (const std::system_error&) {
    return false; // no thread to be had: one read does it all
  }
}

} // namespace

int FileHandle::ReadToEnd(ByteBuffer& bytes) const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    return errno;
  }
  bytes.resize(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  if (bytes.size() >= kSplitRead && ReadInHalves(fd_, bytes.data(), bytes.size())) {
    return 0;
  }
  std::size_t filled = 0;
  if (const int error = ReadUpTo(bytes.data(), bytes.size(), filled); error != 0) {
    return error;
  }
  bytes.resize(filled);
  return 0;
}

int FileHandle::ReadFullyAt(std::uint8_t* into, std::size_t length, std::int64_t offset) const {
  return ReadAt(fd_, into, length, static_cast<off_t>(offset));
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
