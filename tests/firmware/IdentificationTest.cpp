/*
 * Checks, with gtest, how firmware images are identified. ReadImageText and ReadSignature pull
 * short texts out of a core::Image. IdentifyFirmware searches fixed places for the signature and
 * fills an Identification. ClassifyPlatform maps a platform text and an image size to a family
 * name. FirmwareImageBuilder plants signatures and field texts at chosen offsets, so each
 * expectation names the exact place found. Several tests seed an Identification with non-default
 * values before IdentifyFirmware to show which fields it overwrites and which it leaves alone.
 */
#include "firmware/IdentifyFirmware.h"
#include "firmware/ImageText.h"
#include "firmware/PlatformFamily.h"
#include "tests/support/FirmwareImageBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::firmware {
namespace {

using testing::FirmwareFields;
using testing::FirmwareImageBuilder;

// One mebibyte; the search cases place signatures at whole multiples of it plus the offset of a
// place inside the block.
constexpr std::size_t MiB = 0x100000;

TEST(ImageTextTest, SkipsBlanksAndControlBytesAndStopsAtTheStopByte) {
  const core::Image image(std::vector<std::uint8_t>{0x43, 0x20, 0x36, 0x35, 0xFF, 0x41, 0x00, 0x42, 0x41});
  // From offset 0 the blank 0x20 is skipped and reading ends at the 0xFF byte, so the 'A' after it
  // is never reached.
  EXPECT_EQ(ReadImageText(image, 0, 6), "C65");
  // With count 0 the stop byte is 0x00 and at most one byte is read.
  EXPECT_EQ(ReadImageText(image, 5, 0), "A");
  // Offset 6 holds the 0x00 stop byte itself, so nothing is collected.
  EXPECT_EQ(ReadImageText(image, 6, 0), "");
  // At most count + 1 bytes, and nothing past the image end.
  const core::Image letters(std::vector<std::uint8_t>(20, 'A'));
  // From offset 0 with count 6, seven bytes are read, so seven letters come back.
  EXPECT_EQ(ReadImageText(letters, 0, 6), "AAAAAAA");
  // From offset 17 only three bytes remain before the end of the 20-byte image.
  EXPECT_EQ(ReadImageText(letters, 17, 6), "AAA");
  // A negative start still spends the window: positions -3 to 3 are seven places, of which only 0
  // to 3 lie in the image, giving four letters.
  EXPECT_EQ(ReadImageText(letters, -3, 6), "AAAA");
}

TEST(ImageTextTest, SignatureMustLieWhollyInsideTheImage) {
  const core::Image image(
      std::vector<std::uint8_t>{'S', 'I', 'E', 'M', 'E', 'N', 'S', 'X', 'S', 'I', 'E', 'M', 'E', 'N'});
  // Only the exact seven-byte signature is returned; at offset 1 the bytes differ, so the result
  // is empty.
  EXPECT_EQ(ReadSignature(image, 0), "SIEMENS");
  EXPECT_EQ(ReadSignature(image, 1), "");
  EXPECT_EQ(ReadSignature(image, 8), ""); // "SIEMEN" at the end
  EXPECT_EQ(ReadSignature(image, -1), "");
}

// One image size, the offsets where the builder plants signatures, and the layout, signature
// offset and base shift that IdentifyFirmware must report.
struct SearchCase {
  const char* name;
  std::size_t size;
  std::vector<std::size_t> signatures;
  SignatureLayout layout;
  std::int32_t offset;
  std::int32_t baseShift;
};

TEST(IdentifyFirmwareTest, SearchesTheCandidatePlacesOfEachBlock) {
  // The places tried in each 1 MiB block are 0x7FF80, 0x8FC80 and 0xBFF80. With blocks 2 and 5
  // planted, the 8 MiB image reports block 2 (0x27FF80) and the 16 MiB image reports block 5
  // (0x58FC80). A hit at the third place gives BaseShift 0x40000 in the 8 MiB case and in block 15
  // of a 16 MiB image, but not in block 5 of one.
  const std::vector<SearchCase> cases{
      {"512 KiB, first place", 0x80000, {0x7FF80}, SignatureLayout::Standard, 0x7FF80, 0},
      {"second place cut by the image end", 0x8FC86, {}, SignatureLayout::None, 0, 0},
      {"1.5 MiB searches block 0 only", 3 * MiB / 2, {MiB + 0x7FF80}, SignatureLayout::None, 0, 0},
      {"first matching place of a block wins",
       MiB,
       {0x8FC80, 0xBFF80},
       SignatureLayout::Standard,
       0x8FC80,
       0},
      {"8 MiB, first matching block",
       8 * MiB,
       {2 * MiB + 0x7FF80, 5 * MiB + 0x8FC80},
       SignatureLayout::Standard,
       0x27FF80,
       0},
      {"16 MiB, last matching block",
       16 * MiB,
       {2 * MiB + 0x7FF80, 5 * MiB + 0x8FC80},
       SignatureLayout::Standard,
       0x58FC80,
       0},
      {"third place shifts the base",
       8 * MiB,
       {3 * MiB + 0xBFF80},
       SignatureLayout::Standard,
       0x3BFF80,
       0x40000},
      {"16 MiB, third place of block 15",
       16 * MiB,
       {15 * MiB + 0xBFF80},
       SignatureLayout::Standard,
       0xFBFF80,
       0x40000},
      {"16 MiB, third place of an earlier block",
       16 * MiB,
       {5 * MiB + 0xBFF80},
       SignatureLayout::Standard,
       0x5BFF80,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FirmwareImageBuilder builder(c.size);
    // Only this case plants six signature letters at the second place, so the 0x8FC86-byte image
    // ends one byte short of a whole signature.
    if (c.size == 0x8FC86) {
      builder.Raw().Text(0x8FC80, "SIEMEN");
    }
    for (auto at : c.signatures) {
      builder.Signature(at);
    }
    Identification id;
    // A non-zero start value shows that BaseShift is rewritten in every case, to 0 when no third
    // place matched or nothing was found.
    id.BaseShift = 0x1234;
    IdentifyFirmware(builder.Build(), id);
    EXPECT_EQ(id.Layout, c.layout);
    // SignatureOffset is compared only when a signature was found.
    if (c.layout == SignatureLayout::Standard) {
      EXPECT_EQ(id.SignatureOffset, c.offset);
    }
    EXPECT_EQ(id.BaseShift, c.baseShift);
  }
}

TEST(IdentifyFirmwareTest, ReadsTheFieldsBeforeTheSignatureAndFillsLabelAndSummary) {
  FirmwareImageBuilder builder(MiB);
  builder.Signature(0x7FF80, FirmwareFields{"S65", "v47", "SG65", 0x0A});
  Identification id;
  IdentifyFirmware(builder.Build(), id);
  EXPECT_EQ(id.PhoneModel, "S65");
  EXPECT_EQ(id.Variant, "v47");
  EXPECT_EQ(id.FirmwareVersion, 0x0A);
  EXPECT_EQ(id.PlatformText, "SG65");
  // SG65 in a 1 MiB image falls in the x65 family, as the ClassifyPlatform cases below show.
  EXPECT_EQ(id.PlatformFamily, "x65");
  EXPECT_EQ(id.FirmwareSummary, "SIEMENS S65, v47, fw:0A");
  // The second line puts two blanks between the platform and the version, and the third gives the
  // signature offset as eight hex digits.
  EXPECT_EQ(id.Summary.Lines, (std::vector<std::string>{"SIEMENS S65 v47", "SG65  fw: 0A", "ido: 0007FF80"}));
  EXPECT_EQ(id.Summary.Text(), "SIEMENS S65 v47\r\nSG65  fw: 0A\r\nido: 0007FF80");
  // ClipboardText appends the signature offset, in eight hex digits, to FirmwareSummary.
  EXPECT_EQ(ClipboardText(id), "SIEMENS S65, v47, fw:0A, id offset:0007FF80");
}

// Texts in the image are windows-1251, the code page of the phones and of their databases.
TEST(IdentifyFirmwareTest, TextsBeyondAsciiAreReadAsWindows1251) {
  FirmwareImageBuilder builder(MiB);
  builder.Signature(0x7FF80, FirmwareFields{"\xC0\xC1"
                                            "65",
                                            "\xE2"
                                            "47",
                                            "SG65", 0x0A});
  Identification id;
  IdentifyFirmware(builder.Build(), id);
  EXPECT_EQ(id.PhoneModel, "АБ65");
  EXPECT_EQ(id.Variant, "в47");
  // The decoded texts reach the first summary line and FirmwareSummary unchanged.
  EXPECT_EQ(id.Summary.Lines.front(), "SIEMENS АБ65 в47");
  EXPECT_EQ(id.FirmwareSummary, "SIEMENS АБ65, в47, fw:0A");
}

TEST(IdentifyFirmwareTest, AlternativeLayoutOf32MiBImages) {
  FirmwareImageBuilder builder(32 * MiB);
  builder.AlternativeSignature("CX75", 0x2C);
  Identification id;
  // Seeded so the test shows that the alternative layout resets SignatureOffset to 0.
  id.SignatureOffset = 0x1234;
  IdentifyFirmware(builder.Build(), id);
  EXPECT_EQ(id.Layout, SignatureLayout::Alternative);
  EXPECT_EQ(id.SignatureOffset, 0);
  // Fields this layout does not read show up marked: the model gets a trailing '?', the platform
  // becomes '...', and the family is still x65.
  EXPECT_EQ(id.PhoneModel, "CX75?");
  EXPECT_EQ(id.PlatformText, "...");
  EXPECT_EQ(id.PlatformFamily, "x65");
  EXPECT_EQ(id.FirmwareSummary, "SIEMENS CX75, ..., fw?:2C");
  EXPECT_EQ(id.Summary.Lines, (std::vector<std::string>{"SIEMENS CX75?, ...", "fw?:2C, ..., idb:00"}));
  EXPECT_EQ(ClipboardText(id), "SIEMENS CX75, ..., fw?:2C, id offset:00000000");

  // Both places must hold the signature, and only a 32 MiB image has this layout.
  FirmwareImageBuilder half(32 * MiB);
  half.Raw().Text(0x880, "SIEMENS");
  IdentifyFirmware(half.Build(), id);
  EXPECT_EQ(id.Layout, SignatureLayout::None);
  FirmwareImageBuilder smaller(16 * MiB);
  smaller.AlternativeSignature("CX75", 0x2C);
  IdentifyFirmware(smaller.Build(), id);
  EXPECT_EQ(id.Layout, SignatureLayout::None);
  // The identification object is reused, so this shows that a failed search empties PhoneModel,
  // which was CX75? after the first call.
  EXPECT_EQ(id.PhoneModel, "");
}

TEST(IdentifyFirmwareTest, SmallImagesAreNotIdentifiedAndTextsAreEmptied) {
  // One byte below the 512 KiB image that the search test identifies.
  FirmwareImageBuilder builder(0x7FFFF);
  Identification id;
  id.PhoneModel = "old";
  id.PlatformText = "old";
  id.FirmwareSummary = "kept";
  IdentifyFirmware(builder.Build(), id);
  EXPECT_EQ(id.Layout, SignatureLayout::None);
  EXPECT_EQ(id.PhoneModel, "");
  EXPECT_EQ(id.PlatformText, "");
  // FirmwareSummary is not rewritten when the image is too small, while the read texts are
  // emptied.
  EXPECT_EQ(id.FirmwareSummary, "kept");
  // A default Identification has an empty FirmwareSummary, so only the offset part remains.
  EXPECT_EQ(ClipboardText(Identification{}), ", id offset:00000000");
}

TEST(ClassifyPlatformTest, FamilyFromTheLastTwoDigits) {
  struct Case {
    const char* text;
    std::int64_t size;
    const char* family;
  };
  // Endings 55, 57, 52 and 56 give x55, 65 gives x65, and 37 and 50 give x45. For 35 the prefix
  // decides: epu gives x45, epp x35, epb a35, and any other u35. At 32 MiB, S75 and SG55 become
  // x65 while SG57 stays x55. Texts with none of these endings give 'x' plus up to two characters,
  // e.g. 7ab gives x7a and an empty text gives x.
  const std::vector<Case> cases{
      {"SG55", MiB, "x55"},      {"SG65", MiB, "x65"},      {"SG57", MiB, "x55"},  {"SG52", MiB, "x55"},
      {"SG56", MiB, "x55"},      {"SG37", MiB, "x45"},      {"SG50", MiB, "x45"},  {"epu35", MiB, "x45"},
      {"epp35", MiB, "x35"},     {"epb35", MiB, "a35"},     {"xyz35", MiB, "u35"}, {"S75", 32 * MiB, "x65"},
      {"SG55", 32 * MiB, "x65"}, {"SG57", 32 * MiB, "x55"}, // the overrides come last
      {"7ab", MiB, "x7a"},       {"ab", MiB, "xab"},        {"", MiB, "x"},        {"65ab", MiB, "x65"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ClassifyPlatform(c.text, c.size), c.family);
  }
}

} // namespace
} // namespace karvel::firmware
