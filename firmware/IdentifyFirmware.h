#pragma once
// Finds the "SIEMENS" signature in a loaded image and reads the model, variant, platform and
// firmware version stored before it; fills the information lines and the one-line summary. What
// follows (font discovery or the database lookup) is the caller's.

#include "core/Image.h"
#include "firmware/Identification.h"

#include <cstdint>
#include <string>

namespace karvel::firmware {

inline constexpr std::int64_t kSmallestIdentifiedSize = 0x80000;
inline constexpr std::int64_t kSignatureBlockSize = 0x100000;
inline constexpr std::int64_t kLastMatchWinsSize = 0x1000000;
inline constexpr std::int64_t kAlternativeLayoutSize = 0x2000000;
inline constexpr std::int32_t kShiftedBase = 0x40000;

// Writes the identification fields of id. Layout tells the caller which branch to take;
// for an image under 512 KiB it is None and nothing but the emptied texts changed.
void IdentifyFirmware(const core::Image& image, Identification& id);

// FirmwareSummary + ", id offset:" + the signature offset in 8 hexadecimal digits: the text
// the label's Copy to clipboard puts on the clipboard.
std::string ClipboardText(const Identification& id);

} // namespace karvel::firmware
