// The backup of the opened file: made once, by the first save that replaces that file, under
// the first free NAME.bak[.N]; and when it cannot be made the file stays as it was.

#include "files/ImageBackup.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace karvel::files {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

core::Image ImageOf(const std::string& text) {
  return core::Image(std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(ImageBackupTest, FirstSaveOverTheOpenedFileKeepsItsOldContentOnce) {
  testing::TempDir dir;
  const auto opened = dir.WriteFile("fw.bin", "as opened");
  dir.WriteFile("fw.bin.bak", "older");
  ImageBackup backup;
  backup.Opened(opened.string());

  // Saving elsewhere leaves the opened file alone and makes no backup.
  ASSERT_TRUE(backup.Save(ImageOf("copy"), (dir / "copy.bin").string()).ok);
  EXPECT_TRUE(backup.BackupPath().empty());

  ASSERT_TRUE(backup.Save(ImageOf("first"), opened.string()).ok);
  EXPECT_EQ(backup.BackupPath(), opened.string() + ".bak.1");
  EXPECT_EQ(Read(opened.string() + ".bak.1"), "as opened");
  EXPECT_EQ(Read(opened.string() + ".bak"), "older");
  EXPECT_EQ(Read(opened), "first");

  ASSERT_TRUE(backup.Save(ImageOf("second"), opened.string()).ok);
  EXPECT_FALSE(std::filesystem::exists(opened.string() + ".bak.2"));
  EXPECT_EQ(Read(opened.string() + ".bak.1"), "as opened");
  EXPECT_EQ(Read(opened), "second");

  // The next Open protects the file as it is then.
  backup.Opened(opened.string());
  ASSERT_TRUE(backup.Save(ImageOf("third"), opened.string()).ok);
  EXPECT_EQ(Read(opened.string() + ".bak.2"), "second");
}

TEST(ImageBackupTest, BackupThatCannotBeWrittenStopsTheSave) {
  testing::TempDir dir;
  const auto opened = dir.WriteFile("locked/fw.bin", "as opened");
  ImageBackup backup;
  backup.Opened(opened.string());
  testing::ReadOnly locked(dir / "locked");
  if (!locked.Available()) {
    GTEST_SKIP() << "no way to make a folder unwritable here";
  }

  const CommandResult result = backup.Save(ImageOf("edited"), opened.string());

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.Problem, CommandProblem::Failed);
  EXPECT_NE(result.Message.find(opened.string() + ".bak"), std::string::npos) << result.Message;
  EXPECT_TRUE(result.Message.find(std::strerror(EACCES)) != std::string::npos ||
              result.Message.find(std::strerror(EPERM)) != std::string::npos)
      << result.Message;
  EXPECT_EQ(Read(opened), "as opened");
  EXPECT_TRUE(backup.BackupPath().empty());
}

} // namespace
} // namespace karvel::files
