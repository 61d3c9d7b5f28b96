/*
 * Runs the apply-vkp command in process against files written by PatchCommandFixture, and checks
 * its exit status, its messages and the file it writes. The tests agree on three statuses. 0 means
 * the output was written, 1 means there was nothing to do and no file is made, and 2 means the
 * patch or a file was refused, again with no output.
 */
#include "tests/cli/CliRunner.h"
#include "tests/cli/PatchCommandFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace karvel::cli {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ApplyVkpCommandTest = PatchCommandFixture;

// The patch vkp makes from A to B applies to A and gives B, says so once it is applied, and
// reverts B to A.
TEST_F(ApplyVkpCommandTest, AppliesAlreadyAppliedAndReverts) {
  const std::string patch = (dir / "ab.vkp").string();
  ASSERT_EQ(RunCommand({"vkp", pathA, pathB, "-o", patch}).status, 0);

  CliRun run = RunCommand({"apply-vkp", pathA, patch, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Wrote ")) << run.out;
  EXPECT_EQ(ReadFile(out), b.Bytes());

  const std::string again = (dir / "again.bin").string();
  // Applying the patch to the already patched output finds nothing to change, so the status is 1
  // and the output file is not made.
  run = RunCommand({"apply-vkp", out, patch, "-o", again});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "Every record is already applied; " + again + " not written.\n");
  EXPECT_FALSE(std::filesystem::exists(again));

  // With --revert the output may name its own input. A second revert then has nothing left to do.
  run = RunCommand({"apply-vkp", out, patch, "-o", out, "--revert"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(out), a.Bytes());
  EXPECT_EQ(RunCommand({"apply-vkp", out, patch, "-o", again, "--revert"}).status, 1);
}

TEST_F(ApplyVkpCommandTest, CountsRecordsAndBytesAndNamesTheSkipped) {
  Bytes changed = a.Bytes();
  changed[0x120] = 0x5A;
  const std::string image = dir.WriteFile("half.bin", changed).string();
  const std::string patch = WritePatch(Record(0x100, {1, 2, 3}) + Record(0x120, {0x5A}) + Record(0x140, {9}));
  const CliRun run = RunCommand({"apply-vkp", image, patch, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote 2 records, 4 bytes; 1 record already applied.\n");
  EXPECT_EQ(run.err, "line 2: already applied; skipped\n");
}

// Forms of real patches: a comment right after the data, addresses as the phone sees them.
TEST_F(ApplyVkpCommandTest, ReadsRealPatchForms) {
  std::string line = Record(0x100, {1, 2});
  // The line's last two characters give way to a comment and CRLF after the data. Both bytes must
  // still be written.
  line.replace(line.size() - 2, 2, "; \"!\"\r\n");
  std::string phone = Record(0x140, {9});
  // The first character becomes A. The run reports the A0000000 base and byte 9 still lands at
  // 0x140, so 2 + 1 = 3 bytes are written.
  phone.replace(0, 1, "A");
  const CliRun run = RunCommand({"apply-vkp", pathA, WritePatch(line + phone), "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote 2 records, 3 bytes.\n");
  EXPECT_EQ(run.err, "line 2: phone addresses taken from A0000000\n");
  Bytes expected = a.Bytes();
  expected[0x100] = 1;
  expected[0x101] = 2;
  expected[0x140] = 9;
  EXPECT_EQ(ReadFile(out), expected);
}

TEST_F(ApplyVkpCommandTest, AnEmptyPatchIsSaidSo) {
  const CliRun run = RunCommand({"apply-vkp", pathA, WritePatch("; nothing yet\r\n"), "-o", out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "The patch holds no records; " + out + " not written.\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ApplyVkpCommandTest, DifferingOldBytesNeedForce) {
  Bytes changed = a.Bytes();
  changed[0x141] = 0x77;
  const std::string image = dir.WriteFile("other.bin", changed).string();
  const std::string patch = WritePatch("; two records\r\n" + Record(0x100, {1}) + Record(0x140, {8, 9}));
  CliRun run = RunCommand({"apply-vkp", image, patch, "-o", out});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 3: the old bytes differ from the image"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  run = RunCommand({"apply-vkp", image, patch, "-o", out, "--force"});
  ASSERT_EQ(run.status, 0) << run.err;
  changed[0x100] = 1;
  changed[0x140] = 8;
  changed[0x141] = 9;
  EXPECT_EQ(ReadFile(out), changed);
}

// Nothing is written when the patch cannot be applied as it stands.
TEST_F(ApplyVkpCommandTest, RefusalsExitTwoAndNameTheLine) {
  struct Case {
    std::string patch;
    std::vector<std::string> options;
    std::string said;
  };
  // The image's last address. A two-byte record placed there runs one byte past the end.
  const std::string end = core::Hex8(static_cast<std::uint32_t>(a.Bytes().size() - 1));
  for (const Case& c :
       {Case{Record(0x100, {1}) + "00000101: 0x12XX\r\n", {}, "line 2: placeholder"},
        Case{"01284BD0022822D1=FF284BD0022822D1\r\n", {}, "line 1: syntax error\n"},
        Case{Record(0x100, {1}) + end + ": AABB\r\n", {}, "line 2: the bytes at " + end},
        Case{
            Record(0x100, {1}) + Record(0x104, {2}, false), {"--revert"}, "line 2: no old data to revert to"},
        Case{Record(0x100, {1}), {"--revert"}, ""}}) {
    SCOPED_TRACE(c.patch);
    std::vector<std::string> args{"apply-vkp", pathA, WritePatch(c.patch), "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCommand(args);
    // The last case is already reverted: nothing to do.
    EXPECT_EQ(run.status, c.said.empty() ? 1 : 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // A missing image, a missing patch and an output folder that does not exist each stop the run
  // with status 2 and a message holding Cannot.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"apply-vkp", (dir / "none.bin").string(), WritePatch(Record(0x100, {1})), "-o", out},
           {"apply-vkp", pathA, (dir / "none.vkp").string(), "-o", out},
           {"apply-vkp", pathA, WritePatch(Record(0x100, {1})), "-o", (dir / "no" / "dir.bin").string()}}) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_NE(run.err.find("Cannot"), std::string::npos) << run.err;
  }
}

} // namespace
} // namespace karvel::cli
