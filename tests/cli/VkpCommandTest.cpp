/*
 * Drives the vkp subcommand, which compares an original and an edited image and writes the
 * differing bytes as patch text after some header comment lines. The fixture builds two 0x400-byte
 * images that differ at 0x200 to 0x205, except for the unchanged 0x44 and 0x55 at 0x203 and 0x204.
 * The tests check the patch lines under several options, both on standard output and in a file.
 * They also check the exit statuses for no changes, missing inputs and an unwritable output, and
 * that a firmware line appears in the header only for a recognised image.
 */
#include "files/VkpText.h"
#include "firmware/ProgramInfo.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace karvel::cli {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the file in binary mode so the \r\n line ends of a patch arrive unchanged; a file that
// cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Everything after the header comments and the empty line that ends them.
std::string PatchLines(const std::string& text) {
  // Text without that blank line yields an empty string, so a missing header makes the expected
  // patch comparison fail.
  const std::size_t end = text.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : text.substr(end + 4);
}

class VkpCommandTest : public ::testing::Test {
protected:
  // Both images are zero-filled. At 0x200 the original holds 11 22 33 44 55 66 and the edited one
  // A1 A2 A3 44 55 A6, so the bytes at 0x200-0x202 and 0x205 change.
  VkpCommandTest() {
    Bytes original(0x400, 0), edited(0x400, 0);
    const Bytes before{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    const Bytes after{0xA1, 0xA2, 0xA3, 0x44, 0x55, 0xA6};
    std::copy(before.begin(), before.end(), original.begin() + 0x200);
    std::copy(after.begin(), after.end(), edited.begin() + 0x200);
    original_ = dir_.WriteFile("fw.bin", original).string();
    edited_ = dir_.WriteFile("fw-edited.bin", edited).string();
  }
  testing::TempDir dir_;
  std::string original_;
  std::string edited_;
};

TEST_F(VkpCommandTest, WritesThePatchToStandardOutput) {
  const CliRun run =
      RunCommand({"vkp", original_, edited_, "--align", "2", "--app-dir", dir_.Path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  // The patch text must begin with the header comment, not with a record.
  EXPECT_EQ(run.out.rfind(";KARVEL ", 0), 0u);
  EXPECT_NE(run.out.find(" vkp export, "), std::string::npos);
  // With alignment 2, the changed run 0x200-0x202 comes out as a 1-byte record at 0x200 and a
  // 2-byte one at 0x201. Each record gives the old bytes before the new ones.
  EXPECT_EQ(PatchLines(run.out), "00000200: 11 A1\r\n00000201: 2233 A2A3\r\n00000205: 66 A6\r\n");

  // With --no-safe the old bytes are left out. Alignment 4 makes the records cover 0x200-0x203,
  // taking in the unchanged 44, and then 0x204-0x205.
  const CliRun plain = RunCommand({"vkp", original_, edited_, "--no-smart", "--no-safe", "--align", "4"});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(PatchLines(plain.out), "00000200: A1A2A344\r\n00000204: 55A6\r\n");
}

TEST_F(VkpCommandTest, WritesThePatchToAFile) {
  const auto out = dir_ / "fw.vkp";
  const CliRun run = RunCommand({"vkp", original_, edited_, "-o", out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  // With default options there is one record per changed run, 0x200-0x202 and 0x205, each with old
  // and new bytes.
  EXPECT_EQ(PatchLines(ReadAll(out)), "00000200: 112233 A1A2A3\r\n00000205: 66 A6\r\n");
}

TEST_F(VkpCommandTest, NoChangesAndMissingFilesGiveTheirStatus) {
  const CliRun same = RunCommand({"vkp", original_, original_});
  // Identical inputs exit 1, apart from the usage and file errors, which exit 2.
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(same.err, "No changes found!\n");
  EXPECT_TRUE(same.out.empty());

  const std::string missing = (dir_ / "gone.bin").string();
  // The message names whichever input is missing, whether it is the original or the edited image.
  for (const auto& args : {std::vector<std::string>{"vkp", missing, edited_},
                           std::vector<std::string>{"vkp", original_, missing}}) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Cannot read \"" + missing + "\": No such file or directory\n");
    EXPECT_TRUE(run.out.empty());
  }
}

TEST_F(VkpCommandTest, AFailedOutputWriteKeepsTheOldFile) {
  const auto out = dir_.WriteFile("locked/fw.vkp", "old patch");
  CliRun run;
  {
    // The file too: a folder alone that takes no new files still lets the file be overwritten.
    testing::ReadOnly fileGuard(out);
    // The guards are undone in reverse order when the block closes, also when GTEST_SKIP returns
    // early, so permissions are back before the file is read.
    testing::ReadOnly guard(out.parent_path());
    if (!guard.Available() || !fileGuard.Available()) {
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    }
    run = RunCommand({"vkp", original_, edited_, "-o", out.string()});
  }
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("Cannot write \"" + out.string() + "\": ", 0), 0u);
  // The failed write must leave the previous contents untouched.
  EXPECT_EQ(ReadAll(out), "old patch");
}

// The firmware line follows the notice only when the original's firmware is recognised, here
// through a database record of its model and version.
TEST(VkpCommandFirmwareTest, FirmwareLineOnlyWhenRecognised) {
  // A 1 MiB image with a signature block; the edited copy differs only at 0x200, where 00 becomes
  // AB.
  constexpr std::size_t kMiB = 0x100000;
  testing::TempDir dir;
  testing::FirmwareImageBuilder builder(kMiB);
  builder.Signature(0x7FF80, testing::FirmwareFields{"C65", "v50", "SG65", 0x50});
  Bytes edited = builder.Data();
  edited[0x200] = 0xAB;
  const std::string original = dir.WriteFile("c65.bin", builder.Data()).string();
  const std::string changed = dir.WriteFile("c65-edited.bin", edited).string();
  testing::ButtonSpecs buttons;
  buttons[0] = {"L", "Large", 0x1000, 16, 16};
  // The app folder holds a settings file naming the rus language folder, and a database record for
  // the image inside it. The empty folder, used for the second run, holds neither.
  dir.WriteFile("app/krv.ini", "[Defaults]\r\nLFlang=rus\r\n");
  dir.WriteFile("app/lang/rus/siemens.ini",
                testing::DatabaseRecordText("C65", "C65", "0", {"80"}, std::to_string(kMiB), buttons));
  std::filesystem::create_directories(dir / "empty");

  const std::string version = firmware::ProgramVersion();
  const std::string title =
      ";" + firmware::AppTitleOf(version) + " build " + firmware::BuildNumberOf(version) + " vkp export, ";
  const std::string notice = ";" + std::string(files::kVkpNotice) + "\r\n\r\n";
  const std::string patch = "00000200: 00 AB\r\n";

  const CliRun known = RunCommand({"vkp", original, changed, "--app-dir", (dir / "app").string()});
  ASSERT_EQ(known.status, 0) << known.err;
  EXPECT_EQ(known.out.rfind(title, 0), 0u) << known.out;
  const std::size_t lineEnd = known.out.find("\r\n");
  // The rest of the title line is not compared exactly; only " at " is required somewhere after
  // the title.
  EXPECT_NE(known.out.find(" at ", title.size()), std::string::npos);
  EXPECT_EQ(known.out.substr(lineEnd + 2), notice + ";SIEMENS C65, v50, fw:50\r\n\r\n" + patch);

  const CliRun unknown = RunCommand({"vkp", original, changed, "--app-dir", (dir / "empty").string()});
  ASSERT_EQ(unknown.status, 0) << unknown.err;
  // Without the database record, the notice is followed directly by the patch, with no firmware
  // line.
  EXPECT_EQ(unknown.out.substr(unknown.out.find("\r\n") + 2), notice + patch);
}

} // namespace
} // namespace karvel::cli
