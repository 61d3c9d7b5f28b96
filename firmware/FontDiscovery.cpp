#include "firmware/FontDiscovery.h"

#include "firmware/Pointers.h"

#include <algorithm>
#include <array>

namespace karvel::firmware {

int RangeRecordSize(std::string_view platformFamily) {
  if (platformFamily == "x65") {
    return 12;
  }
  return platformFamily == "x35" ? 8 : 10;
}

std::int64_t FindFontMarker(const core::Image& image, std::string_view platformFamily,
                            const ImageSurvey* survey) {
  static constexpr std::array<std::uint8_t, 4> kMarker{0x20, 0x7E, 0x00, 0x02};
  static constexpr std::array<std::uint8_t, 3> kMarkerX35{0x20, 0x7E, 0x02};
  const bool x35 = platformFamily == "x35";
  std::int64_t at = 0;
  if (survey != nullptr && survey->Covers(image)) {
    at = survey->FirstMarker(x35);
  } else {
    at = x35 ? FindBytes(image, kMarkerX35) : FindBytes(image, kMarker);
  }
  return at == image.Size() ? at : at - 1;
}

namespace {

// The records of the font table; returns how many were taken.
int ReadFontRecords(const Pointers& ptr, FontArea& area, int k) {
  const int limit = std::min(k, kMaxFonts - 1);
  int taken = 0;
  for (int i = 0; i <= limit; ++i) {
    const std::int64_t rec = area.FontTableOffset + 12LL * i;
    const int h = ptr.WordAt(rec);
    const std::uint32_t p = ptr.PointerAt(rec + 4);
    if (h > kMaxFontHeight || p == 0) {
      break;
    }
    FontRecord& font = area.FontList[static_cast<std::size_t>(i + 1)];
    font.Height = h;
    font.RangesOffset = static_cast<std::int32_t>(p - ptr.Base());
    font.SetsOffset = static_cast<std::int32_t>(ptr.ValidOffsetAt(rec + 8));
    ++taken;
  }
  return taken;
}

} // namespace

DiscoveryOutcome DiscoverFontArea(const core::Image& image, std::string_view platformFamily,
                                  std::int32_t baseShift, FontArea& area, const ImageSurvey* survey) {
  const std::int64_t size = image.Size();
  area.FontsFound = false;
  area.FontList = {};
  area.RangeRecordSize = RangeRecordSize(platformFamily);
  area.FlashBase = FlashBase(size, baseShift);

  const int d = area.RangeRecordSize;
  std::int64_t r = FindFontMarker(image, platformFamily, survey);
  if (r == size) {
    return DiscoveryOutcome::NoFontTable;
  }
  {
    const Pointers probe(image, area.FlashBase);
    if (r >= d - 1 && probe.ByteAt(r - d + 1) == 0x30 && probe.ByteAt(r - d + 2) == 0x3A) {
      r -= d; // the digits record leads the font
    }
    area.PointerPattern = probe.Encode(r + area.FlashBase);
  }
  // The font table holds the pointer to the ranges 4 bytes into its first record, and the
  // descriptor points to the table: both are found in one scan.
  TwoFinds found = Pointers(image, area.FlashBase).FindPointerThenPointerTo(r + area.FlashBase, 4);
  if (found.First == size && size < kSecondFlashBase) {
    area.FlashBase = kSecondFlashBase;
    const Pointers second(image, area.FlashBase);
    area.PointerPattern = second.Encode(r + area.FlashBase);
    found = second.FindPointerThenPointerTo(r + area.FlashBase, 4);
    if (found.First == size) {
      return DiscoveryOutcome::NoFontTable;
    }
  }
  const std::int64_t m = found.First;

  const Pointers ptr(image, area.FlashBase);
  area.FontTableOffset = m - 4;
  area.FontsFound = true;
  area.CharMapOffset = 0;

  area.PointerPattern = ptr.Encode(area.FontTableOffset + area.FlashBase);
  area.FontDescOffset = found.Second;
  int k = 13;
  if (area.FontDescOffset < size) {
    // Read as image bytes, not pointer bytes: past the end lies the zero byte after the image.
    k = image.ByteAt(area.FontDescOffset + 4);
    area.CharMapOffset = ptr.ValidOffsetAt(area.FontDescOffset + (platformFamily == "x65" ? 8 : 6));
  }

  const int taken = ReadFontRecords(ptr, area, k);
  if (taken == 0) {
    area.FontsFound = false;
    area.FontCount = 0;
    return DiscoveryOutcome::NoValidRecord;
  }
  // A descriptor that counts no fonts still leaves the one record read in the table.
  area.FontCount = std::max(1, std::min(taken, k));
  return DiscoveryOutcome::FontsFound;
}

} // namespace karvel::firmware
