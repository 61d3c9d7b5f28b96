#include "core/AtomicFile.h"
#include "core/SessionReset.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace karvel::core {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old");
  ASSERT_TRUE(WriteFileAtomic(target.string(), std::string_view("new contents")).ok);
  EXPECT_EQ(ReadAll(target), "new contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old");
  WriteResult result;
  {
    testing::ReadOnly guard(dir.Path());
    if (!guard.Available()) {
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    }
    result = WriteFileAtomic(target.string(), std::string_view("new"));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(ReadAll(target), "old");
}

TEST(AtomicFileTest, AMissingFolderIsReported) {
  testing::TempDir dir;
  const auto result = WriteFileAtomic((dir / "no/such/folder/x.bin").string(), std::string_view("x"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "No such file or directory");
}

} // namespace
} // namespace karvel::core
