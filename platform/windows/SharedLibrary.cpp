#include "platform/SharedLibrary.h"

#include "platform/windows/SystemText.h"

#include <windows.h>

namespace karvel::platform {

std::string SharedLibraryFile(std::string_view stem, int version) {
  // The names the libraries' own Windows builds give their DLLs.
  return "lib" + std::string(stem) + "-" + std::to_string(version) + ".dll";
}

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
  // Loaded from the program's folder and the system's, never from the current folder.
  handle_ = ::LoadLibraryExW(windows::Utf16(file_).c_str(), nullptr,
                             LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (handle_ == nullptr) {
    error_ = file_ + " cannot be loaded: error " + std::to_string(::GetLastError());
  }
}

SharedLibrary::~SharedLibrary() {
  // Kept loaded for the next reader, as on other systems: its functions may still be in use.
}

void* SharedLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) {
    return nullptr;
  }
  void* symbol = reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle_), name));
  if (symbol == nullptr && error_.empty()) {
    error_ = file_ + " has no " + name;
  }
  return symbol;
}

} // namespace karvel::platform
