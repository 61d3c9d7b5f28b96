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
// --codes LIST: only the listed codes, checked to be such a list.
CLI::Option* AddCodesOption(CLI::App& cmd, std::string& codes);

} // namespace karvel::cli
