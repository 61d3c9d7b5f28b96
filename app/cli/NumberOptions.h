#pragma once
// Checks of the commands' number options that say what is allowed in plain words:
// "--scale: must be 1 to 64", "--set: x is not a whole number; must be 1 or more".

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace karvel::cli {

// The exit status of a wrong command line, also one the image shows to be wrong.
inline constexpr int kUsageError = 2;

// A whole number from min to max.
CLI::Validator WholeNumber(std::int64_t min, std::int64_t max);
// A whole number from min on.
CLI::Validator WholeNumberFrom(std::int64_t min);
// Any whole number; for an option whose range the image decides.
CLI::Validator AnyWholeNumber();

// "--font: 0 is not a font row; this image has rows 1 to 2" for a row outside 1..count.
std::string NotAFontRow(int row, int count);

} // namespace karvel::cli
