#pragma once
// What the Restyle All Fonts window shows: a row per font of the plan (height, name, the file and
// size chosen, how the size meets the font, each set's counts) and the sample line drawn in
// every font as it is and as the import would leave it.

#include "core/Image.h"
#include "core/Raster.h"
#include "files/FamilyImport.h"
#include "firmware/FontArea.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::views {

// The text preview's sample, both scripts the phones are restyled for.
inline constexpr std::string_view kRestyleSample =
    "The quick brown fox... Съешь же ещё этих мягких французских булок...";

struct RestyleSetCounts {
  int Set = 0;
  int Imported = 0;
  int Missing = 0;
  std::int64_t Cropped = 0;
};

struct RestyleRow {
  int Font = 0;
  int Height = 0;
  std::string Name;
  std::string File; // the file's name without its folder; empty when nothing is imported
  int PixelSize = 0;
  files::FamilyFit Fit = files::FamilyFit::NoFile;
  std::vector<RestyleSetCounts> Sets; // the sets that take glyphs
};

std::vector<RestyleRow> RestyleRows(std::span<const files::PlannedFont> plan,
                                    const files::FamilyImport& import,
                                    std::span<const files::FamilyFile> files);

// Rows of free paper between one font's pair of lines and the next.
inline constexpr int kRestyleGap = 6;

// For each font of the plan, in order: the text drawn from before, then from after, each at
// the font's height, then kRestyleGap rows of paper; every pixel scale x scale.
core::Raster DrawRestylePreview(const core::Image& before, const core::Image& after,
                                const firmware::FontArea& area, std::span<const files::PlannedFont> plan,
                                std::u32string_view text, int scale);

} // namespace karvel::views
