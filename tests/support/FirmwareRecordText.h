#pragma once
// Writes the text of firmware database records and plug-in files for the tests: the header
// lines, then the 18-line button block with its fixed-width offset and format fields.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace karvel::testing {

struct ButtonSpec {
  std::string Caption = "-";
  std::string Hint;
  std::int32_t Offset = 0;
  int Width = 0;
  int Height = 0;
};
using ButtonSpecs = std::array<ButtonSpec, 12>; // buttons 1..12 at [0..11]

std::string ButtonBlockText(const ButtonSpecs& buttons, const std::string& eol = "\r\n");

// signatureLine, versions and imageSize are written as given, so tests can put anything there.
std::string DatabaseRecordText(const std::string& title, const std::string& model,
                               const std::string& signatureLine, const std::vector<std::string>& versions,
                               const std::string& imageSize, const ButtonSpecs& buttons,
                               const std::string& eol = "\r\n");

std::string PluginText(const std::string& title, const std::string& imageSize, const ButtonSpecs& buttons,
                       const std::string& eol = "\r\n");

} // namespace karvel::testing
