/*
 * Tests ReadImageFile, which reads a file into a core::Image while reporting its position to a
 * ReadProgress, and the helpers that turn a path into save-dialog presets and a font format. The
 * read tests compare the loaded bytes with a known pattern and record every progress report
 * through the callback. The survey test checks that the marker positions gathered during the read
 * equal a FindBytes search of the finished image. Failures are checked by the texts they carry.
 */
#include "firmware/ImageFile.h"
#include "firmware/ByteScan.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace karvel::firmware {
namespace {

using testing::TempDir;

// Each byte depends on its position and on the mebibyte it lies in, so a chunk stored at the wrong
// place would not compare equal.
std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 0x100000);
  }
  return bytes;
}

TEST(ReadImageFileTest, LargeFilesAreReadInChunksWithTheProgressBar) {
  struct Case {
    std::size_t size;
    std::vector<std::int64_t> positions; // every position the bar reports
    bool barShown;
  };
  const std::int64_t mib = 0x100000;
  // 0x600000 bytes give a single report and no bar. One byte more shows the bar, reports 0 twice,
  // then each whole mebibyte, then the size twice, with Step set to 1 MiB. For 0x780000 the last
  // half mebibyte is reported as the size itself.
  const std::vector<Case> cases{
      {0x600000, {0}, false},
      {0x600001, {0, 0, mib, 2 * mib, 3 * mib, 4 * mib, 5 * mib, 6 * mib, 0x600001, 0x600001}, true},
      {0x780000, {0, 0, mib, 2 * mib, 3 * mib, 4 * mib, 5 * mib, 6 * mib, 7 * mib, 0x780000, 0x780000}, true},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const auto bytes = Pattern(c.size);
    const auto path = dir.WriteFile("image.bin", bytes);
    ReadProgress bar;
    std::vector<ReadProgress> reports;
    const auto result = ReadImageFile(path, bar, [&](const ReadProgress& b) { reports.push_back(b); });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(
        std::equal(bytes.begin(), bytes.end(), result.image.Bytes().begin(), result.image.Bytes().end()));
    std::vector<std::int64_t> positions;
    for (const auto& r : reports) {
      positions.push_back(r.Position);
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(bar.Visible, c.barShown);
    if (c.barShown) {
      EXPECT_EQ(bar.Maximum, static_cast<std::int64_t>(c.size));
      EXPECT_EQ(bar.Step, mib);
      EXPECT_EQ(bar.Position, bar.Maximum);
    }
  }
}

TEST(ReadImageFileTest, FailuresNameTheFileAndTheSystemsReason) {
  TempDir dir;
  ReadProgress bar;
  // The error carries the file name and the system's reason, as seen for a missing file and for a
  // directory.
  const auto missing = ReadImageFile((dir / "missing.bin").string(), bar);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("missing.bin"), std::string::npos);
  EXPECT_NE(missing.error.find("No such file or directory"), std::string::npos);
  const auto folder = ReadImageFile(dir.Path().string(), bar);
  EXPECT_FALSE(folder.ok);
  EXPECT_NE(folder.error.find("Is a directory"), std::string::npos);
  // A failed read leaves the result image empty.
  EXPECT_EQ(folder.image.Size(), 0);
}

TEST(PrepareSaveDialogTest, OnlyTheExactFlsExtensionPreselectsFlashFile) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    int filter;
  };
  // Filter 2 is chosen only when the file name ends in lower-case .fls; upper-case FLS and a
  // directory named fw.fls give 1. A bare name gives an empty directory.
  const std::vector<Case> cases{{"/data/fw/c65.fls", "/data/fw", "c65.fls", 2},
                                {"/data/fw/c65.FLS", "/data/fw", "c65.FLS", 1},
                                {"/data/fw/c65.bin", "/data/fw", "c65.bin", 1},
                                {"/data/fw.fls/c65", "/data/fw.fls", "c65", 1},
                                {"c65.fls", "", "c65.fls", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto preset = PrepareSaveDialog(c.path);
    EXPECT_EQ(preset.InitialDir, c.dir);
    EXPECT_EQ(preset.FileName, c.name);
    EXPECT_EQ(preset.FilterIndex, c.filter);
  }
}

