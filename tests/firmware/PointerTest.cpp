#include "firmware/Pointers.h"

#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::firmware {
namespace {

using testing::ImageBuilder;

TEST(FlashBaseTest, FollowsImageSizeAndShift) {
  EXPECT_EQ(FlashBase(0x400000, 0), 0xC00000);
  EXPECT_EQ(FlashBase(0x800000, 0), 0x800000);
  EXPECT_EQ(FlashBase(0x1000000, 0), 0);
  EXPECT_EQ(FlashBase(0x1000000, 0x40000), -0x40000);
  EXPECT_EQ(FlashBase(0x2000000, 0), 0xA0000000LL);
  EXPECT_EQ(FlashBase(0x1000001, 0x40000), 0xA0000000LL);
}

TEST(EncodePointerTest, GivesFirmwareBytes) {
  struct Case {
    std::int64_t address;
    std::int64_t pageSize;
    PointerBytes bytes;
  };
  const Case cases[] = {
      {0xA0000000LL + 0x7FF80, 0x10000, {0x80, 0xFF, 0x07, 0xA0}}, // 32 MiB: the address itself
      {0x800000 + 0x7FF80, 0x4000, {0x80, 0x3F, 0x1F, 0x02}},
      {0x3FFF, 0x4000, {0xFF, 0x3F, 0x00, 0x00}},
      {0x4000, 0x4000, {0x00, 0x00, 0x01, 0x00}},
      // A negative address (16 MiB image with the flash base below 0): the offset stays
      // non-negative and the page takes the rest.
      {-1, 0x4000, {0xFF, 0xFF, 0xFC, 0xFF}},
  };
  for (const auto& c : cases) {
    const auto addr = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.address));
    EXPECT_EQ(EncodePointer(addr, c.pageSize), c.bytes) << std::hex << c.address;
  }
}

TEST(PointerAtTest, ValidityByHighByteAndPosition) {
  const core::Image big = ImageBuilder(0x2000000)
                              .Bytes(0x100, {0x80, 0xFF, 0x07, 0xA0})
                              .Bytes(0x104, {0x80, 0xFF, 0x07, 0x9F})
                              .Bytes(0x108, {0x80, 0xFF, 0x07, 0xA3})
                              .Bytes(0x10C, {0x00, 0x00, 0x00, 0xA2})
                              .Build();
  const Pointers bigPtr(big, 0xA0000000LL);
  EXPECT_EQ(bigPtr.PointerAt(0x100), 0xA007FF80u);
  EXPECT_EQ(bigPtr.OffsetAt(0x100), 0x7FF80);
  EXPECT_EQ(bigPtr.PointerAt(0x104), 0u);
  EXPECT_EQ(bigPtr.PointerAt(0x108), 0u);
  EXPECT_EQ(bigPtr.PointerAt(0x10C), 0xA2000000u);
  // The zero byte after a 32 MiB image is not a valid high byte.
  EXPECT_EQ(bigPtr.PointerAt(0x2000000 - 3), 0u);

  const core::Image small = ImageBuilder(0x800000)
                                .Bytes(0x10, {0x80, 0x3F, 0x1F, 0x02})
                                .Bytes(0x20, {0x80, 0x3F, 0x1F, 0x03})
                                .Bytes(0x30, {0x80, 0x3F, 0x1F, 0x04})
                                .Bytes(0x800000 - 3, {0x01, 0x00, 0x01})
                                .Build();
  const Pointers ptr(small, 0x800000);
  EXPECT_EQ(ptr.PointerAt(0x10), 0x87FF80u);
  EXPECT_EQ(ptr.ValidOffsetAt(0x10), 0x7FF80);
  EXPECT_EQ(ptr.PointerAt(0x20), 0x3F80u + 0x31Fu * 0x4000u);
  EXPECT_EQ(ptr.PointerAt(0x30), 0u);
  EXPECT_EQ(ptr.ValidOffsetAt(0x30), 0);
  // The last pointer ends on the zero byte after the image; nothing later is a pointer.
  EXPECT_EQ(ptr.PointerAt(0x800000 - 3), 0x4001u);
  EXPECT_EQ(ptr.PointerAt(0x800000 - 2), 0u);
  EXPECT_EQ(ptr.PointerAt(-1), 0u);
}

TEST(PointersTest, ReadsOutsideTheImageSeeAbsentBytes) {
  const core::Image image = ImageBuilder(16).Bytes(14, {0x34, 0x12}).Build();
  const Pointers ptr(image, 0);
  EXPECT_EQ(ptr.ByteAt(-1), 0xFF);
  EXPECT_EQ(ptr.ByteAt(16), 0xFF);
  EXPECT_EQ(ptr.WordAt(14), 0x1234);
  EXPECT_EQ(ptr.WordAt(15), 0xFF12);
}

TEST(FindPointerTest, FindsTheFirstRawMatchWhollyInside) {
  // The pattern for offset 0x7FF80 of an 8 MiB image is 80 3F 1F 02.
  ImageBuilder builder(0x800000);
  builder.Bytes(0x800000 - 3, {0x80, 0x3F, 0x1F}); // cut by the image end: no match
  EXPECT_EQ(Pointers(builder.Build(), 0x800000).FindPointer(0x800000 + 0x7FF80), 0x800000);
  builder.Bytes(0x5001, {0x80, 0x3F, 0x1F, 0x02}).Bytes(0x9000, {0x80, 0x3F, 0x1F, 0x02});
  EXPECT_EQ(Pointers(builder.Build(), 0x800000).FindPointer(0x800000 + 0x7FF80), 0x5001);
}

} // namespace
} // namespace karvel::firmware
