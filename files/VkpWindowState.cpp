/*
 * Connects the export window to the settings. OpenVkpExport and VkpOptionsChanged store the
 * options in settings, then call Export, which builds the result from the opened file and writes
 * the clamped Align back. VkpTextForSaving evens out the window's line ends before SaveVkpText
 * writes the text.
 */
#include "files/VkpWindowState.h"

#include "core/AtomicFile.h"

namespace karvel::files {
namespace {

VkpResult Export(core::Settings& settings, const core::EditorState& state, const core::Image& image,
                 const VkpHeader& header) {
  const VkpOptions options{settings.SmartMode, settings.SafeMode, settings.Align};
  VkpResult result = VkpExport(state.OpenedFile, image.Bytes(), header, options);
  // Storing the clamped value back keeps the settings within the range the box holds.
  settings.Align = result.Align;
  return result;
}

} // namespace

std::string VkpWindowCaption(const std::string& appTitle) {
  return appTitle + " vkp export";
}

VkpOpening OpenVkpExport(core::Settings& settings, const core::EditorState& state, const core::Image& image,
                         const VkpHeader& header) {
  VkpOpening opening;
  if (state.OpenedFile.empty()) {
    opening.NothingOpened = true;
    return opening;
  }
  // Safe is set before Export reads the settings, so the first text shown always carries the old
  // bytes.
  settings.SafeMode = true;
  opening.Result = Export(settings, state, image, header);
  return opening;
}

VkpResult VkpOptionsChanged(core::Settings& settings, const VkpOptions& options,
                            const core::EditorState& state, const core::Image& image,
                            const VkpHeader& header) {
  settings.SmartMode = options.Smart;
  settings.SafeMode = options.Safe;
  settings.Align = options.Align;
  return Export(settings, state, image, header);
}

std::string VkpTextForSaving(std::string_view windowText) {
  std::string text;
  // Reserves extra room for a CR added to each LF-only line end; too little only means the string
  // grows again.
  text.reserve(windowText.size() + windowText.size() / 16 + 2);
  std::size_t at = 0;
  while (at < windowText.size()) {
    const std::size_t end = windowText.find_first_of("\r\n", at);
    const std::size_t lineEnd = end == std::string_view::npos ? windowText.size() : end;
    text.append(windowText.substr(at, lineEnd - at));
    text.append("\r\n");
    if (end == std::string_view::npos) {
      break;
    }
    // CR LF, a lone LF or a lone CR each end one line.
    at =
        end + (windowText[end] == '\r' && end + 1 < windowText.size() && windowText[end + 1] == '\n' ? 2 : 1);
  }
  return text;
}

CommandResult SaveVkpText(const std::string& path, std::string_view windowText) {
  // The text is written in one atomic step; on failure, the message names both the path and the
  // reason.
  const core::WriteResult written = core::WriteFileAtomic(path, VkpTextForSaving(windowText));
  if (!written.ok) {
    return {false, "Cannot save \"" + path + "\": " + written.error, CommandProblem::Failed};
  }
  return {};
}

} // namespace karvel::files
