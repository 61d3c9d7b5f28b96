#include "core/Image.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <array>

namespace karvel::core {
namespace {

TEST(ImageTest, ReadsOutsideTheBufferAsZeroAndDropsWritesThere) {
  Image image(std::vector<std::uint8_t>{1, 2, 3, 4});
  EXPECT_EQ(image.ByteAt(-1), 0);
  EXPECT_EQ(image.ByteAt(4), 0);
  EXPECT_EQ(image.ByteAt(3), 4);

  const std::array<std::uint8_t, 4> data{9, 9, 9, 9};
  image.Write(-2, data);
  image.Write(3, data);
  EXPECT_EQ(std::vector<std::uint8_t>(image.Bytes().begin(), image.Bytes().end()),
            (std::vector<std::uint8_t>{9, 9, 3, 9}));
  EXPECT_EQ(image.Slice(2, 10).size(), 2u);
  EXPECT_EQ(image.Slice(-5, 3).size(), 0u);
  EXPECT_EQ(image.Slice(10, 3).size(), 0u);
}

} // namespace
} // namespace karvel::core
