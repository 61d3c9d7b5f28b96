#pragma once
// Builds synthetic images that hold a firmware font area: range records of 8, 10 or 12
// bytes, set maps, glyph data, a font table, a font descriptor and a code-map table with
// presence maps, all linked by firmware pointers encoded for the image's flash base.

#include "tests/support/ImageBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace karvel::testing {

// One character set of a font: a 128-code-point block and the range that covers it.
// For a sparse set First is 0xFF and Last the index of its presence map.
struct SetSpec {
  int Base = 0;
  int First = 0x20;
  int Last = 0x7E;
  int WidthBytes = 1;
};

struct FontSpec {
  int Height = 12;
  std::vector<SetSpec> Sets; // in increasing Base order, as the set map names them
};

// Where Layout put things (image offsets).
struct FontLayout {
  std::int64_t TableOffset = 0;
  std::int64_t DescOffset = -1; // -1 without a descriptor
  std::int64_t CharMapOffset = 0;
  std::vector<std::int64_t> RangesOffset;
  std::vector<std::int64_t> SetsOffset;
  std::vector<std::vector<std::int64_t>> GlyphOffset;
  std::int64_t GlyphEnd = 0; // just past the last glyph byte
};

struct LayoutOptions {
  bool Descriptor = true;
  int K = -1; // font count of the descriptor; -1 = the number of fonts
  // Presence maps of the code-map table: entry j lists the positions of its 128 codes
  // (0xFF = absent).
  std::vector<std::vector<std::uint8_t>> PresenceMaps;
  std::uint8_t GlyphFill = 0xAA;
};

class FontImageBuilder {
public:
  FontImageBuilder(std::size_t size, std::string family = "x55", std::int32_t baseShift = 0);

  // Queries
  std::int64_t FlashBase() const { return flashBase_; }
  int RecordSize() const { return recordSize_; }
  ImageBuilder& Raw() { return raw_; }
  const ImageBuilder& Raw() const { return raw_; }
  core::Image Build() const { return raw_.Build(); }

  // Changes
  FontImageBuilder& UseFlashBase(std::int64_t flashBase);
  // The firmware pointer to image offset target, written at at.
  FontImageBuilder& Pointer(std::int64_t at, std::int64_t target);
  FontImageBuilder& Range(std::int64_t at, const SetSpec& set, std::int64_t glyphOffset);
  // 512 bytes of 0xFF with entry base / 128 naming the range record.
  FontImageBuilder& SetMap(std::int64_t at, const std::vector<SetSpec>& sets);
  FontImageBuilder& FontRecord(std::int64_t at, int height, std::int64_t ranges, std::int64_t sets);
  FontImageBuilder& Descriptor(std::int64_t at, std::int64_t table, int k, std::int64_t charMap);

  // Lays out a whole font area from areaOffset on: range records, set maps, presence
  // maps and code-map table, glyph data, then the font table and the descriptor.
  FontLayout Layout(std::int64_t areaOffset, const std::vector<FontSpec>& fonts,
                    const LayoutOptions& options = {});

private:
  ImageBuilder raw_;
  std::string family_;
  std::int64_t flashBase_;
  int recordSize_;
};

// A typical set of fonts whose first font starts with the ASCII range.
std::vector<FontSpec> SampleFonts();

} // namespace karvel::testing
