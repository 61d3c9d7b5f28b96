/*
 * Tests font-table discovery on synthetic firmware images built by FontImageBuilder. The builder
 * lays out a font table with its descriptor, character map and per-font range and set records at a
 * chosen offset and reports where it put them. DiscoverFontArea takes the built image, a family
 * name and a base shift, fills a FontArea and returns an outcome. Most tests compare the found
 * offsets, flash base, font count and per-font records with the builder's layout. Others damage
 * the image through Raw() or Pointer() to check what ends the font list or makes discovery fail.
 */
#include "firmware/FontDiscovery.h"

#include "firmware/Pointers.h"
#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::firmware {
namespace {

using testing::FontImageBuilder;
using testing::FontLayout;
using testing::FontSpec;
using testing::LayoutOptions;
using testing::SampleFonts;

// Keeps the area and the outcome together so each test can check both; the outcome starts as
// NoFontTable.
struct Discovered {
  FontArea area;
  DiscoveryOutcome outcome = DiscoveryOutcome::NoFontTable;
};

// The image is built anew on each call, so edits made through the builder after an earlier
// discovery are seen by the next one.
Discovered Discover(const FontImageBuilder& builder, std::string_view family = "x55",
                    std::int32_t shift = 0) {
  Discovered d;
  d.outcome = DiscoverFontArea(builder.Build(), family, shift, d.area);
  return d;
}

// One font per height, each given the same single range spec.
std::vector<FontSpec> Fonts(const std::vector<int>& heights) {
  std::vector<FontSpec> fonts;
  for (int h : heights) {
    fonts.push_back({h, {{0, 0x20, 0x7E, 2}}});
  }
  return fonts;
}

TEST(DiscoveryTest, FindsTheFontsOfEveryFamilyAndSize) {
  struct Case {
    std::size_t size;
    const char* family;
    std::int64_t flashBase;
  };
  // Images from 4 MiB to 32 MiB in different families, each with the flash base discovery is
  // expected to report for it.
  const Case cases[] = {
      {0x400000, "x55", 0xC00000}, {0x800000, "x35", 0x800000},      {0x800000, "x45", 0x800000},
      {0x1000000, "x55", 0},       {0x2000000, "x65", 0xA0000000LL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    FontImageBuilder builder(c.size, c.family);
    LayoutOptions options;
    options.PresenceMaps = {{0, 1, 0xFF, 2}};
    // The table is laid 0x8000 below the image end, with one presence map.
    const FontLayout layout = builder.Layout(c.size - 0x8000, SampleFonts(), options);
    const Discovered d = Discover(builder, c.family);
    ASSERT_TRUE(d.area.FontsFound);
    EXPECT_EQ(d.outcome, DiscoveryOutcome::FontsFound);
    EXPECT_EQ(d.area.FlashBase, c.flashBase);
    EXPECT_EQ(d.area.FontTableOffset, layout.TableOffset);
    EXPECT_EQ(d.area.FontDescOffset, layout.DescOffset);
    EXPECT_EQ(d.area.CharMapOffset, layout.CharMapOffset);
    // SampleFonts holds four fonts, so exactly four records are counted.
    EXPECT_EQ(d.area.FontCount, 4);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(d.area.Font(k).Height, SampleFonts()[static_cast<std::size_t>(k - 1)].Height);
      EXPECT_EQ(d.area.Font(k).RangesOffset, layout.RangesOffset[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(d.area.Font(k).SetsOffset, layout.SetsOffset[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_EQ(d.area.Font(5).Height, 0); // the record after the last counted one stays blank
  }
}

TEST(DiscoveryTest, SecondTryAtTheLowerFlashBase) {
  // The 4 MiB image's pointers use base 0x800000, below the 0xC00000 expected for its size and
  // family, and discovery still finds the table there.
  FontImageBuilder builder(0x400000);
  builder.UseFlashBase(0x800000);
  builder.Layout(0x200000, SampleFonts());
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FlashBase, 0x800000);
  EXPECT_EQ(d.area.FontCount, 4);

  // An 8 MiB image gets no second try.
  FontImageBuilder big(0x800000);
  big.UseFlashBase(0x400000).Layout(0x200000, SampleFonts());
  EXPECT_FALSE(Discover(big).area.FontsFound);
}

TEST(DiscoveryTest, BaseShiftLowersTheFlashBase) {
  // The shift is given to both the builder and discovery, and the flash base comes out as minus
  // the shift.
  FontImageBuilder builder(0x1000000, "x55", 0x40000);
  builder.Layout(0x100000, SampleFonts());
  const Discovered d = Discover(builder, "x55", 0x40000);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FlashBase, -0x40000);
  EXPECT_EQ(d.area.Font(2).RangesOffset, 0x100000 + 4 * 10);
  // Below the shift the addresses are negative: the pointer bytes are found, but they are
  // no valid pointer, so the first record is invalid.
  FontImageBuilder low(0x1000000, "x55", 0x40000);
  low.Layout(0x20000, SampleFonts());
  EXPECT_FALSE(Discover(low, "x55", 0x40000).area.FontsFound);
}

TEST(DiscoveryTest, DigitsRecordBeforeTheAsciiRecordStartsTheFont) {
  FontImageBuilder builder(0x800000);
  // The first font starts with a digits-only record before its full ASCII record. Discovery still
  // reports that font's ranges at the layout's first offset and counts two fonts.
  const std::vector<FontSpec> fonts = {{8, {{0, 0x30, 0x3A, 1}, {0, 0x20, 0x7E, 2}}},
                                       {12, {{0, 0x20, 0x7E, 2}}}};
  const FontLayout layout = builder.Layout(0x100000, fonts);
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.Font(1).RangesOffset, layout.RangesOffset[0]);
  EXPECT_EQ(d.area.FontCount, 2);

  // Without the pointer to the digits record nothing is found.
  builder.Raw().U32(static_cast<std::size_t>(layout.TableOffset + 4), 0);
  EXPECT_FALSE(Discover(builder).area.FontsFound);
}

TEST(DiscoveryTest, DescriptorCountLimitsTheTable) {
  FontImageBuilder builder(0x800000);
  LayoutOptions options;
  // K puts a font count of 3 in the descriptor, against five fonts laid out.
  options.K = 3;
  builder.Layout(0x100000, Fonts({16, 13, 12, 10, 8}), options);
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontCount, 3);
  EXPECT_EQ(d.area.Font(4).Height, 10); // read, but not counted
  EXPECT_EQ(d.area.Font(5).Height, 0);
}

TEST(DiscoveryTest, TooTallFontEndsTheList) {
  FontImageBuilder builder(0x800000);
  // Height 30 in third place stops the list, so only the two fonts before it are counted and its
  // record is left blank.
  builder.Layout(0x100000, Fonts({16, 13, 30, 10}));
  const Discovered d = Discover(builder);
  EXPECT_EQ(d.area.FontCount, 2);
  EXPECT_EQ(d.area.Font(3).Height, 0);
}

TEST(DiscoveryTest, WithoutDescriptorFourteenRecordsAreRead) {
  FontImageBuilder builder(0x800000);
  LayoutOptions options;
  options.Descriptor = false;
  // Fifteen fonts of height 12 are laid, 14 records are read and 13 counted. With no descriptor,
  // FontDescOffset is the image size 0x800000 and there is no character map.
  builder.Layout(0x100000, Fonts(std::vector<int>(15, 12)), options);
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontDescOffset, 0x800000);
  EXPECT_EQ(d.area.CharMapOffset, 0);
  EXPECT_EQ(d.area.FontCount, 13);
  EXPECT_EQ(d.area.Font(14).Height, 12);
  EXPECT_EQ(d.area.Font(15).Height, 0);
}

TEST(DiscoveryTest, DescriptorWithoutFontCountKeepsTheFirstFont) {
  FontImageBuilder builder(0x800000);
  LayoutOptions options;
  // A zero font count in the descriptor still counts the first font.
  options.K = 0;
  builder.Layout(0x100000, Fonts({16, 13}), options);
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontCount, 1);
  EXPECT_EQ(d.area.Font(2).Height, 0);
}

