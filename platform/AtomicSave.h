#pragma once
// Each system's way of writing a whole file so that a failure never destroys the old one
// (core/AtomicFile.h tells what the program promises).

#include <cstdint>
#include <span>
#include <string>

namespace karvel::platform {

// 0, or an errno value; note then tells more than the value does (where the old content was
// kept), starting with "; ".
int SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& note);

} // namespace karvel::platform
