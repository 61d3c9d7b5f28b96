#pragma once
// What the font listing works on: the editor (format, markers, font buttons), the image it
// reads (never writes), the discovered font area, the listing itself, the platform family and the window's
// format operation.

#include "core/EditorState.h"
#include "firmware/AnalysisContext.h"
#include "firmware/DatabaseState.h"
#include "firmware/FontArea.h"
#include "firmware/ImageSurvey.h"
#include "fonts/FontListing.h"
#include "fonts/RangeReader.h"

#include <string>

namespace karvel::fonts {

struct FontContext {
  core::EditorState& editor;
  const core::Image& image;
  firmware::FontArea& area;
  FontListing& listing;
  std::string platformFamily{};
  // The program folder and F16 option, for the database reads of the script buttons.
  firmware::AnalysisContext analysis{};
  // What the script buttons need beyond the listing: the phone model (an "SLI" model keeps
  // its first font off the buttons) and the labels over the two button columns, which are
  // left alone when db is null.
  std::string phoneModel{};
  firmware::DatabaseState* db = nullptr;
  // Made as the image was read: discovery then needs no pass over the whole image.
  const firmware::ImageSurvey* survey = nullptr;

  RangeReader Reader() const { return RangeReader(image, area); }
};

} // namespace karvel::fonts
