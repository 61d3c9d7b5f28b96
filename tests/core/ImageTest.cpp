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

// A loaded file becomes the image without a copy, and moving the image keeps its bytes where
// they are: a 32 MiB image is read once and never duplicated on its way to the editor.
TEST(ImageTest, TakesItsBufferOverAndMovesWithoutCopying) {
  ByteBuffer bytes(0x1000);
  bytes[5] = 0x42;
  const std::uint8_t* where = bytes.data();
  Image image(std::move(bytes));
  EXPECT_EQ(image.Bytes().data(), where);
  EXPECT_EQ(image.ByteAt(5), 0x42);
  const Image moved(std::move(image));
  EXPECT_EQ(moved.Bytes().data(), where);
  EXPECT_EQ(moved.Size(), 0x1000);
  // Images built from a size start as zeros.
  EXPECT_EQ(Image(16).ByteAt(15), 0);
}

} // namespace
} // namespace karvel::core
