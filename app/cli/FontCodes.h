#pragma once
// Code points as the font commands print and read them: four or more hexadecimal digits.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::cli {

// "0410,0411": comma-separated hexadecimal code points; none when any item is not one.
std::optional<std::vector<std::int32_t>> ParseCodeList(const std::string& text);
// The check of an option that takes such a list.
CLI::Validator CodeListCheck();

} // namespace karvel::cli
