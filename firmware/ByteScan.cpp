#include "firmware/ByteScan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace karvel::firmware {

namespace {

// Two bytes that must both match: hay[i + NearAt] == Near and hay[i + FarAt] == Far.
struct BytePair {
  std::size_t NearAt;
  std::uint8_t Near;
  std::size_t FarAt; // > NearAt
  std::uint8_t Far;
};

struct ScanStop {
  bool Found;
  std::size_t At; // the hit, or where the scan stopped
};

// Offers visit the set bits of mask, lowest first, as positions from base; the one it takes.
template <class Mask, class Visit> ScanStop VisitMask(Mask mask, std::size_t base, Visit& visit) {
  for (; mask != 0; mask &= mask - 1) {
    const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(mask));
    if (visit(at)) {
      return {true, at};
    }
  }
  return {false, base};
}

#if defined(__x86_64__)
// The 32 positions from hay where both bytes of pair match, one bit each.
__attribute__((target("avx2"))) inline std::uint32_t PairMaskAvx2(const std::uint8_t* hay,
                                                                  const BytePair& pair) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + pair.NearAt));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + pair.FarAt));
  const __m256i near = _mm256_set1_epi8(static_cast<char>(pair.Near));
  const __m256i far = _mm256_set1_epi8(static_cast<char>(pair.Far));
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, near), _mm256_cmpeq_epi8(b, far))));
}

// 64 positions per round; stops where fewer than a round's bytes remain.
template <class Visit>
__attribute__((target("avx2"))) ScanStop ScanAvx2(const std::uint8_t* hay, std::size_t size, std::size_t i,
                                                  const BytePair& pair, Visit& visit) {
  for (; i + pair.FarAt + 64 <= size; i += 64) {
    const std::uint64_t mask =
        PairMaskAvx2(hay + i, pair) | (std::uint64_t{PairMaskAvx2(hay + i + 32, pair)} << 32);
    if (const ScanStop hit = VisitMask(mask, i, visit); hit.Found) {
      return hit;
    }
  }
  return {false, i};
}

template <class Visit>
ScanStop ScanSse2(const std::uint8_t* hay, std::size_t size, std::size_t i, const BytePair& pair,
                  Visit& visit) {
  const __m128i near = _mm_set1_epi8(static_cast<char>(pair.Near));
  const __m128i far = _mm_set1_epi8(static_cast<char>(pair.Far));
  for (; i + pair.FarAt + 16 <= size; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + pair.NearAt));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + pair.FarAt));
    const auto mask = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, near), _mm_cmpeq_epi8(b, far))));
    if (const ScanStop hit = VisitMask(mask, i, visit); hit.Found) {
      return hit;
    }
  }
  return {false, i};
}
#endif

// Calls visit(i) for every i from `from` on, in order, where both bytes of pair match, until
// visit returns true; gives that i, or hay.size().
template <class Visit>
std::size_t ScanPairs(std::span<const std::uint8_t> hay, std::size_t from, const BytePair& pair,
                      Visit&& visit) {
  const std::size_t size = hay.size();
  std::size_t i = from;
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    const ScanStop stop = ScanAvx2(hay.data(), size, i, pair, visit);
    if (stop.Found) {
      return stop.At;
    }
    i = stop.At;
  }
  const ScanStop stop = ScanSse2(hay.data(), size, i, pair, visit);
  if (stop.Found) {
    return stop.At;
  }
  i = stop.At;
#endif
  for (; i + pair.FarAt < size; ++i) {
    if (hay[i + pair.NearAt] == pair.Near && hay[i + pair.FarAt] == pair.Far && visit(i)) {
      return i;
    }
  }
  return size;
}

// The first position at or after from of needle (2 bytes or more) wholly inside hay, or hay.size().
std::size_t Search(std::span<const std::uint8_t> hay, std::size_t from,
                   std::span<const std::uint8_t> needle) {
  const std::size_t k = needle.size() - 1;
  return ScanPairs(hay, from, {0, needle[0], k, needle[k]}, [&](std::size_t at) {
    return std::memcmp(hay.data() + at + 1, needle.data() + 1, k - 1) == 0;
  });
}

std::int64_t OffsetOf(const core::Image& image, std::size_t at) {
  return at >= image.Bytes().size() ? image.Size() : static_cast<std::int64_t>(at);
}

} // namespace

std::int64_t FindBytes(const core::Image& image, std::span<const std::uint8_t> needle) {
  const auto hay = image.Bytes();
  if (needle.empty() || needle.size() > hay.size()) {
    return image.Size();
  }
  if (needle.size() == 1) {
    const void* hit = std::memchr(hay.data(), needle[0], hay.size());
    return hit == nullptr ? image.Size() : static_cast<const std::uint8_t*>(hit) - hay.data();
  }
  return OffsetOf(image, Search(hay, 0, needle));
}

TwoFinds FindBytesThenFollower(const core::Image& image, const std::array<std::uint8_t, 4>& first,
                               const std::function<std::array<std::uint8_t, 4>(std::int64_t)>& follower) {
  const auto hay = image.Bytes();
  if (hay.size() < first.size()) {
    return {image.Size(), image.Size()};
  }
  // While looking for the first needle, every position that ends in its last two bytes is
  // kept: when the follower ends in them too, it lies at one of those or after the first, so
  // no second pass is needed. A hay of few distinct bytes could keep millions; past a bound
  // the follower is looked for from the start instead.
  constexpr std::size_t kMaxKept = std::size_t{1} << 20;
  std::vector<std::size_t> kept;
  const std::size_t found = ScanPairs(hay, 0, {2, first[2], 3, first[3]}, [&](std::size_t at) {
    if (kept.size() <= kMaxKept) {
      kept.push_back(at);
    }
    return hay[at] == first[0] && hay[at + 1] == first[1];
  });
  if (found == hay.size()) {
    return {image.Size(), image.Size()};
  }
  const std::array<std::uint8_t, 4> second = follower(static_cast<std::int64_t>(found));
  const auto at = static_cast<std::int64_t>(found);
  if (second[2] != first[2] || second[3] != first[3] || kept.size() > kMaxKept) {
    return {at, FindBytes(image, second)};
  }
  const auto before = std::ranges::find_if(
      kept, [&](std::size_t k) { return hay[k] == second[0] && hay[k + 1] == second[1]; });
  return {at, OffsetOf(image, before != kept.end() ? *before : Search(hay, found + 1, second))};
}

} // namespace karvel::firmware
