#pragma once
// Builds synthetic firmware images with the "SIEMENS" signature block: model, variant,
// platform text and firmware version at their distances before the signature, or the
// two-signature layout of 32 MiB images.

#include "tests/support/ImageBuilder.h"

#include <cstdint>
#include <string>

namespace karvel::testing {

struct FirmwareFields {
  std::string Model = "C65";
  std::string Variant = "v1";
  std::string Platform = "SG65";
  std::uint8_t Version = 0x50;
};

class FirmwareImageBuilder {
public:
  explicit FirmwareImageBuilder(std::size_t size) : image_(size) {}

  // "SIEMENS" at offset, the fields before it, each text ended by 0xFF.
  FirmwareImageBuilder& Signature(std::size_t offset, const FirmwareFields& fields = {});
  // The 32 MiB layout: "SIEMENS" at 0x880 and 0x220, model at 0x210, version at 0x230.
  FirmwareImageBuilder& AlternativeSignature(const std::string& model, std::uint8_t version);

  ImageBuilder& Raw() { return image_; }
  const std::vector<std::uint8_t>& Data() const { return image_.Data(); }
  core::Image Build() const { return image_.Build(); }

private:
  FirmwareImageBuilder& Field(std::size_t offset, const std::string& text);

  ImageBuilder image_;
};

} // namespace karvel::testing
