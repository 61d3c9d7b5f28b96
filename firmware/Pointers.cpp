/*
 * Converts between firmware pointers and image offsets. A pointer is a 16-bit offset followed by a
 * 16-bit page. PointerAt rebuilds an address from four image bytes and rejects ones whose top byte
 * does not fit the image size. OffsetIfValid then subtracts the flash base. Encode and
 * EncodePointer do the reverse, building the byte pattern that FindPointer and
 * FindPointerThenPointerTo search the image for.
 */
#include "firmware/Pointers.h"

namespace karvel::firmware {

std::int64_t PointerPageSize(std::int64_t fileSize) {
  // With a 0x10000 page, offset plus page times 0x10000 is the address itself, so the four bytes
  // are the plain little-endian address.
  return fileSize == kImage32MiB ? 0x10000 : 0x4000;
}

std::int64_t FlashBase(std::int64_t fileSize, std::int32_t baseShift) {
  // Images over 16 MiB get a fixed base; smaller ones end at 16 MiB, so an 8 MiB image with shift
  // 0 gets base 0x800000.
  if (fileSize > kImage16MiB) {
    return 0xA0000000LL;
  }
  return kImage16MiB - fileSize - baseShift;
}

PointerBytes EncodePointer(std::int32_t addr, std::int64_t pageSize) {
  const std::int64_t a = addr;
  // For addr 0x12345 and page 0x4000: r and offset are 0x2345, page is 0x10000 / 0x4000 = 4,
  // giving bytes 45 23 04 00.
  const std::int64_t r = a % pageSize; // truncating: carries the sign of addr
  const std::int64_t offset = ((r % 0x10000) + 0x10000) % 0x10000;
  const std::int64_t page = (a - offset) / pageSize;
  const auto o = static_cast<std::uint16_t>(offset);
  const auto p = static_cast<std::uint16_t>(page); // low 16 bits = the non-negative remainder
  return {static_cast<std::uint8_t>(o), static_cast<std::uint8_t>(o >> 8), static_cast<std::uint8_t>(p),
          static_cast<std::uint8_t>(p >> 8)};
}

std::uint32_t Pointers::PointerAt(std::int64_t pos) const {
  const std::int64_t size = FileSize();
  // Three bytes must follow pos in the image, except that the top byte may lie just past its end.
  if (pos < 0 || pos > size - 3) {
    return 0;
  }
  // A pointer at size - 3 ends on the zero byte that follows the image.
  const std::uint8_t b3 = pos + 3 < size ? image_.ByteAt(pos + 3) : 0;
  const bool big = size == kImage32MiB;
  // A 32 MiB image needs a top byte of 0xA0 to 0xA2, an address in 0xA0000000..0xA2FFFFFF; other
  // sizes need one below 4.
  if (big ? (b3 < 0xA0 || b3 > 0xA2) : b3 >= 4) {
    return 0;
  }
  const std::uint32_t offset = image_.ByteAt(pos) | (image_.ByteAt(pos + 1) << 8);
  const std::uint32_t page = image_.ByteAt(pos + 2) | (static_cast<std::uint32_t>(b3) << 8);
  // Bytes 45 23 04 00 with page size 0x4000 give 0x2345 + 4 * 0x4000 = 0x12345.
  return offset + page * static_cast<std::uint32_t>(PointerPageSize(size));
}

std::optional<std::int64_t> Pointers::OffsetIfValid(std::int64_t pos) const {
  const std::uint32_t p = PointerAt(pos);
  // 0 is PointerAt's mark for an invalid pointer, so a pointer to address 0 counts as invalid too.
  if (p == 0) {
    return std::nullopt;
  }
  return p - flashBase_;
}

PointerBytes Pointers::Encode(std::int64_t addr) const {
  // Addresses at or above 0x80000000, such as 0xA0000000, become negative int32 values;
  // EncodePointer's casts still yield their low and high halves.
  return EncodePointer(static_cast<std::int32_t>(static_cast<std::uint32_t>(addr)),
                       PointerPageSize(FileSize()));
}

std::int64_t Pointers::FindPointer(std::int64_t addr) const {
  const PointerBytes pattern = Encode(addr);
  return FindBytes(image_, pattern);
}

TwoFinds Pointers::FindPointerThenPointerTo(std::int64_t addr, std::int64_t back) const {
  // The second search looks for a pointer to the first hit's offset minus back, turned back into
  // an address by adding the flash base.
  return FindBytesThenFollower(image_, Encode(addr),
                               [&](std::int64_t found) { return Encode(found - back + flashBase_); });
}

} // namespace karvel::firmware
