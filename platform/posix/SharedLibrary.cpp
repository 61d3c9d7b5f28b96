/*
 * Loads the library with dlopen and finds functions with dlsym, keeping the first failure, whether
 * of the load or of a look-up, as the error text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace karvel::platform {

std::string SharedLibraryFile(std::string_view stem, int version) {
  return "lib" + std::string(stem) + ".so." + std::to_string(version);
}

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
  // RTLD_NODELETE keeps it loaded after the last close, for the next reader.
  handle_ = dlopen(file_.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) {
    // dlerror gives the reason for the failed dlopen and may be null; it is read at once because
    // the next dl call replaces it.
    const char* reason = dlerror();
    error_ = file_ + " cannot be loaded" + (reason != nullptr ? std::string(": ") + reason : std::string());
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
  if (symbol == nullptr && error_.empty()) {
    error_ = file_ + " has no " + name;
  }
  return symbol;
}

} // namespace karvel::platform
