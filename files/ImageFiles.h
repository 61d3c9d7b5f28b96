#pragma once
// Reading and writing image files, whole or the block: Merge, Save and Save block,
// and the name Save block proposes. The window runs the dialogs and passes the chosen path;
// every write goes through core::WriteFileAtomic, so a failed save leaves the old file as it
// was.

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace karvel::files {

// Why a file operation did nothing: the request cannot be met as asked (the user is told), or the
// system failed it (the user sees an error with the system's reason).
enum class CommandProblem { None, Refused, Failed };

struct CommandResult {
  bool ok = true;
  std::string Message; // shown to the user when set: the refusal, or the system's reason
  CommandProblem Problem = CommandProblem::None;
};

// Queries
// The name Save block proposes: "block_START-END" with "Addr prefix", "_" between the two
// parts, "WWxHH_" with "Size prefix", then ".bin" (just ".bin" with neither).
std::string ProposedBlockName(const core::EditorState& state);
// The bytes Save block writes: BlockStart..BlockEnd, cut at the image end. Nothing, with the
// reason, when the block end lies before its start or the block holds no byte of the image.
// The window asks before it runs the dialog.
struct BlockBytes {
  std::span<const std::uint8_t> Bytes;
  std::string Problem; // set when there is nothing to save
};
BlockBytes SaveBlockBytes(const core::EditorState& state, const core::Image& image);

// Changes
// Merge: reads the file at path into the image at PageStart and makes the first character of
// the page current. A missing file is ignored silently (ok, no message); a file that would
// run past the image end is refused with "Filesize N too big to merge ! ".
CommandResult MergeIn(core::EditorState& state, core::Document& document, const std::string& path);
// Save: writes the whole image to path. The window then shows the caption of path.
CommandResult SaveImage(const core::Image& image, const std::string& path);
// Save block: writes SaveBlockBytes to path.
CommandResult SaveBlock(const core::EditorState& state, const core::Image& image, const std::string& path);

} // namespace karvel::files
