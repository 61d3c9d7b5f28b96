#pragma once
// What the analysis of an image needs from outside the image: the program folder, the F16
// option and the window's format operation.

#include "core/EditorState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace karvel::firmware {

// Sets the character format and redraws; the window passes its own. Without one, only the
// editor fields change (what a caller without a window needs).
using FormatSetter = std::function<void(core::EditorState&, std::uint8_t width, std::uint8_t height)>;

struct AnalysisContext {
  core::AppFolders AppDir; // where lang/, plugins/ and help/ are found
  bool Flash16Fix = true;  // krv.ini [Options] F16
  FormatSetter SetCharFormat;
};

// Runs the context's format operation, or sets the format fields when it has none.
void ApplyCharFormat(const AnalysisContext& context, core::EditorState& editor, std::uint8_t width,
                     std::uint8_t height);

} // namespace karvel::firmware
