/*
 * Tests WriteFileAtomic, which replaces a file's contents with the given bytes and returns a
 * WriteResult holding success or the system's error text. The cases check that a save leaves no
 * temporary file, keeps the old contents when it fails, and follows symbolic links to the file
 * they name. They also check that it writes through hard links, keeps owner, group and mode, copes
 * with a read-only folder and names of the longest length, and puts the old bytes back when an
 * in-place write fails part way. ReadOnly and FileSizeLimit change permissions or the file-size
 * limit for one scope, and results are read back only after that scope ends.
 */
#include "core/AtomicFile.h"
#include "core/SessionReset.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace karvel::core {
namespace {

// Binary read of the whole file; a file that cannot be opened gives an empty string.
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
  // A single entry in the folder means no temporary file survived the save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old");
  WriteResult result;
  {
    // Both unwritable: a folder alone that takes no new files still lets the file be overwritten.
    testing::ReadOnly fileGuard(target);
    // The guards are undone when the block closes, also on GTEST_SKIP, before the target is read
    // back.
    testing::ReadOnly guard(dir.Path());
    if (!guard.Available() || !fileGuard.Available()) {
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
  // The reason is the system's own message for a missing path, with nothing added.
  EXPECT_EQ(result.error, "No such file or directory");
}

} // namespace
} // namespace karvel::core

namespace karvel::core {
namespace {

// Counts only the folder's direct entries; the tests use it to spot temporary files left behind.
std::size_t EntryCount(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Ways of reaching the saved file through symbolic links: the save must change the file
// the last link names and leave every link a link.
struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links; // link name -> what it points to
  const char* saveAs;
  const char* file; // the regular file that must receive the bytes
  bool fileExists;
};

class AtomicFileLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AtomicFileLinkTest, SavesThroughTheLinkToTheFileItNames) {
  const LinkCase& c = GetParam();
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "real");
  if (c.fileExists) {
    dir.WriteFile(c.file, "old");
    std::filesystem::permissions(dir / c.file, std::filesystem::perms(0640));
  }
  for (const auto& [link, to] : c.links) {
    // A target starting with / is made absolute inside the temporary folder, so "/real/image.bin"
    // points to dir/real/image.bin; other targets stay relative to the link.
    const std::string resolved = to.front() == '/' ? (dir.Path().string() + to) : to;
    std::filesystem::create_symlink(resolved, dir / link);
  }
  // The save goes through the link name. The bytes must reach the file that the last link names,
  // even when that file does not exist yet, as in the Dangling case.
  ASSERT_TRUE(WriteFileAtomic((dir / c.saveAs).string(), std::string_view("new contents")).ok);
  EXPECT_EQ(ReadAll(dir / c.file), "new contents");
  for (const auto& [link, to] : c.links) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
  }
  if (c.fileExists) {
    // The 0640 mode set beforehand must survive the save.
    EXPECT_EQ(std::filesystem::status(dir / c.file).permissions(), std::filesystem::perms(0640));
  }
  EXPECT_EQ(EntryCount(dir / "real"), 1U) << "a temporary file was left beside the target";
}

