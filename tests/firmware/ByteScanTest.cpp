#include "firmware/ByteScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace karvel::firmware {
namespace {

// Few distinct byte values give many partial matches; sizes up to a few hundred bytes run
// every width of the scan and put matches at the very end, or cut them by it.
struct RandomHay {
  std::mt19937 random{7};
  std::vector<std::uint8_t> Bytes(std::size_t size, unsigned values) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) {
      b = static_cast<std::uint8_t>(random() % values);
    }
    return bytes;
  }
};

std::int64_t PlainSearch(const std::vector<std::uint8_t>& hay, std::span<const std::uint8_t> needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) - hay.begin();
}

TEST(FindBytesTest, AgreesWithAPlainSearch) {
  RandomHay make;
  for (int round = 0; round < 3000; ++round) {
    const std::vector<std::uint8_t> hay = make.Bytes(make.random() % 300, 3);
    const std::vector<std::uint8_t> needle = make.Bytes(1 + make.random() % 5, 3);
    ASSERT_EQ(FindBytes(core::Image(hay), needle), PlainSearch(hay, needle)) << "round " << round;
  }
}

TEST(FindBytesThenFollowerTest, AgreesWithTwoPlainSearches) {
  // The follower ends in the first's last two bytes, or in others; it may lie before the
  // first, after it, or nowhere.
  RandomHay make;
  for (int round = 0; round < 3000; ++round) {
    const std::vector<std::uint8_t> hay = make.Bytes(make.random() % 300, 2);
    std::array<std::uint8_t, 4> first{};
    std::ranges::copy(make.Bytes(4, 2), first.begin());
    const bool sameEnd = round % 2 == 0;
    const auto follower = [&](std::int64_t at) {
      std::array<std::uint8_t, 4> next = first;
      next[0] = static_cast<std::uint8_t>(at & 1);
      next[1] = static_cast<std::uint8_t>((at >> 1) & 1);
      if (!sameEnd) {
        next[3] ^= 1;
      }
      return next;
    };
    const auto size = static_cast<std::int64_t>(hay.size());
    const std::int64_t expectedFirst = PlainSearch(hay, first);
    const std::int64_t expectedSecond =
        expectedFirst == size ? size : PlainSearch(hay, follower(expectedFirst));
    const TwoFinds found = FindBytesThenFollower(core::Image(hay), first, follower);
    ASSERT_EQ(found.First, expectedFirst) << "round " << round;
    ASSERT_EQ(found.Second, expectedSecond) << "round " << round;
  }
}

} // namespace
} // namespace karvel::firmware

namespace karvel::firmware {
namespace {

// Hays of 8 MiB and more are scanned in two halves at once; the needles sit around the
// middle, in either half, or only in the half that is not the first's.
TEST(FindBytesThenFollowerTest, LargeHaysAgreeWithTwoPlainSearches) {
  constexpr std::size_t kSize = std::size_t{8} << 20;
  constexpr std::size_t kHalf = kSize / 2;
  const std::array<std::uint8_t, 4> first{0x11, 0x22, 0x33, 0xA1};
  const std::array<std::uint8_t, 4> follower{0x44, 0x55, 0x33, 0xA1}; // ends as the first does
  const std::array<std::uint8_t, 4> otherEnd{0x44, 0x55, 0x66, 0xA1};
  struct Case {
    const char* name;
    bool noise; // random bytes, else zeros: every position then ends in 00 00
    std::vector<std::size_t> firsts;
    std::vector<std::size_t> followers;
    std::array<std::uint8_t, 4> second;
  };
  const std::vector<Case> cases{
      {"across the middle, follower below", true, {kHalf - 2}, {100}, follower},
      {"in the lower half, follower above", true, {5000, kHalf + 10}, {kHalf + 7}, follower},
      {"in the upper half, follower in the lower", true, {kHalf + 4096}, {kHalf - 1}, follower},
      {"in the upper half, follower before it", true, {kHalf + 4096}, {kHalf + 100}, follower},
      {"in the upper half, follower after it", true, {kHalf + 4096}, {kSize - 4}, follower},
      {"follower of other end bytes", true, {kSize - 4}, {3}, otherEnd},
      {"nowhere", true, {}, {kHalf}, follower},
      {"too many kept positions", false, {kHalf + 8}, {kHalf - 8}, {0x44, 0x55, 0, 0}},
  };
  std::mt19937 random(11);
  std::vector<std::uint8_t> noise(kSize);
  for (auto& b : noise) {
    b = static_cast<std::uint8_t>(random() >> 24);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> hay = c.noise ? noise : std::vector<std::uint8_t>(kSize, 0);
    std::array<std::uint8_t, 4> needle = first;
    if (!c.noise) {
      needle = {0x11, 0x22, 0, 0};
    }
    for (const std::size_t at : c.firsts) {
      std::ranges::copy(needle, hay.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (const std::size_t at : c.followers) {
      std::ranges::copy(c.second, hay.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::int64_t expectedFirst = PlainSearch(hay, needle);
    const std::int64_t expectedSecond =
        expectedFirst == static_cast<std::int64_t>(kSize) ? expectedFirst : PlainSearch(hay, c.second);
    const TwoFinds found =
        FindBytesThenFollower(core::Image(hay), needle, [&](std::int64_t) { return c.second; });
    EXPECT_EQ(found.First, expectedFirst);
    EXPECT_EQ(found.Second, expectedSecond);
  }
}

} // namespace
} // namespace karvel::firmware
