/*
 * Turns the difference between the opened file and the edited image into a VkpResult. VkpExport
 * reads the file whole and passes its bytes to BuildVkpExport, which finds the differing runs and
 * writes the header and patch lines only when there are some. Every result returned carries the
 * clamped Align for the caller to store.
 */
#include "files/VkpExport.h"

#include "files/FileKinds.h"
#include "files/ReadWholeFile.h"

namespace karvel::files {

VkpResult BuildVkpExport(std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image,
                         const VkpHeader& header, const VkpOptions& options) {
  VkpResult result;
  // The box shows the clamped value, so the text is built with it too: text and box agree.
  result.Align = ClampAlign(options.Align);
  const std::vector<DiffRun> runs = FindDifferences(disk, image);
  if (runs.empty()) {
    result.Status = VkpStatus::NoChanges;
    result.Message = kNoChangesFound;
    return result;
  }
  // A copy of the options carries the clamped align, so the lines are cut at the width the box
  // shows.
  VkpOptions used = options;
  used.Align = result.Align;
  result.Status = VkpStatus::Changes;
  result.Text = BuildVkpHeader(header);
  AppendVkpLines(result.Text, disk, image, runs, used);
  return result;
}

VkpResult VkpExport(const std::string& openedFile, std::span<const std::uint8_t> image,
                    const VkpHeader& header, const VkpOptions& options) {
  const FileBytes disk = ReadWholeFile(openedFile);
  if (!disk.ok) {
    VkpResult result;
    result.Status = VkpStatus::Unreadable;
    result.Align = ClampAlign(options.Align);
    result.Message = "Cannot read \"" + openedFile + "\": " + disk.error;
    return result;
  }
  return BuildVkpExport(disk.bytes, image, header, options);
}

std::string VkpFileName(const std::string& imageFileName) {
  // A name shorter than three characters keeps nothing, so only the patch kind's extension
  // remains.
  const std::size_t keep = imageFileName.size() >= 3 ? imageFileName.size() - 3 : 0;
  return imageFileName.substr(0, keep) + std::string(FileKindOf(FileKind::VkpPatch).Extension);
}

} // namespace karvel::files
