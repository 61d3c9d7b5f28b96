#include "core/AtomicFile.h"

#include "core/FileHandle.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace karvel::core {
namespace {

// Linux gives up on a path after this many links; so do we.
constexpr int kMaxLinkHops = 40;

WriteResult Failure(int code) {
  return {false, std::strerror(code)};
}

// Follows symbolic links from path to the name they finally lead to, which need not exist
// yet (a dangling link creates its target). 0 on success, else an errno value.
int FinalTarget(const std::string& path, std::string& target) {
  std::filesystem::path current(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current.string();
      return 0;
    }
    std::vector<char> text(PATH_MAX);
    const ssize_t length = ::readlink(current.c_str(), text.data(), text.size());
    if (length < 0) {
      return errno;
    }
    const std::filesystem::path next(std::string(text.data(), static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return ELOOP;
}

std::filesystem::path FolderOf(const std::string& target) {
  const std::filesystem::path path(target);
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A new empty file in folder with a short hidden name, so that even a target whose name
// has the longest length the file system allows gets one beside it.
struct TempFile {
  std::string name;
  int fd = -1;
  int error = 0;
};

TempFile MakeTempFile(const std::filesystem::path& folder) {
  TempFile temp;
  const std::string pattern = (folder / ".krv.XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  temp.fd = ::mkstemp(name.data());
  temp.error = temp.fd < 0 ? errno : 0;
  temp.name = name.data();
  return temp;
}

int WriteAndSync(FileHandle& file, std::span<const std::uint8_t> bytes) {
  int error = file.WriteFully(bytes.data(), bytes.size());
  if (error == 0 && ::fsync(file.Get()) != 0) {
    error = errno;
  }
  const int closed = file.Close();
  return error != 0 ? error : closed;
}

// Replaces the file's content through its own descriptor: from the start, then cut to length.
int Overwrite(const FileHandle& file, std::span<const std::uint8_t> bytes) {
  if (::lseek(file.Get(), 0, SEEK_SET) != 0) {
    return errno;
  }
  if (const int error = file.WriteFully(bytes.data(), bytes.size()); error != 0) {
    return error;
  }
  if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(file.Get()) != 0) {
    return errno;
  }
  return 0;
}

// Keeps the inode, and with it every hard link, the owner, the group and the mode.
WriteResult WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes) {
  FileHandle file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
  if (!file.IsOpen()) {
    return Failure(errno);
  }
  ByteBuffer old;
  if (const int error = file.ReadToEnd(old); error != 0) {
    return Failure(error);
  }
  // A copy on disk survives a crash in the middle of the write; without room for one the
  // copy in memory still serves to undo a failed write.
  TempFile backup = MakeTempFile(FolderOf(target));
  if (backup.fd >= 0) {
    FileHandle backupFile(backup.fd);
    if (WriteAndSync(backupFile, old) != 0) {
      ::unlink(backup.name.c_str());
      backup.fd = -1;
    }
  }
  const int error = Overwrite(file, bytes);
  if (error == 0 || Overwrite(file, old) == 0) {
    if (backup.fd >= 0) {
      ::unlink(backup.name.c_str());
    }
    return error == 0 ? WriteResult{} : Failure(error);
  }
  WriteResult failed = Failure(error);
  if (backup.fd >= 0) {
    failed.error += "; the old content is kept in \"" + backup.name + "\"";
  }
  return failed;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

WriteResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string target;
  if (const int error = FinalTarget(path, target); error != 0) {
    return Failure(error);
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISREG(old.st_mode) && old.st_nlink > 1) {
    return WriteInPlace(target, bytes);
  }
  TempFile temp = MakeTempFile(FolderOf(target));
  if (temp.fd < 0) {
    return exists ? WriteInPlace(target, bytes) : Failure(temp.error);
  }
  FileHandle file(temp.fd);
  // The owner goes first: a change of owner clears the set-id bits the mode then restores.
  const bool sameOwner = !exists || (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) ||
                         ::fchown(file.Get(), old.st_uid, old.st_gid) == 0;
  if (!sameOwner) {
    file.Close();
    ::unlink(temp.name.c_str());
    return WriteInPlace(target, bytes);
  }
  ::fchmod(file.Get(), exists ? old.st_mode & 07777 : NewFileMode());
  if (const int error = WriteAndSync(file, bytes); error != 0) {
    ::unlink(temp.name.c_str());
    return Failure(error);
  }
  if (::rename(temp.name.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.name.c_str());
    return exists && S_ISREG(old.st_mode) ? WriteInPlace(target, bytes) : Failure(error);
  }
  return {};
}

WriteResult WriteFileAtomic(const std::string& path, std::string_view text) {
  return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace karvel::core
