#pragma once
// What a vkp patch changes in an image's fonts, listed as the font compare lists the image
// against the image with the patch applied: each font row against the same row, and then
// the changed bytes that lie in no glyph of either as ranges.

#include "core/Document.h"
#include "firmware/AnalysisContext.h"
#include "fonts/ComparedImage.h"
#include "fonts/FontCompare.h"

#include <memory>
#include <vector>

namespace karvel::files {

struct PatchPlan;

struct PatchGlyphs {
  std::vector<fonts::FontComparison> Fonts; // row with row, only rows both images have
  std::vector<core::ByteRange> Other;       // changed bytes outside every glyph record
};

PatchGlyphs ListPatchGlyphs(const core::Image& before, const firmware::FontArea& areaBefore,
                            const core::Image& after, const firmware::FontArea& areaAfter);

// The image with the plan's writes made (conflicting ones too), analysed as Open analyses an
// image, and what it changes in the fonts of the image it was planned against.
struct PatchedImage {
  std::unique_ptr<fonts::ComparedImage> After;
  PatchGlyphs Glyphs;
};

PatchedImage PatchImage(const core::Image& before, const firmware::FontArea& areaBefore,
                        const PatchPlan& plan, const firmware::AnalysisContext& context);

} // namespace karvel::files
