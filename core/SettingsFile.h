#pragma once
// Reading and writing krv.ini. Reading follows the private-profile rules: sections and keys
// match without regard to case, blanks around keys and values do not count, and a missing
// file, section or key, or a value that is not a valid integer, gives the default. Booleans
// are integers, any value but 0 meaning true; integers are decimal, or hexadecimal after
// 0x, 0X or $.

#include "core/AtomicFile.h"
#include "core/Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvel::core {

// All keys, defaults where the file says nothing usable. The file is never created here.
Settings LoadSettings(const std::string& path);

// Writes the options kept across runs (the Options and Vkp keys, booleans as 1 or 0, and the
// windows' places in Windows), each replacing its own line; every other line stays as it was.
// Creates the file if missing. On failure nothing is changed and the reason is returned;
// closing goes on regardless.
WriteResult SaveSettings(const std::string& path, const Settings& settings);

// Writes the window's language alone, at once: it takes effect at the next start, whatever
// becomes of this run. Creates the file if missing; on failure nothing is changed.
WriteResult SaveLanguage(const std::string& path, const std::string& language);

// A profile integer: optional sign, then decimal digits or hexadecimal digits after 0x, 0X
// or $, the whole text and within 32 bits; nothing otherwise.
std::optional<std::int32_t> ParseProfileInt(std::string_view text);

} // namespace karvel::core