// A descriptor in the last four bytes has its font count on the zero byte after the image:
// one font, however many records follow.
TEST(DiscoveryTest, DescriptorAtTheImageEndCountsNoFonts) {
  const std::size_t size = 0x800000;
  FontImageBuilder builder(size);
  LayoutOptions options;
  options.Descriptor = false;
  const FontLayout layout = builder.Layout(0x100000, Fonts({16, 13, 12, 10}), options);
  // A pointer to the table in the last four bytes is taken as the descriptor.
  builder.Pointer(static_cast<std::int64_t>(size) - 4, layout.TableOffset);
  const Discovered d = Discover(builder);
  ASSERT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontDescOffset, static_cast<std::int64_t>(size) - 4);
  EXPECT_EQ(d.area.FontCount, 1);
}

TEST(DiscoveryTest, InvalidFirstRecordFindsNoFonts) {
  FontImageBuilder builder(0x800000);
  const FontLayout layout = builder.Layout(0x100000, SampleFonts());
  // Overwrites the first record's 16-bit height with 30. The table is still located and its offset
  // reported, but the outcome is NoValidRecord.
  builder.Raw().U16(static_cast<std::size_t>(layout.TableOffset), 30);
  const Discovered d = Discover(builder);
  EXPECT_FALSE(d.area.FontsFound);
  EXPECT_EQ(d.outcome, DiscoveryOutcome::NoValidRecord);
  EXPECT_EQ(d.area.FontTableOffset, layout.TableOffset);
}

TEST(DiscoveryTest, NoMarkerLeavesEverythingButTheFlag) {
  FontImageBuilder builder(0x80000);
  Discovered d;
  // Values set before the call show which fields a failed search touches.
  d.area.FontsFound = true;
  d.area.FontTableOffset = 77;
  EXPECT_EQ(DiscoverFontArea(builder.Build(), "x55", 0, d.area), DiscoveryOutcome::NoFontTable);
  EXPECT_FALSE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontTableOffset, 77);
}

TEST(DiscoveryTest, DamagedPointersStayInsideTheImage) {
  // The font table sits at the very end of the image and its records point past the end.
  const std::size_t size = 0x80000;
  FontImageBuilder builder(size);
  // Five bytes at 0x100 for the first record to point to; discovery reports them as that font's
  // ranges.
  builder.Raw().Bytes(0x100, {0x00, 0x20, 0x7E, 0x00, 0x02});
  builder.Pointer(size - 4, 0x100); // first record's pointer at the image end: table at size - 8
  const Discovered d = Discover(builder);
  EXPECT_EQ(d.area.FontTableOffset, static_cast<std::int64_t>(size) - 8);
  // The set-map pointer of that record lies past the end (no set map), and the next record
  // reads as absent bytes (height 0xFFFF), which ends the table.
  EXPECT_TRUE(d.area.FontsFound);
  EXPECT_EQ(d.area.FontCount, 1);
  EXPECT_EQ(d.area.Font(1).RangesOffset, 0x100);
  EXPECT_EQ(d.area.Font(1).SetsOffset, 0);
}

} // namespace
} // namespace karvel::firmware
