#pragma once
// The vkp patch a command reads, and its messages as the commands print them: one
// "line N: ..." per line.

#include "app/cli/Commands.h"

#include "files/VkpPatch.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace karvel::cli {

// The patch read from path; nothing when the file cannot be read (the reason on io.err).
std::optional<files::VkpPatch> ReadPatchFile(const std::string& path, Io io);

void PrintLineMessages(const std::vector<files::VkpMessage>& messages, std::ostream& out);

} // namespace karvel::cli
