/*
 * Checks the vkp text export, which compares an opened file's bytes with the edited image and
 * writes one address line per changed piece. BuildVkpExport takes both buffers, a header and the
 * smart, safe and align options, and returns a status, a message, the text and the clamped Align.
 * The helper Lines checks the status and the header and hands back only the record lines, so the
 * cases compare just those. VkpExport reads the file from disk first and reports Unreadable when
 * it cannot. VkpFileName proposes the output name, and FindDifferences is held against a plain
 * byte loop.
 */
#include "files/VkpExport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace karvel::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

// No firmware summary here, so the header ends after the notice line and a blank line.
const VkpHeader kHeader{"KARVEL 5.3", "225", "12.12.2026", "21:55:25", std::nullopt};
// Every successful export must start with exactly this text; Lines cuts it off before the record
// lines are compared.
const std::string kHeaderText =
    ";KARVEL 5.3 build 225 vkp export, 12.12.2026 at 21:55:25\r\n;" + std::string(kVkpNotice) + "\r\n\r\n";

// The file holds 11 22 33 44 55 66 at 0x200; the image A1 A2 A3 44 55 A6.
struct WorkedExample {
  // Both buffers are 0x400 zero bytes, so the only differences are the six bytes at 0x200: a run
  // of three at 0x200 to 0x202 and a single byte at 0x205, with 44 55 equal between them.
  Bytes disk = Bytes(0x400, 0);
  Bytes image = Bytes(0x400, 0);
  WorkedExample() {
    const Bytes before{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    const Bytes after{0xA1, 0xA2, 0xA3, 0x44, 0x55, 0xA6};
    std::copy(before.begin(), before.end(), disk.begin() + 0x200);
    std::copy(after.begin(), after.end(), image.begin() + 0x200);
  }
};

// Fails the test unless there are changes and the header is exactly kHeaderText, then returns the
// rest of the text.
std::string Lines(const Bytes& disk, const Bytes& image, VkpOptions options) {
  const VkpResult result = BuildVkpExport(disk, image, kHeader, options);
  EXPECT_EQ(result.Status, VkpStatus::Changes);
  EXPECT_EQ(result.Text.substr(0, kHeaderText.size()), kHeaderText);
  return result.Text.substr(kHeaderText.size());
}

TEST(VkpExportTest, WorkedExampleInAllFourVariants) {
  struct Case {
    bool smart, safe;
    int align;
    std::string lines;
  };
  // Smart with align 2 cuts the three-byte run from its end, giving 0x201 with two bytes and the
  // leftover 0x200 first. Align 16 keeps it whole. Without safe only the new bytes appear.
  // Non-smart covers the span 0x200 to 0x205 in pairs from its start, unchanged 44 55 included.
  const Case cases[] = {
      {true, true, 2, "00000200: 11 A1\r\n00000201: 2233 A2A3\r\n00000205: 66 A6\r\n"},
      {true, false, 2, "00000200: A1\r\n00000201: A2A3\r\n00000205: A6\r\n"},
      {true, true, 16, "00000200: 112233 A1A2A3\r\n00000205: 66 A6\r\n"},
      {false, true, 2, "00000200: 1122 A1A2\r\n00000202: 3344 A344\r\n00000204: 5566 55A6\r\n"},
  };
  const WorkedExample ex;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "smart " << c.smart << " safe " << c.safe << " align " << c.align);
    // The braces fill the options as smart, safe, align, the order the trace message names them.
    EXPECT_EQ(Lines(ex.disk, ex.image, {c.smart, c.safe, c.align}), c.lines);
  }
}

TEST(VkpExportTest, SingleChangeAtOffsetZero) {
  const Bytes disk{0x12, 0, 0};
  const Bytes image{0xEF, 0, 0};
  // With safe the line gives old then new bytes; without it only the new one.
  EXPECT_EQ(Lines(disk, image, {true, true, 16}), "00000000: 12 EF\r\n");
  EXPECT_EQ(Lines(disk, image, {true, false, 16}), "00000000: EF\r\n");
}

