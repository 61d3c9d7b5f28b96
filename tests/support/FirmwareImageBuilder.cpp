/*
 * Writes firmware signature fields into an ImageBuilder, with each method returning the builder
 * for chaining. Field stores a text followed by one 0xFF terminator. Signature writes "SIEMENS" at
 * the given offset and the fields at fixed distances before it. AlternativeSignature writes the
 * fixed-offset layout instead.
 */
#include "tests/support/FirmwareImageBuilder.h"

namespace karvel::testing {

FirmwareImageBuilder& FirmwareImageBuilder::Field(std::size_t offset, const std::string& text) {
  image_.Text(offset, text);
  // The 0xFF byte ends the text.
  image_.Bytes(offset + text.size(), {0xFF});
  return *this;
}

FirmwareImageBuilder& FirmwareImageBuilder::Signature(std::size_t offset, const FirmwareFields& fields) {
  image_.Text(offset, "SIEMENS");
  // Each field sits at a fixed distance before the signature: model at -0x10, variant at -0x20,
  // the version byte at -0x30, platform at -0x60. For a signature at 0x7FF80 the model is at
  // 0x7FF70. An offset below 0x60 would make these unsigned subtractions wrap.
  Field(offset - 0x10, fields.Model);
  Field(offset - 0x20, fields.Variant);
  image_.Bytes(offset - 0x30, {fields.Version});
  Field(offset - 0x60, fields.Platform);
  return *this;
}

FirmwareImageBuilder& FirmwareImageBuilder::AlternativeSignature(const std::string& model,
                                                                 std::uint8_t version) {
  // Both signatures are written, with the model at 0x210 and the version byte at 0x230.
  image_.Text(0x880, "SIEMENS");
  image_.Text(0x220, "SIEMENS");
  Field(0x210, model);
  image_.Bytes(0x230, {version});
  return *this;
}

} // namespace karvel::testing
