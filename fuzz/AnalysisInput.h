#pragma once
// The layout of an image-analysis fuzz input, shared by the target and the corpus generator:
// a base image, options, then patches that overwrite regions of the font structures.
//
//   U8  base image (index modulo the weighted pick table)
//   U8  options: bits 0-2 language pack, bit 3 F16, bits 4-7 which characters get code labels
//   then up to kMaxPatches patches, each an operation byte (kind << 4 | region) and its fields:
//     Bytes:   U16 offset in the region, U8 length - 1 (modulo 32), the bytes
//     Fill:    U16 offset, U16 length, U8 value
//     Pointer: U8 pointer slot, U8 target region, U16 offset in it, U16 signed delta
//     Raw:     U32 image offset (bit 31: counted back from the image end), U8 length - 1, the bytes

#include <array>
#include <cstdint>
#include <string_view>

namespace karvel::fuzzing {

enum class PatchKind : std::uint8_t { Bytes = 0, Fill = 1, Pointer = 2, Raw = 3 };

enum class Region : std::uint8_t {
  Descriptor = 0,
  FontTable = 1,
  RangeRecords = 2,
  SetMaps = 3,
  CodeMap = 4, // the code-map table and its presence maps
  Signature = 5,
  Glyphs = 6,
  ImageEnd = 7, // the last 4 KiB
  Whole = 8,
  Count = 9,
};

constexpr int kMaxPatches = 64;
constexpr int kBaseImages = 9;

// Small images come up far more often than large ones, whose scans cost more per run.
constexpr std::array<std::uint8_t, 64> kBasePick{
    0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 5, 3, 4, 0,
    1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 5, 6, 7, 8};

constexpr std::array<std::string_view, 8> kLangCodes{"eng", "rus", "gre", "ico", "ger", "num", "", "ukr"};

constexpr std::uint8_t Op(PatchKind kind, Region region) {
  return static_cast<std::uint8_t>(static_cast<int>(kind) << 4 | static_cast<int>(region));
}

} // namespace karvel::fuzzing