TEST(FormatFromFileNameTest, SizePrefixOfTheFileName) {
  struct Case {
    const char* path;
    bool applies;
    int width;
    int height;
    bool error;
  };
  // Only the file-name part is read: '12x16 font.bin', '16x16' and '08x1' apply, and '8x12.bin'
  // does not apply yet reports no error. Non-digit sizes, a missing height or a negative width
  // report an error and do not apply.
  const std::vector<Case> cases{
      {"/fw/12x16 font.bin", true, 12, 16, false},
      {"/fw/16x16", true, 16, 16, false},
      {"08x1", true, 8, 1, false},
      {"/12x16/c65.bin", false, 0, 0, false}, // only the name counts
      {"c65.bin", false, 0, 0, false},
      {"8x12.bin", false, 0, 0, false},
      {"ABx16.bin", false, 0, 0, true},
      {"12xAB.bin", false, 0, 0, true},
      {"12x", false, 0, 0, true},
      {"-1x16.bin", false, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto format = FormatFromFileName(c.path);
    EXPECT_EQ(format.Applies, c.applies);
    EXPECT_EQ(!format.error.empty(), c.error) << format.error;
    if (c.applies) {
      EXPECT_EQ(format.Width, c.width);
      EXPECT_EQ(format.Height, c.height);
    }
  }
}

// The survey made while reading finds the font markers where a search of the image does:
// across the 256 KiB chunks, across the two parts of a large file, and at the very end.
TEST(ReadImageFileTest, TheSurveyFindsTheFirstMarkersAsASearchDoes) {
  // Both markers start with 0x20 0x7E, so the random runs of those two bytes test that partial
  // matches are passed over.
  constexpr std::array<std::uint8_t, 4> kMarker{0x20, 0x7E, 0x00, 0x02};
  constexpr std::array<std::uint8_t, 3> kMarkerX35{0x20, 0x7E, 0x02};
  constexpr std::size_t kSmall = 0x100000;
  constexpr std::size_t kLarge = 0x900000; // two parts, the second from 0x480000
  struct Planted {
    std::size_t at;
    bool x35;
  };
  struct Case {
    const char* name;
    std::size_t size;
    std::vector<Planted> markers;
  };
  const std::vector<Case> cases{
      {"none", kSmall, {}},
      {"at the start", kSmall, {{0, false}}},
      {"across a chunk", kSmall, {{0x40000 - 2, false}, {0x80000 - 1, true}}},
      {"at the very end", kSmall, {{kSmall - 4, false}}},
      {"x35 at the very end", kSmall, {{kSmall - 3, true}}},
      {"across the parts", kLarge, {{0x480000 - 3, false}, {0x4C0000 - 1, true}}},
      {"first in the lower part", kLarge, {{0x700000, false}, {0x100, false}, {0x480010, true}}},
      {"only in the upper part", kLarge, {{kLarge - 4, false}, {0x500000, true}}},
  };
  TempDir dir;
  std::mt19937 random(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes(c.size);
    for (auto& b : bytes) {
      // Many first halves of the marker, none whole by chance.
      b = random() % 4 == 0 ? 0x20 : 0x7E;
    }
    // A marker planted later overwrites earlier bytes; in 'first in the lower part' the search
    // must report 0x100, though 0x700000 was planted first.
    for (const Planted& p : c.markers) {
      const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(p.at);
      if (p.x35) {
        std::ranges::copy(kMarkerX35, at);
      } else {
        std::ranges::copy(kMarker, at);
      }
    }
    ReadProgress bar;
    const auto read = ReadImageFile(dir.WriteFile("image.bin", bytes), bar);
    ASSERT_TRUE(read.ok) << read.error;
    // Covers confirms the survey was made over this same image before its results are compared.
    ASSERT_TRUE(read.survey.Covers(read.image));
    EXPECT_EQ(read.survey.FirstMarker(false), FindBytes(read.image, kMarker));
    EXPECT_EQ(read.survey.FirstMarker(true), FindBytes(read.image, kMarkerX35));
  }
}

} // namespace
} // namespace karvel::firmware
