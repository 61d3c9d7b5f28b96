#pragma once
// The settings file krv.ini: the options, the defaults of a blank image and the vkp export
// options. Read at start-up and at every New; the options are written back at exit.

#include <cstdint>
#include <string>

namespace karvel::core {

struct Settings {
  // [Options]
  bool AutoWrite = false;
  bool Zoomx2 = true;
  bool SizePrefix = true;
  bool AddrPrefix = false;
  bool Test = false;
  // [Defaults], only read
  bool TCI = false;
  bool HWB = false;
  bool ACWC = true;
  int defX = 8;
  int defY = 12;
  std::int32_t FileSize = 2112;
  std::string FileName = "blank.bin";
  std::string LFlang;
  // [Vkp]
  bool SmartMode = true;
  bool SafeMode = true;
  int Align = 16;
  // [Options], read and written back unchanged
  bool F16 = true;
  // [Options], the window's language ("eng", "rus", "ger", "gre"); empty follows the
  // system. Written only when the user chooses one.
  std::string Language;

  bool operator==(const Settings&) const = default;
};

} // namespace karvel::core
