/*
 * Builds the "Font Area" labels from the listing's figures, with offsets as right-aligned hex and
 * the size in kilobytes.
 */
#include "views/FontAreaLabels.h"

#include "views/ViewsMessages.h"

#include <cstdio>

namespace karvel::views {
namespace {

// Offsets are 32-bit quantities; a negative one shows as its 32-bit two's complement.
std::string Hex13(std::int64_t value) {
  char text[32];
  // The field is 13 wide with at least 6 digits, so 0x1A2B shows as seven spaces and then 001A2B.
  std::snprintf(text, sizeof text, "%13.6X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
  return text;
}

} // namespace

core::Message FontAreaText(std::int64_t start, std::int64_t lastByte, std::int64_t kilobytes) {
  char size[32];
  // The size in kilobytes is right-aligned in 7 characters.
  std::snprintf(size, sizeof size, "%7lld", static_cast<long long>(kilobytes));
  return core::Message(messages::FontArea, {Hex13(start), Hex13(lastByte), size});
}

FontAreaLabels FontAreaLabelsOf(const std::optional<fonts::FontAreaFigures>& figures) {
  if (!figures) {
    return {core::PlainText("   "), core::PlainText("    "), " "};
  }
  // The summary's last byte is End - 1.
  return {FontAreaText(figures->Start, figures->End - 1, figures->Kilobytes),
          core::Message(messages::FontCount, {figures->FontCount, figures->CharacterFonts}),
          figures->LargelyUncovered ? "!" : " "};
}

} // namespace karvel::views
