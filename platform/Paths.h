#pragma once
// The program keeps file names as UTF-8 text; std::filesystem takes them in the system's own
// encoding, which on Windows is UTF-16. These two convert between them on every system
// (a plain conversion from std::string would read the text in Windows' ANSI code page).

#include <filesystem>
#include <string>

namespace karvel::platform {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

} // namespace karvel::platform