TEST(VkpExportTest, SmartRunIsCutFromItsEnd) {
  Bytes disk(64, 0), image(64, 0);
  for (int i = 10; i < 30; ++i) {
    image[i] = static_cast<std::uint8_t>(i);
  }
  // The run is the 20 bytes 0x0A to 0x1D. Cut into 8-byte lines from its end, it gives 0x16 and
  // 0x0E with eight bytes each and leaves four for 0x0A. The lines follow the run, not addresses
  // that are multiples of 8.
  EXPECT_EQ(Lines(disk, image, {true, false, 8}),
            "0000000A: 0A0B0C0D\r\n0000000E: 0E0F101112131415\r\n00000016: 161718191A1B1C1D\r\n");
}

TEST(VkpExportTest, NonSmartSpanIsCutFromItsStartAndKeepsUnchangedBytes) {
  Bytes disk(300, 0x55), image(300, 0x55);
  image[20] = 0x01;
  image[120] = 0x02;
  // The span runs from the change at 20 to the one at 120, which is 101 bytes; in lines of 16 from
  // its start that is six full lines and one of five.
  const std::string text = Lines(disk, image, {false, true, 16});
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 7u);
  // The first line at 0x14 holds 16 old bytes of 55, then the new 01 and fifteen more 55.
  EXPECT_EQ(lines[0], "00000014: " + std::string(32, '5') + " 01" + std::string(30, '5'));
  // The last line starts at 116 and holds bytes 116 to 120, ending in the change 02.
  EXPECT_EQ(lines[6], "00000074: 5555555555 5555555502");
}

TEST(VkpExportTest, AlignOfOneOrLessGivesOneByteALineAndIsClamped) {
  const WorkedExample ex;
  const std::string oneEach = "00000200: A1\r\n00000201: A2\r\n00000202: A3\r\n00000205: A6\r\n";
  // Any align below 2 behaves as 1, so each changed byte gets its own line.
  for (int align : {1, 0, -5}) {
    SCOPED_TRACE(align);
    EXPECT_EQ(Lines(ex.disk, ex.image, {true, false, align}), oneEach);
    EXPECT_EQ(BuildVkpExport(ex.disk, ex.image, kHeader, {true, false, align}).Align, 1);
  }
  // Non-smart with align 1 still covers the whole span, so the unchanged 44 and 55 get lines too.
  EXPECT_EQ(
      Lines(ex.disk, ex.image, {false, false, 1}),
      "00000200: A1\r\n00000201: A2\r\n00000202: A3\r\n00000203: 44\r\n00000204: 55\r\n00000205: A6\r\n");
  // Align is capped at 255.
  EXPECT_EQ(BuildVkpExport(ex.disk, ex.image, kHeader, {true, true, 1000}).Align, 255);
}

TEST(VkpExportTest, IdenticalImageGivesNoChanges) {
  const Bytes same(5000, 7);
  // Empty braces use the default options; with equal buffers there is no text at all, only the
  // status and its message.
  const VkpResult result = BuildVkpExport(same, same, kHeader, {});
  EXPECT_EQ(result.Status, VkpStatus::NoChanges);
  EXPECT_EQ(result.Message, "No changes found!");
  EXPECT_TRUE(result.Text.empty());
}

TEST(VkpExportTest, FirmwareLineOnlyWhenRecognised) {
  VkpHeader header = kHeader;
  EXPECT_EQ(BuildVkpHeader(header), kHeaderText);
  // A summary adds one more comment line with its own blank line after the notice.
  header.FirmwareSummary = "SIEMENS C65, 50, fw:3C";
  EXPECT_EQ(BuildVkpHeader(header), kHeaderText + ";SIEMENS C65, 50, fw:3C\r\n\r\n");
}

TEST(VkpExportTest, OnlyOffsetsInBothBuffersAreCompared) {
  // The file longer than the image (as after New), and shorter: the extra bytes are no change.
  const Bytes longer{1, 2, 3, 4, 5, 6, 7, 8};
  const Bytes shorter{1, 9, 3};
  // Only the common length of three bytes is compared, in either order of the arguments, so the
  // one change is at offset 1.
  EXPECT_EQ(Lines(longer, shorter, {true, true, 16}), "00000001: 02 09\r\n");
  EXPECT_EQ(Lines(shorter, longer, {true, true, 16}), "00000001: 09 02\r\n");
  EXPECT_EQ(BuildVkpExport(longer, Bytes{1, 2}, kHeader, {}).Status, VkpStatus::NoChanges);
  // An empty file leaves nothing to compare, so even a longer image reports no changes.
  EXPECT_EQ(BuildVkpExport(Bytes{}, longer, kHeader, {}).Status, VkpStatus::NoChanges);
}

