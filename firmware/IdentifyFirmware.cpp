/*
 * Works out which phone firmware an image holds. IdentifyFirmware empties the texts and gives up
 * on images under 512 KiB. It then has SearchSignature probe three fixed offsets in each 1 MiB
 * block for "SIEMENS". On a hit, ReadStandardLayout reads the fields stored at fixed distances
 * before it and builds both summaries. With no hit, only an image of exactly 32 MiB is tried
 * again, at two fixed places, by ReadAlternativeLayout.
 */
#include "firmware/IdentifyFirmware.h"

#include "core/NumberText.h"
#include "firmware/ImageText.h"
#include "firmware/PlatformFamily.h"

#include <algorithm>
#include <array>

namespace karvel::firmware {
namespace {

// Offsets inside each 1 MiB block, tried in this order; the first that spells the signature
// decides that block.
constexpr std::array<std::int64_t, 3> kCandidates{0x7FF80, 0x8FC80, 0xBFF80};
constexpr std::int64_t kAltSignature1 = 0x880;
constexpr std::int64_t kAltSignature2 = 0x220;
constexpr std::int64_t kAltModel = 0x210;
constexpr std::int64_t kAltVersion = 0x230;
constexpr int kTextCount = 6;

struct SearchResult {
  bool found = false;
  std::int32_t offset = 0;
  bool thirdInLastBlock = false;
};

// Probes size / 1 MiB blocks, at least one, so an image of 512 KiB to 1 MiB still has block 0
// probed. Example: a 24 MiB image stops at its first block with a hit. A candidate past the
// image's end reads as no signature.
SearchResult SearchSignature(const core::Image& image) {
  const std::int64_t size = image.Size();
  const std::int64_t blocks = std::max<std::int64_t>(size / kSignatureBlockSize, 1);
  SearchResult result;
  for (std::int64_t b = 0; b < blocks; ++b) {
    bool matched = false;
    // Cleared before each block, so it reflects the candidate found in the last block looked at.
    result.thirdInLastBlock = false;
    for (std::size_t c = 0; c < kCandidates.size() && !matched; ++c) {
      const std::int64_t pos = b * kSignatureBlockSize + kCandidates[c];
      if (!ReadSignature(image, pos).empty()) {
        matched = true;
        result.found = true;
        result.offset = static_cast<std::int32_t>(pos);
        // Only a hit at 0xBFF80 sets this; IdentifyFirmware turns it into a base shift of 0x40000.
        result.thirdInLastBlock = c == kCandidates.size() - 1;
      }
    }
    // A full 16 MiB image keeps looking: the last copy of the signature is the live one.
    if (matched && size != kLastMatchWinsSize) {
      break;
    }
  }
  return result;
}

// Each text is read from up to seven bytes (count 6 covers i = 0..6) at fixed distances before the
// signature. Example: a signature at 0x7FF80 puts the model at 0x7FF70, the variant at 0x7FF60,
// the version byte at 0x7FF50 and the platform text at 0x7FF20.
void ReadStandardLayout(const core::Image& image, std::int32_t offset, Identification& id) {
  id.Layout = SignatureLayout::Standard;
  id.SignatureOffset = offset;
  id.Variant = ReadImageText(image, offset - 0x20, kTextCount);
  id.PhoneModel = ReadImageText(image, offset - 0x10, kTextCount);
  id.FirmwareVersion = image.ByteAt(offset - 0x30);
  id.PlatformText = ReadImageText(image, offset - 0x60, kTextCount);
  // The family depends on the platform text read just above, so this call must follow it.
  ClassifyPlatform(id, image.Size());
  const std::string fw = core::Hex2(id.FirmwareVersion);
  id.FirmwareSummary = "SIEMENS " + id.PhoneModel + ", " + id.Variant + ", fw:" + fw;
  id.Summary.Lines = {"SIEMENS " + id.PhoneModel + " " + id.Variant, id.PlatformText + "  fw: " + fw,
                      "ido: " + core::Hex8(static_cast<std::uint32_t>(offset))};
}

// This layout stores no variant or platform text, so both show "..." and the family is fixed at
// "x65" rather than classified.
void ReadAlternativeLayout(const core::Image& image, Identification& id) {
  id.Layout = SignatureLayout::Alternative;
  id.SignatureOffset = 0;
  id.Variant = "...";
  id.PhoneModel = ReadImageText(image, kAltModel, kTextCount);
  id.FirmwareVersion = image.ByteAt(kAltVersion);
  id.PlatformText = "...";
  const std::string fw = core::Hex2(id.FirmwareVersion);
  id.FirmwareSummary = "SIEMENS " + id.PhoneModel + ", ..., fw?:" + fw;
  // The model is marked as a guess only after the summary was built.
  id.PhoneModel += "?";
  id.Summary.Lines = {"SIEMENS " + id.PhoneModel + ", ...", "fw?:" + fw + ", ..., idb:" + core::Hex2(0)};
  id.PlatformFamily = "x65";
}

} // namespace

void IdentifyFirmware(const core::Image& image, Identification& id) {
  id.Layout = SignatureLayout::None;
  id.PhoneModel.clear();
  id.PlatformText.clear();
  id.Variant.clear();
  if (image.Size() < kSmallestIdentifiedSize) {
    return;
  }
  const SearchResult search = SearchSignature(image);
  // Set before the layout branches, so an image without a standard hit gets a shift of 0.
  id.BaseShift = search.found && search.thirdInLastBlock ? kShiftedBase : 0;
  if (search.found) {
    ReadStandardLayout(image, search.offset, id);
  } else if (image.Size() == kAlternativeLayoutSize && !ReadSignature(image, kAltSignature1).empty() &&
             !ReadSignature(image, kAltSignature2).empty()) {
    ReadAlternativeLayout(image, id);
  }
}

// In the alternative layout SignatureOffset is 0, so the offset part shows as all zeros.
std::string ClipboardText(const Identification& id) {
  return id.FirmwareSummary + ", id offset:" + core::Hex8(static_cast<std::uint32_t>(id.SignatureOffset));
}

} // namespace karvel::firmware
