/*
 * Makes a path unwritable while a ReadOnly lives. As root it sets the file system's immutable flag
 * through ioctl; otherwise it removes the write bits. The destructor undoes whichever of the two
 * the constructor applied.
 */
#include "tests/support/ReadOnly.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace karvel::testing {
namespace {

bool SetImmutable(const std::filesystem::path& path, bool on) {
  // A read-only descriptor is enough for the flag ioctls, and O_NONBLOCK keeps open from waiting
  // on special files.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    return false;
  }
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // Only FS_IMMUTABLE_FL changes; the other flags read back are written again as they were.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

} // namespace

ReadOnly::ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
  if (::geteuid() == 0) {
    // When the file system lacks the flag, applied_ stays false and Available() reports it.
    immutable_ = SetImmutable(path_, true);
    applied_ = immutable_;
  } else {
    std::error_code ec;
    std::filesystem::permissions(path_,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove, ec);
    applied_ = !ec;
  }
}

ReadOnly::~ReadOnly() {
  if (immutable_) {
    SetImmutable(path_, false);
  } else if (applied_) {
    std::error_code ec;
    // Only the owner's write bit comes back, not the group and other bits the constructor removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
  }
}

} // namespace karvel::testing
