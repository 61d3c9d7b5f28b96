#include "platform/AtomicSave.h"

#include "platform/Files.h"
#include "platform/InPlaceSave.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The new file is renamed over the target, carrying the old file's mode, owner and group; a
// symbolic link is followed to the file it finally names.

namespace karvel::platform {
namespace {

// Linux gives up on a path after this many links; so do we.
constexpr int kMaxLinkHops = 40;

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

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

int SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& note) {
  std::string target;
  if (const int error = FinalTarget(path, target); error != 0) {
    return error;
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISREG(old.st_mode) && old.st_nlink > 1) {
    return SaveInPlace(target, bytes, note);
  }
  std::string temp;
  int error = 0;
  const int fd = static_cast<int>(CreateTempFile(FolderOf(target), temp, error));
  if (fd < 0) {
    return exists ? SaveInPlace(target, bytes, note) : error;
  }
  // The owner goes first: a change of owner clears the set-id bits the mode then restores.
  const bool sameOwner = !exists || (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) ||
                         ::fchown(fd, old.st_uid, old.st_gid) == 0;
  if (!sameOwner) {
    CloseFile(fd);
    RemoveFile(temp);
    return SaveInPlace(target, bytes, note);
  }
  ::fchmod(fd, exists ? old.st_mode & 07777 : NewFileMode());
  if (error = WriteSyncAndClose(fd, bytes); error != 0) {
    RemoveFile(temp);
    return error;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    RemoveFile(temp);
    return exists && S_ISREG(old.st_mode) ? SaveInPlace(target, bytes, note) : error;
  }
  return 0;
}

} // namespace karvel::platform
