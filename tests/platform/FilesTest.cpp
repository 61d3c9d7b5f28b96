#include "platform/Files.h"
#include "platform/Paths.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace karvel::platform {
namespace {

TEST(PathsTest, NamesInAnyScriptReachTheSameFileBothWays) {
  const testing::TempDir dir;
  std::vector<std::string> names{"Шрифт.fls", "γραμματοσειρά.bin", "plain.bin"};
#ifndef _WIN32
  // Linux takes any bytes but '/' and NUL in a name: one that is no UTF-8 at all stays as it is.
  names.emplace_back("bad\xff\xfe.bin");
#endif
  for (const std::string& name : names) {
    const std::string path = Utf8FromPath(dir.Path()) + "/" + name;
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(path)), path);
    std::ofstream(PathFromUtf8(path)) << "x";
    int error = 0;
    const NativeFile file = OpenFile(path, OpenFor::Reading, error);
    ASSERT_NE(file, kNoFile) << name << ": " << error;
    CloseFile(file);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / PathFromUtf8(name))) << name;
  }
}

TEST(FilesTest, AJournalIsNewAndLockedAgainstEveryOtherHandle) {
  const testing::TempDir dir;
  const std::string path = Utf8FromPath(dir / "journal.krj");
  int error = 0;
  const NativeFile journal = OpenFile(path, OpenFor::PrivateJournal, error);
  ASSERT_NE(journal, kNoFile) << error;
  EXPECT_EQ(OpenFile(path, OpenFor::PrivateJournal, error), kNoFile);
  EXPECT_EQ(error, EEXIST);
  ASSERT_TRUE(TryLockFile(journal, true));
  const NativeFile reader = OpenFile(path, OpenFor::Reading, error);
  ASSERT_NE(reader, kNoFile) << error;
  EXPECT_FALSE(TryLockFile(reader, false));
  EXPECT_EQ(CloseFile(journal), 0);
  // The writer's end, however it comes, frees the journal for the next start.
  EXPECT_TRUE(TryLockFile(reader, true));
  EXPECT_EQ(CloseFile(reader), 0);
}

} // namespace
} // namespace karvel::platform
