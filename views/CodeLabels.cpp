/*
 * Formats a character's codes as the labels of the "Codes" group. With no codes, every label keeps
 * its default blanks.
 */
#include "views/CodeLabels.h"

#include <cstdint>
#include <cstdio>

namespace karvel::views {
namespace {

std::string Hex2(std::int64_t value) {
  char text[24];
  // The value goes through 32 bits, so -1 shows as FFFFFFFF; "%.2X" pads 5 to 05.
  std::snprintf(text, sizeof text, "%.2X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
  return text;
}

} // namespace

CodeLabels CodeLabelsOf(const std::optional<fonts::CharCodes>& codes) {
  if (!codes) {
    return CodeLabels{};
  }
  const fonts::CharCodes& c = *codes;
  CodeLabels labels;
  labels.LeadByte = c.LeadByte > 0 && c.LeadByte < 256 ? Hex2(c.LeadByte) : "??";
  labels.TrailByte = Hex2(c.TrailByte);
  labels.Unicode = Hex2(c.UnicodeHigh) + " " + Hex2(c.UnicodeLow);
  // A position shows in decimal, then hex, so 26 gives "26  (1A)".
  labels.Position = c.Position < 0 ? "       " : std::to_string(c.Position) + "  (" + Hex2(c.Position) + ")";
  return labels;
}

} // namespace karvel::views
