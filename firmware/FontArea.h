#pragma once
// What font area discovery found: the flash base, the font table, the descriptor, the
// code-map table and one record per font. Rebuilt by every identification of an image.

#include <array>
#include <cstdint>

namespace karvel::firmware {

constexpr int kMaxFonts = 15;

// One font of the firmware's font table; offsets are image offsets.
struct FontRecord {
  std::int32_t Height = 0;
  std::int32_t RangesOffset = 0; // first character-range record
  std::int32_t SetsOffset = 0;   // set map; 0 when its pointer is not valid
  std::int32_t RangeCount = 0;   // filled by the font table
};

struct FontArea {
  bool FontsFound = false;
  std::int64_t FlashBase = 0; // image offset = address - FlashBase
  std::int64_t FontTableOffset = 0;
  std::int64_t FontDescOffset = 0;                  // the image size when no descriptor was found
  std::int64_t CharMapOffset = 0;                   // 0 when the firmware has no code-map table
  std::array<FontRecord, kMaxFonts + 1> FontList{}; // [1..15]; [0] unused
  int FontCount = 0;
  std::array<std::uint8_t, 4> PointerPattern{};
  int RangeRecordSize = 10; // 12 for "x65", 8 for "x35", 10 otherwise

  // Queries
  // The record of font k (1-based); a blank record for k outside 1..15.
  const FontRecord& Font(int k) const {
    static const FontRecord blank{};
    return k >= 1 && k <= kMaxFonts ? FontList[static_cast<std::size_t>(k)] : blank;
  }
};

} // namespace karvel::firmware
