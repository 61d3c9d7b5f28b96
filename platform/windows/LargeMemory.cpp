#include "platform/LargeMemory.h"

#include <windows.h>

#include <new>

namespace karvel::platform {
namespace {

// The size of a large page when this process may use them, else 0. Holding the "Lock pages in
// memory" privilege is not enough: it has to be switched on in the process's token.
SIZE_T UsableLargePage() {
  const SIZE_T size = ::GetLargePageMinimum();
  HANDLE token = nullptr;
  if (size == 0 ||
      !::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return 0;
  }
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  const bool enabled =
      ::LookupPrivilegeValueW(nullptr, L"SeLockMemoryPrivilege", &privileges.Privileges[0].Luid) &&
      ::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
      ::GetLastError() == ERROR_SUCCESS;
  ::CloseHandle(token);
  return enabled ? size : 0;
}

} // namespace

void* AllocateLarge(std::size_t bytes) {
  // Asked once per process: the privilege does not come and go while the program runs.
  static const SIZE_T largePage = UsableLargePage();
  if (largePage != 0) {
    const SIZE_T rounded = (bytes + largePage - 1) / largePage * largePage;
    if (void* at =
            ::VirtualAlloc(nullptr, rounded, MEM_RESERVE | MEM_COMMIT | MEM_LARGE_PAGES, PAGE_READWRITE)) {
      return at;
    }
  }
  // Physical memory too fragmented for large pages, or none allowed: plain pages.
  void* at = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (at == nullptr) {
    throw std::bad_alloc();
  }
  return at;
}

void FreeLarge(void* at) noexcept {
  ::VirtualFree(at, 0, MEM_RELEASE);
}

} // namespace karvel::platform
