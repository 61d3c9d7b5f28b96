/*
 * Builds synthetic font areas in a raw image. Layout walks forward from areaOffset and writes, in
 * this order: each font's range records; a 512-byte set map per font; optional 128-byte presence
 * maps behind a table of pointers; each set's glyph bytes; a 16-byte gap; the font table of
 * 12-byte records, ended by a blank one; and optionally a descriptor. Every pointer is stored as
 * an image offset plus flashBase_, encoded by EncodePointer with a page size based on the image
 * size. The size of a range record depends on the family. The returned FontLayout tells tests
 * where each part landed.
 */
#include "tests/support/FontImageBuilder.h"

#include "firmware/FontDiscovery.h"
#include "firmware/Pointers.h"

namespace karvel::testing {

FontImageBuilder::FontImageBuilder(std::size_t size, std::string family, std::int32_t baseShift)
    : raw_(size), family_(std::move(family)),
      flashBase_(firmware::FlashBase(static_cast<std::int64_t>(size), baseShift)),
      recordSize_(firmware::RangeRecordSize(family_)) {}

FontImageBuilder& FontImageBuilder::UseFlashBase(std::int64_t flashBase) {
  flashBase_ = flashBase;
  return *this;
}

FontImageBuilder& FontImageBuilder::Pointer(std::int64_t at, std::int64_t target) {
  // The flash address is the image offset plus flashBase_, cut to 32 bits.
  const auto addr = static_cast<std::int32_t>(static_cast<std::uint32_t>(target + flashBase_));
  const auto bytes =
      firmware::EncodePointer(addr, firmware::PointerPageSize(static_cast<std::int64_t>(raw_.Size())));
  raw_.Bytes(static_cast<std::size_t>(at), {bytes[0], bytes[1], bytes[2], bytes[3]});
  return *this;
}

FontImageBuilder& FontImageBuilder::Range(std::int64_t at, const SetSpec& set, std::int64_t glyphOffset) {
  const auto pos = static_cast<std::size_t>(at);
  const int d = recordSize_;
  // Byte 1 holds First. In 8-byte records, Last and the width byte follow as single bytes.
  // Otherwise Last is a 16-bit value at +2 and the width byte sits at +4. The glyph pointer always
  // fills the last 4 bytes.
  raw_.Bytes(pos + 1, {static_cast<std::uint8_t>(set.First)});
  if (d == 8) {
    raw_.Bytes(pos + 2, {static_cast<std::uint8_t>(set.Last), static_cast<std::uint8_t>(set.WidthBytes)});
  } else {
    raw_.U16(pos + 2, static_cast<std::uint16_t>(set.Last));
    raw_.Bytes(pos + 4, {static_cast<std::uint8_t>(set.WidthBytes)});
  }
  return Pointer(at + d - 4, glyphOffset);
}

FontImageBuilder& FontImageBuilder::SetMap(std::int64_t at, const std::vector<SetSpec>& sets) {
  // The map has one byte per 128-code block of 0..0xFFFF (65536 / 128 = 512), and 0xFF means no
  // set. Base 0x400 puts the set's index in entry 8.
  raw_.Bytes(static_cast<std::size_t>(at), std::vector<std::uint8_t>(512, 0xFF));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    raw_.Bytes(static_cast<std::size_t>(at + sets[i].Base / 128), {static_cast<std::uint8_t>(i)});
  }
  return *this;
}

FontImageBuilder& FontImageBuilder::FontRecord(std::int64_t at, int height, std::int64_t ranges,
                                               std::int64_t sets) {
  // A font record holds the height as a 16-bit value at +0, the ranges pointer at +4 and the
  // set-map pointer at +8.
  raw_.U16(static_cast<std::size_t>(at), static_cast<std::uint16_t>(height));
  Pointer(at + 4, ranges);
  return Pointer(at + 8, sets);
}

FontImageBuilder& FontImageBuilder::Descriptor(std::int64_t at, std::int64_t table, int k,
                                               std::int64_t charMap) {
  Pointer(at, table);
  raw_.Bytes(static_cast<std::size_t>(at + 4), {static_cast<std::uint8_t>(k)});
  // The character-map pointer is written only when charMap is nonzero. It goes at +8 for x65 and
  // at +6 for other families.
  if (charMap != 0) {
    Pointer(at + (family_ == "x65" ? 8 : 6), charMap);
  }
  return *this;
}

