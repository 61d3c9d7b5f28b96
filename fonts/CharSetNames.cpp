/*
 * Names the block a character set covers by its exact base code point. Bases in the CJK range are
 * named first, without the table. Others are found by a linear search through a fixed list of base
 * and name pairs. Several adjacent blocks share a name, and a value that is no listed base, even
 * one inside a listed block, is "Unknown".
 */
#include "fonts/CharSetNames.h"

#include <array>
#include <utility>

namespace karvel::fonts {
namespace {

// Each base is a multiple of 0x80 and appears once, so the first match is the only match.
constexpr std::array<std::pair<std::int32_t, const char*>, 45> kCharSetNames{{
    {0x0000, "English - Latin"},
    {0x0080, "Latin 1 supplem"},
    {0x0100, "Latin extended A"},
    {0x0180, "Latin extended B"},
    {0x0200, "IPA extensions"},
    {0x0280, "Space Modif."},
    {0x0300, "comb. diacritical marks"},
    {0x0380, "Greek"},
    {0x0400, "Cyrillic"},
    {0x0580, "Hebrew"},
    {0x0600, "Arab + symbols"},
    {0x0680, "Arabic"},
    {0x0900, "Hindic"},
    {0x0E00, "Thai"},
    {0x1E00, "Latin ext. Additional"},
    {0x1E80, "Latin ext. Additional"},
    {0x2000, "Punctuation"},
    {0x2080, "Currency"},
    {0x2100, "Symb., Roman"},
    {0x2180, "Arrows"},
    {0x2200, "Mathematical"},
    {0x2280, "Mathematical"},
    {0x2400, "encl. AlphaNum"},
    {0x2480, "encl. AlphaNum"},
    {0x2500, "Box Drawing"},
    {0x2580, "Blocks, Geometric"},
    {0x2600, "Misc. symbols"},
    {0x3000, "Hiragana, Symbols"},
    {0x3080, "Katakana, Hiragana"},
    {0x3100, "Bopomofo"},
    {0x3200, "encl. CJK"},
    {0x3280, "encl. CJK"},
    {0x3380, "Latin abrev."},
    {0xE400, "Icon fonts"},
    {0xE480, "extra symbols"},
    {0xE600, "Icons1"},
    {0xE680, "Icons2"},
    {0xE700, "Icons3"},
    {0xE900, "Arab + symbols"},
    {0xE980, "Arabic"},
    {0xF380, "Malayalam"},
    {0xFE00, "CJK comp.+ Small form"},
    {0xFE80, "Arab forms B"},
    {0xFF00, "Latin full-Width"},
    {0xFF80, "special symb. (fW)"},
}};

} // namespace

std::string CharSetName(std::int32_t base) {
  // Both ends are included, and any value in between qualifies, block start or not; no table base
  // lies in this range.
  if (base >= 0x4E00 && base <= 0x9F80) {
    return "CJK Ideograph";
  }
  // Matching is exact: 0x0400 gives "Cyrillic", while 0x0410 gives "Unknown".
  for (const auto& [b, name] : kCharSetNames) {
    if (b == base) {
      return name;
    }
  }
  return "Unknown";
}

} // namespace karvel::fonts
