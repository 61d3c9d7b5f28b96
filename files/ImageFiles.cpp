/*
 * Carries out the Merge, Save and Save block commands over the editor state and the image. Results
 * come back as a CommandResult: Refused when the request cannot be met, and Failed with the
 * system's reason when reading or writing fails. Both saves write through WriteOrExplain, and
 * SaveBlock first asks SaveBlockBytes for the range.
 */
#include "files/ImageFiles.h"

#include "core/AtomicFile.h"
#include "core/Navigation.h"
#include "core/NumberText.h"
#include "files/FileKinds.h"
#include "files/ReadWholeFile.h"

#include <filesystem>

namespace karvel::files {
namespace {

CommandResult WriteOrExplain(const std::string& path, std::span<const std::uint8_t> bytes) {
  const core::WriteResult written = core::WriteFileAtomic(path, bytes);
  if (!written.ok) {
    return {false, "Cannot save \"" + path + "\": " + written.error, CommandProblem::Failed};
  }
  return {};
}

CommandResult TooBig(std::uintmax_t size) {
  return {false, "Filesize " + std::to_string(size) + " too big to merge ! ", CommandProblem::Refused};
}

} // namespace

std::string ProposedBlockName(const core::EditorState& state) {
  std::string name;
  // The address part joins BlockStart and BlockEnd as 8-digit hex; the "_" is added only when the
  // size part follows.
  if (state.Options.AddrPrefix) {
    name = "block_" + core::Hex8(static_cast<std::uint32_t>(state.BlockStart)) + "-" +
           core::Hex8(static_cast<std::uint32_t>(state.BlockEnd));
    if (state.Options.SizePrefix) {
      name += "_";
    }
  }
  if (state.Options.SizePrefix) {
    name += core::PadDecimal(state.CharWidth, 2) + "x" + core::PadDecimal(state.CharHeight, 2) + "_";
  }
  return name + "." + std::string(FileKindOf(FileKind::Image).Extension);
}

BlockBytes SaveBlockBytes(const core::EditorState& state, const core::Image& image) {
  // A reversed block is tested first, then a start outside the image; an end past the image is
  // passed on to Slice as the full length.
  if (state.BlockEnd < state.BlockStart) {
    return {{}, "The block end lies before the block start: there is no block to save."};
  }
  if (state.BlockStart < 0 || state.BlockStart >= state.ImageSize) {
    return {{}, "The block starts outside the image: there is no block to save."};
  }
  // The range is inclusive, so start 0x100 and end 0x1FF give 256 bytes; the 64-bit sum keeps end
  // - start + 1 from overflowing.
  const std::int64_t length = static_cast<std::int64_t>(state.BlockEnd) - state.BlockStart + 1;
  return {image.Slice(state.BlockStart, length), {}};
}

CommandResult MergeIn(core::EditorState& state, core::Document& document, const std::string& path) {
  // The size decides before anything is read, so a huge file is refused without reading it.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) {
    return {};
  }
  // room counts the bytes from PageStart to the image end and is held to 0 for the comparison. Any
  // size error other than a missing file skips this test, leaving the read and the later check to
  // decide.
  const std::int64_t room = static_cast<std::int64_t>(state.ImageSize) - state.PageStart;
  if (!error && size > static_cast<std::uintmax_t>(std::max<std::int64_t>(room, 0))) {
    return TooBig(size);
  }
  const FileBytes file = ReadWholeFile(path);
  if (!file.ok) {
    // A file that vanishes between the size lookup and the read is ignored too.
    if (file.missing) {
      return {};
    }
    return {false, "Cannot read \"" + path + "\": " + file.error, CommandProblem::Failed};
  }
  // The file may have grown since its size was taken.
  if (static_cast<std::int64_t>(file.bytes.size()) > room) {
    return TooBig(file.bytes.size());
  }
  document.Write(state.PageStart, file.bytes);
  core::ResetMap(state);
  return {};
}

CommandResult SaveImage(const core::Image& image, const std::string& path) {
  return WriteOrExplain(path, image.Bytes());
}

CommandResult SaveBlock(const core::EditorState& state, const core::Image& image, const std::string& path) {
  const BlockBytes block = SaveBlockBytes(state, image);
  if (!block.Problem.empty()) {
    return {false, block.Problem, CommandProblem::Refused};
  }
  return WriteOrExplain(path, block.Bytes);
}

} // namespace karvel::files
