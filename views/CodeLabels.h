#pragma once
// The labels of the group "Codes": the current character's position, lead-byte code and
// Unicode value as two-digit hex fields, blank while the listing holds no codes.

#include "fonts/FontListing.h"

#include <optional>
#include <string>

namespace karvel::views {

struct CodeLabels {
  std::string Unicode = "     ";
  std::string LeadByte = "  ";
  std::string TrailByte = "  ";
  std::string Position = "  ";
  bool operator==(const CodeLabels&) const = default;
};

// A lead byte outside 1..255 shows as "??"; a position before the block start as blanks.
CodeLabels CodeLabelsOf(const std::optional<fonts::CharCodes>& codes);

} // namespace karvel::views
