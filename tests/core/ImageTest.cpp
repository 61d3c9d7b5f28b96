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

// Large buffers come from another allocation than small ones: a buffer that grows past the
// boundary, as a file that grew while it was read does, and shrinks back keeps its bytes and
// gives each block back the way it was taken (the address sanitizer checks the pairing).
TEST(ImageTest, BufferKeepsItsBytesAcrossTheLargeBufferBoundary) {
  ByteBuffer bytes(kLargeBuffer - 1, 0x5A);
  bytes.back() = 0x42;
  bytes.insert(bytes.end(), 3, 0x17);
  ASSERT_EQ(bytes.size(), kLargeBuffer + 2);
  EXPECT_EQ(bytes[kLargeBuffer - 2], 0x42);
  EXPECT_EQ(bytes[kLargeBuffer + 1], 0x17);
  bytes.resize(16);
  bytes.shrink_to_fit();
  EXPECT_EQ(bytes[15], 0x5A);
  const Image image(ByteBuffer(3 * kLargeBuffer + 5, 0x01));
  EXPECT_EQ(image.ByteAt(3 * static_cast<std::int64_t>(kLargeBuffer) + 4), 0x01);
}

} // namespace
} // namespace karvel::core
