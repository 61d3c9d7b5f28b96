#pragma once
// What the Windows implementation shares: UTF-8 and UTF-16 text, and the errno value that
// stands for a system error.

#include <windows.h>

#include <string>

namespace karvel::platform::windows {

std::wstring Utf16(const std::string& utf8);
std::string Utf8(const wchar_t* utf16);
// The errno value closest to a GetLastError() code (EIO for those without one).
int ErrnoFromSystem(DWORD code);
inline int LastErrno() {
  return ErrnoFromSystem(::GetLastError());
}

} // namespace karvel::platform::windows
