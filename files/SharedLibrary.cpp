/*
 * Wraps dlopen, dlsym and dlclose, keeping any failure as text in error_ instead of throwing.
 */
#include "files/SharedLibrary.h"

#include <dlfcn.h>

namespace karvel::files {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
  // RTLD_NODELETE keeps it loaded after the last close, for the next reader.
  handle_ = dlopen(soname, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    error_ = soname_ + " cannot be loaded" + (reason != nullptr ? std::string(": ") + reason : std::string());
  }
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) {
    dlclose(handle_);
  }
}

void* SharedLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) {
    return nullptr;
  }
  void* symbol = dlsym(handle_, name);
  // Only the first failure is kept, so Error() names the earliest missing library or function.
  if (symbol == nullptr && error_.empty()) {
    error_ = soname_ + " has no " + name;
  }
  return symbol;
}

} // namespace karvel::files
