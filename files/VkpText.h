#pragma once
// Builds the text of a vkp patch: the header comments, the optional firmware line and the
// patch lines ("OFFSET: OLD NEW" with Safe, "OFFSET: NEW" without), each ended by CR LF.

#include "files/VkpDiff.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::files {

inline constexpr std::string_view kVkpNotice =
    "Made with the Karvel font editor. Check that this patch fits your firmware before applying it!";
inline constexpr int kMinAlign = 1;
inline constexpr int kMaxAlign = 255;

struct VkpOptions {
  bool Smart = true;
  bool Safe = true;
  int Align = 16;
};

struct VkpHeader {
  std::string AppTitle;    // e.g. "KARVEL 5.3"
  std::string BuildNumber; // e.g. "225"
  std::string Date;        // the locale's short date
  std::string Time;        // the locale's long time
  // Set only when a firmware was recognised; then ";" + summary and an empty line follow the notice.
  std::optional<std::string> FirmwareSummary;
};

// The Align box holds 1..255; a stored value outside is brought into that range.
int ClampAlign(int align);

// The header lines up to and including the empty line after the optional firmware line.
std::string BuildVkpHeader(const VkpHeader& header);

// Appends the patch lines for the given runs to text. Old bytes come from disk, new ones from
// image; every run must lie inside both. An Align of 1 or less puts each byte on its own line.
void AppendVkpLines(std::string& text, std::span<const std::uint8_t> disk,
                    std::span<const std::uint8_t> image, const std::vector<DiffRun>& runs,
                    const VkpOptions& options);

} // namespace karvel::files
