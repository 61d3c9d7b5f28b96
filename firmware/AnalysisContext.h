#pragma once
// What the analysis of an image needs from outside the image: the program folder and the F16
// option. The analysis sets the character format in the editor state itself; the window
// shows whatever format the state holds once the analysis is over.

#include "core/EditorState.h"

namespace karvel::firmware {

struct AnalysisContext {
  core::AppFolders AppDir; // where lang/, plugins/ and help/ are found
  bool Flash16Fix = true;  // krv.ini [Options] F16
};

} // namespace karvel::firmware
