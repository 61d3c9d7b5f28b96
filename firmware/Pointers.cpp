#include "firmware/Pointers.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace karvel::firmware {

std::int64_t PointerPageSize(std::int64_t fileSize) {
  return fileSize == kImage32MiB ? 0x10000 : 0x4000;
}

std::int64_t FlashBase(std::int64_t fileSize, std::int32_t baseShift) {
  if (fileSize > kImage16MiB) {
    return 0xA0000000LL;
  }
  return kImage16MiB - fileSize - baseShift;
}

PointerBytes EncodePointer(std::int32_t addr, std::int64_t pageSize) {
  const std::int64_t a = addr;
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
  if (pos < 0 || pos > size - 3) {
    return 0;
  }
  // A pointer at size - 3 ends on the zero byte that follows the image.
  const std::uint8_t b3 = pos + 3 < size ? image_.ByteAt(pos + 3) : 0;
  const bool big = size == kImage32MiB;
  if (big ? (b3 < 0xA0 || b3 > 0xA2) : b3 >= 4) {
    return 0;
  }
  const std::uint32_t offset = image_.ByteAt(pos) | (image_.ByteAt(pos + 1) << 8);
  const std::uint32_t page = image_.ByteAt(pos + 2) | (static_cast<std::uint32_t>(b3) << 8);
  return offset + page * static_cast<std::uint32_t>(PointerPageSize(size));
}

std::optional<std::int64_t> Pointers::OffsetIfValid(std::int64_t pos) const {
  const std::uint32_t p = PointerAt(pos);
  if (p == 0) {
    return std::nullopt;
  }
  return p - flashBase_;
}

PointerBytes Pointers::Encode(std::int64_t addr) const {
  return EncodePointer(static_cast<std::int32_t>(static_cast<std::uint32_t>(addr)),
                       PointerPageSize(FileSize()));
}

std::int64_t Pointers::FindPointer(std::int64_t addr) const {
  const PointerBytes pattern = Encode(addr);
  return FindBytes(image_, pattern);
}

namespace {

// The first position of needle in hay, or hay.size(). Compares the needle's first and last
// bytes at 16 positions at once and checks the rest only where both match, which in
// firmware code is rare; the remainder of the haystack goes to memmem.
std::size_t Search(std::span<const std::uint8_t> hay, std::span<const std::uint8_t> needle) {
  const std::size_t n = needle.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  if (n >= 2) {
    const std::size_t k = n - 1;
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle[0]));
    const __m128i last = _mm_set1_epi8(static_cast<char>(needle[k]));
    for (; i + k + 16 <= hay.size(); i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay.data() + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay.data() + i + k));
      auto mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
      while (mask != 0) {
        const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
        if (std::memcmp(hay.data() + at + 1, needle.data() + 1, n - 2) == 0) {
          return at;
        }
        mask &= mask - 1;
      }
    }
  }
#endif
  const void* hit = memmem(hay.data() + i, hay.size() - i, needle.data(), n);
  return hit == nullptr ? hay.size()
                        : static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - hay.data());
}

} // namespace

std::int64_t FindBytes(const core::Image& image, std::span<const std::uint8_t> needle) {
  const auto hay = image.Bytes();
  if (needle.empty() || needle.size() > hay.size()) {
    return image.Size();
  }
  const std::size_t at = Search(hay, needle);
  return at == hay.size() ? image.Size() : static_cast<std::int64_t>(at);
}

} // namespace karvel::firmware
