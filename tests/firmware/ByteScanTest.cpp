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
