/*
 * Builds the image a vkp patch plan yields and lists what it changes in the fonts. PatchImage
 * applies the plan's writes to a copy of the image, loads the result into a compared image and
 * analyses it, then passes both images and their font areas to ListPatchGlyphs. That function
 * compares font rows, merges the glyph record ranges of both images into one sorted, disjoint
 * list, and reports each run of differing bytes minus those ranges.
 */
#include "files/PatchGlyphs.h"

#include "core/SessionReset.h"
#include "files/VkpDiff.h"
#include "files/VkpPatchPlan.h"
#include "fonts/ImageAnalysis.h"

#include <algorithm>

namespace karvel::files {
namespace {

// The records of every glyph of every font, merged where they touch or overlap.
std::vector<core::ByteRange> GlyphRecords(const core::Image& image, const firmware::FontArea& area,
                                          std::vector<core::ByteRange> records) {
  if (area.FontsFound) {
    // Rows count from 1 up to FontCount, never past kMaxFonts.
    for (int row = 1; row <= std::min(area.FontCount, firmware::kMaxFonts); ++row) {
      for (const fonts::GlyphSet& set : fonts::ReadFontSets(image, area, row)) {
        for (const fonts::GlyphRef& glyph : set.Glyphs) {
          records.push_back({glyph.Offset, set.RecordSize()});
        }
      }
    }
  }
  // Sorting by offset lets one pass merge any range that starts at or before the last merged end:
  // {10,4} then {14,2} become {10,6}.
  std::ranges::sort(records, {}, &core::ByteRange::Offset);
  std::vector<core::ByteRange> merged;
  for (const core::ByteRange& r : records) {
    if (!merged.empty() && r.Offset <= merged.back().Offset + merged.back().Length) {
      core::ByteRange& last = merged.back();
      last.Length = std::max(last.Length, r.Offset + r.Length - last.Offset);
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

// The parts of run that no range of covered (sorted, disjoint) holds.
void AppendUncovered(std::vector<core::ByteRange>& out, const DiffRun& run,
                     const std::vector<core::ByteRange>& covered) {
  std::int64_t at = run.Offset;
  const std::int64_t end = run.End();
  auto it =
      std::ranges::upper_bound(covered, at, {}, [](const core::ByteRange& r) { return r.Offset + r.Length; });
  for (; at < end && it != covered.end() && it->Offset < end; ++it) {
    if (it->Offset > at) {
      out.push_back({at, it->Offset - at});
    }
    at = std::max(at, it->Offset + it->Length);
  }
  if (at < end) {
    out.push_back({at, end - at});
  }
}

} // namespace

PatchGlyphs ListPatchGlyphs(const core::Image& before, const firmware::FontArea& areaBefore,
                            const core::Image& after, const firmware::FontArea& areaAfter) {
  PatchGlyphs glyphs;
  glyphs.Fonts = fonts::ComparePairs(before, areaBefore, after, areaAfter,
                                     fonts::ChosenFontPairs(areaBefore, areaAfter, 0, 0));
  const std::vector<core::ByteRange> covered =
      GlyphRecords(after, areaAfter, GlyphRecords(before, areaBefore, {}));
  for (const DiffRun& run : FindDifferences(before.Bytes(), after.Bytes())) {
    AppendUncovered(glyphs.Other, run, covered);
  }
  return glyphs;
}

PatchedImage PatchImage(const core::Image& before, const firmware::FontArea& areaBefore,
                        const PatchPlan& plan, const firmware::AnalysisContext& context) {
  PatchedImage patched{std::make_unique<fonts::ComparedImage>(), {}};
  fonts::ComparedImage& after = *patched.After;
  core::ByteBuffer bytes(before.Bytes().begin(), before.Bytes().end());
  ApplyWrites(bytes, plan);
  core::ReplaceImage(after.Editor, after.Document, core::Image(std::move(bytes)));
  fonts::AnalyzeImage(after.Editor, after.Image(), after.Analysis, context, &after.Listing);
  patched.Glyphs = ListPatchGlyphs(before, areaBefore, after.Image(), after.Analysis.Area);
  return patched;
}

} // namespace karvel::files