namespace {

// A First of 0xFF marks a sparse set. Its size is the number of non-0xFF cells in presence map
// number Last, and 0 if that map does not exist. A dense set has Last - First + 1 codes, so
// 0x20..0x7E gives 95.
int CharCount(const SetSpec& set, const LayoutOptions& options) {
  if (set.First != 0xFF) {
    return set.Last - set.First + 1;
  }
  int count = 0;
  if (set.Last >= 0 && set.Last < static_cast<int>(options.PresenceMaps.size())) {
    for (auto b : options.PresenceMaps[static_cast<std::size_t>(set.Last)]) {
      count += b != 0xFF ? 1 : 0;
    }
  }
  return count;
}

} // namespace

FontLayout FontImageBuilder::Layout(std::int64_t areaOffset, const std::vector<FontSpec>& fonts,
                                    const LayoutOptions& options) {
  FontLayout out;
  std::int64_t at = areaOffset;
  // Range records are only reserved in this pass. They are filled in once the glyph offsets are
  // known.
  for (const auto& font : fonts) {
    out.RangesOffset.push_back(at);
    at += static_cast<std::int64_t>(font.Sets.size()) * recordSize_;
  }
  for (const auto& font : fonts) {
    out.SetsOffset.push_back(at);
    SetMap(at, font.Sets);
    at += 512;
  }
  if (!options.PresenceMaps.empty()) {
    out.CharMapOffset = at;
    at += 4 * static_cast<std::int64_t>(options.PresenceMaps.size());
    for (std::size_t j = 0; j < options.PresenceMaps.size(); ++j) {
      std::vector<std::uint8_t> map = options.PresenceMaps[j];
      // resize pads a short map with 0xFF (absent) and cuts a longer one to 128 cells.
      map.resize(128, 0xFF);
      raw_.Bytes(static_cast<std::size_t>(at), map);
      // Slot j of the pointer table points at map j.
      Pointer(out.CharMapOffset + 4 * static_cast<std::int64_t>(j), at);
      at += 128;
    }
  }
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    out.GlyphOffset.emplace_back();
    for (std::size_t s = 0; s < fonts[f].Sets.size(); ++s) {
      const SetSpec& set = fonts[f].Sets[s];
      // Glyph bytes = number of codes × (width bytes × height + 1). For example, 95 × (2 × 14 + 1)
      // = 2755. A range with Last below First gives a negative count, which is clamped to 0.
      const std::int64_t bytes =
          static_cast<std::int64_t>(CharCount(set, options)) * (set.WidthBytes * fonts[f].Height + 1);
      out.GlyphOffset.back().push_back(at);
      Range(out.RangesOffset[f] + static_cast<std::int64_t>(s) * recordSize_, set, at);
      raw_.Bytes(static_cast<std::size_t>(at),
                 std::vector<std::uint8_t>(static_cast<std::size_t>(std::max<std::int64_t>(bytes, 0)),
                                           options.GlyphFill));
      at += std::max<std::int64_t>(bytes, 0);
    }
  }
  out.GlyphEnd = at;
  at += 16; // no glyph pointer of an empty range may point at the font table
  out.TableOffset = at;
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    FontRecord(at, fonts[f].Height, out.RangesOffset[f], out.SetsOffset[f]);
    at += 12;
  }
  at += 12; // a blank record (height 0, no pointers) ends the table
  if (options.Descriptor) {
    out.DescOffset = at;
    // A negative K means the descriptor's count is the number of fonts.
    const int k = options.K >= 0 ? options.K : static_cast<int>(fonts.size());
    Descriptor(at, out.TableOffset, k, out.CharMapOffset);
  }
  return out;
}

// Four fonts, 16, 13, 12 and 8 rows high. The 8-row font has a single 1-byte-wide set for codes
// 0x30..0x3A.
std::vector<FontSpec> SampleFonts() {
  const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
  const SetSpec latin1{0x0080, 0x20, 0x7F, 2};
  const SetSpec cyrillic{0x0400, 0x00, 0x5F, 2};
  return {
      {16, {ascii, latin1, cyrillic, {0x2000, 0x10, 0x2F, 2}}},
      {13, {ascii, latin1, {0x0380, 0x00, 0x7F, 2}, cyrillic}},
      {12, {ascii, latin1, cyrillic, {0xE400, 0x00, 0x1F, 2}}},
      {8, {{0x0000, 0x30, 0x3A, 1}}},
  };
}

} // namespace karvel::testing
