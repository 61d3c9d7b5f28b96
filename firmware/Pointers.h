#pragma once
// Firmware pointers and the image accessors that font discovery and the font tables read
// through. A firmware pointer is a 16-bit offset and a 16-bit page; the flash base turns its
// address into an image offset. Reads that fall outside the image see 0xFF ("absent").

#include "core/Image.h"
#include "firmware/ByteScan.h"

#include <array>
#include <cstdint>
#include <optional>

namespace karvel::firmware {

using PointerBytes = std::array<std::uint8_t, 4>;

constexpr std::int64_t kImage32MiB = 0x2000000;
constexpr std::int64_t kImage16MiB = 0x1000000;
constexpr std::int64_t kSecondFlashBase = 0x800000;

// 0x10000 for 32 MiB images (the pointer is then a plain address), 0x4000 otherwise.
std::int64_t PointerPageSize(std::int64_t fileSize);
// The flash base before any second try.
std::int64_t FlashBase(std::int64_t fileSize, std::int32_t baseShift);
// The four bytes of the firmware pointer to a 32-bit address.
PointerBytes EncodePointer(std::int32_t addr, std::int64_t pageSize);

class Pointers {
public:
  Pointers(const core::Image& image, std::int64_t flashBase) : image_(image), flashBase_(flashBase) {}

  // Queries
  std::int64_t FileSize() const { return image_.Size(); }
  std::int64_t Base() const { return flashBase_; }
  std::uint8_t ByteAt(std::int64_t pos) const { return image_.Contains(pos) ? image_.ByteAt(pos) : 0xFF; }
  std::uint16_t WordAt(std::int64_t pos) const {
    return static_cast<std::uint16_t>(ByteAt(pos) + 256 * ByteAt(pos + 1));
  }
  // The address of the valid pointer at pos, or 0.
  std::uint32_t PointerAt(std::int64_t pos) const;
  // PointerAt(pos) - FlashBase, as the glyph pointers are read (no check for 0).
  std::int64_t OffsetAt(std::int64_t pos) const { return PointerAt(pos) - flashBase_; }
  // The image offset a valid pointer at pos names, or none when the pointer is not valid.
  std::optional<std::int64_t> OffsetIfValid(std::int64_t pos) const;
  // OffsetIfValid, with 0 for an invalid pointer where 0 already means "none".
  std::int64_t ValidOffsetAt(std::int64_t pos) const { return OffsetIfValid(pos).value_or(0); }
  // The first offset of the raw pointer bytes to addr (low 32 bits), or the image size.
  std::int64_t FindPointer(std::int64_t addr) const;
  // The first offset m of the pointer to addr, then the first offset of the pointer to m - back
  // (to the table that holds the first), each the image size when not found.
  TwoFinds FindPointerThenPointerTo(std::int64_t addr, std::int64_t back) const;
  PointerBytes Encode(std::int64_t addr) const;

private:
  const core::Image& image_;
  std::int64_t flashBase_;
};

} // namespace karvel::firmware
