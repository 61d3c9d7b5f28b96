/*
 * Reads a vkp patch file through the commands' shared input reader, and prints a patch's messages
 * one per line in the form every patch-reading command shares.
 */
#include "app/cli/PatchFile.h"

#include "app/cli/CommandFiles.h"

#include <string_view>

namespace karvel::cli {

std::optional<files::VkpPatch> ReadPatchFile(const std::string& path, Io io) {
  const std::optional<core::ByteBuffer> bytes = ReadInput(path, io);
  if (!bytes) {
    return std::nullopt;
  }
  // The view points into bytes, so ReadVkpPatch must be done with it before this function returns
  // and bytes is destroyed.
  return files::ReadVkpPatch(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void PrintLineMessages(const std::vector<files::VkpMessage>& messages, std::ostream& out) {
  for (const files::VkpMessage& message : messages) {
    out << files::LineMessage(message) << "\n";
  }
}

} // namespace karvel::cli
