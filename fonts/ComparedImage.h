#pragma once
// A second image opened beside the one being edited, to compare fonts with and to port
// glyphs from: read and analysed as Open analyses, into state of its own, so that the
// session's editor, document and listing stay as they are.

#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "fonts/FontListing.h"
#include "fonts/ImageLoad.h"

#include <string>

namespace karvel::fonts {

struct ComparedImage {
  core::EditorState Editor;
  core::Document Document;
  firmware::Analysis Analysis;
  FontListing Listing;

  const core::Image& Image() const { return Document.Content(); }
};

// The format the analysis chooses lands in the second image's own editor state.
LoadOutcome LoadComparedImage(const std::string& path, const firmware::AnalysisContext& context,
                              ComparedImage& image);

} // namespace karvel::fonts