TEST(VkpExportTest, ReadsTheOpenedFileAndReportsWhenItIsGone) {
  testing::TempDir dir;
  const auto file = dir.WriteFile("fw.bin", Bytes{0x10, 0x20});
  // VkpExport compares what it reads from the file now with the image passed in.
  const VkpResult changed = VkpExport(file.string(), Bytes{0x10, 0x21}, kHeader, {});
  EXPECT_EQ(changed.Status, VkpStatus::Changes);
  EXPECT_EQ(changed.Text, kHeaderText + "00000001: 20 21\r\n");

  const std::string gone = (dir / "moved.bin").string();
  const VkpResult missing = VkpExport(gone, Bytes{0x10}, kHeader, {});
  EXPECT_EQ(missing.Status, VkpStatus::Unreadable);
  // The message quotes the path and the system's error text.
  EXPECT_EQ(missing.Message, "Cannot read \"" + gone + "\": No such file or directory");
  EXPECT_TRUE(missing.Text.empty());
  // A directory cannot be read as a file either.
  EXPECT_EQ(VkpExport(dir.Path().string(), Bytes{0x10}, kHeader, {}).Status, VkpStatus::Unreadable);
}

TEST(VkpExportTest, ProposedFileNameEndsInVkp) {
  EXPECT_EQ(VkpFileName("fw.bin"), "fw.vkp");
  EXPECT_EQ(VkpFileName("/home/u/C65.fls"), "/home/u/C65.vkp");
  // A name without a dot gives just the extension, as this expectation holds.
  EXPECT_EQ(VkpFileName("ab"), "vkp");
}

// The block and word shortcuts of the comparison must find exactly what a byte loop finds,
// whatever the sizes and wherever the changes fall relative to block and word borders.
TEST(VkpDiffTest, MatchesAByteByByteComparison) {
  // A fixed seed makes every run produce the same bytes.
  std::mt19937 random(42);
  // The sizes sit around 4096 and at zero, so the shortcuts meet empty, tiny, just-under and
  // just-over inputs.
  for (std::size_t size : {0u, 1u, 7u, 33u, 4095u, 4096u, 4097u, 20000u}) {
    for (int density : {0, 1, 30, 500}) {
      Bytes disk(size), image(size);
      for (auto& b : disk) {
        b = static_cast<std::uint8_t>(random());
      }
      image = disk;
      for (std::size_t i = 0; i < size; ++i) {
        // The density is the chance in a thousand of a change. When it is nonzero the first and
        // last bytes always change, to test both ends.
        if (static_cast<int>(random() % 1000) < density || (density > 0 && (i == 0 || i + 1 == size))) {
          // XOR with a value from 1 to 255 always alters the byte, so each chosen offset really
          // differs.
          image[i] ^= static_cast<std::uint8_t>(1 + random() % 255);
        }
      }
      std::vector<DiffRun> expected;
      for (std::size_t i = 0; i < size; ++i) {
        if (disk[i] != image[i]) {
          // A differing byte right at the end of the last run extends it, otherwise it opens a new
          // run of one.
          if (!expected.empty() && expected.back().End() == static_cast<std::int64_t>(i)) {
            ++expected.back().Length;
          } else {
            expected.push_back({static_cast<std::int32_t>(i), 1});
          }
        }
      }
      SCOPED_TRACE(::testing::Message() << "size " << size << " density " << density);
      EXPECT_EQ(FindDifferences(disk, image), expected);
    }
  }
  // An equal block after differing ones, and runs across chunk and block borders.
  Bytes disk(4 * 4096, 0), image(4 * 4096, 0);
  // Offsets 4090 to 4096 form one run across the 4096 border. 12351 and 12352 straddle a multiple
  // of 64, and the block from 8192 to 12287 is all equal.
  for (std::size_t i : {5u, 4090u, 4091u, 4092u, 4093u, 4094u, 4095u, 4096u, 12288u + 63u, 12288u + 64u}) {
    image[i] = 1;
  }
  // The seven bytes from 4090 come out as one run, not as two split at the border.
  EXPECT_EQ(FindDifferences(disk, image), (std::vector<DiffRun>{{5, 1}, {4090, 7}, {12351, 2}}));
}

} // namespace
} // namespace karvel::files
