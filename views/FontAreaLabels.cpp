#include "views/FontAreaLabels.h"

#include <cstdio>

namespace karvel::views {
namespace {

// Offsets are 32-bit quantities; a negative one shows as its 32-bit two's complement.
std::string Hex13(std::int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%13.6X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
  return text;
}

} // namespace

std::string FontAreaText(std::int64_t start, std::int64_t lastByte, std::int64_t kilobytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%7lld", static_cast<long long>(kilobytes));
  return "Start  :  " + Hex13(start) + "\r\nEnd   :  " + Hex13(lastByte) + "\r\n\r\nFonts size:  " + size +
         " k";
}

FontAreaLabels FontAreaLabelsOf(const std::optional<fonts::FontAreaFigures>& figures) {
  if (!figures) {
    return {"   ", "    ", " "};
  }
  char row[64];
  std::snprintf(row, sizeof row, "%d  Fonts   ( %d char. )", figures->FontCount, figures->CharacterFonts);
  return {FontAreaText(figures->Start, figures->End - 1, figures->Kilobytes), row,
          figures->LargelyUncovered ? "!" : " "};
}

} // namespace karvel::views
