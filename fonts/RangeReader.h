#pragma once
// Reads the firmware's character-range records, set maps and presence maps of a
// discovered font area. Every read stays inside the image; bytes outside read as 0xFF,
// so a set map or presence map beyond the image end holds no entries.

#include "core/Image.h"
#include "firmware/FontArea.h"
#include "firmware/Pointers.h"

#include <cstdint>
#include <optional>

namespace karvel::fonts {

constexpr int kSetMapSize = 512;
constexpr int kBlockSize = 128;

class RangeReader {
public:
  RangeReader(const core::Image& image, const firmware::FontArea& area)
      : ptr_(image, area.FlashBase), area_(area), d_(area.RangeRecordSize) {}

  // Queries
  const firmware::Pointers& Ptr() const { return ptr_; }
  int RecordSize() const { return d_; }
  // Number of character sets in the set map at offset: a leading 0 counts, a later 0 ends.
  int CountSets(std::int64_t offset) const;
  // Image offset of presence map index of the code-map table; none without a code-map table
  // or a valid pointer (offset 0 is a real place: the map may start the image).
  std::optional<std::int64_t> PresenceMap(std::int64_t index) const;
  // Present characters of presence map index; 0 without a code-map table or a valid pointer.
  int CountSetChars(std::int64_t index) const;
  // Characters of the range record at r: Last - First + 1, or its presence map's count.
  int RangeCharCount(std::int64_t r) const;
  int First(std::int64_t r) const { return ptr_.ByteAt(r + 1); }
  int Last(std::int64_t r) const { return d_ == 8 ? ptr_.ByteAt(r + 2) : ptr_.WordAt(r + 2); }
  int WidthBytes(std::int64_t r) const { return ptr_.ByteAt(r + (d_ == 8 ? 3 : 4)); }
  std::int64_t GlyphOffset(std::int64_t r) const { return ptr_.OffsetAt(r + d_ - 4); }
  // Glyph bytes of the range at r in a font of the given height.
  std::int64_t RangeBytes(std::int64_t r, int height) const {
    return static_cast<std::int64_t>(RangeCharCount(r)) *
           (static_cast<std::int64_t>(WidthBytes(r)) * height + 1);
  }

private:
  firmware::Pointers ptr_;
  const firmware::FontArea& area_;
  int d_;
};

} // namespace karvel::fonts
