#pragma once
// What runs after an image is loaded: the reset of the analysis, identification, and then
// either the fonts found in the image itself or the firmware database's record.

#include "core/EditorState.h"
#include "core/Image.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "firmware/FirmwareRecord.h"
#include "firmware/ImageSurvey.h"
#include "fonts/FontListing.h"

namespace karvel::fonts {

// Resets positions, font state and the information summary for the image just opened and analyses it. The
// result carries a database file that did not read (the analysis up to it stays). listing (when given) is
// reset and, when the image's own font table is found, filled with its fonts and character sets. survey is
// the one made as the image was read, if it has not changed since.
firmware::RecordResult AnalyzeImage(core::EditorState& editor, const core::Image& image,
                                    firmware::Analysis& analysis, const firmware::AnalysisContext& context,
                                    FontListing* listing = nullptr,
                                    const firmware::ImageSurvey* survey = nullptr);

} // namespace karvel::fonts
