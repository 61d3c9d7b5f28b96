/*
 * Loads a second image through LoadImage into the ComparedImage's own editor, document, analysis
 * and listing.
 */
#include "fonts/ComparedImage.h"

namespace karvel::fonts {

LoadOutcome LoadComparedImage(const std::string& path, const firmware::AnalysisContext& context,
                              ComparedImage& image) {
  firmware::ReadProgress bar;
  return LoadImage(path, image.Editor, image.Document, image.Analysis, context, bar, {}, &image.Listing);
}

} // namespace karvel::fonts
