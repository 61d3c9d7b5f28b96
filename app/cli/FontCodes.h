#pragma once
// Code points as the font commands print and read them: four or more hexadecimal digits.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::cli {

// "0410,0411": comma-separated hexadecimal code points; none when any item is not one.
std::optional<std::vector<std::int32_t>> ParseCodeList(const std::string& text);

} // namespace karvel::cli
