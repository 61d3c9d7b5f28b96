#pragma once
// Short texts the firmware stores at fixed places: model, variant, platform and the
// "SIEMENS" signature.

#include "core/Image.h"

#include <cstdint>
#include <string>

namespace karvel::firmware {

inline constexpr char kSignatureText[] = "SIEMENS";

// The printable bytes at pos .. pos + count: reading stops at the first stop byte (0xFF
// when count > 0, 0x00 when count is 0); bytes 0x00..0x20 are skipped, so the text holds
// no blanks. Bytes outside the image read as 0. The phones store windows-1251, as their
// databases do; the text comes back in UTF-8.
std::string ReadImageText(const core::Image& image, std::int64_t pos, int count);

// "SIEMENS" when the seven bytes at pos spell it exactly and lie inside the image, else "".
std::string ReadSignature(const core::Image& image, std::int64_t pos);

} // namespace karvel::firmware
