/*
 * Converts text between UTF-8 and UTF-16 for the Win32 wide calls, each conversion in two passes:
 * one measures the result and one fills a string of that length. It also maps GetLastError codes
 * onto errno values for the portable layer.
 */
#include "platform/windows/SystemText.h"

#include <cerrno>
#include <cwchar>

namespace karvel::platform::windows {

std::wstring Utf16(const std::string& utf8) {
  // The conversion call rejects a zero length, so empty text returns before it.
  if (utf8.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
  return text;
}

std::string Utf8(const wchar_t* utf16) {
  // The input must end in a NUL. Its length comes from wcslen, and the terminator is not
  // converted.
  const int size = static_cast<int>(std::wcslen(utf16));
  if (size == 0) {
    return {};
  }
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16, size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16, size, text.data(), length, nullptr, nullptr);
  return text;
}

int ErrnoFromSystem(DWORD code) {
  switch (code) {
  case ERROR_SUCCESS:
    return 0;
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_INVALID_DRIVE:
  case ERROR_BAD_NETPATH:
  case ERROR_BAD_NET_NAME:
    return ENOENT;
  // A file held or locked by another process reads as EACCES, the same as a refused permission.
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
  case ERROR_LOCK_VIOLATION:
  case ERROR_PRIVILEGE_NOT_HELD:
    return EACCES;
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    return EEXIST;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    return ENOSPC;
  case ERROR_NOT_ENOUGH_MEMORY:
  case ERROR_OUTOFMEMORY:
    return ENOMEM;
  case ERROR_WRITE_PROTECT:
    return EROFS;
  case ERROR_DIRECTORY:
    return ENOTDIR;
  case ERROR_FILENAME_EXCED_RANGE:
    return ENAMETOOLONG;
  case ERROR_INVALID_NAME:
  case ERROR_BAD_PATHNAME:
  case ERROR_INVALID_PARAMETER:
    return EINVAL;
  case ERROR_TOO_MANY_OPEN_FILES:
    return EMFILE;
  case ERROR_NOT_SAME_DEVICE:
    return EXDEV;
  case ERROR_HANDLE_EOF:
    return EIO;
  default:
    return EIO;
  }
}

} // namespace karvel::platform::windows
