#pragma once
// A system library opened when a reader or writer first needs it rather than at the program's
// start, so that a karvel-cli command that reads no PNG or font file never loads libpng or
// FreeType. Once opened the library stays loaded: opening it again is only a look-up.

#include <string>
#include <string_view>

namespace karvel::platform {

// The file name under which the system keeps version VERSION of the library STEM:
// "libpng16.so.16" here, "libpng16-16.dll" on Windows for stem "png16" and version 16.
std::string SharedLibraryFile(std::string_view stem, int version);

class SharedLibrary {
public:
  explicit SharedLibrary(std::string file);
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

  std::string file_;
  void* handle_ = nullptr;
  std::string error_;
};

} // namespace karvel::platform