INSTANTIATE_TEST_SUITE_P(
    Links, AtomicFileLinkTest,
    ::testing::Values(
        LinkCase{"Relative", {{"link.bin", "real/image.bin"}}, "link.bin", "real/image.bin", true},
        LinkCase{"Absolute", {{"link.bin", "/real/image.bin"}}, "link.bin", "real/image.bin", true},
        LinkCase{"Chain",
                 {{"first.bin", "second.bin"}, {"second.bin", "real/image.bin"}},
                 "first.bin",
                 "real/image.bin",
                 true},
        LinkCase{"LinkedFolder", {{"folder", "real"}}, "folder/image.bin", "real/image.bin", true},
        LinkCase{"Dangling", {{"link.bin", "real/image.bin"}}, "link.bin", "real/image.bin", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, EveryHardLinkSeesTheNewBytes) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old");
  std::filesystem::create_hard_link(target, dir / "other.bin");
  ASSERT_TRUE(WriteFileAtomic(target.string(), std::string_view("new contents")).ok);
  EXPECT_EQ(ReadAll(target), "new contents");
  EXPECT_EQ(ReadAll(dir / "other.bin"), "new contents");
  // Both names still share one file with link count 2. That holds only if the bytes went into the
  // existing file, not into a new file renamed over the name.
  EXPECT_EQ(std::filesystem::hard_link_count(target), 2U);
  EXPECT_EQ(EntryCount(dir.Path()), 2U);
}

TEST(AtomicFileTest, KeepsTheOwnerGroupAndMode) {
  // Handing the file to the ids 4321 and 4322 needs root.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old");
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  ASSERT_TRUE(WriteFileAtomic(target.string(), std::string_view("new contents")).ok);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321U);
  EXPECT_EQ(info.st_gid, 4322U);
  // The 07777 mask keeps the permission bits together with setuid, setgid and sticky, and drops
  // the file-type bits.
  EXPECT_EQ(info.st_mode & 07777, 0604U);
  EXPECT_EQ(ReadAll(target), "new contents");
}

TEST(AtomicFileTest, AFolderThatTakesNoNewFilesStillLetsTheFileBeOverwritten) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "a longer old content");
  WriteResult result;
  {
    testing::ReadOnly guard(dir.Path());
    if (!guard.Available()) {
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    }
    result = WriteFileAtomic(target.string(), std::string_view("new"));
  }
  EXPECT_TRUE(result.ok) << result.error;
  // The old content is 20 characters and the new one 3, so reading back exactly "new" shows the
  // file was shortened, not just overwritten at its start.
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(EntryCount(dir.Path()), 1U);
}

TEST(AtomicFileTest, NamesOfTheLongestLengthAreSaved) {
  testing::TempDir dir;
  // 255 is the usual limit for one name on Linux file systems. Each name is saved once to create
  // the file and once to replace it.
  for (const std::size_t length : {248U, 255U}) {
    const std::string name(length, 'n');
    const auto target = dir / name;
    EXPECT_TRUE(WriteFileAtomic(target.string(), std::string_view("first")).ok) << length;
    EXPECT_TRUE(WriteFileAtomic(target.string(), std::string_view("second")).ok) << length;
    EXPECT_EQ(ReadAll(target), "second");
  }
  // Two files for two names: neither save left a temporary file behind.
  EXPECT_EQ(EntryCount(dir.Path()), 2U);
}

// Limits the size of files this process may write, as a full disk would, for one scope.
class FileSizeLimit {
public:
  // Saves the current limits, then ignores SIGXFSZ so a write past the limit fails with an error
  // instead of ending the process. Only the soft limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse order: the limit first, then the earlier signal handler.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // Copying is deleted, so the saved limit and handler are restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  // The limits in force before construction, put back by the destructor.
  rlimit saved_{};
  // The SIGXFSZ handler replaced by the constructor.
  void (*previous_)(int) = nullptr;
};

TEST(AtomicFileTest, AFailedWriteInPlacePutsTheOldBytesBack) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("image.bin", "old bytes");
  // The hard link makes the save write into the existing file, as the hard-link test above shows,
  // so the failure happens in place.
  std::filesystem::create_hard_link(target, dir / "other.bin");
  const std::string large(4096, 'x');
  WriteResult result;
  {
    // 4096 bytes against a 1024-byte limit, so the write stops part way through.
    FileSizeLimit limit(1024);
    result = WriteFileAtomic(target.string(), std::string_view(large));
  }
  EXPECT_FALSE(result.ok);
  // The reason is the system's text for the file-size error.
  EXPECT_EQ(result.error, "File too large");
  EXPECT_EQ(ReadAll(target), "old bytes");
  // Both names show the old bytes again, and no extra file remains.
  EXPECT_EQ(ReadAll(dir / "other.bin"), "old bytes");
  EXPECT_EQ(EntryCount(dir.Path()), 2U);
}

} // namespace
} // namespace karvel::core
