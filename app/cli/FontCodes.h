#pragma once
// Code points as the font commands print and read them: four or more hexadecimal digits.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::cli {

std::string CodeText(std::int32_t code);

// "0410,0411": comma-separated hexadecimal code points; none when any item is not one.
std::optional<std::vector<std::int32_t>> ParseCodeList(const std::string& text);

} // namespace karvel::cli
