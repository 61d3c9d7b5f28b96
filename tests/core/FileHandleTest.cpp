#include "core/FileHandle.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>

namespace karvel::core {
namespace {

TEST(FileHandleTest, ReadToEndGivesEveryByteFromWhereTheFileStands) {
  // Large files are read in two halves at once; each byte must land in its own place, also
  // when the halves' boundary falls inside a run, and from an offset past the start.
  std::vector<std::uint8_t> content((std::size_t{9} << 20) + 3);
  for (std::size_t i = 0; i < content.size(); ++i) {
    content[i] = static_cast<std::uint8_t>((i * 2654435761U) >> 13);
  }
  const testing::TempDir dir;
  const std::string path = dir.WriteFile("large.bin", content).string();
  for (const std::size_t skipped : {std::size_t{0}, std::size_t{5}}) {
    const FileHandle file(::open(path.c_str(), O_RDONLY));
    ASSERT_TRUE(file.IsOpen());
    std::vector<std::uint8_t> head(skipped);
    ASSERT_EQ(file.ReadFully(head.data(), head.size()), 0);
    ByteBuffer bytes;
    ASSERT_EQ(file.ReadToEnd(bytes), 0);
    ASSERT_EQ(bytes.size(), content.size() - skipped);
    EXPECT_TRUE(
        std::equal(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(skipped)))
        << "skipped " << skipped;
    // The file offset stands at the end: nothing is left to read.
    std::size_t more = 1;
    std::uint8_t byte = 0;
    ASSERT_EQ(file.ReadUpTo(&byte, 1, more), 0);
    EXPECT_EQ(more, 0U);
  }
}

} // namespace
} // namespace karvel::core
