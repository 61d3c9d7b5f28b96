/*
 * Carries out a planned family import in memory. For each planned font with at least one importing
 * set, it reads the font's sets from the image and reads the assigned file's glyphs for each set's
 * codes and size. It then places those glyphs on a computed baseline. The first unreadable or
 * damaged file stops the import with that file's index. Otherwise the per-set results feed
 * RestyledSets for the edit, or ImageAfter, which writes them into a new image.
 */
#include "files/FamilyImport.h"

#include "files/FilesMessages.h"
#include "files/SetGlyphEdits.h"

#include <algorithm>

namespace karvel::files {

int FamilyImport::Imported() const {
  int total = 0;
  for (const FamilySetImport& set : Sets) {
    total += set.Import.Imported;
  }
  return total;
}

int FamilyBaseline(const FamilySource& source, const fonts::GlyphSet& set, const FontGlyphs& font) {
  // Only a Smaller fit is centred: set height 16, strike 12 and ascent 10 give shift 2 and
  // baseline 12, and the clamp keeps it within 0..16.
  const int shift = source.Fit == FamilyFit::Smaller ? std::max(0, (set.Height - font.PixelSize) / 2) : 0;
  return std::clamp(font.Ascent + shift, 0, set.Height);
}

std::variant<FamilyImport, FamilyImportError> ImportFamily(const core::Image& image,
                                                           const firmware::FontArea& area,
                                                           std::span<const PlannedFont> plan,
                                                           std::span<const std::vector<std::uint8_t>> files) {
  FamilyImport result;
  for (const PlannedFont& font : plan) {
    // Fonts with no importing set are skipped before their sets are read from the image.
    const bool anySet = std::any_of(font.Sets.begin(), font.Sets.end(),
                                    [](const PlannedSet& set) { return set.Source.Imports(); });
    if (!anySet) {
      continue;
    }
    for (fonts::GlyphSet& set : fonts::ReadFontSets(image, area, font.Font)) {
      const auto planned = std::find_if(font.Sets.begin(), font.Sets.end(),
                                        [&set](const PlannedSet& p) { return p.Set == set.Row; });
      // Sets that are not in the plan, are left out, are empty or point past the end of files are
      // passed over silently.
      if (planned == font.Sets.end() || !planned->Source.Imports() || set.Glyphs.empty() ||
          planned->Source.File >= static_cast<int>(files.size())) {
        continue;
      }
      const FamilySource& source = planned->Source;
      auto read =
          ReadFontGlyphs(files[static_cast<std::size_t>(source.File)], SetCodes(set), source.PixelSize);
      if (!read) {
        // The first failure returns at once, and the sets already placed are dropped with result.
        return FamilyImportError{source.File, read.Error().What};
      }
      const FontGlyphs& glyphs = read.Value();
      if (!glyphs.Damaged.empty()) {
        return FamilyImportError{
            source.File, core::Message(messages::FontFileIs, {DamagedGlyphsText(glyphs.Damaged.size())})};
      }
      // The set's current glyphs go in alongside the file's glyphs, so codes the file lacks keep
      // their old records.
      GlyphImport placed =
          PlaceGlyphs(set, ReadSetGlyphs(image, set), glyphs, FamilyBaseline(source, set, glyphs));
      // set is moved out; it is not used again in this pass of the loop.
      result.Sets.push_back({font.Font, std::move(set), source, std::move(placed)});
    }
  }
  return result;
}

std::vector<SetRecords> RestyledSets(const FamilyImport& import) {
  std::vector<SetRecords> sets;
  sets.reserve(import.Sets.size());
  for (const FamilySetImport& set : import.Sets) {
    sets.push_back({set.Set, set.Import.Records});
  }
  return sets;
}

core::Image ImageAfter(const core::Image& image, const FamilyImport& import) {
  // The source image is only read; all writes go to the new image.
  core::Image after(image.Bytes());
  for (const FamilySetImport& set : import.Sets) {
    // Records pair with glyphs by index, and extra entries on either side are ignored.
    for (std::size_t i = 0; i < set.Set.Glyphs.size() && i < set.Import.Records.size(); ++i) {
      after.Write(set.Set.Glyphs[i].Offset, fonts::EncodeGlyph(set.Set, set.Import.Records[i]));
    }
  }
  return after;
}

} // namespace karvel::files
