#include "firmware/ByteScan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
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

// The 64 positions from hay where both bytes of pair match, one bit each.
__attribute__((target("avx512f,avx512bw"))) inline std::uint64_t PairMaskAvx512(const std::uint8_t* hay,
                                                                                const BytePair& pair) {
  const __m512i a = _mm512_loadu_si512(hay + pair.NearAt);
  const __m512i b = _mm512_loadu_si512(hay + pair.FarAt);
  return _mm512_mask_cmpeq_epi8_mask(
      _mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8(static_cast<char>(pair.Near))), b,
      _mm512_set1_epi8(static_cast<char>(pair.Far)));
}

// 128 positions per round in two 64-byte vectors, the compares landing in mask registers.
template <class Visit>
__attribute__((target("avx512f,avx512bw"))) ScanStop
ScanAvx512(const std::uint8_t* hay, std::size_t size, std::size_t i, const BytePair& pair, Visit& visit) {
  for (; i + pair.FarAt + 128 <= size; i += 128) {
    const std::uint64_t low = PairMaskAvx512(hay + i, pair);
    const std::uint64_t high = PairMaskAvx512(hay + i + 64, pair);
    if ((low | high) == 0) {
      continue;
    }
    if (const ScanStop hit = VisitMask(low, i, visit); hit.Found) {
      return hit;
    }
    if (const ScanStop hit = VisitMask(high, i + 64, visit); hit.Found) {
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
  static const bool avx512 = __builtin_cpu_supports("avx512bw");
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx512) {
    const ScanStop stop = ScanAvx512(hay.data(), size, i, pair, visit);
    if (stop.Found) {
      return stop.At;
    }
    i = stop.At;
  }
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

std::size_t FindBytePairs(std::span<const std::uint8_t> hay, std::size_t from, std::size_t to,
                          std::uint8_t first, std::uint8_t second,
                          const std::function<bool(std::size_t)>& visit) {
  to = std::min(to, hay.size());
  if (from >= to) {
    return to;
  }
  const std::size_t at =
      ScanPairs(hay.first(std::min(to + 1, hay.size())), from, {0, first, 1, second}, visit);
  return std::min(at, to);
}

namespace {

// A hay of few distinct bytes could keep millions of positions; past this bound the follower
// is looked for from the start instead.
constexpr std::size_t kMaxKept = std::size_t{1} << 20;
// From this size on, the two halves of the hay are scanned side by side.
constexpr std::size_t kTwoHalves = std::size_t{8} << 20;

// The first offset in [from, to) of a 4-byte needle (or to), and every position before it
// that ends in the needle's last two bytes.
struct FirstScan {
  std::size_t Found = 0;
  std::vector<std::size_t> Kept;
  bool Overflow = false; // more positions than kMaxKept ended so
};

FirstScan ScanForFirst(std::span<const std::uint8_t> hay, std::size_t from, std::size_t to,
                       const std::array<std::uint8_t, 4>& needle, const std::atomic<bool>* stop = nullptr) {
  FirstScan scan;
  scan.Found = to;
  const auto part = hay.first(std::min(to + needle.size() - 1, hay.size()));
  bool stopped = false;
  const std::size_t at = ScanPairs(part, from, {2, needle[2], 3, needle[3]}, [&](std::size_t k) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
      stopped = true;
      return true;
    }
    if (scan.Kept.size() < kMaxKept) {
      scan.Kept.push_back(k);
    } else {
      scan.Overflow = true;
    }
    return part[k] == needle[0] && part[k + 1] == needle[1];
  });
  if (!stopped && at < to) {
    scan.Found = at;
  }
  return scan;
}

// The first scan over the whole hay; in two halves at once when it is large. The upper half
// gives up as soon as the lower one has found the needle.
FirstScan ScanWholeForFirst(std::span<const std::uint8_t> hay, const std::array<std::uint8_t, 4>& needle) {
  const std::size_t size = hay.size();
  if (size < kTwoHalves) {
    return ScanForFirst(hay, 0, size, needle);
  }
  const std::size_t half = size / 2;
  std::atomic<bool> lowFound{false};
  FirstScan low;
  FirstScan high;
  bool highDone = false;
  try {
    const std::jthread upper([&] {
      try {
        high = ScanForFirst(hay, half, size, needle, &lowFound);
        highDone = true;
      } catch (const std::bad_alloc&) {
        highDone = false;
      }
    });
    low = ScanForFirst(hay, 0, half, needle);
    lowFound = low.Found < half;
  } catch (const std::system_error&) {
    return ScanForFirst(hay, 0, size, needle); // no thread to be had
  }
  if (low.Found < half) {
    return low;
  }
  if (!highDone) {
    return ScanForFirst(hay, 0, size, needle);
  }
  low.Found = high.Found;
  low.Overflow = low.Overflow || high.Overflow || low.Kept.size() + high.Kept.size() > kMaxKept;
  low.Kept.insert(low.Kept.end(), high.Kept.begin(), high.Kept.end());
  return low;
}

} // namespace

TwoFinds FindBytesThenFollower(const core::Image& image, const std::array<std::uint8_t, 4>& first,
                               const std::function<std::array<std::uint8_t, 4>(std::int64_t)>& follower) {
  const auto hay = image.Bytes();
  if (hay.size() < first.size()) {
    return {image.Size(), image.Size()};
  }
  // While looking for the first needle, every position that ends in its last two bytes is
  // kept: when the follower ends in them too, it lies at one of those or after the first, so
  // no second pass is needed.
  const FirstScan scan = ScanWholeForFirst(hay, first);
  const std::size_t found = scan.Found;
  if (found >= hay.size()) {
    return {image.Size(), image.Size()};
  }
  const std::array<std::uint8_t, 4> second = follower(static_cast<std::int64_t>(found));
  const auto at = static_cast<std::int64_t>(found);
  if (second[2] != first[2] || second[3] != first[3] || scan.Overflow) {
    return {at, FindBytes(image, second)};
  }
  const auto before = std::ranges::find_if(
      scan.Kept, [&](std::size_t k) { return hay[k] == second[0] && hay[k + 1] == second[1]; });
  return {at, OffsetOf(image, before != scan.Kept.end() ? *before : Search(hay, found + 1, second))};
}

} // namespace karvel::firmware
