#pragma once
// A system library opened when a reader or writer first needs it rather than at the program's
// start, so that a karvel-cli command that reads no PNG or font file never loads libpng or
// FreeType. Once opened the library stays loaded: opening it again is only a look-up.

#include <string>

namespace karvel::files {

class SharedLibrary {
public:
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  // The function NAME, declared as F (the decltype of the library's own declaration), or
  // nullptr when the library or the function is missing, which Error() then tells.
  template <class F> F* Function(const char* name) { return reinterpret_cast<F*>(Symbol(name)); }

  // Empty while the library and every function asked for were found.
  const std::string& Error() const { return error_; }

private:
  void* Symbol(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

} // namespace karvel::files
