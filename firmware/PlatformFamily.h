#pragma once
// The platform family ("x55", "x65", "a35", ...) derived from the platform text; it selects
// record sizes and pointer offsets of the font structures.

#include <cstdint>
#include <string>

namespace karvel::firmware {

struct Identification;

// The family for a platform text in an image of fileSize bytes.
std::string ClassifyPlatform(const std::string& platformText, std::int64_t fileSize);

// Sets PlatformFamily from PlatformText.
void ClassifyPlatform(Identification& id, std::int64_t fileSize);

} // namespace karvel::firmware
