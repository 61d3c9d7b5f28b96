#include "files/VkpDiff.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace karvel::files {
namespace {

// Most of an edited image equals its file, so whole blocks are compared with memcmp and
// only a differing block is looked at more closely: 64 bytes at a time, as a mask with one
// bit per differing byte, and only the set bits of a mask one by one.
constexpr std::size_t kBlock = 4096;
constexpr std::size_t kChunk = 64;

// Bit i set when a[i] != b[i], for the 64 bytes at a and b.
std::uint64_t DiffMask(const std::uint8_t* a, const std::uint8_t* b) {
#if defined(__SSE2__)
  std::uint64_t equal = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * part));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * part));
    const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
    equal |= static_cast<std::uint64_t>(bits) << (16 * part);
  }
  return ~equal;
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) {
    mask |= static_cast<std::uint64_t>(a[i] != b[i]) << i;
  }
  return mask;
#endif
}

// Collects differing offsets, given in increasing order, into runs. The open run stays in
// locals so that the common case (a change next to the last one, or a new run) touches no
// memory but the list itself.
class RunCollector {
public:
  // Room for a change in every 32nd byte is reserved at once: only the pages the list grows
  // into are ever touched, and a dense list is never copied while it grows.
  explicit RunCollector(std::size_t capacity) { runs_.reserve(capacity); }
  void Add(std::size_t offset) {
    if (offset == end_) {
      ++end_;
      return;
    }
    Close();
    begin_ = offset;
    end_ = offset + 1;
  }
  std::vector<DiffRun> Finish() {
    Close();
    return std::move(runs_);
  }

private:
  void Close() {
    if (end_ > begin_) {
      runs_.push_back({static_cast<std::int32_t>(begin_), static_cast<std::int32_t>(end_ - begin_)});
    }
  }
  std::vector<DiffRun> runs_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

} // namespace

std::vector<DiffRun> FindDifferences(std::span<const std::uint8_t> disk,
                                     std::span<const std::uint8_t> image) {
  const std::size_t size = std::min(
      {disk.size(), image.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())});
  const std::uint8_t* a = disk.data();
  const std::uint8_t* b = image.data();
  RunCollector out(size / 32 + 16);
  // Where changes are dense the block after a differing one is likely to differ too; it then
  // goes straight to the masks, which cost about what memcmp does on equal bytes.
  bool lastDiffered = false;
  for (std::size_t block = 0; block < size; block += kBlock) {
    const std::size_t end = std::min(size, block + kBlock);
    if (!lastDiffered && std::memcmp(a + block, b + block, end - block) == 0) {
      continue;
    }
    lastDiffered = false;
    std::size_t at = block;
    for (; at + kChunk <= end; at += kChunk) {
      std::uint64_t mask = DiffMask(a + at, b + at);
      lastDiffered |= mask != 0;
      for (; mask != 0; mask &= mask - 1) {
        out.Add(at + static_cast<std::size_t>(std::countr_zero(mask)));
      }
    }
    for (; at < end; ++at) {
      if (a[at] != b[at]) {
        lastDiffered = true;
        out.Add(at);
      }
    }
  }
  return out.Finish();
}

} // namespace karvel::files
