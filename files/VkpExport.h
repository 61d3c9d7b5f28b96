#pragma once
// The vkp export: compares the edited image with the file it was opened from and builds
// the patch text. The window shows the text, or the message when there is none.

#include "files/VkpText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace karvel::files {

inline constexpr std::string_view kNoChangesFound = "No changes found!";

enum class VkpStatus {
  Changes,    // Text holds the patch
  NoChanges,  // Message is "No changes found!"
  Unreadable, // Message says why the opened file could not be read
};

struct VkpResult {
  VkpStatus Status = VkpStatus::NoChanges;
  std::string Text;
  std::string Message;
  int Align = 16; // the align used, brought into 1..255: the value for the Align box and VkpAlign
};

// Builds the patch from the bytes of the file on disk and the image. Offsets present in only
// one of the two are not compared: past the end of the file there is no old byte, and past
// the end of the image no new one.
VkpResult BuildVkpExport(std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image,
                         const VkpHeader& header, const VkpOptions& options);

// Reads openedFile whole and builds the patch against it.
VkpResult VkpExport(const std::string& openedFile, std::span<const std::uint8_t> image,
                    const VkpHeader& header, const VkpOptions& options);

// The name the vkp save dialog proposes: the image save dialog's name with its last three
// characters replaced by "vkp" (fw.bin gives fw.vkp).
std::string VkpFileName(const std::string& imageFileName);

} // namespace karvel::files
