#pragma once
// A planned family import carried out: every set of every planned font takes the glyphs of its
// file at its pixel size exactly as the import of one set does (baseline at the font's ascent,
// the advance as the width byte, missing codes left as they are, pixels outside the cell
// counted as cropped); a strike shorter than the cell is centred in it.

#include "core/Image.h"
#include "files/FamilyPlan.h"
#include "files/GlyphPlacement.h"
#include "files/SetGlyphEdits.h"
#include "firmware/FontArea.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace karvel::files {

struct FamilySetImport {
  int Font = 0;
  fonts::GlyphSet Set;
  FamilySource Source;
  GlyphImport Import; // its Records are the set's glyphs after the import
};

struct FamilyImport {
  std::vector<FamilySetImport> Sets; // the sets that take glyphs, in font and set order
  // Glyphs taken over all sets.
  int Imported() const;
};

struct FamilyImportError {
  int File = -1; // the file that failed
  core::Message What;
};

// The rows above the baseline for glyphs read from a file at the source's size into the set:
// the font's ascent, moved down by half the rows a shorter strike leaves free, held to the cell.
int FamilyBaseline(const FamilySource& source, const fonts::GlyphSet& set, const FontGlyphs& font);

// files[i]: the bytes of file i of the plan. A file that cannot be read at a planned size, or
// whose glyphs for a set are damaged, stops the import.
std::variant<FamilyImport, FamilyImportError> ImportFamily(const core::Image& image,
                                                           const firmware::FontArea& area,
                                                           std::span<const PlannedFont> plan,
                                                           std::span<const std::vector<std::uint8_t>> files);

// The records the import writes, set by set, for the edit that writes them.
std::vector<SetRecords> RestyledSets(const FamilyImport& import);

// The image with the import's glyphs written into it.
core::Image ImageAfter(const core::Image& image, const FamilyImport& import);

} // namespace karvel::files
