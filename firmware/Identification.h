#pragma once
// What identification found: the signature, model, firmware version, platform family and the
// summary shown as the firmware information.

#include "firmware/InfoSummary.h"

#include <cstdint>
#include <string>

namespace karvel::firmware {

// Where the "SIEMENS" text was found: at the usual places of a 1 MiB block, at the two
// fixed places of a 32 MiB image, or nowhere.
enum class SignatureLayout { None, Standard, Alternative };

struct Identification {
  SignatureLayout Layout = SignatureLayout::None;
  std::int32_t SignatureOffset = 0; // 0 in the alternative layout
  std::string PhoneModel;           // ends in "?" in the alternative layout
  std::string Variant;              // shown only
  std::uint8_t FirmwareVersion = 0;
  std::string PlatformText; // "..." in the alternative layout
  std::string FirmwareSummary;
  std::string PlatformFamily;
  std::int32_t BaseShift = 0; // 0 or 0x40000; lowers the flash base of images up to 16 MiB
  InfoSummary Summary;
};

} // namespace karvel::firmware
