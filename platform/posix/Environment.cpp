/*
 * POSIX answers: XDG folders, getenv, the program's folder read from the /proc/self/exe link, and
 * no Documents folder.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace karvel::platform {

FolderConvention NativeFolderConvention() {
  return FolderConvention::Xdg;
}

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string ExecutableFolder() {
  std::error_code ec;
  // When the link cannot be read, ec is set and the empty path gives an empty string.
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
}

std::string DocumentsFolder() {
  return {};
}

long ProcessId() {
  return static_cast<long>(::getpid());
}

} // namespace karvel::platform
