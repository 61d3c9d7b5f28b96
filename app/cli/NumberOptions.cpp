#include "app/cli/NumberOptions.h"

#include <charconv>
#include <limits>
#include <optional>

namespace karvel::cli {
namespace {

// The options are read into ints.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// The number, a number too long for 64 bits as the end of the range it lies beyond.
std::optional<std::int64_t> ParseWhole(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (at != end) {
    return std::nullopt;
  }
  if (error == std::errc::result_out_of_range) {
    return text[0] == '-' ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
  }
  return error == std::errc() ? std::optional(value) : std::nullopt;
}

// allowed says what the range is; below and above what a value out of it is told.
CLI::Validator WholeNumberCheck(std::int64_t min, std::int64_t max, std::string below, std::string above) {
  return CLI::Validator(
      [min, max, below, above](const std::string& text) -> std::string {
        const std::optional<std::int64_t> value = ParseWhole(text);
        if (!value) {
          // A value too long to show whole would bury the reason.
          const std::string shown = text.size() > 24 ? text.substr(0, 20) + "..." : text;
          return shown + " is not a whole number" + (below.empty() ? "" : "; " + below);
        }
        if (*value < min) {
          return below.empty() ? "must be at least " + std::to_string(min) : below;
        }
        return *value > max ? above : std::string();
      },
      "");
}

} // namespace

CLI::Validator WholeNumber(std::int64_t min, std::int64_t max) {
  const std::string allowed = "must be " + std::to_string(min) + " to " + std::to_string(max);
  return WholeNumberCheck(min, max, allowed, allowed);
}

CLI::Validator WholeNumberFrom(std::int64_t min) {
  return WholeNumberCheck(min, kIntMax, "must be " + std::to_string(min) + " or more",
                          "must be at most " + std::to_string(kIntMax));
}

CLI::Validator AnyWholeNumber() {
  return WholeNumberCheck(kIntMin, kIntMax, {}, "must be at most " + std::to_string(kIntMax));
}

std::string NotAFontRow(int row, int count) {
  return "--font: " + std::to_string(row) + " is not a font row; this image has " +
         (count == 1 ? std::string("row 1") : "rows 1 to " + std::to_string(count));
}

} // namespace karvel::cli
