#pragma once
// Opening an image file: the read into a new buffer, the analysis, and the character format
// a size prefix in the file name asks for. The window adds the caption, the disabled canvas
// while it runs, and the redraw afterwards.

#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "firmware/ImageFile.h"
#include "fonts/FontListing.h"

#include <string>

namespace karvel::fonts {

struct LoadOutcome {
  bool ok = false;
  std::string error;       // the file could not be read; nothing changed
  std::string lookupError; // the database file did not read; the image is loaded
  std::string formatError; // the size prefix is not a number; the image is loaded
  firmware::SaveDialogPreset SaveDialog;
};

// progress is the caller's read progress; report (if set) sees each change, the last one ending it.
// The document takes the image with an empty history; the failed read leaves it as it was.
LoadOutcome LoadImage(const std::string& path, core::EditorState& editor, core::Document& document,
                      firmware::Analysis& analysis, const firmware::AnalysisContext& context,
                      firmware::ReadProgress& progress, const firmware::ProgressReport& report = {},
                      FontListing* tables = nullptr);

} // namespace karvel::fonts
