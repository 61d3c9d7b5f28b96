#pragma once
// The main window's caption: the program, the image's name and its size.

#include <cstdint>
#include <string>

namespace karvel::views {

// "KARVEL  [name]  " + size as 8 hexadecimal digits, e.g. "KARVEL  [blank.bin]  00000840".
std::string WindowCaption(const std::string& name, std::int32_t size);

} // namespace karvel::views
