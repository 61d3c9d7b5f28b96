/*
 * Loads libpng at run time through SharedLibrary and looks up functions by name. The version
 * function is called through the loaded library and compared with the header this test was
 * compiled against. The tests also check the exact error text for a library that cannot be loaded
 * and for a function the library lacks.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>
#include <png.h>

namespace karvel::platform {
namespace {

TEST(SharedLibraryTest, FindsTheFunctionsOfAnInstalledLibrary) {
  SharedLibrary png(SharedLibraryFile("png16", 16));
  // Function takes a function type, here the declared type of png_access_version_number, and
  // returns a pointer that can be called directly.
  const auto version = png.Function<decltype(png_access_version_number)>("png_access_version_number");
  ASSERT_NE(version, nullptr) << png.Error();
  // The loaded library must report the same version as the header the test was built with.
  EXPECT_EQ(version(), png_uint_32{PNG_LIBPNG_VER});
  EXPECT_EQ(png.Error(), "");
}

// A missing library or function gives no function and says which one is missing.
TEST(SharedLibraryTest, SaysWhatIsMissing) {
  SharedLibrary missing(SharedLibraryFile("karvel-none", 0));
  EXPECT_EQ(missing.Function<void()>("anything"), nullptr);
  // rfind(..., 0) == 0 only checks that the message starts with this text, because the loader may
  // append its own reason.
  EXPECT_EQ(missing.Error().rfind(SharedLibraryFile("karvel-none", 0) + " cannot be loaded", 0), 0u)
      << missing.Error();

  SharedLibrary png(SharedLibraryFile("png16", 16));
  EXPECT_EQ(png.Function<void()>("png_no_such_function"), nullptr);
  // When the function is missing, the message is exact: the file name, then "has no", then the
  // function name.
  EXPECT_EQ(png.Error(), SharedLibraryFile("png16", 16) + " has no png_no_such_function");
}

} // namespace
} // namespace karvel::platform
