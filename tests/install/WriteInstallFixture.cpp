// Writes what the installed-tree test feeds the installed karvel-cli: a synthetic C65 image
// and a firmware database record that matches it.
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  constexpr std::size_t kImageSize = 0x100000;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  karvel::testing::FirmwareImageBuilder builder(kImageSize);
  builder.Signature(0x7FF80, karvel::testing::FirmwareFields{"C65", "v50", "SG65", 0x50});
  const auto& bytes = builder.Data();
  std::ofstream(folder / "c65.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  karvel::testing::ButtonSpecs buttons;
  buttons[0] = {"L", "Large", 0x1000, 16, 16};
  std::ofstream(folder / "siemens.ini", std::ios::binary)
      << karvel::testing::DatabaseRecordText("C65", "C65", "0", {"80"}, std::to_string(kImageSize), buttons);
  return 0;
}
