#pragma once
// What the patch export window shows and does, as plain functions: opening the
// export, rebuilding it when an option changes, and the text it saves. The vkp options live
// in the settings object (krv.ini section "Vkp"), so that they are written back at exit.

#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Settings.h"
#include "files/ImageFiles.h"
#include "files/VkpExport.h"

#include <string>
#include <string_view>

namespace karvel::files {

inline constexpr int kVkpWindowWidth = 760;

// AppTitle + " vkp export".
std::string VkpWindowCaption(const std::string& appTitle);

// "Save vkp": nothing when no file was opened since start-up
// (NothingOpened). Otherwise Safe is ticked, whatever was stored, and the export runs once;
// the clamped Align is stored back. The window shows itself only for VkpStatus::Changes and
// shows the message otherwise.
struct VkpOpening {
  bool NothingOpened = false;
  VkpResult Result;
};
VkpOpening OpenVkpExport(core::Settings& settings, const core::EditorState& state, const core::Image& image,
                         const VkpHeader& header);

// "Smart", "Safe" or the Align box changed: the options are stored and the text rebuilt from
// the file on disk; hand edits are replaced.
VkpResult VkpOptionsChanged(core::Settings& settings, const VkpOptions& options,
                            const core::EditorState& state, const core::Image& image,
                            const VkpHeader& header);

// The window's text as saved: every line ended by CR LF, the last one included, whatever
// line ends the text area gives.
std::string VkpTextForSaving(std::string_view windowText);

// The window's Save after its dialog: writes the window's text as it stands, hand edits included.
CommandResult SaveVkpText(const std::string& path, std::string_view windowText);

} // namespace karvel::files
