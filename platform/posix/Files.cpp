/*
 * Each function wraps one or a few system calls on a plain descriptor carried in NativeFile,
 * retries EINTR where it loops, and returns 0 or the failing call's errno; OpenFile and
 * CreateTempFile give theirs through an out-parameter.
 */
#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel::platform {

NativeFile OpenFile(const std::string& path, OpenFor purpose, int& error) {
  int fd = -1;
  switch (purpose) {
  case OpenFor::Reading:
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    break;
  case OpenFor::Writing:
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    break;
  case OpenFor::PrivateJournal:
    // O_EXCL makes the open fail with EEXIST when the path exists already, and O_APPEND puts every
    // write at the end.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    break;
  }
  error = fd < 0 ? errno : 0;
  return fd;
}

int CloseFile(NativeFile file) {
  return ::close(static_cast<int>(file)) == 0 ? 0 : errno;
}

int ReadUpTo(NativeFile file, std::uint8_t* into, std::size_t length, std::size_t& filled) {
  filled = 0;
  while (filled < length) {
    const ssize_t n = ::read(static_cast<int>(file), into + filled, length - filled);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    // Zero bytes means end of file: the loop stops and returns 0 with filled short of length, say
    // 10 of 16.
    if (n == 0) {
      break;
    }
    filled += static_cast<std::size_t>(n);
  }
  return 0;
}

int ReadAt(NativeFile file, std::uint8_t* into, std::size_t length, std::int64_t offset) {
  while (length > 0) {
    // pread leaves the descriptor's own offset where it was, which is why several threads may read
    // at once.
    const ssize_t n = ::pread(static_cast<int>(file), into, length, static_cast<off_t>(offset));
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

int WriteAll(NativeFile file, const std::uint8_t* data, std::size_t length) {
  while (length > 0) {
    // write may take fewer bytes than asked; the loop moves past them and writes the rest.
    const ssize_t n = ::write(static_cast<int>(file), data, length);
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

int FileOffset(NativeFile file, std::int64_t& offset) {
  const off_t at = ::lseek(static_cast<int>(file), 0, SEEK_CUR);
  // offset receives -1 on failure too, so only the returned value tells success.
  offset = at;
  return at < 0 ? errno : 0;
}

int SetFileOffset(NativeFile file, std::int64_t offset) {
  return ::lseek(static_cast<int>(file), static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
}

int SetFileLength(NativeFile file, std::int64_t length) {
  return ::ftruncate(static_cast<int>(file), static_cast<off_t>(length)) == 0 ? 0 : errno;
}

int SyncFile(NativeFile file) {
  return ::fsync(static_cast<int>(file)) == 0 ? 0 : errno;
}

int DescribeFile(NativeFile file, FileFacts& facts) {
  struct stat info {};
  if (::fstat(static_cast<int>(file), &info) != 0) {
    return errno;
  }
  facts.Size = info.st_size;
  facts.Folder = S_ISDIR(info.st_mode);
  return 0;
}

bool TryLockFile(NativeFile file, bool exclusive) {
  // LOCK_NB fails at once instead of waiting; flock locks belong to the open file, so another open
  // of the same path conflicts while a duplicate of this descriptor does not.
  return ::flock(static_cast<int>(file), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

NativeFile CreateTempFile(const std::string& folder, std::string& name, int& error) {
  // mkstemp replaces the six X characters with a unique suffix and creates the file with mode
  // 0600.
  std::string pattern = (std::filesystem::path(folder) / ".krv.XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  error = fd < 0 ? errno : 0;
  name = pattern;
  return fd;
}

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

int RemoveFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int MakeFolderPrivate(const std::string& folder) {
  return ::chmod(folder.c_str(), 0700) == 0 ? 0 : errno;
}

} // namespace karvel::platform
