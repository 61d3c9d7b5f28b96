#include "platform/Environment.h"

#include "platform/windows/SystemText.h"

#include <shlobj.h>

#include <vector>

namespace karvel::platform {

FolderConvention NativeFolderConvention() {
  return FolderConvention::Windows;
}

std::string EnvironmentVariable(const char* name) {
  // From the process's own UTF-16 block: the C library's copy of it holds only what the ANSI
  // code page can spell.
  const std::wstring key = windows::Utf16(name);
  std::vector<wchar_t> value(256);
  while (true) {
    const DWORD length =
        ::GetEnvironmentVariableW(key.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      return {};
    }
    if (length < value.size()) {
      return windows::Utf8(value.data());
    }
    value.resize(length);
  }
}

std::string ExecutableFolder() {
  // A path may be longer than MAX_PATH: the buffer grows until the name fits.
  std::vector<wchar_t> name(MAX_PATH);
  while (true) {
    const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) {
      return {};
    }
    if (length < name.size()) {
      std::wstring path(name.data(), length);
      const std::size_t slash = path.find_last_of(L"\\/");
      return slash == std::wstring::npos ? std::string() : windows::Utf8(path.substr(0, slash).c_str());
    }
    name.resize(name.size() * 2);
  }
}

std::string DocumentsFolder() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path))) {
    folder = windows::Utf8(path);
  }
  ::CoTaskMemFree(path);
  return folder;
}

long ProcessId() {
  return static_cast<long>(::GetCurrentProcessId());
}

} // namespace karvel::platform
